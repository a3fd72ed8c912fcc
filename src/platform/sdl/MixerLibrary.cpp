/*
 * Opens a shared library by file name and fills a table of function pointers from it by symbol
 * name. The caller gets either a table whose lookups all succeeded or nothing, with error passed
 * along to each step that can fail.
 */
#include "platform/sdl/MixerLibrary.h"

#include "platform/posix/SharedLibrary.h"

namespace platform {

std::optional<MixerLibrary> MixerLibrary::open(const std::string& soname, std::string& error) {
    const std::optional<SharedLibrary> library = SharedLibrary::open(soname, error);
    if (!library) {
        return std::nullopt;
    }
    MixerLibrary mixer;
    // The chain stops at the first lookup that fails, so no later one writes over its error. A
    // function added to the class needs its line here, or its pointer stays null.
    const bool complete = library->find("Mix_OpenAudio", mixer.openAudio, error) &&
                          library->find("Mix_CloseAudio", mixer.closeAudio, error) &&
                          library->find("Mix_QuerySpec", mixer.querySpec, error) &&
                          library->find("Mix_AllocateChannels", mixer.allocateChannels, error) &&
                          library->find("Mix_ChannelFinished", mixer.channelFinished, error) &&
                          library->find("Mix_LoadWAV", mixer.loadWav, error) &&
                          library->find("Mix_QuickLoad_RAW", mixer.quickLoadRaw, error) &&
                          library->find("Mix_FreeChunk", mixer.freeChunk, error) &&
                          library->find("Mix_GroupAvailable", mixer.groupAvailable, error) &&
                          library->find("Mix_PlayChannel", mixer.playChannel, error) &&
                          library->find("Mix_Volume", mixer.volume, error) &&
                          library->find("Mix_HaltChannel", mixer.haltChannel, error) &&
                          library->find("Mix_Playing", mixer.playing, error);
    // A partly filled table is dropped, which spares callers a check before each call.
    if (!complete) {
        return std::nullopt;
    }
    return mixer;
}

} // namespace platform
