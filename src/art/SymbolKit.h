#pragma once

#include "engine/Symbol.h"

#include <string>

namespace engine {
class Clip;
}

// Timeline helpers shared by every symbol family: stops, sounds and the random draw of the scripts.
namespace SymbolKit {
// A one-frame symbol that only draws itself.
engine::Symbol picture(std::string name, engine::Symbol::Draw draw);
// Adds clip.stop() to the script of a frame, after whatever the frame already does.
void stopOn(engine::Symbol& symbol, int frame);
// An animation that ends on a frame goes to its resting frame there and stops, so a clip at rest
// always shows its resting label.
void restOn(engine::Symbol& symbol, int frame, int restingFrame);
// A label made of a stem and a number: "dd" and 12 make "dd12".
std::string numberedLabel(const char* stem, int number);
// Every frame stops: a clip that never plays.
void stopOnEveryFrame(engine::Symbol& symbol);
// Adds a step to a frame's script, after whatever the frame already does.
void appendScript(engine::Symbol& symbol, int frame, engine::Symbol::Script step);
// Plays a controller sound when the clip sits on a screen clip; silent anywhere else.
void playSound(const engine::Clip& clip, const std::string& soundField);
// floor(next() * k) from the run's seeded random source.
int randomBelow(int k);
} // namespace SymbolKit
