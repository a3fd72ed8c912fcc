#include "platform/common/InstancePath.h"

#include "game/qLOMVIL.h"

#include <sstream>

namespace platform {

namespace {
engine::DisplayObject* firstStep(qLOMVIL& controller, const std::string& step) {
    if (step == "spel") {
        return controller.spelscherm.get();
    }
    if (step == "menu") {
        return controller.mymenuscherm.get();
    }
    return controller.getChildByName(step);
}
} // namespace

engine::DisplayObject* InstancePath::find(qLOMVIL& controller, const std::string& path) {
    std::istringstream steps(path);
    std::string step;
    if (!std::getline(steps, step, '.')) {
        return nullptr;
    }
    engine::DisplayObject* node = firstStep(controller, step);
    while (node != nullptr && std::getline(steps, step, '.')) {
        auto* container = dynamic_cast<engine::Container*>(node);
        node = container != nullptr ? container->getChildByName(step) : nullptr;
    }
    return node != nullptr && node->isShown() ? node : nullptr;
}

} // namespace platform
