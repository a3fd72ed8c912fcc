#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A program run through the shell to its end, its standard output and error caught together.
class ShellCommand {
public:
    struct Result {
        int exitCode = -1; // -1 when it could not be run or ended by a signal
        std::string output;
    };

    static Result run(const std::vector<std::string>& argv, const std::filesystem::path& workingFolder = {});
    // One word for the shell, whatever it holds.
    static std::string quote(const std::string& text);
};
