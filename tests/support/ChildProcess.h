#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A program started for a test, found on PATH, with extra environment variables and its standard error
// written to a file. Still running at the end, it is killed.
class ChildProcess {
public:
    struct Launch {
        std::vector<std::string> argv;
        std::vector<std::string> environment; // "NAME=value", added to this process's own
        std::filesystem::path errorFile;
        std::optional<int> descriptorAs3; // handed to the child as its descriptor 3
    };

    explicit ChildProcess(const Launch& launch);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running();
    // Waits for it to end by itself; the exit code, or -1 for a signal.
    int wait();
    // Asks it to end (SIGTERM), then kills it after the grace time. The exit code, or -1 for a signal.
    int stop(std::chrono::milliseconds grace);
    // Sends it a signal while it runs.
    void send(int signal);
    std::optional<int> exitCode() const { return exitCode_; }
    pid_t pid() const { return pid_; }
    std::string errorOutput() const;
    // Polls its error output for a text while it runs; whether the text came within the limit.
    bool waitForErrorOutput(const std::string& text, std::chrono::milliseconds limit);

private:
    bool reap(int options);

    pid_t pid_ = -1;
    std::filesystem::path errorFile_;
    std::optional<int> exitCode_;
};
