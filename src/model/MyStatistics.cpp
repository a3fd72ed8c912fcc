/*
 * Binds the persisted properties to the fields of MyStatistics through one table of keys and
 * member pointers. At start initialize() reads the stored record once and load() handles each
 * table row: a key found there overwrites its field, a missing one is gathered together with the
 * field's current value. The gathered defaults go back to the store in a single delayed write.
 * From then on a setter changes the field first and hands the same value to the store, so the
 * getters answer from memory.
 */
#include "model/MyStatistics.h"

#include "engine/Platform.h"
#include "model/LibConsts.h"
#include "utils/Log.h"
#include "utils/StoreUtil.h"
#include "utils/ValueConverter.h"

namespace {
// A stored value of another type is converted as the platform converts it.
void convertInto(bool& field, const nlohmann::json& value) {
    // The overload is picked by the field's type, which lets load() make one and the same call for
    // flags and counters.
    field = ValueConverter::toTruth(value);
}

void convertInto(int& field, const nlohmann::json& value) {
    field = ValueConverter::toWhole(value);
}
} // namespace

// A property left out of this table would still be saved by its setter, but its stored value would
// not be read back at the next start.
const std::array<MyStatistics::Property, 9> MyStatistics::PROPERTIES = {{
    {KEY_REMOVE_AD, &MyStatistics::removeAd_},
    {KEY_HANDS, &MyStatistics::hands_},
    {KEY_IS_RATED, &MyStatistics::isRated_},
    {KEY_IS_ALREADY_CLICK_RATE_PROMT, &MyStatistics::isAlreadyClickRatePromt_},
    {KEY_IS_ALREADY_TRY_SEQUEL, &MyStatistics::isAlreadyTrySequel_},
    {KEY_IS_GET_REWARD_BY_RATE, &MyStatistics::isGetRewardByRate_},
    {KEY_LEVELS, &MyStatistics::levels_},
    {KEY_CUR_LEVEL, &MyStatistics::curLevel_},
    {KEY_HINTS, &MyStatistics::hints_},
}};

void MyStatistics::initialize() {
    const nlohmann::json record = StoreUtil::getStoreData(LibConsts::SHARED_OBJECT_NAME);
    nlohmann::json missing = nlohmann::json::object();
    for (const Property& property : PROPERTIES) {
        load(property, record, missing);
    }
    // One write for all the defaults a fresh install lacks, not one per key, a tick after the start:
    // the first frame does not wait on the disk.
    if (!missing.empty()) {
        StoreUtil::setPropertiesWrittenAfter(LibConsts::SHARED_OBJECT_NAME, missing,
                                             engine::Platform::current().scheduler.tickInterval());
    }
}

void MyStatistics::load(const Property& property, const nlohmann::json& record, nlohmann::json& missing) {
    std::visit(
        [&](auto field) {
            // On a record that is not a JSON object find() gives end(), so each property then
            // counts as missing.
            const auto found = record.find(property.key);
            if (found != record.end()) {
                convertInto(this->*field, *found);
            } else {
                // The field still holds its in-class initial value on the first load, so an absent
                // "hands" is stored as 1 and an absent "game_cur_hints" as -999.
                missing[property.key] = this->*field;
            }
        },
        property.field);
}

template <typename Value>
void MyStatistics::writeThrough(Value MyStatistics::*field, const char* key, Value value) {
    // The new value is readable at once, before the store is asked to keep it.
    this->*field = value;
    StoreUtil::setProperty(LibConsts::SHARED_OBJECT_NAME, key, value);
}

void MyStatistics::setRemoveAd(bool value) {
    writeThrough(&MyStatistics::removeAd_, KEY_REMOVE_AD, value);
}

void MyStatistics::setHands(int value) {
    writeThrough(&MyStatistics::hands_, KEY_HANDS, value);
}

void MyStatistics::setIsRated(bool value) {
    writeThrough(&MyStatistics::isRated_, KEY_IS_RATED, value);
}

void MyStatistics::setIsAlreadyClickRatePromt(bool value) {
    writeThrough(&MyStatistics::isAlreadyClickRatePromt_, KEY_IS_ALREADY_CLICK_RATE_PROMT, value);
}

void MyStatistics::setIsAlreadyTrySequel(bool value) {
    writeThrough(&MyStatistics::isAlreadyTrySequel_, KEY_IS_ALREADY_TRY_SEQUEL, value);
}

void MyStatistics::setIsGetRewardByRate(bool value) {
    writeThrough(&MyStatistics::isGetRewardByRate_, KEY_IS_GET_REWARD_BY_RATE, value);
}

void MyStatistics::setLevels(int value) {
    Log::traced("set levels", value);
    writeThrough(&MyStatistics::levels_, KEY_LEVELS, value);
}

void MyStatistics::setCurLevel(int value) {
    writeThrough(&MyStatistics::curLevel_, KEY_CUR_LEVEL, value);
}

void MyStatistics::setHints(int value) {
    writeThrough(&MyStatistics::hints_, KEY_HINTS, value);
}
