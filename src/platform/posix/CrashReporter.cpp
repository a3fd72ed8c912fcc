#include "platform/posix/CrashReporter.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

struct FatalSignal {
    int number;
    const char* name;
    const char* meaning;
};

constexpr std::array<FatalSignal, 5> FATAL_SIGNALS = {{
    {SIGSEGV, "SIGSEGV", "invalid memory access"},
    {SIGBUS, "SIGBUS", "bus error"},
    {SIGFPE, "SIGFPE", "arithmetic fault"},
    {SIGILL, "SIGILL", "illegal instruction"},
    {SIGABRT, "SIGABRT", "aborted"},
}};
constexpr int MAX_FRAMES = 64;
constexpr int NOT_NOTED = -1;

// Everything the handler reads, set before it can run.
char reportPath[4096];
char release[64];
volatile std::sig_atomic_t gameState = NOT_NOTED;
volatile std::sig_atomic_t gameLevel = NOT_NOTED;
std::array<struct sigaction, FATAL_SIGNALS.size()> previousActions;
alignas(16) char handlerStack[64 * 1024];
stack_t previousStack;
std::atomic_flag reporting = ATOMIC_FLAG_INIT;
bool installed = false;

// Copies text into a fixed buffer; false, leaving it empty, when it does not fit.
template <std::size_t N> bool copyInto(char (&buffer)[N], const std::string& text) {
    buffer[0] = '\0';
    if (text.size() >= N) {
        return false;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

// Writing with write(2) alone; a short write is retried, a failed one given up.
void writeText(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) {
            return;
        }
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Digits of value in a base, written backwards from the end of a buffer: where they begin.
char* digitsOf(unsigned long long value, unsigned base, char* end) {
    *--end = '\0';
    do {
        *--end = "0123456789abcdef"[value % base];
        value /= base;
    } while (value > 0);
    return end;
}

void writeNumber(int fd, long long value) {
    char buffer[24];
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
    char* at = digitsOf(magnitude, 10, buffer + sizeof buffer);
    if (value < 0) {
        *--at = '-';
    }
    writeText(fd, at);
}

void writeAddress(int fd, const void* pointer) {
    char buffer[2 + 2 * sizeof(std::uintptr_t) + 1];
    char* at = digitsOf(reinterpret_cast<std::uintptr_t>(pointer), 16, buffer + sizeof buffer);
    *--at = 'x';
    *--at = '0';
    writeText(fd, at);
}

const FatalSignal* describe(int number) {
    for (const auto& fatal : FATAL_SIGNALS) {
        if (fatal.number == number) {
            return &fatal;
        }
    }
    return nullptr;
}

// A code above zero is the kernel's own: a fault at an address. Otherwise someone sent it.
bool sentByAProcess(const siginfo_t* info) {
    return info->si_code <= 0;
}

void writeCause(int fd, const FatalSignal& fatal, const siginfo_t* info) {
    for (const char* text :
         {"Tessamor ", static_cast<const char*>(release), " crashed: ", fatal.name, " (", fatal.meaning}) {
        writeText(fd, text);
    }
    if (sentByAProcess(info) && info->si_pid == getpid()) {
        writeText(fd, ", raised by the game itself");
    } else if (sentByAProcess(info)) {
        writeText(fd, ", sent by process ");
        writeNumber(fd, info->si_pid);
    } else {
        writeText(fd, " at ");
        writeAddress(fd, info->si_addr);
    }
    writeText(fd, ")\n");
}

void writeGame(int fd) {
    writeText(fd, "time: ");
    writeNumber(fd, static_cast<long long>(std::time(nullptr)));
    writeText(fd, " (seconds since 1970)\n");
    if (gameState == NOT_NOTED) {
        writeText(fd, "game: not started\n");
        return;
    }
    writeText(fd, "game state: ");
    writeNumber(fd, gameState);
    writeText(fd, "\nlevel: ");
    writeNumber(fd, gameLevel);
    writeText(fd, "\n");
}

void tellTerminal(const FatalSignal& fatal, const char* outcome) {
    for (const char* text : {"tessamor: crashed (", fatal.name, "); ", outcome}) {
        writeText(STDERR_FILENO, text);
    }
}

// No symbolic link is followed and a FIFO in the report's place does not hold the crash up.
void writeReport(const FatalSignal& fatal, const siginfo_t* info) {
    const int fd =
        reportPath[0] == '\0'
            ? -1
            : ::open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        tellTerminal(fatal, "no report could be written\n");
        return;
    }
    writeCause(fd, fatal, info);
    writeGame(fd);
    writeText(fd, "backtrace:\n");
    void* frames[MAX_FRAMES];
    backtrace_symbols_fd(frames, backtrace(frames, MAX_FRAMES), fd);
    ::close(fd);
    tellTerminal(fatal, "the report is in ");
    writeText(STDERR_FILENO, reportPath);
    writeText(STDERR_FILENO, "\n");
}

std::size_t indexOf(int number) {
    return static_cast<std::size_t>(describe(number) - FATAL_SIGNALS.data());
}

// Puts back the action from before; one that ignored a fault would return to it for ever.
void restorePrevious(int number) {
    struct sigaction previous = previousActions[indexOf(number)];
    if (previous.sa_handler == SIG_IGN) {
        previous.sa_handler = SIG_DFL;
    }
    sigaction(number, &previous, nullptr);
}

// After the report, a fault returns to the instruction that made it, which faults again under the
// previous action; a sent signal is sent again, and arrives under it as this handler returns.
void onFatalSignal(int number, siginfo_t* info, void*) {
    const FatalSignal* fatal = describe(number);
    if (!reporting.test_and_set()) {
        writeReport(*fatal, info);
    }
    restorePrevious(number);
    if (sentByAProcess(info)) {
        raise(number);
    }
}

} // namespace

CrashReporter::CrashReporter(const std::filesystem::path& dataDir, const char* version) {
    if (installed) {
        throw std::logic_error("one crash reporter at a time");
    }
    installed = true;
    copyInto(reportPath, (dataDir / NEW_REPORT).string());
    copyInto(release, version);
    gameState = NOT_NOTED;
    gameLevel = NOT_NOTED;
    reporting.clear();
    // The first backtrace loads the unwinder, which may allocate: not in the handler.
    void* frames[1];
    backtrace(frames, 1);

    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    sigaltstack(&stack, &previousStack);
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < FATAL_SIGNALS.size(); ++i) {
        sigaction(FATAL_SIGNALS[i].number, &action, &previousActions[i]);
    }
}

CrashReporter::~CrashReporter() {
    for (std::size_t i = 0; i < FATAL_SIGNALS.size(); ++i) {
        sigaction(FATAL_SIGNALS[i].number, &previousActions[i], nullptr);
    }
    sigaltstack(&previousStack, nullptr);
    installed = false;
}

void CrashReporter::noteGame(int state, int level) {
    gameState = state;
    gameLevel = level;
}

std::optional<std::filesystem::path> CrashReporter::takeNewReport(const std::filesystem::path& dataDir) {
    const std::filesystem::path left = dataDir / NEW_REPORT;
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(left, error))) {
        return std::nullopt;
    }
    const std::filesystem::path told = dataDir / REPORT;
    std::filesystem::rename(left, told, error);
    return error ? left : told;
}

} // namespace platform
