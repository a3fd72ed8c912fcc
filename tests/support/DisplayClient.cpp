/*
 * Opens its own connection to an X server and uses it until the destructor closes it. Windows are
 * found by walking the tree down from the root window, and the id found is what the caller hands
 * back for geometry and keys. A window may vanish between two calls, so lookups report that as an
 * empty result.
 */
#include "support/DisplayClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace {

Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}

// A window can go away between finding and asking; the question then fails instead of ending the test.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

DisplayClient::DisplayClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open the display " + display);
    }
    // Xlib's default handler ends the program on a protocol error. The handler belongs to the
    // whole process, not to this connection, and stays set after the client is gone.
    XSetErrorHandler(ignoreErrors);
}

DisplayClient::~DisplayClient() {
    XCloseDisplay(asDisplay(display_));
}

std::optional<unsigned long> DisplayClient::findWindow(const std::string& title) const {
    return search(DefaultRootWindow(asDisplay(display_)), title);
}

std::optional<unsigned long> DisplayClient::search(unsigned long window, const std::string& title) const {
    Display* display = asDisplay(display_);
    char* name = nullptr;
    // The name is Xlib's memory, so it is freed before either way on; a window without a name just
    // leads to its children.
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        const bool found = title == name;
        XFree(name);
        if (found) {
            return window;
        }
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<unsigned long> found;
    // Ends at the first match by its condition, not by a return, so the child list below is still
    // freed.
    for (unsigned int i = 0; i < count && !found; ++i) {
        found = search(children[i], title);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

std::optional<DisplayClient::Geometry> DisplayClient::geometry(unsigned long window) const {
    Display* display = asDisplay(display_);
    XWindowAttributes attributes;
    Window child = 0;
    Geometry geometry;
    // The attributes give x and y relative to the parent, which may be a window manager's frame.
    // Translating the window's own 0,0 to the root gives its place on the screen.
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &geometry.x, &geometry.y,
                              &child) == 0) {
        return std::nullopt;
    }
    geometry.width = attributes.width;
    geometry.height = attributes.height;
    return geometry;
}

void DisplayClient::pressKey(unsigned long window, const std::string& key) const {
    Display* display = asDisplay(display_);
    XKeyEvent event{};
    event.display = display;
    event.window = window;
    event.root = DefaultRootWindow(display);
    event.same_screen = True;
    event.time = CurrentTime;
    event.keycode = XKeysymToKeycode(display, XStringToKeysym(key.c_str()));
    for (const auto& [type, mask] :
         {std::pair{KeyPress, KeyPressMask}, std::pair{KeyRelease, KeyReleaseMask}}) {
        event.type = type;
        XSendEvent(display, window, True, mask, reinterpret_cast<XEvent*>(&event));
    }
    // Xlib buffers requests; this sends both events and waits until the server has processed them.
    // False keeps the events already queued for this client.
    XSync(display, False);
}
