/*
 * Runs a text command language against a game session: execute splits a line into words, looks the
 * first up in a table, has the word count checked and calls the handler, which prints its answer
 * lines before the closing ok. Handlers report trouble by throwing Failure or BadArgument, which
 * become the error line. Several of them drain the scheduler's queue before returning, so the work
 * they queued has run when ok appears. While a dialog is open, valid pointer and key commands are
 * dropped without an error, apart from a back press, which can cancel the dialog.
 */
#include "platform/headless/AutomationShell.h"

#include "ads/model/AdManifest.h"
#include "engine/Clip.h"
#include "game/qLOMVIL.h"
#include "model/LibConsts.h"
#include "platform/cairo/PngCanvas.h"
#include "platform/common/GameSession.h"
#include "platform/common/InstancePath.h"
#include "platform/headless/AnswerText.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/RecordingActivityLog.h"
#include "platform/sim/SimExtensionHost.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <thread>

namespace platform {

namespace {
std::vector<std::string> words(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The text after the first n words of a line.
std::string afterWords(const std::string& line, std::size_t n) {
    std::size_t pos = 0;
    // Each round skips blanks and then one word, leaving pos at the blank behind it. For setstore
    // prefs name {"a": 1} and n = 3 the result is {"a": 1} with its inner spacing kept; a line of
    // n words or fewer gives an empty text.
    for (std::size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) {
            return {};
        }
    }
    const auto start = line.find_first_not_of(" \t", pos);
    return start == std::string::npos ? std::string() : line.substr(start);
}

// Only the keys a device has: back, menu, home and the letters.
bool isKeyName(const std::string& name) {
    const bool letter = name.size() == 1 && name[0] >= 'a' && name[0] <= 'z';
    return letter || name == "back" || name == "menu" || name == "home";
}

// A number too large for a double, such as 1e999, still counts as one, so point treats it as half
// a coordinate pair and not as the path of an instance.
bool looksLikeNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    return ec != std::errc::invalid_argument && stop == end;
}

// "Armed": the hand cursor is on and a listener is attached, as the controller arms its controls.
bool isArmed(const engine::DisplayObject& node) {
    return node.useHandCursor && node.hasAnyListener();
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
} // namespace

AutomationShell::AutomationShell(Parts parts, std::ostream& out) : parts_(parts), out_(out) {
    defineCommands();
}

// Each entry holds the usage text, the fewest and most words after the name, and the handler.
// runCommand enforces the counts, which lets a handler read its required words without a size
// check, so change the counts and the handler together. The handlers capture this, so a copied
// shell would run its commands on the original.
void AutomationShell::defineCommands() {
    constexpr std::size_t REST_OF_LINE = std::numeric_limits<std::size_t>::max();
    // The lambdas below refer to the lifecycle object itself, so it must outlive the shell.
    auto& lifecycle = parts_.session.platform().lifecycle;
    commands_ = {
        {"wait", {"wait MS", 1, 1, [this](const Args& a) { cmdWait(a); }}},
        {"tick", {"tick [N]", 0, 1, [this](const Args& a) { cmdTick(a); }}},
        {"move", {"move X Y | move PATH", 1, 2, [this](const Args& a) { cmdPointer(a, "move"); }}},
        {"down", {"down X Y | down PATH", 1, 2, [this](const Args& a) { cmdPointer(a, "down"); }}},
        {"up", {"up X Y | up PATH", 1, 2, [this](const Args& a) { cmdPointer(a, "up"); }}},
        {"press", {"press PATH | press X Y", 1, 2, [this](const Args& a) { cmdPress(a); }}},
        {"bounds", {"bounds PATH", 1, 1, [this](const Args& a) { cmdBounds(a); }}},
        {"key", {"key NAME", 1, 1, [this](const Args& a) { cmdKey(a, true); }}},
        {"keyup", {"keyup NAME", 1, 1, [this](const Args& a) { cmdKey(a, false); }}},
        {"deactivate", {"deactivate", 0, 0, [&lifecycle](const Args&) { lifecycle.deactivate(); }}},
        {"activate", {"activate", 0, 0, [&lifecycle](const Args&) { lifecycle.activate(); }}},
        {"get", {"get FIELD", 1, 1, [this](const Args& a) { cmdGet(a); }}},
        {"frame", {"frame PATH", 1, 1, [this](const Args& a) { cmdFrame(a); }}},
        {"tree", {"tree [PATH]", 0, 1, [this](const Args& a) { cmdTree(a); }}},
        {"store", {"store NAME KEY", 2, 2, [this](const Args& a) { cmdStore(a); }}},
        {"setstore",
         {"setstore NAME KEY JSON", 3, REST_OF_LINE, [this](const Args& a) { cmdSetStore(a, line_); }}},
        {"manifest", {"manifest KEY", 1, 1, [this](const Args& a) { cmdManifest(a); }}},
        {"dialog",
         {"dialog", 0, 0, [this](const Args&) { answer(AnswerText::of(parts_.system.openDialog())); }}},
        {"answer", {"answer I", 1, 1, [this](const Args& a) { cmdAnswer(a); }}},
        {"events", {"events", 0, 0, [this](const Args&) { cmdEvents(); }}},
        {"netwait", {"netwait [MS]", 0, 1, [this](const Args& a) { cmdNetWait(a); }}},
        {"native", {"native ID CODE LEVEL", 3, 3, [this](const Args& a) { cmdNative(a); }}},
        {"screenshot", {"screenshot FILE [W H]", 1, 3, [this](const Args& a) { cmdScreenshot(a); }}},
        {"quit", {"quit", 0, 0, [this](const Args&) { quit_ = true; }}},
    };
}

void AutomationShell::run(std::istream& in) {
    std::string line;
    while (!quit_ && std::getline(in, line)) {
        execute(line);
    }
}

bool AutomationShell::execute(const std::string& line) {
    const Args args = words(line);
    // Blank lines and lines starting with # get no answer, not even ok, so a driver that counts
    // replies must not wait for one.
    if (args.empty() || args[0][0] == '#') {
        return !quit_;
    }
    try {
        const auto it = commands_.find(args[0]);
        if (it == commands_.end()) {
            throw Failure{"unknown command " + args[0]};
        }
        // Kept before the handler runs, because setstore needs the raw line: the split words have
        // lost its spacing.
        line_ = line;
        runCommand(it->second, args);
        out_ << "ok\n";
        // The app asked to end ("Yes" in the quit dialog): the run ends with it.
        quit_ = quit_ || parts_.system.exitRequested();
    } catch (const Failure& failure) {
        out_ << "error: " << failure.message << "\n";
    }
    // A program driving the shell through a pipe may wait for the closing line before it sends
    // more, so nothing may stay in the buffer.
    out_.flush();
    return !quit_;
}

void AutomationShell::runCommand(const Command& command, const Args& args) {
    const std::string usage = std::string("usage: ") + command.usage;
    const std::size_t given = args.size() - 1;
    if (given < command.fewest || given > command.most) {
        throw Failure{usage};
    }
    // "wait abc" ends as "error: not a number: abc; usage: wait MS". A Failure from the handler
    // passes through without the usage, since there the command was well formed.
    try {
        command.run(args);
    } catch (const BadArgument& bad) {
        throw Failure{bad.message + "; " + usage};
    }
}

void AutomationShell::answer(const std::string& line) {
    out_ << line << "\n";
}

// Decimal numbers only: no hexadecimal, no infinity, no NaN, nothing after the number.
double AutomationShell::numberIn(const std::string& text, double lowest, double highest) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc::invalid_argument || stop != end) {
        throw BadArgument{"not a number: " + text};
    }
    // from_chars accepts "inf" and "nan", and a NaN would slip through the range test below
    // because both comparisons are false for it.
    if (ec == std::errc() && !std::isfinite(value)) {
        throw BadArgument{"not a finite number: " + text};
    }
    // On overflow from_chars leaves value at 0, which may lie within the range, so ec has to be
    // tested too: "wait 1e999" must be refused and not run as "wait 0".
    if (ec != std::errc() || value < lowest || value > highest) {
        throw BadArgument{"out of range: " + text + " (" + AnswerText::of(lowest) + " to " +
                          AnswerText::of(highest) + ")"};
    }
    return value;
}

