/*
 * Works out from a step number alone which key is written and what value it gets, so a checker can
 * tell what the stores should hold without a record of the writes. A fixed table lists the keys,
 * the step picks a place in it, and the key's kind turns the step into a value. To find a key's
 * value after some step, the code walks back to the last step that wrote it.
 */
#include "kills/StoreWriteSequence.h"

#include "game/qLOMVIL.h"
#include "model/MyStatistics.h"
#include "utils/ManifestUtil_IOS.h"

#include <algorithm>
#include <set>

namespace {

enum class Kind { Level, Flag, Counter, ManifestCopy, Large };

struct Entry {
    StoreWriteSequence::Key key;
    Kind kind;
};

// The order is part of the rule: the saved level is at 0, the nine statistics at 1 to 9, the
// manifest copy at 10 and the large value at 11. An entry added or moved needs the index constants
// below changed with it.
const std::vector<Entry>& entries() {
    static const std::string shared = StoreWriteSequence::SHARED_STORE;
    static const std::vector<Entry> all = {
        {{qLOMVIL::SAVED_LEVEL_STORE, "savedlevel"}, Kind::Level},
        {{shared, MyStatistics::KEY_REMOVE_AD}, Kind::Flag},
        {{shared, MyStatistics::KEY_HANDS}, Kind::Counter},
        {{shared, MyStatistics::KEY_IS_RATED}, Kind::Flag},
        {{shared, MyStatistics::KEY_IS_ALREADY_CLICK_RATE_PROMT}, Kind::Flag},
        {{shared, MyStatistics::KEY_IS_ALREADY_TRY_SEQUEL}, Kind::Flag},
        {{shared, MyStatistics::KEY_IS_GET_REWARD_BY_RATE}, Kind::Flag},
        {{shared, MyStatistics::KEY_LEVELS}, Kind::Counter},
        {{shared, MyStatistics::KEY_CUR_LEVEL}, Kind::Counter},
        {{shared, MyStatistics::KEY_HINTS}, Kind::Counter},
        {{shared, ManifestUtil_IOS::GAME_AD_MANIFEST}, Kind::ManifestCopy},
        {{shared, "kill_test_large"}, Kind::Large},
    };
    return all;
}

// The steps go round four kinds of write: a statistic (each in turn), the manifest copy, the large
// value and the saved level.
constexpr std::uint64_t KINDS_PER_ROUND = 4;
constexpr std::size_t FIRST_STATISTIC = 1;
constexpr std::size_t STATISTICS = 9;
constexpr std::size_t MANIFEST_COPY = FIRST_STATISTIC + STATISTICS;
constexpr std::size_t LARGE = MANIFEST_COPY + 1;
// After this many steps every key has been written at least once.
constexpr std::uint64_t FULL_CYCLE = KINDS_PER_ROUND * STATISTICS;
constexpr int LAST_LEVEL = 40;

// Step 5 is 1 in its round and 5 / 4 is 1, so it writes the second statistic, index 2. Step 37
// comes back to index 1. Multiples of four write the saved level.
std::size_t indexAt(std::uint64_t step) {
    switch (step % KINDS_PER_ROUND) {
    case 1:
        return FIRST_STATISTIC + (step / KINDS_PER_ROUND) % STATISTICS;
    case 2:
        return MANIFEST_COPY;
    case 3:
        return LARGE;
    default:
        return 0;
    }
}

// The step's number over and over, doubled up to size.
std::string largeText(std::uint64_t step) {
    std::string text = "step " + std::to_string(step) + "; ";
    while (text.size() < StoreWriteSequence::LARGE_VALUE_BYTES) {
        text += text;
    }
    // Doubling can overshoot, so the text is cut to the exact size.
    text.resize(StoreWriteSequence::LARGE_VALUE_BYTES);
    return text;
}

// The value a write at this step leaves (step 0: the first state).
nlohmann::json valueWritten(Kind kind, std::uint64_t step) {
    // For each kind, two writes in a row of the same key leave different values; otherwise a write
    // that landed could not be told from one that did not.
    switch (kind) {
    case Kind::Level:
        // Runs from 2 to 40 and round again: step 4 gives 3, step 152 gives 40 and step 156 gives
        // 2.
        return 2 + static_cast<int>((step / KINDS_PER_ROUND) % (LAST_LEVEL - 1));
    case Kind::Flag:
        // False at first, true when written in steps 1 to 35, false in the next cycle, and so on
        // in turn.
        return step > 0 && (step / FULL_CYCLE) % 2 == 0;
    case Kind::Counter:
        return step;
    case Kind::ManifestCopy:
        // Dumped to text, so the stored value is a string that holds JSON, not an object.
        return nlohmann::json{{"interstitial_frequency", 3}, {"walkthrough", "copy " + std::to_string(step)}}
            .dump();
    case Kind::Large:
        return largeText(step);
    }
    return nullptr;
}

// The position in the table is what indexAt returns, so the two can be compared. A key outside the
// table throws.
std::size_t indexOf(const StoreWriteSequence::Key& key) {
    const auto& all = entries();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const Entry& entry) { return entry.key == key; });
    if (found == all.end()) {
        throw std::invalid_argument("no step writes " + key.store + "/" + key.key);
    }
    return static_cast<std::size_t>(found - all.begin());
}

} // namespace

const std::vector<StoreWriteSequence::Key>& StoreWriteSequence::keys() {
    static const std::vector<Key> all = [] {
        std::vector<Key> list;
        for (const Entry& entry : entries()) {
            list.push_back(entry.key);
        }
        return list;
    }();
    return all;
}

std::vector<std::string> StoreWriteSequence::stores() {
    // Eleven of the twelve keys share one store; the set names it once and sorts the names.
    std::set<std::string> names;
    for (const Key& key : keys()) {
        names.insert(key.store);
    }
    return {names.begin(), names.end()};
}

const StoreWriteSequence::Key& StoreWriteSequence::keyAt(std::uint64_t step) {
    return entries()[indexAt(step)].key;
}

// Every key is written once in each full cycle, so its last write is at most one cycle back.
nlohmann::json StoreWriteSequence::valueAfter(const Key& key, std::uint64_t step) {
    const std::size_t index = indexOf(key);
    std::uint64_t written = step;
    // For index 2 after step 10, the walk passes 9, 8, 7 and 6 and stops at step 5. After step 4
    // it reaches 0, as no step has written that key yet, and the first state's value is given.
    while (written > 0 && indexAt(written) != index) {
        --written;
    }
    return valueWritten(entries()[index].kind, written);
}
