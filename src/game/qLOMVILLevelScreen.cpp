// The level screen: the common set-up of a room, the per-tick dispatch, and what the rooms may do.
#include "engine/Platform.h"
#include "game/levels/RoomList.h"
#include "game/qLOMVIL.h"

// The room's setUp runs before its controls are armed, and the state changes last, so levelLoop
// takes over a room that is ready. A lvl without a room still moves on, and levelLoop then does
// nothing.
void qLOMVIL::initLevel() {
    if (auto* bird = barPart("vogel")) {
        bird->visible = false;
    }
    showLetters("off");
    if (const Room* room = RoomList::find(lvl)) {
        room->setUp(*this);
        armRoom(*room);
    }
    gameState = STATE_LEVEL_LOOP;
}

void qLOMVIL::levelLoop() {
    if (const Room* room = RoomList::find(lvl); room != nullptr && room->step != nullptr) {
        room->step(*this);
    }
}

void qLOMVIL::armRoom(const Room& room) {
    for (const Room::Control& control : room.controls) {
        if (auto* clip = spelPart(control.instance)) {
            // The handler is copied into the closure, which supplies this controller as its
            // argument.
            armed_.arm(*clip, control.event, [this, handler = control.handler] { handler(*this); });
        }
    }
}

// Call it while lvl still names the solved room, since the controls to disarm are looked up by it.
void qLOMVIL::roomSolved(int nextState) {
    if (const Room* room = RoomList::find(lvl)) {
        for (const Room::Control& control : room->controls) {
            disarm(spelPart(control.instance));
        }
    }
    gameState = nextState;
}

void qLOMVIL::showLetters(const std::string& label) {
    showLetters(spelscherm.get(), label);
}

void qLOMVIL::pressKey(const char* key) {
    sound_klik.play();
    playSpelPart(key, 2);
}

LetterRow qLOMVIL::letterRow() {
    // Passes the addresses of the fields, in the same letter order as lockMarks.
    return LetterRow(spelscherm.get(), {&on_e, &on_s, &on_c, &on_a, &on_p, &on_e2}, lockMarks());
}

LetterRow::Marks qLOMVIL::lockMarks() {
    return {&conf_e, &conf_s, &conf_c, &conf_a, &conf_p, &conf_e2};
}

void qLOMVIL::resetLitMarks() {
    on_e = on_s = on_c = on_a = on_p = on_e2 = false;
}
