// The page's entry: main starts the game, and the page's event handlers reach it through the
// functions below, which it exports.
#include "platform/web/PageProbe.h"
#include "platform/web/WebRunner.h"

#include <emscripten.h>

#include <memory>
#include <string>

namespace {

// Null until WebRunner::start has returned, and still null after a failed start, so the exported
// functions test it before use.
std::unique_ptr<platform::WebRunner>& page() {
    static std::unique_ptr<platform::WebRunner> runner;
    return runner;
}

// The probe's answers live until the next one.
const char* answered(const nlohmann::json& value) {
    static std::string text;
    text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tessamor_pointer(int kind, double x, double y) {
    // The range is checked before the cast: 0 to 3 are Move to Leave, while -1 or 4 is dropped.
    if (page() && kind >= 0 && kind <= static_cast<int>(platform::WebLoop::Pointer::Leave)) {
        page()->loop().pointer(static_cast<platform::WebLoop::Pointer>(kind), x, y);
    }
}

EMSCRIPTEN_KEEPALIVE void tessamor_key(int down, const char* key) {
    if (page()) {
        page()->loop().key(down != 0, key);
    }
}

EMSCRIPTEN_KEEPALIVE void tessamor_visibility(int visible) {
    if (page()) {
        page()->loop().visibility(visible != 0);
    }
}

// Only marks the canvas for a whole redraw; the drawing itself waits for the next frame.
EMSCRIPTEN_KEEPALIVE void tessamor_resized() {
    if (page()) {
        page()->loop().resized();
    }
}

EMSCRIPTEN_KEEPALIVE void tessamor_alert_answer(int id, int button) {
    if (page()) {
        page()->system().answer(id, button);
    }
}

// Without a running game the answer is the JSON text "null". The three probe functions share one
// text buffer, so the page has to copy an answer before it asks again.
EMSCRIPTEN_KEEPALIVE const char* tessamor_probe_frame(const char* path) {
    return answered(page() ? platform::PageProbe::frame(page()->controller(), path) : nlohmann::json());
}

EMSCRIPTEN_KEEPALIVE const char* tessamor_probe_field(const char* name) {
    return answered(page() ? platform::PageProbe::field(page()->controller(), name) : nlohmann::json());
}

EMSCRIPTEN_KEEPALIVE const char* tessamor_probe_adverts() {
    return answered(page() ? platform::PageProbe::adverts(page()->ads()) : nlohmann::json());
}

} // extern "C"

int main() {
    page() = platform::WebRunner::start();
    // The game goes on after main returns: the browser calls the frames, and the runner is held by
    // the static in page().
    return 0;
}
