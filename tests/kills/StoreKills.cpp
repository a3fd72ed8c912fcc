/*
 * Kills a store-writing process at a random moment, starts the game over the files it left, and
 * checks each key against the value its step number calls for. The writer reports its steps
 * through a pipe, and those reports decide which values are acceptable. A watch on the store
 * folder lets some kills be timed to a temp file's appearance. The step found on disk is carried
 * from one kill to the next, so the next writer goes on from there.
 */
#include "kills/StoreKills.h"

#include "kills/StoreWriteSequence.h"

#include "engine/LocalStore.h"
#include "game/qLOMVIL.h"
#include "model/LibConsts.h"
#include "platform/posix/FileStoreBackend.h"
#include "support/CapturedDebugOutput.h"
#include "support/ChildProcess.h"
#include "support/GameDriver.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Limits both the wait for the writer to open its stores and the emptying of the pipe after its
// death.
constexpr auto READY_LIMIT = std::chrono::seconds(30);
// A step begins, and a save starts, well within this.
constexpr auto SAVE_LIMIT = std::chrono::seconds(5);
constexpr std::size_t SHOWN_CHARACTERS = 80;

// One end of a pipe, closed when it goes.
class PipeEnd {
public:
    explicit PipeEnd(int fd) : fd_(fd) {}
    ~PipeEnd() { ::close(fd_); }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    PipeEnd(const PipeEnd&) = delete;
    PipeEnd& operator=(const PipeEnd&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// A moment already past gives zero, because ppoll rejects a negative timeout. The rest is split
// for timespec: 2.5 seconds become 2 seconds and 500000000 nanoseconds.
timespec timeoutUntil(Clock::time_point until) {
    const auto left = std::max(Clock::duration::zero(), until - Clock::now());
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    return {seconds.count(), std::chrono::nanoseconds(left - seconds).count()};
}

// Waits until the time given for the descriptor to have something to read; false if it has not.
bool readable(int fd, Clock::time_point until) {
    pollfd wanted{fd, POLLIN, 0};
    const timespec timeout = timeoutUntil(until);
    // A closed pipe counts as readable too, so the read that follows can see the end. A timeout
    // and an interrupted wait both give false.
    return ::ppoll(&wanted, 1, &timeout, nullptr) > 0;
}

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting makes the leftover that gets reported the same for
    // the same set of files.
    std::sort(names.begin(), names.end());
    return names;
}

// Matches a name such as .scores.json.tmp-12: both the leading dot and the middle part are needed.
bool isTempFile(const std::string& name) {
    return name.starts_with('.') && name.find(".json.tmp-") != std::string::npos;
}

bool isStoreFile(const std::string& name) {
    return !name.starts_with('.') && name.ends_with(".json");
}

// A file in the folder that is not a store's: a temp file, a broken copy set aside.
std::optional<std::string> leftoverIn(const fs::path& folder) {
    const auto files = filesIn(folder);
    const auto left = std::find_if_not(files.begin(), files.end(), isStoreFile);
    return left != files.end() ? std::optional<std::string>(*left) : std::nullopt;
}

std::string shown(const nlohmann::json& value) {
    const std::string text = value.dump();
    if (text.size() <= SHOWN_CHARACTERS) {
        return text;
    }
    return text.substr(0, SHOWN_CHARACTERS) + "... (" + std::to_string(text.size()) + " bytes)";
}

// Waits for the pipe until the time given and takes what it holds; false once it is closed.
bool readSome(int fd, WriterProgress& progress, Clock::time_point until) {
    if (!readable(fd, until)) {
        // Running out of time is not the end of the pipe, so true does not mean that data came.
        // Callers check the clock themselves.
        return true;
    }
    std::array<char, 4096> bytes{};
    const ssize_t n = ::read(fd, bytes.data(), bytes.size());
    if (n > 0) {
        progress.take(bytes.data(), static_cast<std::size_t>(n));
    }
    // Zero bytes means every write end is closed. An interrupted read is worth another try; other
    // errors end the reading.
    return n > 0 || (n < 0 && errno == EINTR);
}

// The names of the files made since the last call, as the watch tells them.
std::vector<std::string> madeFiles(int watch) {
    // The buffer is read as inotify_event records, so it needs their alignment.
    alignas(inotify_event) std::array<char, 4096> events{};
    std::vector<std::string> names;
    // Ends when the queue is empty, which works because the watch is non-blocking; a blocking one
    // would hang here.
    for (ssize_t n; (n = ::read(watch, events.data(), events.size())) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            if (event->len > 0) {
                names.emplace_back(event->name);
            }
            // Records differ in length: len counts the name with its padding, so the next one
            // starts after the header plus len.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return names;
}

// Waits until the time given for a temp file to be made in the watched folder.
void waitForATempFile(int watch, Clock::time_point until) {
    // Events for other files do not end the wait. Running out of time returns in the same way as
    // success, and the kill then goes ahead unaimed.
    while (readable(watch, until)) {
        const auto names = madeFiles(watch);
        if (std::any_of(names.begin(), names.end(), isTempFile)) {
            return;
        }
    }
}

std::string storeLines(const CapturedDebugOutput& log) {
    std::string lines;
    for (const std::string& line : log.lines()) {
        if (line.starts_with("local store")) {
            lines += "\n  game: " + line;
        }
    }
    return lines;
}

} // namespace

// The first state is written before the watch is set, so its own files raise no events.
StoreKills::StoreKills(fs::path writer, const fs::path& folder, std::uint64_t seed)
    : writer_(std::move(writer)), stores_(folder / "stores"), writerLog_(folder / "writer.log"),
      random_(seed) {
    writeFirstState();
    folderWatch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (folderWatch_ < 0 || ::inotify_add_watch(folderWatch_, stores_.c_str(), IN_CREATE) < 0) {
        throw std::runtime_error("cannot watch " + stores_.string());
    }
}

StoreKills::~StoreKills() {
    ::close(folderWatch_);
}

// Writes each key's value for step 0, which matches onDisk_ starting at 0. Flushing here makes a
// failed write show before any kill.
void StoreKills::writeFirstState() const {
    platform::FileStoreBackend backend(stores_);
    engine::LocalStores stores(backend);
    for (const StoreWriteSequence::Key& key : StoreWriteSequence::keys()) {
        stores.open(key.store).set(key.key, StoreWriteSequence::valueAfter(key, 0));
    }
    for (const std::string& name : StoreWriteSequence::stores()) {
        if (!stores.open(name).flush()) {
            throw std::runtime_error("cannot write the first state of " + name);
        }
    }
}

std::optional<std::string> StoreKills::killOnce() {
    const Kill kill = runAndKill();
    if (kill.fault) {
        return kill.fault;
    }
    ++figures_.kills;
    figures_.midWrite += kill.tempFilePresent ? 1 : 0;
    // Has to come before checkRestart, which moves onDisk_. With onDisk_ at 10 and step 14 the
    // last one ended, 4 is added; if no step ended, 0.
    figures_.stepsWritten += kill.progress.ended().value_or(onDisk_) - onDisk_;
    return checkRestart(kill);
}

// Starts a writer at the step after onDisk_, waits until it is ready, kills it and collects its
// remaining reports. A writer that never gets ready or exits by itself comes back as a fault.
StoreKills::Kill StoreKills::runAndKill() {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe for the writer");
    }
    const PipeEnd reports(ends[0]);
    Kill kill;
    std::optional<ChildProcess> writer;
    {
        // Closed at the end of this block, once the child has been launched. If this process kept
        // its write end, the pipe would never report its end and the last loop would run to its
        // time limit.
        const PipeEnd writerEnd(ends[1]);
        writer.emplace(ChildProcess::Launch{
            {writer_.string(), stores_.string(), std::to_string(onDisk_ + 1)}, {}, writerLog_, ends[1]});
    }
    const auto readyBy = Clock::now() + READY_LIMIT;
    while (!kill.progress.ready() && Clock::now() < readyBy &&
           readSome(reports.fd(), kill.progress, readyBy)) {
    }
    if (!kill.progress.ready()) {
        kill.fault = "the writer did not open its stores: " + writer->errorOutput();
        return kill;
    }
    waitForTheMoment(reports.fd(), kill.progress);
    writer->send(SIGKILL);
    // Any result but -1 is taken as the writer's own exit, which means the kill did not end it.
    if (writer->wait() != -1) {
        kill.fault = "the writer stopped by itself: " + writer->errorOutput();
        return kill;
    }
    // Looked at after the writer is gone and before the game starts, since the game is expected to
    // leave no temp file behind.
    const auto files = filesIn(stores_);
    kill.tempFilePresent = std::any_of(files.begin(), files.end(), isTempFile);
    // Reports sent just before the kill may still be in the pipe. Without them a finished step
    // would look unfinished, and the wrong values would be expected.
    const auto drainedBy = Clock::now() + READY_LIMIT;
    while (Clock::now() < drainedBy && readSome(reports.fd(), kill.progress, drainedBy)) {
    }
    return kill;
}

