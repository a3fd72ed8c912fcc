#pragma once

#include "engine/Symbol.h"

#include <string>

// A scenery pause of random length: the entry frame draws a target and clears the count, the counting
// frame adds one, the check frame goes back to the counting frame until the count reaches the target.
class HoldLoop {
public:
    struct Frames {
        int entry;
        int count;
        int check;
        std::string label = ""; // the counting frame's label; empty: go back by number
        int base;               // the target is base + r(range)
        int range;
        std::string counter = "zit";
        std::string target = "tel";
        std::string entrySound = ""; // empty: none
        std::string holdSound = "";  // played on the tick the count becomes holdSoundAt
        int holdSoundAt = 0;
    };

    static void install(engine::Symbol& symbol, const Frames& frames);
};
