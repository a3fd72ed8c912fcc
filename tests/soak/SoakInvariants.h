#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SoakWorld;
namespace engine {
class DisplayObject;
}

// What must hold after every event of a soak, over one run of the game:
// - the state is one of the game's states;
// - the player can always go on: in a room in play a control of the room is armed and a press on
//   the stage reaches it, or the room's per-tick rule runs; on the menu Play can be pressed; once the
//   success ball has rolled in it can be pressed; no passing state (building a screen, changing
//   rooms) lasts longer than its sequence takes;
// - no pointer listener stays on a screen, or on any object, that has left the stage, and each return
//   to the menu finds the key, tick and event listeners of the first menu, no more;
// and, once the app has exited, that nothing answers any more: no tick, timer, callback or save; and
// once the run has ended, that no listener of it is left on the app-wide event bus.
class SoakInvariants {
public:
    explicit SoakInvariants(SoakWorld& world) : world_(world) {}

    // The first broken invariant, or none.
    std::optional<std::string> check();
    // Runs the clock on a minute and offers input, dialog answers, status events and refusals after
    // the exit; the first thing that answered, or none.
    std::optional<std::string> checkSilenceAfterExit();

    // The longest a passing state may last, in ticks: a room change takes 25, the ball rolls in 58.
    static constexpr long LONGEST_PASSING_STATE = 120;

    // Once a run of the game has ended, nothing of it may listen on the app-wide event bus, which
    // outlives it.
    static std::optional<std::string> checkBusAfterTheRun();

private:
    struct ListenerCounts {
        std::size_t keys, ticks, events;
        bool operator==(const ListenerCounts&) const = default;
    };

    std::optional<std::string> stateIsListed();
    std::optional<std::string> roomCannotStick();
    std::optional<std::string> menuCanBeLeft();
    std::optional<std::string> ballCanBePressed();
    std::optional<std::string> noStateStalls();
    std::optional<std::string> noListenerOnGoneScreens();
    std::optional<std::string> menuListenersAsAtFirst();
    void trackScreens();
    void trackListeners(engine::DisplayObject& object);
    // An armed instance that a press somewhere on its hit shape reaches, through whatever is above it.
    bool canBePressed(engine::DisplayObject* control);
    ListenerCounts listenerCounts() const;
    static bool onStage(const engine::DisplayObject& object);
    static const engine::DisplayObject* listening(const engine::DisplayObject& object);

    SoakWorld& world_;
    int lastState_ = -1;
    long long stateSince_ = 0;
    std::optional<ListenerCounts> firstMenu_;
    // Every screen seen on the stage or under the controller, and every object seen listening.
    std::vector<std::weak_ptr<engine::DisplayObject>> screens_;
    std::map<const engine::DisplayObject*, std::weak_ptr<engine::DisplayObject>> listeners_;
};
