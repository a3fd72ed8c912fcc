/*
 * Starts a program with fork and exec, its standard error going to a file that the parent reads
 * back, and follows it until it ends. reap is the one place that collects the child, and it sets
 * exitCode_, which the other methods check so that a process already collected is neither waited
 * for nor signalled again.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The pointers lead into texts, which must stay alive and unchanged until the exec; the closing
// null ends the list for it.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Between fork and exec only async-signal-safe calls.
[[noreturn]] void becomeChild(char** argv, char** envp, int error, std::optional<int> descriptor) {
    if (dup2(error, STDERR_FILENO) < 0) {
        _exit(126);
    }
    if (descriptor) {
        // dup2 of 3 onto itself would do nothing and leave close-on-exec set, so the flag is
        // cleared by hand; a real copy starts without it.
        if (*descriptor == 3) {
            fcntl(3, F_SETFD, 0);
        } else if (dup2(*descriptor, 3) < 0) {
            _exit(126);
        }
    }
    execvpe(argv[0], argv, envp);
    _exit(127);
}

} // namespace

ChildProcess::ChildProcess(const Launch& launch) : errorFile_(launch.errorFile) {
    std::vector<std::string> argv = launch.argv;
    // The launch's variables come first, so getenv, which takes the first match, prefers them to
    // inherited ones of the same name.
    std::vector<std::string> environment = launch.environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        environment.emplace_back(*variable);
    }
    auto argvPointers = pointersTo(argv);
    auto envPointers = pointersTo(environment);
    // Emptied before the fork, so what an earlier program left in the file is never read as this
    // one's output while it is still starting.
    const int error = open(errorFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (error < 0) {
        throw std::runtime_error("cannot open " + errorFile_.string());
    }
    pid_ = fork();
    if (pid_ == 0) {
        becomeChild(argvPointers.data(), envPointers.data(), error, launch.descriptorAs3);
    }
    close(error);
    if (pid_ < 0) {
        throw std::runtime_error("cannot start " + argv.front());
    }
}

ChildProcess::~ChildProcess() {
    if (!exitCode_) {
        kill(pid_, SIGKILL);
        reap(0);
    }
}

bool ChildProcess::reap(int options) {
    int status = 0;
    if (waitpid(pid_, &status, options) != pid_) {
        return false;
    }
    // A child ended by a signal has no exit status and counts as -1.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

bool ChildProcess::running() {
    return !exitCode_ && !reap(WNOHANG);
}

int ChildProcess::wait() {
    if (!exitCode_) {
        reap(0);
    }
    return *exitCode_;
}

int ChildProcess::stop(std::chrono::milliseconds grace) {
    if (running()) {
        kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + grace;
        while (running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (running()) {
        kill(pid_, SIGKILL);
        reap(0);
    }
    return *exitCode_;
}

void ChildProcess::send(int signal) {
    if (running()) {
        kill(pid_, signal);
    }
}

bool ChildProcess::waitForErrorOutput(const std::string& text, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (running() && std::chrono::steady_clock::now() < deadline) {
        if (errorOutput().find(text) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The child may have written the text and exited since the last look, so the file is read once
    // more.
    return errorOutput().find(text) != std::string::npos;
}

std::string ChildProcess::errorOutput() const {
    std::ifstream in(errorFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
