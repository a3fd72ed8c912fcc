/*
 * Plays the game with random commands and checks its invariants until something breaks or the
 * event budget is used up. run() builds a world for each run and lets nextEvent() pick actions,
 * which all go through command(): it records the line, executes it, updates the figures and
 * checks. The first break found is kept in broken_ and stops everything. writeReplay() then turns
 * the recorded lines, the run's seed, its settings and the stores it started with into a script
 * that repeats the failing run alone.
 */
#include "soak/EventSoak.h"

#include "engine/Clip.h"
#include "engine/Stage.h"
#include "game/qLOMVIL.h"
#include "platform/common/InstancePath.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <stdexcept>

namespace {
// A closed port: the replay's manifest download is refused at once, as the soak's network refuses it.
const std::string REFUSING_SERVER = "http://127.0.0.1:9/";
// android takes two of the six places, which gives it more weight than the others; en has the same
// weight among the languages.
const std::array DEVICES = {"android", "android", "iphone", "ipad", "ios:iPhone OS 6.1 iPhone3,1", "desktop"};
// Chinese players get the China manifest, its advert network and links.
const std::array LANGUAGES = {"en", "en", "zh-CN", "zh-TW", "ru", "it"};
const std::array AD_NETWORKS = {"com.rw.ane.ad.admob", "com.rw.ane.ad.chartboost", "com.rw.ane.ad.inmobi",
                                "com.rw.ane.ad.baidu"};
const std::array AD_CODES = {"onInterstitialReceive", "onInterstitialFailedReceive",
                             "onInterstitialPresent", "onInterstitialDismiss",
                             "onBannerReceive",       "onSomethingUnknown"};
// Saved levels a player's disk may hold, the odd ones included.
const std::array ODD_SAVED_LEVELS = {"0", "41", "100", "-3", "2.5", "\"7\"", "null", "true", "1e9"};
const std::string TO_THE_MENU = "press spel.barondermovie.baronder.knopquit";
// A run lasts at most this many events when nobody quits it.
constexpr int LONGEST_RUN = 4000;

bool startsWith(const std::string& text, const std::string& prefix) {
    // With start position 0, rfind can match only at the beginning, so a long text is not searched
    // through.
    return text.rfind(prefix, 0) == 0;
}

bool isArmed(const engine::DisplayObject& node) {
    return node.useHandCursor && node.hasAnyListener();
}

// Stage units to a hundredth, as a player's finger would not be more precise.
std::string coordinate(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

nlohmann::json readSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions turned off, a missing file or broken text gives a discarded value instead of
    // a throw; the object test below catches both.
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object()) {
        throw std::runtime_error("cannot read the settings " + file.string());
    }
    // Replaces the file's own address. writeReplay() dumps these same settings, so the replay
    // meets the refusing server too.
    settings["manifest_url"] = REFUSING_SERVER;
    return settings;
}
} // namespace

// The later members read options_ because the parameter has been moved from by then, so options_
// has to be declared before them.
EventSoak::EventSoak(Options options, std::ostream& progress)
    : options_(std::move(options)), progress_(progress), solutions_(options_.scriptFolder),
      settings_(readSettings(options_.settingsFile)), random_(options_.seed) {}

EventSoak::~EventSoak() {
    // run() leaves the world standing when the event budget ends in the middle of a run, so it is
    // taken down here.
    endRun();
}

qLOMVIL& EventSoak::game() {
    // Needs a world: the reference is good only between startRun() and endRun().
    return world_->session().controller();
}

std::optional<EventSoak::Finding> EventSoak::run() {
    while (!broken_ && figures_.events < options_.events) {
        if (!world_) {
            startRun();
        }
        // command() makes no invariant check once the exit is requested. The check for silence is
        // made here instead, on the next turn of the loop and before endRun() destroys the world.
        if (world_->system().exitRequested()) {
            broken_ = invariants_->checkSilenceAfterExit();
            ++figures_.checks;
            ++figures_.exits;
        } else if (runEvents_ >= runLength_) {
            command("quit");
        } else {
            // A break found by the event is picked up by the loop condition; endRun() below is
            // only for runs that are over.
            nextEvent();
            continue;
        }
        if (broken_) {
            break;
        }
        endRun();
    }
    if (broken_) {
        return writeReplay(*broken_);
    }
    return std::nullopt;
}

