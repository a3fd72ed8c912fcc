#pragma once

#include "HeldHttpClient.h"
#include "NoExtensionHost.h"
#include "QuietSoundSystem.h"
#include "RecordingSystemServices.h"

#include "engine/MemoryStoreBackend.h"
#include "engine/Platform.h"
#include "engine/SilentActivityLog.h"
#include "platform/cairo/PngPictureDecoder.h"

// A whole platform over test doubles, installed while it lives. The registry is put back to the
// library's defaults on both ends, so no test sees another's settings.
class TestPlatform {
public:
    // Stores kept in memory for this run only.
    TestPlatform();
    // Stores on a "disk" that outlives the run, so a second TestPlatform is a restart of the app.
    explicit TestPlatform(engine::StoreBackend& disk);
    ~TestPlatform();
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    engine::MemoryStoreBackend ownDisk;
    engine::Scheduler scheduler;
    engine::SymbolLibrary symbols;
    engine::LocalStores stores;
    QuietSoundSystem sound;
    HeldHttpClient http;
    platform::PngPictureDecoder pictures;
    NoExtensionHost extensions;
    RecordingSystemServices system;
    engine::SilentActivityLog activity;
    engine::Lifecycle lifecycle;
    engine::Random random;
    engine::Platform platform;
};
