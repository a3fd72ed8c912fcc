/*
 * Picks one of five stored texts by exact match on the device's language code, with English as the
 * fallback.
 */
#include "utils/Localized.h"

#include "utils/LocationUtil.h"

std::string Localized::forPlayer() const {
    const std::string language = LocationUtil::language();
    if (language == "zh-CN") {
        return zhCN;
    }
    if (language == "zh-TW") {
        return zhTW;
    }
    if (language == "ru") {
        return ru;
    }
    if (language == "it") {
        return it;
    }
    return en;
}
