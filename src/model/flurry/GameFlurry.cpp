#include "model/flurry/GameFlurry.h"

#include "engine/Platform.h"

void GameFlurry::startSession() {
    auto& platform = engine::Platform::current();
    platform.activity.record("analytics", {"startSession"});
    const nlohmann::ordered_json size = {{"width", platform.device.screenWidth},
                                         {"height", platform.device.screenHeight}};
    platform.activity.record("analytics",
                             {"logEvent", nlohmann::ordered_json::array({"Game started", size})});
}
