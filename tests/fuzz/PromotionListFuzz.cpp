// libFuzzer target: any text served as the promotion list builds a strip of at most MAX_APPS items,
// one logo request for each, which shows and hides with its logos arriving or failing; never a crash,
// a hang or undefined behaviour.
#include "art/ArtLibrary.h"
#include "engine/DebugOutput.h"
#include "model/promotion/PromotionAppItem.h"
#include "model/promotion/PromotionUtil_IOS.h"

#include "support/PngBytes.h"
#include "support/TestPlatform.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Answers the oldest held request: its body, or an I/O error when there is none.
void answerOldest(HeldHttpClient& http, const std::string* body) {
    HeldHttpClient::Request request = std::move(http.requests.front());
    http.requests.pop_front();
    if (body != nullptr) {
        request.handlers.onComplete(*body);
    } else {
        request.handlers.onIoError("refused");
    }
}

int itemsOnStrip(const PromotionUtil_IOS& promotion) {
    int items = 0;
    for (const auto& child : promotion.container->children()) {
        items += dynamic_cast<const PromotionAppItem*>(child.get()) != nullptr ? 1 : 0;
    }
    return items;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::DebugOutput::redirect([](const std::string&) {}), true);
    static const std::string logo = pngBytes(72, 72, 0xff3060c0u);
    (void)quiet;
    const std::string list(reinterpret_cast<const char*>(data), size);
    TestPlatform test;
    ArtLibrary::defineAll(test.symbols);
    PromotionUtil_IOS promotion;
    promotion.initialize();
    require(test.http.requests.size() == 1);
    answerOldest(test.http, &list);
    require(promotion.appItemList.size() <= PromotionUtil_IOS::MAX_APPS);
    require(test.http.requests.size() == promotion.appItemList.size());
    // Every other logo arrives; the rest fail.
    for (std::size_t i = 0; !test.http.requests.empty(); ++i) {
        answerOldest(test.http, i % 2 == 0 ? &logo : nullptr);
    }
    promotion.show_topCenter();
    promotion.show_bottomCenter();
    require(itemsOnStrip(promotion) == static_cast<int>((promotion.appItemList.size() + 1) / 2));
    promotion.hide();
    return 0;
}
