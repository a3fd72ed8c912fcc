#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs the shipped binary in headless mode on a script and collects its answers.
class HeadlessProcess {
public:
    // A fresh data folder per process, removed at the end. The build's binary, started in the test's
    // working folder, unless told otherwise.
    explicit HeadlessProcess(std::filesystem::path binary = TESSAMOR_BINARY,
                             std::filesystem::path workingFolder = {});
    ~HeadlessProcess();

    // Runs the commands (one a line) with extra options; returns the standard output lines.
    std::vector<std::string> run(const std::vector<std::string>& commands,
                                 const std::vector<std::string>& options = {});
    int exitCode() const { return exitCode_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::string& errorOutput() const { return stderr_; }

    // The answer lines between the previous "ok"/"error" and the one that ends command number n (from 0).
    static std::vector<std::string> answerOf(const std::vector<std::string>& output, std::size_t n);

private:
    std::filesystem::path binary_;
    std::filesystem::path workingFolder_;
    std::filesystem::path dataDir_;
    int exitCode_ = -1;
    std::string stderr_;
};
