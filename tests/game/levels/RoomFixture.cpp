#include "game/levels/RoomFixture.h"

#include "art/LetterArt.h"
#include "game/ControllerFields.h"

void RoomFixture::enterLevel(int level) {
    storeSavedLevel(level);
    startToMenu();
    playFromMenu(level == 1 ? "menu.playbutton" : "menu.continuebutton");
    ASSERT_EQ(game().lvl, level);
}

std::string RoomFixture::restingLetters(LetterArt::State look) {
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