void EventSoak::startRun() {
    runSeed_ = random_() % 1'000'000'000;
    device_ = DEVICES[between(0, DEVICES.size() - 1)];
    language_ = LANGUAGES[between(0, LANGUAGES.size() - 1)];
    runLength_ = between(50, LONGEST_RUN);
    runEvents_ = 0;
    deactivated_ = false;
    script_.clear();
    // Half the runs are a fresh install, the others a restart on the disk the last run left.
    if (!disk_ || chance() < 0.5) {
        disk_ = std::make_unique<CountingStoreBackend>();
    }
    // Taken before the world is built, because the run may change the disk and a replay must begin
    // with the stores as they were. A store with nothing saved gets no entry, and so no file in
    // the replay's data.
    diskAtStart_.clear();
    for (const std::string& name : SoakWorld::storeNames()) {
        if (auto stored = disk_->load(name)) {
            diskAtStart_[name] = std::move(*stored);
        }
    }
    world_ = std::make_unique<SoakWorld>(SoakWorld::Options{device_, language_, settings_, runSeed_}, *disk_);
    invariants_ = std::make_unique<SoakInvariants>(*world_);
    // Ticks run while the world was being built are left out of the figures.
    ticksCounted_ = world_->scheduler().ticksRun();
    ++figures_.runs;
    // A request made while the world was being built is refused at once, so a netwait can be the
    // first line of the script.
    deliverRefusals();
}

// A request refused is delivered by a `netwait` right after the command that made it, in the soak and
// in its replay alike.
void EventSoak::deliverRefusals() {
    if (world_->network().holding()) {
        world_->network().refuseAll();
        // Recorded and executed without command(), so it is no event, uses none of the budget and
        // gets no check of its own.
        script_.push_back("netwait");
        world_->execute("netwait");
    }
}

void EventSoak::endRun() {
    if (!world_) {
        return;
    }
    // The order matters: the ticks are read from the world, the invariants were built on it and go
    // first, and the bus is checked once the world is gone. An earlier finding is kept, not
    // replaced.
    countTicks();
    invariants_.reset();
    world_.reset();
    if (!broken_) {
        broken_ = SoakInvariants::checkBusAfterTheRun();
        ++figures_.checks;
    }
}

bool EventSoak::command(const std::string& line) {
    // False tells the caller to stop its sequence. None of these conditions clears during a run,
    // so further commands in a chain do nothing either.
    if (broken_ || figures_.events >= options_.events || world_->system().exitRequested()) {
        return false;
    }
    // Recorded before deliverRefusals() can add its netwait, so the script has both in the order
    // they ran.
    script_.push_back(line);
    world_->execute(line);
    ++figures_.events;
    ++runEvents_;
    // Zero turns the progress lines off, and testing it first keeps the remainder from dividing by
    // zero.
    if (options_.progressEvery > 0 && figures_.events % options_.progressEvery == 0) {
        progress_ << describe(figures_) << std::endl;
    }
    deliverRefusals();
    countActivity();
    countTicks();
    if (world_->system().exitRequested()) {
        return false;
    }
    broken_ = invariants_->check();
    ++figures_.checks;
    return !broken_;
}

void EventSoak::countTicks() {
    // Adds only what ran since the last count: going from 120 to 150 adds 30, and a second call
    // right after adds 0.
    const long long now = world_->scheduler().ticksRun();
    figures_.ticks += now - ticksCounted_;
    ticksCounted_ = now;
}