// The test is on the value and not the spelling, so "2.0" and "2e0" pass as 2. numberIn has
// already held the value between two ints, so the cast cannot overflow.
int AutomationShell::wholeIn(const std::string& text, int lowest, int highest) {
    const double value = numberIn(text, lowest, highest);
    if (value != std::trunc(value)) {
        throw BadArgument{"not a whole number: " + text};
    }
    return static_cast<int>(value);
}

engine::DisplayObject& AutomationShell::resolve(const std::string& path) {
    engine::DisplayObject* node = InstancePath::lookUp(parts_.session.controller(), path);
    if (node == nullptr) {
        throw Failure{"no instance " + path};
    }
    return *node;
}

engine::DisplayObject& AutomationShell::shown(const std::string& path) {
    engine::DisplayObject& node = resolve(path);
    if (!node.isShown()) {
        throw Failure{path + " is hidden"};
    }
    return node;
}

// Two words from args[from] on are read as X and Y; a single word is a path, which must name an
// instance that is shown and has bounds. A lone number is refused as half a point instead of being
// looked up as a path.
std::pair<double, double> AutomationShell::point(const Args& args, std::size_t from) {
    if (args.size() > from + 1) {
        return {numberIn(args[from], -MAX_COORDINATE, MAX_COORDINATE),
                numberIn(args[from + 1], -MAX_COORDINATE, MAX_COORDINATE)};
    }
    if (looksLikeNumber(args[from])) {
        throw BadArgument{"a point needs both X and Y"};
    }
    return centreOf(args[from], shown(args[from]));
}

