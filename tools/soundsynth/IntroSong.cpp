/*
 * Renders the title loop from sine-based tones placed on a grid of bars and beats. Each part
 * builds a Tone, turns its pitches into hertz and its positions into seconds, and adds the played
 * notes to one shared Wave as long as the loop. The mix is not levelled here; SoundBank scales it
 * to its peak afterwards.
 */
#include "soundsynth/IntroSong.h"

#include "soundsynth/Envelope.h"
#include "soundsynth/Tone.h"

#include <array>
#include <cmath>

namespace soundsynth {

namespace {

// In seconds: four beats make a bar of 3 s.
constexpr double kBeat = 0.75;
constexpr int kBeatsPerBar = 4;
constexpr double kBar = kBeat * kBeatsPerBar;
constexpr int kBars = 12;

// Pitches are MIDI note numbers, as hzOf expects.
struct Chord {
    int bass;
    std::array<int, 3> voicing;
};

// F, Dm, Bb, C, voiced close together so the pad barely moves between chords.
constexpr std::array<Chord, 4> kProgression{
    {{41, {57, 60, 65}}, {38, {57, 62, 65}}, {34, {58, 62, 65}}, {36, {55, 60, 64}}}};

// Bars and beats count from 0, and a beat may be fractional: bar 1, beat 2 starts at 1 * 3 + 2 *
// 0.75 = 4.5 s.
struct Note {
    int bar;
    double beat;
    int pitch;
};

// A phrase, its answer one step higher, and a sparse close that leads back to the start.
constexpr std::array kMelody{
    Note{0, 0, 81},  Note{0, 1.5, 79}, Note{0, 2, 77},  Note{0, 3, 72},   Note{1, 0, 74},  Note{1, 1, 77},
    Note{1, 2, 81},  Note{2, 0, 82},   Note{2, 1, 81},  Note{2, 2, 79},   Note{2, 3, 77},  Note{3, 0, 79},
    Note{3, 2, 76},  Note{4, 0, 84},   Note{4, 1, 81},  Note{4, 2, 77},   Note{5, 0, 77},  Note{5, 1, 81},
    Note{5, 2, 86},  Note{5, 3, 84},   Note{6, 0, 86},  Note{6, 1.5, 84}, Note{6, 2, 82},  Note{6, 3, 74},
    Note{7, 0, 84},  Note{7, 2, 79},   Note{8, 0, 77},  Note{8, 2, 81},   Note{9, 0, 81},  Note{9, 2, 77},
    Note{10, 0, 74}, Note{10, 1, 77},  Note{10, 2, 82}, Note{11, 0, 79},  Note{11, 2, 76}, Note{11, 3, 72}};

// Indexes into the chord's voicing, one per eighth note.
constexpr std::array<std::size_t, 8> kArpeggioPattern{0, 1, 2, 1, 0, 1, 2, 1};

// A beat and a half is 1.125 s, so the first echo of a note on the beat falls between beats.
constexpr double kEchoDelay = 1.5 * kBeat;
constexpr int kEchoes = 3;
constexpr float kEchoFeedback = 0.3f;

// Equal temperament: 69 gives 440 Hz and 12 steps double it, so 81 gives 880 Hz.
double hzOf(int midiPitch) {
    return 440.0 * std::pow(2.0, (midiPitch - 69) / 12.0);
}

double timeOf(int bar, double beat) {
    return bar * kBar + beat * kBeat;
}

// The chords repeat every four bars, so bar 5 takes chord 1. A negative bar would turn into a huge
// index before the remainder is taken.
const Chord& chordOf(int bar) {
    return kProgression[static_cast<std::size_t>(bar) % kProgression.size()];
}

} // namespace

double IntroSong::seconds() {
    return kBars * kBar;
}

Wave IntroSong::render() {
    Wave song(seconds());
    addPads(song);
    addBass(song);
    addArpeggio(song);
    addMelody(song);
    return song;
}

void IntroSong::addPads(Wave& song) {
    // Pairs of slightly detuned partials beat slowly against each other, like a soft string section.
    const Tone pad({{1.0, 1.0}, {1.003, 0.8}, {2.0, 0.25}, {2.004, 0.2}, {3.0, 0.08}},
                   Envelope(1.0, 2.2, 0.7));
    // A pad note lasts 1.0 + 2.2 + 0.7 * ln 1000, about 8 s, against a bar of 3 s, so neighbouring
    // chords overlap and the last ones wrap into the opening.
    for (int bar = 0; bar < kBars; ++bar) {
        for (int pitch : chordOf(bar).voicing) {
            song.mixWrapped(pad.play(hzOf(pitch)), timeOf(bar, 0), 0.1f);
        }
    }
}

void IntroSong::addBass(Wave& song) {
    const Tone bass({{1.0, 1.0}, {2.0, 0.3, 0.8}, {3.0, 0.1, 0.5}}, Envelope::percussive(15e-3, 1.0));
    for (int bar = 0; bar < kBars; ++bar) {
        // Rendered once per bar and mixed twice, the second time softer.
        const Wave root = bass.play(hzOf(chordOf(bar).bass));
        song.mixWrapped(root, timeOf(bar, 0), 0.45f);
        song.mixWrapped(root, timeOf(bar, 2), 0.3f);
    }
}

void IntroSong::addArpeggio(Wave& song) {
    const Tone harp({{1.0, 1.0, 1.2}, {2.0, 0.4, 0.6}, {3.0, 0.2, 0.35}, {4.0, 0.08, 0.2}},
                    Envelope::percussive(4e-3, 1.5));
    for (int bar = 0; bar < kBars; ++bar) {
        const auto& voicing = chordOf(bar).voicing;
        for (std::size_t eighth = 0; eighth < kArpeggioPattern.size(); ++eighth) {
            // Adding 12 lifts the pad's own chord notes by an octave.
            const int pitch = voicing[kArpeggioPattern[eighth]] + 12;
            song.mixWrapped(harp.play(hzOf(pitch)), timeOf(bar, 0.5 * static_cast<double>(eighth)), 0.08f);
        }
    }
}

void IntroSong::addMelody(Wave& song) {
    const Tone bell({{1.0, 1.0, 1.6}, {2.0, 0.35, 0.9}, {3.0, 0.15, 0.5}, {4.2, 0.08, 0.3}, {5.4, 0.04, 0.2}},
                    Envelope::percussive(8e-3, 2.0));
    // The bells need a wave of their own: echoing song itself would repeat the pads, bass and
    // arpeggio too.
    Wave bells(seconds());
    for (const Note& note : kMelody) {
        bells.mixWrapped(bell.play(hzOf(note.pitch)), timeOf(note.bar, note.beat), 0.25f);
    }
    // A few fading echoes give the bells a room to ring in.
    float gain = 1.0f;
    // Pass 0 is the direct melody at full gain; the echoes follow at 0.3, 0.09 and 0.027.
    for (int echo = 0; echo <= kEchoes; ++echo) {
        song.mixWrapped(bells, echo * kEchoDelay, gain);
        gain *= kEchoFeedback;
    }
}

} // namespace soundsynth