std::optional<std::string> StoreKills::checkRestart(const Kill& kill) {
    // Set up before the game starts, so that the store messages from loading can be added to a
    // fault.
    const CapturedDebugOutput log;
    platform::FileStoreBackend backend(stores_);
    GameDriver driver(backend);
    driver.start();
    if (!driver.tickUntilState(qLOMVIL::STATE_MENU)) {
        return "the game did not reach its menu" + storeLines(log);
    }
    // The sequence has its own name for the shared store; if the game's name differed, the checks
    // would be about a store it does not use.
    if (LibConsts::SHARED_OBJECT_NAME != StoreWriteSequence::SHARED_STORE) {
        return "the game keeps its statistics in " + LibConsts::SHARED_OBJECT_NAME + ", not in " +
               StoreWriteSequence::SHARED_STORE;
    }
    if (const auto fault = checkValues(driver.platform().stores, kill)) {
        return *fault + storeLines(log);
    }
    if (const auto left = leftoverIn(stores_)) {
        return *left + " is left in the store folder after the game started" + storeLines(log);
    }
    return std::nullopt;
}

// With step 10 ended and step 11 under way, a key may hold its value after 10 or after 11. These
// differ only for the key that step 11 writes; the others have a single right value.
std::optional<std::string> StoreKills::checkValues(engine::LocalStores& stores, const Kill& kill) {
    const std::uint64_t through = kill.progress.ended().value_or(onDisk_);
    const std::optional<std::uint64_t> underWay =
        kill.progress.inFlight() ? kill.progress.began() : std::optional<std::uint64_t>();
    bool landedNew = false;
    for (const StoreWriteSequence::Key& key : StoreWriteSequence::keys()) {
        const engine::LocalStore* store = stores.find(key.store);
        // A store that was not found reads as null, which no step writes, so it is reported as a
        // wrong value.
        const nlohmann::json found = store != nullptr ? store->get(key.key) : nlohmann::json();
        const nlohmann::json before = StoreWriteSequence::valueAfter(key, through);
        const nlohmann::json after = underWay ? StoreWriteSequence::valueAfter(key, *underWay) : before;
        ++figures_.valuesChecked;
        if (found != before && found != after) {
            return key.store + "/" + key.key + " holds " + shown(found) + " after step " +
                   std::to_string(through) +
                   (underWay ? " with step " + std::to_string(*underWay) + " under way" : "") +
                   "; expected " + shown(before) + (underWay ? " or " + shown(after) : "");
        }
        landedNew = landedNew || found != before;
    }
    figures_.stepUnderWay += underWay ? 1 : 0;
    figures_.landedNew += landedNew ? 1 : 0;
    // A value that differs from before has passed the check above by matching after, so a step is
    // under way and underWay has a value. The unfinished step then counts as done, and the next
    // writer starts past it.
    onDisk_ = landedNew ? *underWay : through;
    return std::nullopt;
}