std::pair<double, double> AutomationShell::centreOf(const std::string& path,
                                                    const engine::DisplayObject& node) {
    const auto bounds = node.stageBounds();
    if (!bounds) {
        throw Failure{path + " takes no pointer"};
    }
    const auto centre = bounds->centre();
    return {centre.x, centre.y};
}

std::string AutomationShell::frameLine(const std::string& path, const engine::Clip& clip) {
    // Text is quoted as JSON, so a clip without a label reads label=null and one labelled null
    // reads label="null".
    const auto label = clip.currentLabel();
    return path + " frame=" + std::to_string(clip.currentFrame()) +
           " label=" + (label ? AnswerText::of(*label) : std::string("null")) +
           " playing=" + AnswerText::of(clip.isPlaying()) + " visible=" + AnswerText::of(clip.isShown()) +
           " armed=" + AnswerText::of(isArmed(clip));
}

void AutomationShell::cmdWait(const Args& args) {
    const double ms = numberIn(args[1], 0, MAX_WAIT_MS);
    auto& scheduler = parts_.session.scheduler();
    scheduler.advanceTo(scheduler.now() + ms);
}

void AutomationShell::cmdTick(const Args& args) {
    const int count = args.size() > 1 ? wholeIn(args[1], 1, MAX_TICKS) : 1;
    for (int i = 0; i < count; ++i) {
        parts_.session.scheduler().runNextTick();
    }
}

// An open dialog is modal, as on the desktop: the pointer and keys reach neither it nor the game.
bool AutomationShell::dialogOpen() {
    return parts_.system.alert() != nullptr;
}

void AutomationShell::cmdPointer(const Args& args, const std::string& kind) {
    // The point is worked out before the dialog test, so a wrong path or number is an error even
    // while a dialog is open; a good one is then answered ok and has no effect.
    const auto [px, py] = point(args, 1);
    if (dialogOpen()) {
        return;
    }
    auto& stage = parts_.session.stage();
    if (kind == "move") {
        stage.pointerMove(px, py);
    } else if (kind == "down") {
        stage.pointerDown(px, py);
    } else {
        stage.pointerUp(px, py);
    }
}

// A press on a path checks first that a player could press it: shown and armed.
void AutomationShell::cmdPress(const Args& args) {
    // Coordinates skip the armed test, so "press X Y" may land where nothing can be pressed. A
    // single number is not taken as a path either; point refuses it below.
    const bool atPath = args.size() == 2 && !looksLikeNumber(args[1]);
    if (atPath && !isArmed(shown(args[1]))) {
        throw Failure{args[1] + " is not armed"};
    }
    const auto [px, py] = point(args, 1);
    if (dialogOpen()) {
        return;
    }
    auto& stage = parts_.session.stage();
    stage.pointerMove(px, py);
    stage.pointerDown(px, py);
    stage.pointerUp(px, py);
}

void AutomationShell::cmdBounds(const Args& args) {
    const auto bounds = resolve(args[1]).stageBounds();
    if (!bounds) {
        throw Failure{args[1] + " has no hit shape"};
    }
    answer(AnswerText::of(bounds->x) + " " + AnswerText::of(bounds->y) + " " + AnswerText::of(bounds->w) +
           " " + AnswerText::of(bounds->h));
}

// The back key cancels the open dialog, else closes the advert card, as on a phone; it reaches the
// game only when neither is up.
void AutomationShell::cmdKey(const Args& args, bool down) {
    if (!isKeyName(args[1])) {
        throw BadArgument{"unknown key " + args[1] + " (back, menu, home or a letter a to z)"};
    }
    // The || stops at the first success, so one back press closes the dialog or the card but not
    // both. The drain then runs what was queued by that before ok is printed.
    if (down && args[1] == "back" && (parts_.system.dismiss() || parts_.extensions.adScreen().closeCard())) {
        parts_.session.scheduler().queue().drain();
        return;
    }
    if (!dialogOpen()) {
        parts_.session.key(down ? engine::KeyPhase::Down : engine::KeyPhase::Up, args[1]);
    }
}

void AutomationShell::cmdGet(const Args& args) {
    const auto value = parts_.session.controller().field(args[1]);
    if (!value) {
        throw Failure{"no field " + args[1]};
    }
    answer(args[1] + "=" + AnswerText::of(*value));
}

void AutomationShell::cmdFrame(const Args& args) {
    const auto* clip = dynamic_cast<const engine::Clip*>(&resolve(args[1]));
    if (clip == nullptr) {
        throw Failure{args[1] + " is not a clip"};
    }
    answer(frameLine(args[1], *clip));
}

