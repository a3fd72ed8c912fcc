/*
 * Carries the game's system requests over to the page's script and brings dialog results back.
 * Alerts pass through a queue that decides when each is shown: showAlert, answer and dismissAlert
 * all put up whatever alert it hands them. The exit flag set here is also what the frame loop
 * polls to stop itself.
 */
#include "platform/web/WebSystemServices.h"

#include "engine/DebugOutput.h"
#include "platform/web/UrlPolicy.h"

#include <emscripten.h>
#include <emscripten/heap.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

// clang-format off
EM_JS(void, page_open_url, (const char* url), { TessamorPage.openUrl(UTF8ToString(url)); });
EM_JS(void, page_keep_awake, (int keepAwake), { TessamorPage.setKeepAwake(keepAwake !== 0); });
EM_JS(void, page_show_ended, (), { TessamorPage.showEnded(); });
EM_JS(void, page_copy, (const char* text), { TessamorPage.copyToClipboard(UTF8ToString(text)); });
EM_JS(void, page_show_toast, (const char* text), { TessamorPage.showToast(UTF8ToString(text)); });
EM_JS(void, page_hide_alert, (), { TessamorPage.hideAlert(); });
EM_JS(void, page_show_alert, (int id, const char* title, const char* message, const char* buttons), {
    TessamorPage.showAlert(id, UTF8ToString(title), UTF8ToString(message), JSON.parse(UTF8ToString(buttons)));
});
// clang-format on

namespace platform {

void WebSystemServices::openUrl(const std::string& url, const std::string&) {
    if (!UrlPolicy::mayOpen(url)) {
        engine::DebugOutput::write("Error Log:\tnot opened: " + url + " is not a web, mail or store link ");
        return;
    }
    engine::DebugOutput::trace("open url: " + url);
    page_open_url(url.c_str());
}

void WebSystemServices::setKeepAwake(bool keepAwake) {
    page_keep_awake(keepAwake ? 1 : 0);
}

void WebSystemServices::exit() {
    // A repeated exit does nothing, so the queue is closed and the notice shown only once.
    if (!exitRequested_) {
        exitRequested_ = true;
        queue_.close();
        page_show_ended();
    }
}

void WebSystemServices::copyToClipboard(const std::string& text) {
    page_copy(text.c_str());
}

void WebSystemServices::showToast(const std::string& text) {
    page_show_toast(text.c_str());
}

engine::MemoryUse WebSystemServices::memoryUse() const {
    const struct mallinfo info = mallinfo();
    return {static_cast<double>(info.uordblks), static_cast<double>(emscripten_get_heap_size()),
            static_cast<double>(info.fordblks)};
}

void WebSystemServices::showAlert(const std::string& title, const std::string& message,
                                  const std::vector<std::string>& buttons, DialogAnswer answer) {
    // An alert comes back only if it is to be shown now; one that has to wait is shown later, from
    // answer() or dismissAlert().
    if (const auto shown = alerts_.push(title, message, buttons, std::move(answer))) {
        show(*shown);
    }
}

void WebSystemServices::answer(int id, int button) {
    if (const auto next = alerts_.answer(id, button)) {
        show(*next);
    }
}

bool WebSystemServices::dismissAlert() {
    if (!alerts_.open()) {
        return false;
    }
    // Hiding names no id, so it has to come before the next alert is shown, or it could close that
    // one instead.
    page_hide_alert();
    if (const auto next = alerts_.dismiss()) {
        show(*next);
    }
    // True even when a waiting alert has just taken the place of the closed one, so the caller
    // treats the back key as used.
    return true;
}

void WebSystemServices::show(const AlertQueue::Alert& alert) {
    // The labels cross to the page as one JSON array. Invalid UTF-8 in them is replaced, where the
    // default handler would throw.
    const std::string buttons =
        nlohmann::json(alert.buttons).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    page_show_alert(alert.id, alert.title.c_str(), alert.message.c_str(), buttons.c_str());
}

} // namespace platform
