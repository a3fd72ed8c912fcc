#pragma once

class qLOMVIL;

// The controller's side of the hold button knophold: mousedown is true from a press on the button
// until the pointer lets go of it or slides off it, and the button shows itself held meanwhile. The
// room's per-tick step reads mousedown.
class HoldButtonControls {
public:
    // Pointer-down: the click, held.
    static void press(qLOMVIL& c);
    // Pointer-up and pointer-out: released.
    static void release(qLOMVIL& c);
    // The button springs back without letting go: the room is solved and no longer listens for the
    // release, so the button must not stay drawn held.
    static void showReleased(qLOMVIL& c);
};
