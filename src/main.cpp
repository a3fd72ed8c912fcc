/*
 * Turns the command line into options and hands them to the headless or the SDL runner, whose
 * result becomes the exit code. A parse error is reported first and ends with 2, while help and
 * version print and end with 0.
 */
#include "platform/common/RunOptions.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/SdlRunner.h"

#include <iostream>

int main(int argc, char** argv) {
    std::string error;
    const auto options = platform::RunOptions::parse({argv + 1, argv + argc}, error);
    if (!error.empty()) {
        std::cerr << "tessamor: " << error << "\n" << platform::RunOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << platform::RunOptions::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "tessamor " << platform::RunOptions::programVersion() << "\n";
        return 0;
    }
    if (options.headless) {
        return platform::HeadlessRunner::run(options);
    }
    return platform::SdlRunner::run(options);
}
