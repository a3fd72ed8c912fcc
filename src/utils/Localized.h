#pragma once

#include <string>

// One user-facing text in each language of the support library. The player's language code picks
// it; any other code, a Chinese one other than "zh-CN" and "zh-TW" included, takes the English text.
struct Localized {
    std::string en;
    std::string zhCN;
    std::string zhTW;
    std::string ru;
    std::string it;

    std::string forPlayer() const;
};
