#pragma once

#include "soak/RoomSolutions.h"
#include "soak/SoakInvariants.h"
#include "soak/SoakWorld.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

// Random pointer, key, activation and dialog events over the whole game, from one seed: runs of the
// game one after another, each from a fresh install, that visit rooms through the saved level and
// Continue, solve some of them (so the level change, the adverts, the prompts and the end screen come
// up), answer the dialogs and close the adverts, until "Yes" in the quit dialog or `quit` ends the
// run. Every event is an automation command run through the headless runner's own interface, and the
// invariants are checked after each one. A broken invariant stops the soak and writes the run's
// commands as a script that the headless runner replays.
class EventSoak {
public:
    struct Options {
        std::uint64_t seed = 1;
        long events = 10'000;
        std::filesystem::path scriptFolder; // the end-to-end scripts the rooms' ways out come from
        std::filesystem::path settingsFile; // the shipped settings
        std::filesystem::path replayFolder;
        long progressEvery = 0; // a line of figures each so many events, on the progress stream
    };
    struct Figures {
        long events = 0;
        long long ticks = 0;
        long checks = 0;
        long runs = 0;
        long exits = 0;
        long solved = 0;
        long endScreens = 0;
        long dialogs = 0;
        long answers = 0;
        long adverts = 0;
        std::set<int> rooms;
    };
    struct Finding {
        std::uint64_t seed;
        long event;
        long run;
        std::string broken;
        std::filesystem::path replay;
        std::string replayCommand;
    };

    EventSoak(Options options, std::ostream& progress);
    ~EventSoak();

    // Runs until the events are done or an invariant breaks; the run under way is kept.
    std::optional<Finding> run();
    const Figures& figures() const { return figures_; }
    // The run of the game under way when the soak stopped, if any.
    SoakWorld* world() { return world_.get(); }
    // The commands of the current run as a replay script, with the command line that replays it.
    Finding writeReplay(const std::string& broken);
    static std::string describe(const Figures& figures);
    static std::string describe(const Finding& finding);

    // The options of `tessamor --headless` besides the script and the data folder that replay a script
    // written by writeReplay.
    std::vector<std::string> replayOptions(const std::filesystem::path& script) const;
    // The stores a replay starts from: copy them into its data folder.
    static std::filesystem::path dataFolderOf(const std::filesystem::path& script);
    // The commands a replay script ends with, to show where the run stopped.
    static const std::vector<std::string>& whereItStopped();

private:
    void startRun();
    void endRun();
    void deliverRefusals();
    // Runs one command of the run, then checks the invariants; false once one broke.
    bool command(const std::string& line);
    void countActivity();
    void countTicks();
    void nextEvent();
    bool answerDialog();
    void closeAdvert();
    void pointerOnInstance();
    void pointerAnywhere();
    void keyEvent();
    void activation();
    void timePasses();
    void nativeStatus();
    void goToRoom();
    void solveRoom();
    void pointer(const std::string& kind, double x, double y);

    double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    int between(int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(random_);
    }
    qLOMVIL& game();

    Options options_;
    std::ostream& progress_;
    RoomSolutions solutions_;
    nlohmann::json settings_;
    std::mt19937_64 random_;
    Figures figures_;
    std::optional<std::string> broken_;

    // The disk of the stores, kept from run to run until a fresh install, and what it held when the
    // current run started.
    std::unique_ptr<CountingStoreBackend> disk_;
    std::map<std::string, nlohmann::json> diskAtStart_;
    // The current run of the game.
    std::unique_ptr<SoakWorld> world_;
    std::unique_ptr<SoakInvariants> invariants_;
    std::vector<std::string> script_;
    std::string device_;
    std::string language_;
    std::uint64_t runSeed_ = 0;
    long runEvents_ = 0;
    long runLength_ = 0;
    bool deactivated_ = false;
    int lastState_ = 0;
    long long ticksCounted_ = 0;
};
