/*
 * Builds simple symbols and adds steps to their frame scripts. The stop helpers all go through
 * appendScript, so several can share a frame and their steps run in the order they were added.
 */
#include "art/SymbolKit.h"

#include "art/ControllerLink.h"
#include "engine/Clip.h"
#include "engine/Platform.h"

#include <cmath>
#include <string>
#include <utility>

namespace SymbolKit {

engine::Symbol picture(std::string name, engine::Symbol::Draw draw) {
    engine::Symbol symbol;
    symbol.name = std::move(name);
    symbol.draw = std::move(draw);
    return symbol;
}

void appendScript(engine::Symbol& symbol, int frame, engine::Symbol::Script step) {
    engine::Symbol::Script& script = symbol.scripts[frame];
    if (!script) {
        script = std::move(step);
        return;
    }
    // The old script is moved into the new closure before its slot is overwritten, so a third step
    // simply wraps the first two.
    script = [first = std::move(script), then = std::move(step)](engine::Clip& clip) {
        first(clip);
        then(clip);
    };
}

void stopOn(engine::Symbol& symbol, int frame) {
    appendScript(symbol, frame, [](engine::Clip& clip) { clip.stop(); });
}

void restOn(engine::Symbol& symbol, int frame, int restingFrame) {
    appendScript(symbol, frame, [restingFrame](engine::Clip& clip) { clip.gotoAndStop(restingFrame); });
}

// Appended rather than written stem + std::to_string(number), which GCC 12 takes for an overlapping
// copy (-Wrestrict) once inlined.
std::string numberedLabel(const char* stem, int number) {
    std::string label = stem;
    label += std::to_string(number);
    return label;
}

void stopOnEveryFrame(engine::Symbol& symbol) {
    // totalFrames is read here, so it must be set before this call; frames added afterwards get no
    // stop.
    for (int frame = 1; frame <= symbol.totalFrames; ++frame) {
        stopOn(symbol, frame);
    }
}

void playSound(const engine::Clip& clip, const std::string& soundField) {
    if (ControllerLink* link = ControllerLink::of(clip)) {
        link->playSound(soundField);
    }
}

int randomBelow(int k) {
    // With next() in [0, 1) the result runs from 0 to k - 1: 0.8 with k = 4 gives 3.2, hence 3.
    return static_cast<int>(std::floor(engine::Platform::current().random.next() * k));
}

} // namespace SymbolKit
