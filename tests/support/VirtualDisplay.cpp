/*
 * Runs a private Xvfb server for as long as the object lives and works on it through command-line
 * programs. The constructor starts the server as a child process, waits on a pipe for the display
 * number it took and stores that as name_. The screenshot and click methods put name_ into a shell
 * command and report whether it exited with zero.
 */
#include "support/VirtualDisplay.h"

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The server writes the display number it took, then a newline, once it accepts clients.
std::string readDisplayNumber(int descriptor) {
    std::string number;
    char c = 0;
    pollfd wait{descriptor, POLLIN, 0};
    // Bytes are taken singly so that reading stops at the newline. Each wait lasts at most 10
    // seconds; a timeout, an error or end of file leaves c as something other than a newline, so a
    // partial number is dropped.
    while (poll(&wait, 1, 10000) == 1 && read(descriptor, &c, 1) == 1 && c != '\n') {
        number += c;
    }
    return c == '\n' ? number : std::string();
}

} // namespace

bool VirtualDisplay::toolsInstalled() {
    return onPath("Xvfb") && onPath("import");
}

bool VirtualDisplay::clickToolInstalled() {
    return onPath("xdotool");
}

VirtualDisplay::VirtualDisplay(int width, int height, const std::filesystem::path& folder) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe for Xvfb");
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = std::make_unique<ChildProcess>(
        ChildProcess::Launch{{"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"},
                             {},
                             folder / "xvfb.log",
                             pipeEnds[1]});
    // This copy of the write end must close before reading: while it stays open, a server that
    // dies early gives no end of file, and the read waits out its timeout.
    close(pipeEnds[1]);
    const std::string number = readDisplayNumber(pipeEnds[0]);
    close(pipeEnds[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not start: " + server_->errorOutput());
    }
    name_ = ":" + number;
}

// A server that ends by itself removes its lock file and socket.
VirtualDisplay::~VirtualDisplay() {
    server_->stop(std::chrono::seconds(5));
}

bool VirtualDisplay::screenshot(const std::filesystem::path& png, std::optional<unsigned long> window) const {
    const std::string which = window ? std::to_string(*window) : "root";
    const std::string command =
        "import -display " + name_ + " -window " + which + " '" + png.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

bool VirtualDisplay::click(int x, int y) const {
    const std::string command = "DISPLAY=" + name_ + " xdotool mousemove " + std::to_string(x) + " " +
                                std::to_string(y) + " click 1 2>/dev/null";
    return std::system(command.c_str()) == 0;
}
