#pragma once

#include "engine/LocalStore.h"
#include "kills/WriterProgress.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

// The crash-kill test. A store writer, a process of its own, saves the game's stores in a loop and is
// killed with SIGKILL at a random moment; then the game is started again over the folder it left, as a
// player would after a crash. Every key must read back as its value before the step under way or after
// it, and once the game is up the folder holds the store files and nothing else.
//
// A kill comes a few steps into a writer's run. Most of a step goes into making the value and its
// text and only a little into the file calls, so every other kill is aimed: it waits for a temp file
// to appear and lands within the save's calls.
class StoreKills {
public:
    struct Figures {
        std::uint64_t kills = 0;
        // A temp file was in the folder when the writer died: the kill landed inside a save.
        std::uint64_t midWrite = 0;
        // A step was begun and not reported ended...
        std::uint64_t stepUnderWay = 0;
        // ...and its value was found written all the same.
        std::uint64_t landedNew = 0;
        std::uint64_t valuesChecked = 0;
        std::uint64_t stepsWritten = 0;
    };

    // The stores live in folder/stores; the writer's error output goes next to them.
    StoreKills(std::filesystem::path writer, const std::filesystem::path& folder, std::uint64_t seed);
    ~StoreKills();
    StoreKills(const StoreKills&) = delete;
    StoreKills& operator=(const StoreKills&) = delete;

    // One kill and one start of the game after it; what went wrong, or nothing.
    std::optional<std::string> killOnce();
    const Figures& figures() const { return figures_; }

    // A kill comes in one of the first steps of a writer, so the steps go on from kill to kill.
    static constexpr std::uint64_t MAX_STEPS_BEFORE_THE_KILL = 7;
    // The longest wait, from the start of that step, for a kill that may land anywhere: a few steps.
    static constexpr std::chrono::microseconds MAX_DELAY{20000};
    // The longest wait after a temp file appears: longer than the calls of a save take.
    static constexpr std::chrono::microseconds MAX_DELAY_IN_SAVE{5000};

private:
    struct Kill {
        WriterProgress progress;
        bool tempFilePresent = false;
        std::optional<std::string> fault;
    };

    void writeFirstState() const;
    Kill runAndKill();
    // Returns when the moment to kill has come, taking the writer's reports till then.
    void waitForTheMoment(int reports, WriterProgress& progress);
    std::optional<std::string> checkRestart(const Kill& kill);
    // Every key as the started game read it; on the way, the step the disk is found at.
    std::optional<std::string> checkValues(engine::LocalStores& stores, const Kill& kill);
    std::chrono::microseconds randomUpTo(std::chrono::microseconds limit);

    std::filesystem::path writer_;
    std::filesystem::path stores_;
    std::filesystem::path writerLog_;
    std::mt19937_64 random_;
    // Tells when a file is made in the store folder.
    int folderWatch_;
    // The step the stores on disk are at.
    std::uint64_t onDisk_ = 0;
    Figures figures_;
};
