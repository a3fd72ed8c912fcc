#pragma once

#include "engine/ActivityLog.h"
#include "engine/DeviceFacts.h"
#include "engine/ExtensionHost.h"
#include "engine/HttpClient.h"
#include "engine/Lifecycle.h"
#include "engine/LocalStore.h"
#include "engine/PictureDecoder.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/SoundSystem.h"
#include "engine/Stage.h"
#include "engine/SymbolLibrary.h"
#include "engine/SystemServices.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace engine {

// Everything the game reaches outside itself, for one run. The front-end (window or headless) builds
// it and installs it before the game is made; services reach it through current().
struct Platform {
    Scheduler& scheduler;
    std::shared_ptr<Stage> stage;
    SymbolLibrary& symbols;
    SoundSystem& sound;
    LocalStores& stores;
    HttpClient& http;
    PictureDecoder& pictures;
    ExtensionHost& extensions;
    SystemServices& system;
    ActivityLog& activity;
    Lifecycle& lifecycle;
    Random& random;
    DeviceFacts device;
    nlohmann::json settings; // the shipped settings file
    bool debug = false;      // a maintainer's run: the debug monitor may be shown
    bool inPage = false;     // the app runs in a web page loaded from the network, whose console is the
                             // debug output

    static Platform& current();
    static void install(Platform* platform);
    static bool installed();
};

} // namespace engine
