/*
 * Builds one shell command line from quoted words, runs it and collects its output and exit code.
 */
#include "support/ShellCommand.h"

#include <cstdio>
#include <sys/wait.h>

ShellCommand::Result ShellCommand::run(const std::vector<std::string>& argv,
                                       const std::filesystem::path& workingFolder) {
    std::string command = workingFolder.empty() ? "" : "cd " + quote(workingFolder) + " && ";
    for (const auto& word : argv) {
        command += quote(word) + " ";
    }
    // The empty input keeps a program that reads from it from waiting on the test's terminal.
    command += "2>&1 </dev/null";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    // Reads to the end before pclose, and keeps c an int so that byte 0xFF is not taken for EOF.
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        result.output += static_cast<char>(c);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A quote inside closes the quoted text, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string ShellCommand::quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}
