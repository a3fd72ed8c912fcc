#pragma once

namespace engine {
class SymbolLibrary;
}

// "slotjes": a small padlock under every letter of the row that the controller's lock marks (conf_e
// to conf_e2) hold locked. The clip keeps playing and reads the marks once a tick; it rests on the
// frame that shows them.
class LockMarkArt {
public:
    static constexpr const char* LOCK_MARKS = "slotjes";

    static void define(engine::SymbolLibrary& library);
    // The frame at rest showing a set of locked letters: bit i for letter i, E first.
    static int frameShowing(unsigned locked);
    static unsigned lockedShownAt(int frame);
};
