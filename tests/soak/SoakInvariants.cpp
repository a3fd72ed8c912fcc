/*
 * Checks a running game for states a player could not get out of and for listeners left behind.
 * Each check() first records the screens and listening objects now on the stage, as weak
 * references, then runs the invariants in order and returns the first broken one. Some judge the
 * present moment alone; others compare it with earlier checks, through the recorded objects, the
 * first menu's listener counts and the tick at which the current state was first seen, so the
 * result depends on check() being called regularly. Two further checks belong to the end of a run.
 */
#include "soak/SoakInvariants.h"

#include "soak/SoakWorld.h"

#include "engine/Stage.h"
#include "game/levels/RoomList.h"
#include "game/qLOMVIL.h"
#include "platform/common/InstancePath.h"
#include "utils/Dispatcher.h"

#include <algorithm>
#include <array>

namespace {
// The states the game takes; 40 and 50 are never entered.
constexpr std::array LISTED_STATES = {0,
                                      qLOMVIL::STATE_INIT_MENU,
                                      qLOMVIL::STATE_MENU,
                                      qLOMVIL::STATE_INIT_GAME,
                                      qLOMVIL::STATE_INIT_LEVEL,
                                      qLOMVIL::STATE_LEVEL_LOOP,
                                      qLOMVIL::STATE_LEVEL_UP,
                                      qLOMVIL::STATE_LEVEL_UP_WAIT,
                                      qLOMVIL::STATE_LEVEL_UP_LOOP,
                                      qLOMVIL::STATE_EINDLEVEL_UP_LOOP};

// States the game leaves by itself, without the player.
bool isPassing(int state) {
    // These four may last as long as the player likes. Any other state, a newly added one
    // included, is held to LONGEST_PASSING_STATE by noStateStalls.
    return state != 0 && state != qLOMVIL::STATE_MENU && state != qLOMVIL::STATE_LEVEL_LOOP &&
           state != qLOMVIL::STATE_LEVEL_UP_WAIT;
}

std::string named(const engine::DisplayObject& object) {
    return object.name.empty() ? std::string("(unnamed)") : object.name;
}
} // namespace

std::optional<std::string> SoakInvariants::check() {
    // Recording comes first, while the objects are still on the stage: one that leaves later can
    // be found only through these lists.
    trackScreens();
    trackListeners(world_.session().stage());
    for (auto invariant : {&SoakInvariants::stateIsListed, &SoakInvariants::noListenerOnGoneScreens,
                           &SoakInvariants::menuListenersAsAtFirst, &SoakInvariants::roomCannotStick,
                           &SoakInvariants::menuCanBeLeft, &SoakInvariants::ballCanBePressed,
                           &SoakInvariants::noStateStalls}) {
        if (auto broken = (this->*invariant)()) {
            return broken;
        }
    }
    return std::nullopt;
}

std::optional<std::string> SoakInvariants::stateIsListed() {
    const int state = world_.session().controller().gameState;
    if (std::find(LISTED_STATES.begin(), LISTED_STATES.end(), state) == LISTED_STATES.end()) {
        return "the state " + std::to_string(state) + " is none of the game's states";
    }
    return std::nullopt;
}

std::optional<std::string> SoakInvariants::roomCannotStick() {
    qLOMVIL& game = world_.session().controller();
    if (game.gameState != qLOMVIL::STATE_LEVEL_LOOP) {
        return std::nullopt;
    }
    const Room* room = RoomList::find(game.lvl);
    if (room == nullptr) {
        return "room " + std::to_string(game.lvl) + " is in play but there is no such room";
    }
    // A per-tick rule can bring the room on without a press, so its controls need not be
    // reachable.
    if (room->step != nullptr) {
        return std::nullopt;
    }
    // One usable control is enough. A room with no controls at all gives false and is a finding
    // too.
    const bool armed = std::any_of(room->controls.begin(), room->controls.end(), [&](const Room::Control& c) {
        engine::Clip* control = game.spelPart(c.instance);
        return control != nullptr && game.isArmed(*control) && canBePressed(control);
    });
    if (!armed) {
        return "room " + std::to_string(game.lvl) +
               " is in play with no control armed where a press reaches it and no per-tick rule";
    }
    return std::nullopt;
}

std::optional<std::string> SoakInvariants::menuCanBeLeft() {
    qLOMVIL& game = world_.session().controller();
    if (game.gameState != qLOMVIL::STATE_MENU) {
        return std::nullopt;
    }
    // A button that is not found counts as one that cannot be pressed, since canBePressed returns
    // false for null.
    if (!canBePressed(platform::InstancePath::find(game, "menu.playbutton"))) {
        return std::string("the menu's Play is not armed where a press reaches it");
    }
    return std::nullopt;
}

