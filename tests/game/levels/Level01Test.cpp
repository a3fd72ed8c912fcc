/*
 * Enters level 1 in the shared room tests; its way out is one key pressed six times.
 */
#include "game/levels/RoomTable.h"

#include "art/rooms/Level01Art.h"

namespace {
const std::string KEY = Level01Art::BIG_KEY;

const RoomPlay LEVEL_1 = {"Level1", 1, std::vector<std::string>(6, KEY), {KEY, KEY}, "soundklik", true};

INSTANTIATE_TEST_SUITE_P(Level01, EveryRoom, ::testing::Values(LEVEL_1), roomName);

} // namespace
