#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace platform {

class GameSession;
class HeadlessSystem;
class RecordingActivityLog;
class SimExtensionHost;

// The headless command interface: one command a line, answers on the output stream, each ending in
// "ok" or "error: MESSAGE".
class AutomationShell {
public:
    struct Parts {
        GameSession& session;
        HeadlessSystem& system;
        RecordingActivityLog& activity;
        SimExtensionHost& extensions;
    };

    AutomationShell(Parts parts, std::ostream& out);

    // Runs commands until the input ends or `quit`.
    void run(std::istream& in);
    // Runs one line; false after `quit`.
    bool execute(const std::string& line);

private:
    using Args = std::vector<std::string>;
    using Command = std::function<void(const Args&)>;
    struct Failure {
        std::string message;
    };

    void defineCommands();
    void answer(const std::string& line);
    engine::DisplayObject& resolve(const std::string& path);
    double number(const std::string& text) const;
    int whole(const std::string& text) const;
    // The stage point named by args[from] (a PATH) or args[from], args[from + 1] (X Y).
    std::pair<double, double> point(const Args& args, std::size_t from);
    static void need(const Args& args, std::size_t count, const char* usage);

    void cmdWait(const Args& args);
    void cmdTick(const Args& args);
    void cmdPointer(const Args& args, const std::string& kind);
    void cmdPress(const Args& args);
    void cmdBounds(const Args& args);
    void cmdGet(const Args& args);
    void cmdFrame(const Args& args);
    void cmdStore(const Args& args);
    void cmdSetStore(const Args& args, const std::string& line);
    void cmdManifest(const Args& args);
    void cmdAnswer(const Args& args);
    void cmdEvents();
    void cmdNetWait(const Args& args);
    void cmdNative(const Args& args);
    void cmdScreenshot(const Args& args);

    Parts parts_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    bool quit_ = false;
};

} // namespace platform