void AutomationShell::cmdTree(const Args& args) {
    const std::string top = args.size() > 1 ? args[1] : std::string();
    // resolve is called for its Failure alone: a mistyped path is answered with an error and not
    // with an empty list.
    if (!top.empty()) {
        resolve(top);
    }
    for (const auto& [path, instance] : InstancePath::under(parts_.session.controller(), top)) {
        if (const auto* clip = dynamic_cast<const engine::Clip*>(instance)) {
            answer(frameLine(path, *clip));
        }
    }
}

void AutomationShell::cmdStore(const Args& args) {
    const engine::LocalStore* store = parts_.session.platform().stores.find(args[1]);
    if (store == nullptr) {
        throw Failure{"no store " + args[1]};
    }
    answer(AnswerText::of(store->get(args[2])));
}

void AutomationShell::cmdSetStore(const Args& args, const std::string& line) {
    // With exceptions turned off, parse returns a discarded value for bad JSON. The three words
    // skipped are the command, the store and the key.
    nlohmann::json value = nlohmann::json::parse(afterWords(line, 3), nullptr, false);
    if (value.is_discarded()) {
        throw Failure{"not JSON: " + afterWords(line, 3)};
    }
    // Tested before open, so a refused value touches no store. The flush follows the set at once,
    // so ok means that it reported success.
    if (const auto refusal = engine::LocalStore::refusalOf(args[2], value)) {
        throw Failure{"refused: " + *refusal};
    }
    auto& store = parts_.session.platform().stores.open(args[1]);
    store.set(args[2], std::move(value));
    if (!store.flush()) {
        throw Failure{"store " + args[1] + " could not be written"};
    }
}

void AutomationShell::cmdManifest(const Args& args) {
    if (!LibConsts::manifest) {
        throw Failure{"no manifest"};
    }
    // A null from get counts as a missing field, so a field that holds JSON null gets the same
    // answer.
    const nlohmann::json value = LibConsts::manifest->get(args[1]);
    if (value.is_null()) {
        throw Failure{"no manifest field " + args[1]};
    }
    answer(AnswerText::of(value));
}

void AutomationShell::cmdAnswer(const Args& args) {
    const int button = wholeIn(args[1], 0, std::numeric_limits<int>::max());
    if (parts_.system.openDialog().is_null()) {
        throw Failure{"no dialog is open"};
    }
    if (!parts_.system.answer(button)) {
        throw Failure{"no button " + args[1]};
    }
    // Runs what the choice queued now, so that an exit request it leads to is already there when
    // execute tests exitRequested().
    parts_.session.scheduler().queue().drain();
}

void AutomationShell::cmdEvents() {
    for (const auto& line : parts_.activity.take()) {
        answer(line);
    }
}

void AutomationShell::cmdNetWait(const Args& args) {
    const double limitMs = args.size() > 1 ? numberIn(args[1], 0, MAX_WAIT_MS) : 5000;
    auto& http = parts_.session.platform().http;
    auto& queue = parts_.session.scheduler().queue();
    // The limit is measured on the real clock, not the scheduler's, and steady_clock does not jump
    // when the system time is changed.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(limitMs);
    // Drained before the first look at pending(), so "netwait 0" also runs work already queued.
    // Later rounds drain after each short sleep, and pending() is read again because a callback
    // may have started another request.
    queue.drain();
    while (http.pending() > 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            throw Failure{"requests still under way after " + AnswerText::of(limitMs) + " ms"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        queue.drain();
    }
}

void AutomationShell::cmdNative(const Args& args) {
    parts_.extensions.status(args[1], args[2], args[3]);
    parts_.session.scheduler().queue().drain();
}

// A width without a height is a mistake, not the default size.
void AutomationShell::cmdScreenshot(const Args& args) {
    if (args.size() == 3) {
        throw BadArgument{"a size needs both W and H"};
    }
    if (!endsWith(args[1], ".png")) {
        throw BadArgument{"the file name must end in .png: " + args[1]};
    }
    const int w = args.size() > 3 ? wholeIn(args[2], 1, MAX_SCREENSHOT_SIDE) : 600;
    const int h = args.size() > 3 ? wholeIn(args[3], 1, MAX_SCREENSHOT_SIDE) : 480;
    PngCanvas canvas(w, h);
    canvas.clear(engine::Color{0, 0, 0, 1});
    // The save and restore undo the state that rendering leaves on the painter, so the alert,
    // drawn last and therefore on top, does not inherit it.
    canvas.painter().save();
    parts_.session.stage().render(canvas.painter());
    canvas.painter().restore();
    if (AlertOverlay* alert = parts_.system.alert()) {
        alert->draw(canvas.painter());
    }
    if (!canvas.writePng(args[1])) {
        throw Failure{"cannot write " + args[1]};
    }
}

} // namespace platform
