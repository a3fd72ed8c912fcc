/*
 * Enters rooms, carries out moves written as text, and reads the state that the room tests
 * compare. play picks an action by the move's prefix, and controlOf strips the prefix or height to
 * leave the control's path, to which play adds "spel.". fields and changedFields work as a pair
 * around an action, while restingLetters itself lets time pass.
 */
#include "game/levels/RoomFixture.h"

#include "art/LetterArt.h"
#include "game/ControllerFields.h"

#include <sstream>

namespace {
// Searching backwards from position 0 can match only at the start of the text.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

const std::string AT = " at ";
} // namespace

void RoomFixture::enterLevel(int level) {
    storeSavedLevel(level);
    startToMenu();
    playFromMenu(level == 1 ? "menu.playbutton" : "menu.continuebutton");
    ASSERT_EQ(game().lvl, level);
}

void RoomFixture::play(const std::string& move) {
    if (startsWith(move, "tick ")) {
        driver->tick(std::stoi(move.substr(5)));
    } else if (startsWith(move, "until ")) {
        const std::string field = move.substr(6);
        // A field that is already true lets no tick pass. The limit of 1000 ticks turns a field
        // that stays false into a failure instead of an endless loop.
        for (int ticks = 0; ticks < 1000 && !game().getField(field); ++ticks) {
            driver->tick();
        }
        ASSERT_TRUE(game().getField(field)) << field << " never came true";
    } else if (startsWith(move, "move ")) {
        std::istringstream point(move.substr(5));
        double x = 0, y = 0;
        ASSERT_TRUE(point >> x >> y) << move;
        driver->session().stage().pointerMove(x, y);
    } else if (startsWith(move, "down ")) {
        ASSERT_TRUE(driver->down("spel." + controlOf(move))) << move;
    } else if (startsWith(move, "up ")) {
        ASSERT_TRUE(driver->up("spel." + controlOf(move))) << move;
    } else if (const std::size_t at = move.find(AT); at != std::string::npos) {
        ASSERT_TRUE(driver->pressAt("spel." + controlOf(move), std::stod(move.substr(at + AT.size()))))
            << move;
    } else {
        ASSERT_TRUE(driver->press("spel." + move)) << move;
    }
}

void RoomFixture::play(const std::vector<std::string>& moves) {
    for (const std::string& move : moves) {
        play(move);
    }
}

bool RoomFixture::isPress(const std::string& move) {
    return !startsWith(move, "tick ") && !startsWith(move, "until ") && !startsWith(move, "move ");
}

// "down knop1" and "knop1 at 300" both give "knop1". Without " at " find returns npos, and substr
// then keeps the whole move.
std::string RoomFixture::controlOf(const std::string& move) {
    for (const std::string hold : {"down ", "up "}) {
        if (startsWith(move, hold)) {
            return move.substr(hold.size());
        }
    }
    return move.substr(0, move.find(AT));
}

std::string RoomFixture::restingLetters(LetterArt::State look) {
    // Lets transitions finish before the frames are read. The game moves on 12 ticks, so anything
    // wanted straight after a press must be read before this call.
    driver->tick(12);
    std::string row;
    for (std::size_t i = 0; i < qLOMVIL::LETTERS.size(); ++i) {
        const engine::Clip* letter = driver->clip(letterPath(i));
        EXPECT_FALSE(letter->isPlaying());
        row += LetterArt::restingStateAt(letter->currentFrame()) == look ? '1' : '0';
    }
    return row;
}

std::map<std::string, nlohmann::json> RoomFixture::fields() {
    std::map<std::string, nlohmann::json> snapshot;
    for (const std::string& name : ControllerFields::names()) {
        snapshot[name] = *ControllerFields::read(game(), name);
    }
    return snapshot;
}

// Walks the names in before, so a field found only in after is not reported. Values are compared
// as JSON text, which makes 0 and 0.0 differ.
std::string RoomFixture::changedFields(const std::map<std::string, nlohmann::json>& before,
                                       const std::map<std::string, nlohmann::json>& after) {
    std::string changes;
    for (const auto& [name, value] : before) {
        auto it = after.find(name);
        const std::string now = it != after.end() ? it->second.dump() : "<gone>";
        if (now != value.dump()) {
            changes += name + ": " + value.dump() + " -> " + now + "\n";
        }
    }
    return changes;
}
