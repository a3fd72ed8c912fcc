/*
 * Puts together a shell command, runs it through popen and turns the result into output lines, an
 * exit code and error text. The script, the error file and the stores sit in one temporary folder
 * made by the constructor. Each run overwrites the script and the errors but names the same stores
 * folder, so a second run can find what the first one saved.
 */
#include "support/HeadlessProcess.h"

#include "support/ShellCommand.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr const char* UNREACHABLE_MANIFEST_URL = "http://127.0.0.1:9/";
} // namespace

HeadlessProcess::HeadlessProcess(std::filesystem::path binary, std::filesystem::path workingFolder)
    : binary_(std::move(binary)), workingFolder_(std::move(workingFolder)) {
    // A writable array, because mkdtemp puts the chosen name in place of the X's.
    char pattern[] = "/tmp/tessamor-e2e-XXXXXX";
    dataDir_ = mkdtemp(pattern);
}

HeadlessProcess::~HeadlessProcess() {
    // With an error code the removal does not throw on a file system error, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

std::vector<std::string> HeadlessProcess::run(const std::vector<std::string>& commands,
                                              const std::vector<std::string>& options) {
    const auto script = dataDir_ / "script.txt";
    const auto errors = dataDir_ / "stderr.txt";
    {
        // The block closes the stream, so the script is fully written before the binary reads it.
        std::ofstream out(script);
        for (const auto& c : commands) {
            out << c << "\n";
        }
    }
    // The cd happens in popen's shell and leaves this process's folder alone. A relative binary
    // path is then looked up from the working folder.
    std::string command = workingFolder_.empty() ? "" : "cd " + ShellCommand::quote(workingFolder_) + " && ";
    command += ShellCommand::quote(binary_) + " --headless --script " + ShellCommand::quote(script) +
               " --data-dir " + ShellCommand::quote(dataDir_ / "stores");
    for (const auto& o : options) {
        command += ' ';
        command += ShellCommand::quote(o);
    }
    // The shipped manifest server is a placeholder on the internet; a run that names none asks a
    // local port where nothing listens, so it fails at once and nothing leaves the machine.
    if (std::find(options.begin(), options.end(), "--manifest-url") == options.end()) {
        command += " --manifest-url " + ShellCommand::quote(UNREACHABLE_MANIFEST_URL);
    }
    // The pipe carries standard output alone; errors go through a file so that they do not mix
    // with the answers.
    command += " 2>" + ShellCommand::quote(errors);
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return lines;
    }
    std::string current;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        // A line is kept once its newline arrives; text after the last newline is not returned.
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(c);
        }
    }
    const int status = pclose(pipe);
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read after pclose, which waits for the command to end, so the error text is complete.
    std::ifstream err(errors);
    std::stringstream buffer;
    buffer << err.rdbuf();
    stderr_ = buffer.str();
    return lines;
}

std::vector<std::string> HeadlessProcess::answerOf(const std::vector<std::string>& output, std::size_t n) {
    std::vector<std::string> answer;
    std::size_t index = 0;
    for (const auto& line : output) {
        // The ending line belongs to the answer. For the output "a", "ok", "error: x", "b", "ok",
        // command 0 gives "a", "ok", command 1 gives "error: x" and command 2 gives "b", "ok". An
        // n past the last command gives an empty list.
        const bool end = line == "ok" || line.rfind("error:", 0) == 0;
        if (index == n) {
            answer.push_back(line);
        }
        if (end) {
            if (index == n) {
                return answer;
            }
            ++index;
        }
    }
    return answer;
}
