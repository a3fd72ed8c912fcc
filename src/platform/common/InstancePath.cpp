/*
 * Translates between dotted paths and instances in the controller's display tree, in both
 * directions. lookUp splits a path into steps, resolves the first one against the controller and
 * descends by child name; find adds the test that the instance is shown. under walks the tree the
 * other way, building a path for each child and keeping it only if lookUp leads back to that
 * child.
 */
#include "platform/common/InstancePath.h"

#include "game/qLOMVIL.h"

#include <vector>

namespace platform {

namespace {
// The dot-separated steps of a path; nothing when a step is empty ("", "spel.", "spel..knop1").
std::vector<std::string> stepsOf(const std::string& path) {
    std::vector<std::string> steps;
    for (std::size_t start = 0;;) {
        const std::size_t dot = path.find('.', start);
        steps.push_back(path.substr(start, dot - start));
        // One empty step voids the whole path, and callers read an empty list as a path that names
        // nothing.
        if (steps.back().empty()) {
            return {};
        }
        if (dot == std::string::npos) {
            return steps;
        }
        start = dot + 1;
    }
}

engine::DisplayObject* firstStep(qLOMVIL& controller, const std::string& step) {
    // The two aliases come before child names, so a direct child that happens to be named "spel"
    // is not reached by that name.
    if (step == "spel") {
        return controller.spelscherm.get();
    }
    if (step == "menu") {
        return controller.mymenuscherm.get();
    }
    return controller.getChildByName(step);
}

// The inverse of firstStep: the two screens must get the same aliases here as there, or the check
// in collect would drop them and all they hold.
std::string firstStepName(qLOMVIL& controller, const engine::DisplayObject& child) {
    if (&child == controller.spelscherm.get()) {
        return "spel";
    }
    if (&child == controller.mymenuscherm.get()) {
        return "menu";
    }
    return child.name;
}

void collect(qLOMVIL& controller, const engine::Container& parent, const std::string& prefix,
             std::vector<InstancePath::Named>& found) {
    for (const auto& child : parent.children()) {
        const std::string path =
            prefix.empty() ? firstStepName(controller, *child) : prefix + "." + child->name;
        // The round trip drops what a path cannot name. An unnamed child under "spel" gives
        // "spel.", which has an empty step and finds null; a second "knop1" finds the first one.
        // Skipping it also skips its children, whose paths would start with the same faulty
        // prefix.
        if (InstancePath::lookUp(controller, path) != child.get()) {
            continue;
        }
        found.push_back({path, child.get()});
        if (const auto* container = dynamic_cast<const engine::Container*>(child.get())) {
            collect(controller, *container, path, found);
        }
    }
}
} // namespace

engine::DisplayObject* InstancePath::lookUp(qLOMVIL& controller, const std::string& path) {
    const std::vector<std::string> steps = stepsOf(path);
    if (steps.empty()) {
        return nullptr;
    }
    engine::DisplayObject* node = firstStep(controller, steps.front());
    // Stops at the first step that finds nothing. An instance that is no container but has steps
    // left after it also gives null.
    for (std::size_t i = 1; node != nullptr && i < steps.size(); ++i) {
        auto* container = dynamic_cast<engine::Container*>(node);
        node = container != nullptr ? container->getChildByName(steps[i]) : nullptr;
    }
    return node;
}

engine::DisplayObject* InstancePath::find(qLOMVIL& controller, const std::string& path) {
    engine::DisplayObject* node = lookUp(controller, path);
    return node != nullptr && node->isShown() ? node : nullptr;
}

std::vector<InstancePath::Named> InstancePath::under(qLOMVIL& controller, const std::string& path) {
    // Stays empty when the path finds nothing or an instance that is no container. Hidden
    // instances are listed too, since lookUp does not ask whether they are shown.
    std::vector<Named> found;
    if (path.empty()) {
        collect(controller, controller, path, found);
    } else if (const auto* container = dynamic_cast<const engine::Container*>(lookUp(controller, path))) {
        collect(controller, *container, path, found);
    }
    return found;
}

} // namespace platform
