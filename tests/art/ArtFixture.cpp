/*
 * Defines the symbols and links controller, screen and stage before a test body runs, so clips can
 * be made straight away.
 */
#include "ArtFixture.h"

#include "art/ArtLibrary.h"

ArtFixture::ArtFixture() {
    ArtLibrary::defineAll(platform.symbols);
    controller->addChild(screen);
    platform.platform.stage->addChild(controller);
}

engine::Clip& ArtFixture::onScreen(const std::string& symbol) {
    auto clip = platform.symbols.instantiate(symbol);
    screen->addChild(clip);
    // Runs after addChild, so the clip already has the controller above it when its first frame is
    // entered.
    clip->enterFirstFrame();
    return *clip;
}

engine::Clip& ArtFixture::create(const std::string& symbol) {
    // made_ shares ownership, which keeps the returned reference valid for the rest of the test.
    made_.push_back(platform.symbols.create(symbol));
    return *made_.back();
}

void ArtFixture::tick(engine::Clip& clip, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        clip.advanceTimeline();
    }
}
