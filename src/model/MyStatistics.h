#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <variant>

// The player's flags and counters, kept in memory and written through to the store named by the
// registry's SHARED_OBJECT_NAME at each change.
class MyStatistics {
public:
    static constexpr const char* KEY_REMOVE_AD = "game_remove_ad";
    static constexpr const char* KEY_HANDS = "hands";
    static constexpr const char* KEY_IS_RATED = "isRated";
    static constexpr const char* KEY_IS_ALREADY_CLICK_RATE_PROMT = "isAlreadyClickRatePromt";
    static constexpr const char* KEY_IS_ALREADY_TRY_SEQUEL = "isAlreadyTrySequel";
    static constexpr const char* KEY_IS_GET_REWARD_BY_RATE = "isGetRewardByRate";
    static constexpr const char* KEY_LEVELS = "levels";
    static constexpr const char* KEY_CUR_LEVEL = "game_cur_level";
    static constexpr const char* KEY_HINTS = "game_cur_hints";

    // Loads the stored values, once at start; a key that is absent gets its default written.
    void initialize();

    bool removeAd() const { return removeAd_; }
    int hands() const { return hands_; }
    bool isRated() const { return isRated_; }
    bool isAlreadyClickRatePromt() const { return isAlreadyClickRatePromt_; }
    bool isAlreadyTrySequel() const { return isAlreadyTrySequel_; }
    bool isGetRewardByRate() const { return isGetRewardByRate_; }
    int levels() const { return levels_; }
    int curLevel() const { return curLevel_; }
    int hints() const { return hints_; }

    void setRemoveAd(bool value);
    void setHands(int value);
    void setIsRated(bool value);
    void setIsAlreadyClickRatePromt(bool value);
    void setIsAlreadyTrySequel(bool value);
    void setIsGetRewardByRate(bool value);
    void setLevels(int value);
    void setCurLevel(int value);
    void setHints(int value);

private:
    struct Property {
        const char* key;
        std::variant<bool MyStatistics::*, int MyStatistics::*> field;
    };
    static const std::array<Property, 9> PROPERTIES;

    template <typename Value> void writeThrough(Value MyStatistics::*field, const char* key, Value value);
    // Reads the property from the record, or adds its default to the keys the record lacks.
    void load(const Property& property, const nlohmann::json& record, nlohmann::json& missing);

    bool removeAd_ = false;
    int hands_ = 1;
    bool isRated_ = false;
    bool isAlreadyClickRatePromt_ = false;
    bool isAlreadyTrySequel_ = false;
    bool isGetRewardByRate_ = false;
    int levels_ = 0;
    int curLevel_ = 0;
    int hints_ = -999;
};