// The ball rolls in within a passing state's time; then a press on it goes on to the next room.
std::optional<std::string> SoakInvariants::ballCanBePressed() {
    qLOMVIL& game = world_.session().controller();
    // noStateStalls updates lastState_ and stateSince_ later in the same check. On the first check
    // in this state stateSince_ still belongs to the state before, and comparing lastState_ keeps
    // that old tick from being used.
    const bool waited = game.gameState == qLOMVIL::STATE_LEVEL_UP_WAIT && lastState_ == game.gameState &&
                        world_.scheduler().ticksRun() - stateSince_ > LONGEST_PASSING_STATE;
    if (waited && !canBePressed(platform::InstancePath::find(game, "spel.okbalmovie.okbal"))) {
        // lvl has already moved on to the next room here: with room 1 solved it is 2.
        return "room " + std::to_string(game.lvl - 1) + " is solved but its success ball cannot be pressed";
    }
    return std::nullopt;
}

bool SoakInvariants::canBePressed(engine::DisplayObject* control) {
    // The null test must stay first, as the others use the pointer. A control that fails one of
    // them has no bounds and is refused without a hit test.
    const auto bounds =
        control != nullptr && control->useHandCursor && control->hasAnyListener() && control->isShown()
            ? control->stageBounds()
            : std::nullopt;
    if (!bounds) {
        return false;
    }
    const auto& stage = world_.session().stage();
    // The centre first, then a grid across the shape's box, as the stage hit-tests a press.
    for (const double fx : {0.5, 0.1, 0.3, 0.7, 0.9}) {
        for (const double fy : {0.5, 0.1, 0.3, 0.7, 0.9}) {
            const engine::Point point{bounds->x + fx * bounds->w, bounds->y + fy * bounds->h};
            engine::DisplayObject* hit = nullptr;
            // The last child lies on top, so the search runs backwards and stops at the first hit;
            // what lies beneath would not get the press.
            for (auto it = stage.children().rbegin(); it != stage.children().rend() && hit == nullptr; ++it) {
                hit = (*it)->hitTest(point);
            }
            // The hit may be a part inside the control, so its parents are searched too. If
            // something else covers this point, the control is not among them and the next point
            // is tried.
            for (; hit != nullptr; hit = hit->parent()) {
                if (hit == control) {
                    return true;
                }
            }
        }
    }
    return false;
}

std::optional<std::string> SoakInvariants::noStateStalls() {
    const int state = world_.session().controller().gameState;
    const long long now = world_.scheduler().ticksRun();
    // A change is noticed only by a check, so the stay is counted from the first check that sees
    // the state, not from the tick that entered it.
    if (state != lastState_) {
        lastState_ = state;
        stateSince_ = now;
        return std::nullopt;
    }
    if (isPassing(state) && now - stateSince_ > LONGEST_PASSING_STATE) {
        return "the state " + std::to_string(state) + " has lasted " + std::to_string(now - stateSince_) +
               " ticks";
    }
    return std::nullopt;
}

void SoakInvariants::trackScreens() {
    auto& session = world_.session();
    for (const engine::Container* parent : {static_cast<const engine::Container*>(&session.stage()),
                                            static_cast<const engine::Container*>(&session.controller())}) {
        for (const auto& child : parent->children()) {
            const bool known = std::any_of(screens_.begin(), screens_.end(),
                                           [&](const auto& seen) { return seen.lock() == child; });
            if (!known) {
                screens_.push_back(child);
            }
        }
    }
}

void SoakInvariants::trackListeners(engine::DisplayObject& object) {
    if (object.hasAnyListener()) {
        auto& seen = listeners_[&object];
        // A new entry is empty and counts as expired. So does one whose object has been destroyed,
        // and it is replaced when another object now lives at that address.
        if (seen.expired()) {
            seen = object.weak_from_this();
        }
    }
    if (auto* container = dynamic_cast<engine::Container*>(&object)) {
        for (const auto& child : container->children()) {
            trackListeners(*child);
        }
    }
}

