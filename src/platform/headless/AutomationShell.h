#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Clip;
class DisplayObject;
} // namespace engine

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

    // The most one `wait` or `netwait` covers, and one `tick` runs: a day of the clock, so a mistyped
    // number answers at once instead of running for ever.
    static constexpr double MAX_WAIT_MS = 86'400'000;
    static constexpr int MAX_TICKS = 2'073'600;
    // Pointer positions beyond this, in stage units, are mistakes: the stage is 600 x 480.
    static constexpr double MAX_COORDINATE = 10'000;
    static constexpr int MAX_SCREENSHOT_SIDE = 8192;

    AutomationShell(Parts parts, std::ostream& out);

    // Runs commands until the input ends or `quit`.
    void run(std::istream& in);
    // Runs one line; false after `quit`.
    bool execute(const std::string& line);

private:
    using Args = std::vector<std::string>;
    struct Command {
        const char* usage;
        // How many words may follow the command's name.
        std::size_t fewest;
        std::size_t most;
        std::function<void(const Args&)> run;
    };
    // Answered as "error: MESSAGE".
    struct Failure {
        std::string message;
    };
    // A malformed argument: answered with the command's usage after the message.
    struct BadArgument {
        std::string message;
    };

    void defineCommands();
    void runCommand(const Command& command, const Args& args);
    void answer(const std::string& line);
    // The instance at path, shown or hidden.
    engine::DisplayObject& resolve(const std::string& path);
    // The instance at path, which must be on screen.
    engine::DisplayObject& shown(const std::string& path);
    static double numberIn(const std::string& text, double lowest, double highest);
    static int wholeIn(const std::string& text, int lowest, int highest);
    // The stage point named by args[from] (a PATH) or args[from], args[from + 1] (X Y).
    std::pair<double, double> point(const Args& args, std::size_t from);
    static std::pair<double, double> centreOf(const std::string& path, const engine::DisplayObject& node);
    // The `frame` answer for the clip at path.
    static std::string frameLine(const std::string& path, const engine::Clip& clip);
    bool dialogOpen();

    void cmdWait(const Args& args);
    void cmdTick(const Args& args);
    void cmdPointer(const Args& args, const std::string& kind);
    void cmdPress(const Args& args);
    void cmdBounds(const Args& args);
    void cmdKey(const Args& args, bool down);
    void cmdGet(const Args& args);
    void cmdFrame(const Args& args);
    void cmdTree(const Args& args);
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
    // The line being run, for `setstore`, whose JSON is the rest of the line as written.
    std::string line_;
    bool quit_ = false;
};

} // namespace platform
