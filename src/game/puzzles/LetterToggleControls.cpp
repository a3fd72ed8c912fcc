/*
 * Sends a letter press through LetterToggles, directly or behind the lamp's gate, and draws the
 * lamp from lampon.
 */
#include "game/puzzles/LetterToggleControls.h"

#include "art/LampArt.h"
#include "game/puzzles/LetterToggles.h"
#include "game/qLOMVIL.h"

void LetterToggleControls::press(qLOMVIL& c, std::size_t letter, Room::Action succes) {
    c.sound_klikklak.play();
    LetterRow row = c.letterRow();
    if (LetterToggles::toggle(row, letter)) {
        succes(c);
    }
}

void LetterToggleControls::pressWhileLit(qLOMVIL& c, std::size_t letter, Room::Action succes) {
    // Tested before press, so a dark lamp holds back the sound as well as the toggle.
    if (c.lampon) {
        press(c, letter, succes);
    }
}

void LetterToggleControls::showLamp(qLOMVIL& c) {
    // Where the lamp part is not found nothing is drawn; lampon is only read here.
    if (auto* lamp = c.spelPart(LampArt::INSTANCE)) {
        lamp->gotoAndStop(c.lampon ? "on" : "off");
    }
}