void EventSoak::countActivity() {
    for (const std::string& line : world_->activity().take()) {
        figures_.dialogs += startsWith(line, "dialog ");
        figures_.adverts += startsWith(line, "ad \"showInterstitialAd\"");
    }
    const int state = game().gameState;
    // Counts a state when it is entered, not for each command spent in it. The state is sampled
    // once per command, so one that comes and goes within a single long wait is not counted.
    if (state != lastState_) {
        figures_.solved += state == qLOMVIL::STATE_LEVEL_UP || state == qLOMVIL::STATE_EINDLEVEL_UP_LOOP;
        if (state == qLOMVIL::STATE_LEVEL_LOOP) {
            figures_.rooms.insert(game().lvl);
            figures_.endScreens += game().lvl == qLOMVIL::END_SCREEN;
        }
        lastState_ = state;
    }
}

void EventSoak::nextEvent() {
    // A dialog is looked at before an advert card. A quarter of the draws pass it by, so the game
    // also gets presses, keys and time while a dialog is open.
    if (world_->system().alert() != nullptr && chance() < 0.75) {
        answerDialog();
        return;
    }
    if (world_->extensions().adScreen().cardShown() && chance() < 0.3) {
        closeAdvert();
        return;
    }
    // Shares of this draw: instances 44% (0.34 and the last 0.10), anywhere 10%, keys 12%,
    // activation 4%, time 18%, native status 3%, going to a room 4%, solving one 5%.
    const double pick = chance();
    if (pick < 0.34) {
        pointerOnInstance();
    } else if (pick < 0.44) {
        pointerAnywhere();
    } else if (pick < 0.56) {
        keyEvent();
    } else if (pick < 0.60) {
        activation();
    } else if (pick < 0.78) {
        timePasses();
    } else if (pick < 0.81) {
        nativeStatus();
    } else if (pick < 0.85) {
        goToRoom();
    } else if (pick < 0.90) {
        solveRoom();
    } else {
        pointerOnInstance();
    }
}

// Mostly one of the dialog's buttons, sometimes the back key, now and then a button it lacks.
bool EventSoak::answerDialog() {
    const auto open = world_->system().openDialog();
    // A dialog without a description counts as having one button. Two buttons are answered with 0
    // and 1, so the last line of this method sends 2, one too many.
    const int buttons = open.is_null() ? 1 : static_cast<int>(open["buttons"].size());
    const double pick = chance();
    if (pick < 0.75) {
        ++figures_.answers;
        return command("answer " + std::to_string(between(0, buttons - 1)));
    }
    if (pick < 0.95) {
        return command("key back");
    }
    return command("answer " + std::to_string(buttons));
}

void EventSoak::closeAdvert() {
    const auto network = world_->extensions().adScreen().cardNetwork();
    // The dismissal has to name its network, so without one the back key is the only way tried.
    if (network && chance() < 0.7) {
        command("native " + *network + " onInterstitialDismiss closed");
    } else {
        command("key back");
    }
}

void EventSoak::pointer(const std::string& kind, double x, double y) {
    // The rounded text is both executed and recorded, so the replay uses exactly the same point.
    command(kind + " " + coordinate(x) + " " + coordinate(y));
}

// A press, a press held or let go, or a move, where an instance is drawn; mostly an armed one, so
// the controls are pressed for real.
void EventSoak::pointerOnInstance() {
    std::vector<engine::Rect> armed, shown;
    for (const auto& [path, instance] : platform::InstancePath::under(game(), "")) {
        // Instances that are hidden, or have no bounds or no area, offer no point to press.
        const auto bounds = instance->isShown() ? instance->stageBounds() : std::nullopt;
        if (bounds && bounds->w > 0 && bounds->h > 0) {
            (isArmed(*instance) ? armed : shown).push_back(*bounds);
        }
    }
    // Armed instances are used when nothing else is shown, and in 70% of the draws otherwise. With
    // nothing drawn at all the pool is empty and has no valid index, hence the fallback below.
    const auto& pool = !armed.empty() && (shown.empty() || chance() < 0.7) ? armed : shown;
    if (pool.empty()) {
        pointerAnywhere();
        return;
    }
    const engine::Rect& place = pool[between(0, pool.size() - 1)];
    const bool centre = chance() < 0.5;
    const double x = centre ? place.centre().x : place.x + chance() * place.w;
    const double y = centre ? place.centre().y : place.y + chance() * place.h;
    const double gesture = chance();
    pointer(gesture < 0.5 ? "press" : gesture < 0.7 ? "down" : gesture < 0.85 ? "up" : "move", x, y);
}

