#include "utils/DeviceUtil.h"

#include "engine/Platform.h"

#include <string_view>
#include <vector>

namespace {
struct Generation {
    std::string_view family;
    int firstRecent; // the first generation digit that is not low
};
// The generation is the single character after the family name.
constexpr Generation RECENT_FROM[] = {{"iPad", 3}, {"iPhone", 4}, {"iPod", 5}};

// A non-digit, or no character at all, counts as 0.
int digitAt(const std::string& model, std::size_t position) {
    const char c = position < model.size() ? model[position] : '0';
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

bool isRecent(const std::string& model) {
    for (const Generation& generation : RECENT_FROM) {
        if (model.starts_with(generation.family)) {
            return digitAt(model, generation.family.size()) >= generation.firstRecent;
        }
    }
    return false;
}
} // namespace

std::string DeviceUtil::appleModel() {
    const auto words = osWords();
    const bool apple = words.size() >= 4 && words[0] == "iPhone" && words[1] == "OS";
    return apple ? words[3] : std::string();
}

bool DeviceUtil::isLowAppleProduct() {
    return !isRecent(appleModel());
}

bool DeviceUtil::isIpad() {
    return appleModel().starts_with("iPad");
}

std::vector<std::string> DeviceUtil::osWords() {
    std::vector<std::string> words(1);
    for (const char c : engine::Platform::current().device.os) {
        if (c == ' ') {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}
