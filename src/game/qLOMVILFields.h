#pragma once

// Every field of the controller, each written once. The controller declares its members from these
// lists and the field table (ControllerFields: `get`, what the clips read and write) names them from
// the same lists, so a field can never be declared and forgotten by the table.
//
// FIELD(type, name, start value, writer): writer is GAME when only the game writes the field, CLIPS
// when the clips may write it too (the success ball writes the state, the leaves their positions).
#define QLOMVIL_FIELDS(FIELD)                                                                                \
    /* The shell: the state machine, the menu, the level screen, the music. */                               \
    FIELD(int, gameState, 0, CLIPS)                                                                          \
    FIELD(int, lvl, 1, GAME)                                                                                 \
    FIELD(bool, flipon, false, GAME)                                                                         \
    FIELD(int, flipteller, 0, GAME)                                                                          \
    FIELD(std::shared_ptr<engine::Clip>, mymenuscherm, nullptr, GAME)                                        \
    FIELD(std::shared_ptr<engine::Clip>, spelscherm, nullptr, GAME)                                          \
    FIELD(int, tellevelup, 0, GAME)                                                                          \
    FIELD(engine::LocalStore*, escapeshared, nullptr, GAME)                                                  \
    FIELD(int, savedlevel, 1, GAME)                                                                          \
    FIELD(bool, contbut, false, GAME)                                                                        \
    FIELD(int, startlevel, 1, GAME)                                                                          \
    FIELD(int, digitlevelnbr, 1, GAME)                                                                       \
    FIELD(std::optional<engine::Sound>, introSong, std::nullopt, GAME)                                       \
    FIELD(std::shared_ptr<engine::SoundChannel>, myChannel, nullptr, GAME)                                   \
    FIELD(VolumeTransform, myTransform, {}, GAME)                                                            \
    FIELD(bool, introSongPlaying, false, GAME)                                                               \
    FIELD(double, fademuziek, 1, GAME)                                                                       \
    /* The rooms' scratch fields; each room resets the ones it uses in its set-up. */                        \
    FIELD(int, telklik, 0, GAME)                                                                             \
    FIELD(bool, on_e, false, GAME)                                                                           \
    FIELD(bool, on_s, false, GAME)                                                                           \
    FIELD(bool, on_c, false, GAME)                                                                           \
    FIELD(bool, on_a, false, GAME)                                                                           \
    FIELD(bool, on_p, false, GAME)                                                                           \
    FIELD(bool, on_e2, false, GAME)                                                                          \
    FIELD(bool, conf_e, false, GAME)                                                                         \
    FIELD(bool, conf_s, false, GAME)                                                                         \
    FIELD(bool, conf_c, false, GAME)                                                                         \
    FIELD(bool, conf_a, false, GAME)                                                                         \
    FIELD(bool, conf_p, false, GAME)                                                                         \
    FIELD(bool, conf_e2, false, GAME)                                                                        \
    FIELD(std::string, codestring, "", GAME)                                                                 \
    FIELD(int, kl_e, 0, GAME)                                                                                \
    FIELD(int, kl_s, 0, GAME)                                                                                \
    FIELD(int, kl_c, 0, GAME)                                                                                \
    FIELD(int, kl_a, 0, GAME)                                                                                \
    FIELD(int, kl_p, 0, GAME)                                                                                \
    FIELD(int, kl_e2, 0, GAME)                                                                               \
    FIELD(int, randomint, 0, GAME)                                                                           \
    FIELD(bool, lampon, false, GAME)                                                                         \
    FIELD(int, tellamp, 0, GAME)                                                                             \
    FIELD(int, teller, 0, GAME)                                                                              \
    FIELD(int, blad1pos, 0, CLIPS)                                                                           \
    FIELD(int, blad2pos, 0, CLIPS)                                                                           \
    FIELD(int, blad3pos, 0, CLIPS)                                                                           \
    FIELD(int, blad4pos, 0, CLIPS)                                                                           \
    FIELD(int, btel, 0, CLIPS)                                                                               \
    FIELD(bool, level8done, false, CLIPS)                                                                    \
    FIELD(bool, level9done, false, CLIPS)                                                                    \
    FIELD(bool, level18done, false, CLIPS)                                                                   \
    FIELD(bool, level21done, false, CLIPS)                                                                   \
    FIELD(bool, level28done, false, CLIPS)                                                                   \
    /* Not a number until level 9 has seen the pointer, so its first tick counts as a move. */               \
    FIELD(double, oldx, std::numeric_limits<double>::quiet_NaN(), GAME)                                      \
    FIELD(double, oldy, 1000, GAME)                                                                          \
    FIELD(double, currentx, std::numeric_limits<double>::quiet_NaN(), GAME)                                  \
    FIELD(double, currenty, 0, GAME)                                                                         \
    FIELD(int, dig1, 0, GAME)                                                                                \
    FIELD(int, dig2, 0, GAME)                                                                                \
    FIELD(int, dig3, 0, GAME)                                                                                \
    FIELD(int, dig4, 0, GAME)                                                                                \
    FIELD(int, dig5, 0, GAME)                                                                                \
    FIELD(int, dig6, 0, GAME)                                                                                \
    FIELD(int, laatste, 0, GAME)                                                                             \
    FIELD(bool, mousedown, false, GAME)                                                                      \
    FIELD(double, minx, std::numeric_limits<double>::quiet_NaN(), GAME)                                      \
    FIELD(double, miny, std::numeric_limits<double>::quiet_NaN(), GAME)                                      \
    FIELD(double, maxx, 0, GAME)                                                                             \
    FIELD(double, maxy, 0, GAME)                                                                             \
    FIELD(int, tele, 0, GAME)                                                                                \
    FIELD(int, tels, 0, GAME)                                                                                \
    FIELD(int, telc, 0, GAME)                                                                                \
    FIELD(int, tela, 0, GAME)                                                                                \
    FIELD(int, telp, 0, GAME)                                                                                \
    FIELD(int, tele2, 0, GAME)

// SOUND(field, sound file): the sound effects, made once when the controller is made.
#define QLOMVIL_SOUNDS(SOUND)                                                                                \
    SOUND(sound_klik, "soundklik")                                                                           \
    SOUND(sound_klikklak, "soundklikklak")                                                                   \
    SOUND(sound_bird, "soundbird")                                                                           \
    SOUND(sound_deur, "sounddeur")                                                                           \
    SOUND(sound_ok, "soundok")                                                                               \
    SOUND(sound_paper, "soundpaper")                                                                         \
    SOUND(sound_knock, "soundknock")                                                                         \
    SOUND(sound_can1, "soundcan1")                                                                           \
    SOUND(sound_can2, "soundcan2")                                                                           \
    SOUND(sound_can3, "soundcan3")                                                                           \
    SOUND(sound_can4, "soundcan4")
