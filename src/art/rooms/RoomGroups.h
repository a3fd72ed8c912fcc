#pragma once

// Every group of rooms, each named once. A group NAME is a logic file src/game/levels/NAME.cpp
// (namespace NAME), an art file src/art/rooms/NAMEArt.cpp (namespace NAMEArt) and a test
// tests/game/levels/NAMETest.cpp. The art and the logic each expand this list with their own GROUP.
#define TESSAMOR_ROOM_GROUPS(GROUP)                                                                          \
    GROUP(Level01)                                                                                           \
    GROUP(Levels02to05)                                                                                      \
    GROUP(Levels06to10)                                                                                      \
    GROUP(Levels11to15)                                                                                      \
    GROUP(Levels16to20)                                                                                      \
    GROUP(Levels21to25)                                                                                      \
    GROUP(Levels26to30)                                                                                      \
    GROUP(Levels31to35)                                                                                      \
    GROUP(Levels36to40)                                                                                      \
    GROUP(EndScreen)