// Draws one of the next eight steps, so from onDisk_ 10 it waits for step 11 to 18 to begin. A
// closed pipe or the time limit also ends that wait.
void StoreKills::waitForTheMoment(int reports, WriterProgress& progress) {
    std::uniform_int_distribution<std::uint64_t> stepsBefore(0, MAX_STEPS_BEFORE_THE_KILL);
    const std::uint64_t step = onDisk_ + 1 + stepsBefore(random_);
    const auto startedBy = Clock::now() + SAVE_LIMIT;
    while (progress.began().value_or(0) < step && Clock::now() < startedBy &&
           readSome(reports, progress, startedBy)) {
    }
    // A draw decides the kind of kill: half the time, on average, it comes after a plain delay,
    // otherwise it is aimed at a save.
    if (!std::bernoulli_distribution(0.5)(random_)) {
        std::this_thread::sleep_for(randomUpTo(MAX_DELAY));
        return;
    }
    // Throws away events from earlier saves; an old temp file's name would otherwise end the next
    // wait at once.
    madeFiles(folderWatch_);
    waitForATempFile(folderWatch_, Clock::now() + SAVE_LIMIT);
    std::this_thread::sleep_for(randomUpTo(MAX_DELAY_IN_SAVE));
}

// Both ends are possible, zero included. The draws follow from the seed, but the timing of the two
// processes does not.
std::chrono::microseconds StoreKills::randomUpTo(std::chrono::microseconds limit) {
    std::uniform_int_distribution<std::int64_t> spread(0, limit.count());
    return std::chrono::microseconds(spread(random_));
}
