#pragma once

#include "platform/cairo/PangoLibrary.h"

#include <thread>

namespace platform {

// Opens the text library and loads the game's fonts on a thread of its own (the library's loading,
// fontconfig's set-up and the faces take longer than drawing a frame), so the first frame need not
// wait for them. Pango's default font map belongs to
// one thread: adopt() hands the warmed one to the thread that draws.
class FontWarmup {
public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

    // Waits for the fonts and makes their map the calling thread's default. Later calls do nothing.
    void adopt();

private:
    void finish();

    PangoFontMap* map_ = nullptr;
    std::thread worker_;
};

} // namespace platform
