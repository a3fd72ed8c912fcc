/*
 * Builds JSON snapshots of the running game: a clip found by its path, a field of the controller,
 * and the advert card. What is absent becomes a JSON null, not an error.
 */
#include "platform/web/PageProbe.h"

#include "engine/Clip.h"
#include "game/qLOMVIL.h"
#include "platform/common/InstancePath.h"
#include "platform/sim/SimAdScreen.h"

namespace platform {

namespace {
nlohmann::json boundsOf(const engine::Rect& box) {
    return {{"x", box.x}, {"y", box.y}, {"w", box.w}, {"h", box.h}};
}
} // namespace

nlohmann::json PageProbe::frame(qLOMVIL& controller, const std::string& path) {
    // The cast yields null for a null look-up and for an instance that is not a clip, so both get
    // the same answer.
    const auto* clip = dynamic_cast<const engine::Clip*>(InstancePath::lookUp(controller, path));
    if (clip == nullptr) {
        return nullptr;
    }
    const auto label = clip->currentLabel();
    const auto box = clip->stageBounds();
    // The "bounds" key is present even without a box, holding null, so a reader need not test for
    // it.
    const nlohmann::json bounds = box ? boundsOf(*box) : nlohmann::json();
    return {{"frame", clip->currentFrame()},
            {"label", label ? nlohmann::json(*label) : nlohmann::json()},
            {"playing", clip->isPlaying()},
            {"visible", clip->isShown()},
            {"armed", clip->useHandCursor && clip->hasAnyListener()},
            {"bounds", bounds}};
}

nlohmann::json PageProbe::field(const qLOMVIL& controller, const std::string& name) {
    return controller.field(name).value_or(nullptr);
}

nlohmann::json PageProbe::adverts(const SimAdScreen& ads) {
    const auto network = ads.cardNetwork();
    if (!network) {
        return {{"card", nullptr}};
    }
    return {{"card", *network}, {"close", boundsOf(ads.closeButton())}};
}

} // namespace platform