std::optional<std::string> SoakInvariants::noListenerOnGoneScreens() {
    // Dropping the destroyed objects first is what lets lock() below be dereferenced without a
    // null test.
    std::erase_if(listeners_, [](const auto& seen) { return seen.second.expired(); });
    for (const auto& [address, seen] : listeners_) {
        const auto object = seen.lock();
        if (!onStage(*object) && object->hasAnyListener()) {
            return named(*object) + " has left the stage but still listens";
        }
    }
    std::erase_if(screens_, [](const auto& screen) { return screen.expired(); });
    // This second pass searches the whole of each departed screen, so it also finds a listener
    // added after the screen left, which trackListeners, walking down from the stage, did not see.
    for (const auto& seen : screens_) {
        const auto screen = seen.lock();
        if (onStage(*screen)) {
            continue;
        }
        if (const engine::DisplayObject* listener = listening(*screen)) {
            return "the screen " + named(*screen) + " has left the stage but " + named(*listener) +
                   " on it still listens";
        }
    }
    return std::nullopt;
}

std::optional<std::string> SoakInvariants::menuListenersAsAtFirst() {
    if (world_.session().controller().gameState != qLOMVIL::STATE_MENU) {
        return std::nullopt;
    }
    const ListenerCounts now = listenerCounts();
    // The first menu checked sets the figures for this object's lifetime. Later menus must match
    // them exactly, so fewer listeners is a finding as well as more.
    if (!firstMenu_) {
        firstMenu_ = now;
    }
    if (now == *firstMenu_) {
        return std::nullopt;
    }
    auto figures = [](const ListenerCounts& c) {
        return std::to_string(c.keys) + " key, " + std::to_string(c.ticks) + " tick and " +
               std::to_string(c.events) + " event listeners";
    };
    return "the menu has " + figures(now) + "; the first menu had " + figures(*firstMenu_);
}

SoakInvariants::ListenerCounts SoakInvariants::listenerCounts() const {
    const auto& stage = world_.session().stage();
    return {stage.keyListenerCount(), stage.tickListenerCount(), Dispatcher::eventDispatcher.listenerCount()};
}

// Climbs to the topmost parent. A detached screen is its own top or ends at some other container,
// so the cast gives null; the stage itself counts as on stage.
bool SoakInvariants::onStage(const engine::DisplayObject& object) {
    const engine::DisplayObject* top = &object;
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    return dynamic_cast<const engine::Stage*>(top) != nullptr;
}

// Depth first, the object before its children, so the outermost listener on a branch is the one
// named.
const engine::DisplayObject* SoakInvariants::listening(const engine::DisplayObject& object) {
    if (object.hasAnyListener()) {
        return &object;
    }
    if (const auto* container = dynamic_cast<const engine::Container*>(&object)) {
        for (const auto& child : container->children()) {
            if (const engine::DisplayObject* found = listening(*child)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Call it only when the run is over: it answers the dialog and moves the clock on, so the run
// cannot go on as it was.
std::optional<std::string> SoakInvariants::checkSilenceAfterExit() {
    auto& scheduler = world_.scheduler();
    auto& game = world_.session().controller();
    // Discards the activity up to the exit, so that only what follows is reported.
    world_.activity().take();
    const long long ticks = scheduler.ticksRun();
    const int state = game.gameState;
    const int saves = world_.saves();
    // From here on the game is offered what could still wake it: refused requests, an advert's
    // closing, a dialog answer and a minute's worth of ticks.
    world_.network().refuseAll();
    world_.extensions().status("com.rw.ane.ad.admob", "onInterstitialDismiss", "closed");
    world_.system().answer(0);
    scheduler.queue().post([] {});
    scheduler.advanceTo(scheduler.now() + 60'000);
    // Runs what is still queued, so that late callbacks take effect before the comparisons.
    scheduler.queue().drain();
    std::string answered;
    if (scheduler.ticksRun() != ticks) {
        answered += std::to_string(scheduler.ticksRun() - ticks) + " ticks ran; ";
    }
    if (game.gameState != state) {
        answered +=
            "the state went from " + std::to_string(state) + " to " + std::to_string(game.gameState) + "; ";
    }
    if (world_.saves() != saves) {
        answered += std::to_string(world_.saves() - saves) + " saves; ";
    }
    for (const auto& line : world_.activity().take()) {
        answered += "\"" + line + "\"; ";
    }
    if (answered.empty()) {
        return std::nullopt;
    }
    // Cuts the last "; ", two characters, which each entry ends with.
    return "after the exit: " + answered.substr(0, answered.size() - 2);
}

std::optional<std::string> SoakInvariants::checkBusAfterTheRun() {
    // The bus is static and outlives each run, so a listener left here would also be counted in
    // the next run's menu.
    const std::size_t left = Dispatcher::eventDispatcher.listenerCount();
    if (left == 0) {
        return std::nullopt;
    }
    return "the event bus keeps " + std::to_string(left) + " listeners of a run of the game that has ended";
}
