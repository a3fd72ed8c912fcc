#include "art/HoldLoop.h"

#include "art/SymbolKit.h"
#include "engine/Clip.h"

void HoldLoop::install(engine::Symbol& symbol, const Spec& spec) {
    if (!spec.label.empty()) {
        symbol.labels[spec.label] = spec.count;
    }
    SymbolKit::appendScript(symbol, spec.entry, [spec](engine::Clip& clip) {
        clip.vars[spec.target] = spec.base + SymbolKit::randomBelow(spec.range);
        clip.vars[spec.counter] = 0;
        if (!spec.entrySound.empty()) {
            SymbolKit::playSound(clip, spec.entrySound);
        }
    });
    SymbolKit::appendScript(symbol, spec.count, [spec](engine::Clip& clip) {
        const double count = clip.vars[spec.counter] += 1;
        if (!spec.holdSound.empty() && count == spec.holdSoundAt) {
            SymbolKit::playSound(clip, spec.holdSound);
        }
    });
    SymbolKit::appendScript(symbol, spec.check, [spec](engine::Clip& clip) {
        if (clip.vars[spec.counter] < clip.vars[spec.target]) {
            if (spec.label.empty()) {
                clip.gotoAndPlay(spec.count);
            } else {
                clip.gotoAndPlay(spec.label);
            }
        }
    });
}