// Anywhere on the stage, and a little beyond its edges.
void EventSoak::pointerAnywhere() {
    // Reaches from 20 units left of the stage to 20 right of it; the 40 covers the margin on both
    // sides.
    const double x = -20 + chance() * (engine::Stage::WIDTH + 40);
    const double y = -20 + chance() * (engine::Stage::HEIGHT + 40);
    const double gesture = chance();
    pointer(gesture < 0.4 ? "press" : gesture < 0.6 ? "down" : gesture < 0.8 ? "up" : "move", x, y);
}

void EventSoak::keyEvent() {
    const double pick = chance();
    const std::string name = pick < 0.06   ? "back"
                             : pick < 0.14 ? "menu"
                             : pick < 0.16 ? "home"
                                           : std::string(1, static_cast<char>('a' + between(0, 25)));
    // In four of ten cases no keyup follows, so a key can stay held while other events arrive.
    if (command("key " + name) && chance() < 0.6) {
        command("keyup " + name);
    }
}

void EventSoak::activation() {
    // The two alternate within a run, beginning with deactivate, since startRun() clears the flag.
    deactivated_ = !deactivated_;
    command(deactivated_ ? "deactivate" : "activate");
}

void EventSoak::timePasses() {
    const double pick = chance();
    if (pick < 0.4) {
        command("tick");
    } else if (pick < 0.75) {
        command("tick " + std::to_string(between(2, 30)));
    } else if (pick < 0.98) {
        command("wait " + std::to_string(between(0, 2500)));
    } else {
        command("wait " + std::to_string(between(5000, 90'000)));
    }
}

void EventSoak::nativeStatus() {
    const std::string network = AD_NETWORKS[between(0, AD_NETWORKS.size() - 1)];
    const std::string code = AD_CODES[between(0, AD_CODES.size() - 1)];
    // The detail is drawn apart from the code, so pairs that do not fit together, such as a
    // receive with no_fill, occur too.
    command("native " + network + " " + code + " " + (chance() < 0.5 ? "closed" : "no_fill"));
}

// A room through the saved level, as a returning player: the saved level is set, the menu built
// anew (from a room, through the bar's way back), and Continue pressed; half the time the room is
// then played through.
void EventSoak::goToRoom() {
    const bool odd = chance() < 0.1;
    const std::string level =
        odd ? ODD_SAVED_LEVELS[between(0, ODD_SAVED_LEVELS.size() - 1)] : std::to_string(between(1, 40));
    // From the menu a room has to be entered first, because the way back to the menu is pressed
    // from a room. The result needs no test: if a command fails here, the next one fails for the
    // same reason.
    if (game().gameState == qLOMVIL::STATE_MENU) {
        command("press menu.playbutton") && command("tick 2");
    }
    if (!command("setstore " + std::string(qLOMVIL::SAVED_LEVEL_STORE) + " savedlevel " + level) ||
        !command(TO_THE_MENU) || !command("tick 2")) {
        return;
    }
    // The press may not have led to the menu, and the buttons pressed next exist only there.
    if (game().gameState != qLOMVIL::STATE_MENU) {
        return;
    }
    // Goes by the level the game holds, not by the text written to the store, as an odd value may
    // be read as something else. At level 1 Play is pressed in place of Continue.
    const bool fresh = game().savedlevel == 1;
    if (command(fresh ? "press menu.playbutton" : "press menu.continuebutton") && command("tick 2") &&
        chance() < 0.5) {
        solveRoom();
    }
}

// The room's way out, command by command, while the room is still in play.
void EventSoak::solveRoom() {
    if (game().gameState != qLOMVIL::STATE_LEVEL_LOOP) {
        timePasses();
        return;
    }
    const int level = game().lvl;
    for (const std::string& line : solutions_.of(level)) {
        // Any line may end the room or lead to another one, and the rest of the solution fits only
        // the room it was written for.
        if (game().gameState != qLOMVIL::STATE_LEVEL_LOOP || game().lvl != level || !command(line)) {
            return;
        }
    }
}

const std::vector<std::string>& EventSoak::whereItStopped() {
    static const std::vector<std::string> looks = {"get gameState", "get lvl", "dialog", "tree"};
    return looks;
}

std::filesystem::path EventSoak::dataFolderOf(const std::filesystem::path& script) {
    // For example, soak-7-1200.txt gives soak-7-1200.data beside it.
    return std::filesystem::path(script).replace_extension(".data");
}

std::vector<std::string> EventSoak::replayOptions(const std::filesystem::path& script) const {
    // Must give the name under which writeReplay() saves the settings: the script's stem with
    // .settings.json.
    const auto settings = std::filesystem::path(script).replace_extension(".settings.json");
    // Passes the run's own seed, not the soak's, because the replay repeats one run without those
    // before it.
    return {"--device",   device_,          "--lang", language_, "--seed", std::to_string(runSeed_),
            "--settings", settings.string()};
}

EventSoak::Finding EventSoak::writeReplay(const std::string& broken) {
    std::filesystem::create_directories(options_.replayFolder);
    const std::string stem = "soak-" + std::to_string(options_.seed) + "-" + std::to_string(figures_.events);
    const auto script = options_.replayFolder / (stem + ".txt");
    std::ofstream(options_.replayFolder / (stem + ".settings.json")) << settings_.dump(2) << "\n";
    const auto data = dataFolderOf(script);
    // The same seed and event number give the same folder again, and stores left in it by an
    // earlier soak would otherwise join this run's.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    for (const auto& [name, stored] : diskAtStart_) {
        std::ofstream(data / (name + ".json")) << stored.dump();
    }
    // The replay works on a temporary copy, so the stores beside the script stay as the run found
    // them and the command can be repeated.
    std::string replay = "d=$(mktemp -d) && cp -r " + data.string() + "/. \"$d\" && tessamor --headless";
    for (const std::string& option : replayOptions(script)) {
        replay += " " + option;
    }
    replay += " --script " + script.string() + " --data-dir \"$d\"";
    std::ofstream out(script);
    out << "# The event soak of seed " << options_.seed << ", run " << figures_.runs << ", up to event "
        << figures_.events << ": " << broken << "\n"
        << "# Replay it on a copy of the stores the run started with: " << replay << "\n";
    // Holds the lines of the failing run only, since startRun() clears the list.
    for (const std::string& line : script_) {
        out << line << "\n";
    }
    out << "# Where it stopped.\n";
    for (const std::string& look : whereItStopped()) {
        out << look << "\n";
    }
    return {options_.seed, figures_.events, figures_.runs, broken, script, replay};
}

std::string EventSoak::describe(const Figures& f) {
    return "events " + std::to_string(f.events) + ", ticks " + std::to_string(f.ticks) +
           ", invariant checks " + std::to_string(f.checks) + ", runs " + std::to_string(f.runs) + " (" +
           std::to_string(f.exits) + " ended by Yes in the quit dialog), rooms entered " +
           std::to_string(f.rooms.size()) + ", rooms solved " + std::to_string(f.solved) + ", end screens " +
           std::to_string(f.endScreens) + ", dialogs " + std::to_string(f.dialogs) + " (" +
           std::to_string(f.answers) + " answers), adverts asked " + std::to_string(f.adverts);
}

std::string EventSoak::describe(const Finding& f) {
    return "soak finding: seed " + std::to_string(f.seed) + ", event " + std::to_string(f.event) + ", run " +
           std::to_string(f.run) + ": " + f.broken + "\nreplay script: " + f.replay.string() +
           "\nreplay with: " + f.replayCommand;
}
