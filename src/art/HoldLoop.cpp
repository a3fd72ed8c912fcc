/*
 * Builds the pause from three frame scripts that share two variables on the clip, a count and a
 * target, so two clips of the same symbol pause independently.
 */
#include "art/HoldLoop.h"

#include "art/SymbolKit.h"
#include "engine/Clip.h"

void HoldLoop::install(engine::Symbol& symbol, const Frames& frames) {
    if (!frames.label.empty()) {
        symbol.labels[frames.label] = frames.count;
    }
    SymbolKit::appendScript(symbol, frames.entry, [frames](engine::Clip& clip) {
        clip.vars[frames.target] = frames.base + SymbolKit::randomBelow(frames.range);
        clip.vars[frames.counter] = 0;
        if (!frames.entrySound.empty()) {
            SymbolKit::playSound(clip, frames.entrySound);
        }
    });
    SymbolKit::appendScript(symbol, frames.count, [frames](engine::Clip& clip) {
        const double count = clip.vars[frames.counter] += 1;
        if (!frames.holdSound.empty() && count == frames.holdSoundAt) {
            SymbolKit::playSound(clip, frames.holdSound);
        }
    });
    SymbolKit::appendScript(symbol, frames.check, [frames](engine::Clip& clip) {
        // The counting frame runs before the first check, so with a target of 3 the clip goes back
        // at counts 1 and 2 and plays on at 3.
        if (clip.vars[frames.counter] < clip.vars[frames.target]) {
            if (frames.label.empty()) {
                clip.gotoAndPlay(frames.count);
            } else {
                clip.gotoAndPlay(frames.label);
            }
        }
    });
}
