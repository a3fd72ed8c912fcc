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

#include <chrono>
#include <cmath>
#include <iostream>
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

bool isNumber(const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}
} // namespace

AutomationShell::AutomationShell(Parts parts, std::ostream& out) : parts_(parts), out_(out) {
    defineCommands();
}

void AutomationShell::defineCommands() {
    commands_ = {
        {"wait", [this](const Args& a) { cmdWait(a); }},
        {"tick", [this](const Args& a) { cmdTick(a); }},
        {"move", [this](const Args& a) { cmdPointer(a, "move"); }},
        {"down", [this](const Args& a) { cmdPointer(a, "down"); }},
        {"up", [this](const Args& a) { cmdPointer(a, "up"); }},
        {"press", [this](const Args& a) { cmdPress(a); }},
        {"bounds", [this](const Args& a) { cmdBounds(a); }},
        {"key",
         [this](const Args& a) {
             need(a, 2, "key NAME");
             parts_.session.key(engine::KeyPhase::Down, a[1]);
         }},
        {"keyup",
         [this](const Args& a) {
             need(a, 2, "keyup NAME");
             parts_.session.key(engine::KeyPhase::Up, a[1]);
         }},
        {"deactivate", [this](const Args&) { parts_.session.platform().lifecycle.deactivate(); }},
        {"activate", [this](const Args&) { parts_.session.platform().lifecycle.activate(); }},
        {"get", [this](const Args& a) { cmdGet(a); }},
        {"frame", [this](const Args& a) { cmdFrame(a); }},
        {"store", [this](const Args& a) { cmdStore(a); }},
        {"manifest", [this](const Args& a) { cmdManifest(a); }},
        {"dialog", [this](const Args&) { answer(AnswerText::of(parts_.system.openDialog())); }},
        {"answer", [this](const Args& a) { cmdAnswer(a); }},
        {"events", [this](const Args&) { cmdEvents(); }},
        {"netwait", [this](const Args& a) { cmdNetWait(a); }},
        {"native", [this](const Args& a) { cmdNative(a); }},
        {"screenshot", [this](const Args& a) { cmdScreenshot(a); }},
        {"quit", [this](const Args&) { quit_ = true; }},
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
    if (args.empty() || args[0][0] == '#') {
        return !quit_;
    }
    try {
        if (args[0] == "setstore") {
            cmdSetStore(args, line);
        } else if (auto it = commands_.find(args[0]); it != commands_.end()) {
            it->second(args);
        } else {
            throw Failure{"unknown command " + args[0]};
        }
        out_ << "ok\n";
    } catch (const Failure& failure) {
        out_ << "error: " << failure.message << "\n";
    }
    out_.flush();
    return !quit_;
}

void AutomationShell::answer(const std::string& line) {
    out_ << line << "\n";
}

void AutomationShell::need(const Args& args, std::size_t count, const char* usage) {
    if (args.size() < count) {
        throw Failure{std::string("usage: ") + usage};
    }
}

double AutomationShell::number(const std::string& text) const {
    if (!isNumber(text)) {
        throw Failure{"not a number: " + text};
    }
    return std::strtod(text.c_str(), nullptr);
}

int AutomationShell::whole(const std::string& text) const {
    const double value = number(text);
    if (value != std::floor(value) || std::abs(value) > 1e9) {
        throw Failure{"not a whole number: " + text};
    }
    return static_cast<int>(value);
}

engine::DisplayObject& AutomationShell::resolve(const std::string& path) {
    engine::DisplayObject* node = InstancePath::find(parts_.session.controller(), path);
    if (node == nullptr) {
        throw Failure{"no instance " + path + " on screen"};
    }
    return *node;
}

std::pair<double, double> AutomationShell::point(const Args& args, std::size_t from) {
    if (args.size() > from + 1) {
        return {number(args[from]), number(args[from + 1])};
    }
    if (args.size() == from + 1) {
        const auto bounds = resolve(args[from]).stageBounds();
        if (!bounds) {
            throw Failure{args[from] + " takes no pointer"};
        }
        const auto centre = bounds->centre();
        return {centre.x, centre.y};
    }
    throw Failure{"usage: " + args[0] + " X Y | " + args[0] + " PATH"};
}

void AutomationShell::cmdWait(const Args& args) {
    need(args, 2, "wait MS");
    const double ms = number(args[1]);
    if (ms < 0) {
        throw Failure{"negative wait"};
    }
    auto& scheduler = parts_.session.scheduler();
    scheduler.advanceTo(scheduler.now() + ms);
}

void AutomationShell::cmdTick(const Args& args) {
    const int count = args.size() > 1 ? whole(args[1]) : 1;
    for (int i = 0; i < count; ++i) {
        parts_.session.scheduler().runNextTick();
    }
}

void AutomationShell::cmdPointer(const Args& args, const std::string& kind) {
    const auto [px, py] = point(args, 1);
    auto& stage = parts_.session.stage();
    if (kind == "move") {
        stage.pointerMove(px, py);
    } else if (kind == "down") {
        stage.pointerDown(px, py);
    } else {
        stage.pointerUp(px, py);
    }
}

void AutomationShell::cmdPress(const Args& args) {
    need(args, 2, "press PATH");
    const auto [px, py] = point(args, 1);
    auto& stage = parts_.session.stage();
    stage.pointerMove(px, py);
    stage.pointerDown(px, py);
    stage.pointerUp(px, py);
}

void AutomationShell::cmdBounds(const Args& args) {
    need(args, 2, "bounds PATH");
    const auto bounds = resolve(args[1]).stageBounds();
    if (!bounds) {
        throw Failure{args[1] + " has no hit shape"};
    }
    answer(AnswerText::of(bounds->x) + " " + AnswerText::of(bounds->y) + " " + AnswerText::of(bounds->w) +
           " " + AnswerText::of(bounds->h));
}

void AutomationShell::cmdGet(const Args& args) {
    need(args, 2, "get FIELD");
    const auto value = parts_.session.controller().field(args[1]);
    if (!value) {
        throw Failure{"no field " + args[1]};
    }
    answer(args[1] + "=" + AnswerText::of(*value));
}

void AutomationShell::cmdFrame(const Args& args) {
    need(args, 2, "frame PATH");
    auto& node = resolve(args[1]);
    auto* clip = dynamic_cast<engine::Clip*>(&node);
    if (clip == nullptr) {
        throw Failure{args[1] + " is not a clip"};
    }
    const auto label = clip->currentLabel();
    const bool armed = clip->useHandCursor && clip->hasAnyListener();
    answer(args[1] + " frame=" + std::to_string(clip->currentFrame()) +
           " label=" + (label ? AnswerText::of(*label) : std::string("null")) +
           " playing=" + AnswerText::of(clip->isPlaying()) + " visible=" + AnswerText::of(clip->visible) +
           " armed=" + AnswerText::of(armed));
}

void AutomationShell::cmdStore(const Args& args) {
    need(args, 3, "store NAME KEY");
    answer(AnswerText::of(parts_.session.platform().stores.open(args[1]).get(args[2])));
}

void AutomationShell::cmdSetStore(const Args& args, const std::string& line) {
    need(args, 4, "setstore NAME KEY JSON");
    nlohmann::json value = nlohmann::json::parse(afterWords(line, 3), nullptr, false);
    if (value.is_discarded()) {
        throw Failure{"not JSON: " + afterWords(line, 3)};
    }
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
    need(args, 2, "manifest KEY");
    if (!LibConsts::manifest) {
        throw Failure{"no manifest"};
    }
    const nlohmann::json value = LibConsts::manifest->get(args[1]);
    if (value.is_null()) {
        throw Failure{"no manifest field " + args[1]};
    }
    answer(AnswerText::of(value));
}

void AutomationShell::cmdAnswer(const Args& args) {
    need(args, 2, "answer I");
    if (parts_.system.openDialog().is_null()) {
        throw Failure{"no dialog is open"};
    }
    if (!parts_.system.answer(whole(args[1]))) {
        throw Failure{"no button " + args[1]};
    }
    parts_.session.scheduler().queue().drain();
}

void AutomationShell::cmdEvents() {
    for (const auto& line : parts_.activity.take()) {
        answer(line);
    }
}

void AutomationShell::cmdNetWait(const Args& args) {
    const double limitMs = args.size() > 1 ? number(args[1]) : 5000;
    auto& http = parts_.session.platform().http;
    auto& queue = parts_.session.scheduler().queue();
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(limitMs);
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
    need(args, 4, "native ID CODE LEVEL");
    parts_.extensions.status(args[1], args[2], args[3]);
    parts_.session.scheduler().queue().drain();
}

void AutomationShell::cmdScreenshot(const Args& args) {
    need(args, 2, "screenshot FILE [W H]");
    if (args.size() == 3) {
        throw Failure{"usage: screenshot FILE [W H]"};
    }
    const int w = args.size() > 3 ? whole(args[2]) : 600;
    const int h = args.size() > 3 ? whole(args[3]) : 480;
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        throw Failure{"bad size"};
    }
    PngCanvas canvas(w, h);
    canvas.clear(engine::Color{0, 0, 0, 1});
    parts_.session.stage().render(canvas.painter());
    if (!canvas.writePng(args[1])) {
        throw Failure{"cannot write " + args[1]};
    }
}

} // namespace platform
