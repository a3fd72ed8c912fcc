#pragma once

#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace platform {

// SDL_mixer's functions, from the library opened at run time rather than linked: with the decoders it
// pulls in (FluidSynth, ModPlug, FLAC, Opus, Vorbis, MPEG audio) it takes longer to load than the
// first frame takes to draw, and the first sound comes later.
class MixerLibrary {
public:
    static constexpr const char* SONAME = "libSDL2_mixer-2.0.so.0";

    // Empty, with the reason in error, when the library of that file name cannot be opened.
    static std::optional<MixerLibrary> open(const std::string& soname, std::string& error);

    int (*openAudio)(int frequency, Uint16 format, int channels, int chunkSize) = nullptr;
    void (*closeAudio)() = nullptr;
    int (*querySpec)(int* frequency, Uint16* format, int* channels) = nullptr;
    int (*allocateChannels)(int channels) = nullptr;
    void (*channelFinished)(void (*finished)(int channel)) = nullptr;
    Mix_Chunk* (*loadWav)(const char* file) = nullptr;
    Mix_Chunk* (*quickLoadRaw)(Uint8* samples, Uint32 bytes) = nullptr;
    void (*freeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*groupAvailable)(int tag) = nullptr;
    int (*playChannel)(int channel, Mix_Chunk* chunk, int loops) = nullptr;
    int (*volume)(int channel, int volume) = nullptr;
    int (*haltChannel)(int channel) = nullptr;
    int (*playing)(int channel) = nullptr;
};

} // namespace platform
