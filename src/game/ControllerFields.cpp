/*
 * Looks up the controller's fields by name through maps that are built once, on first use. The
 * QLOMVIL_FIELDS and QLOMVIL_SOUNDS lists fill them, so a row added there gets its reader without
 * a change here. A lookup finds a small function or member pointer in its map and applies it to
 * the controller passed in; no controller is kept. Reading covers every name, while writing and
 * sounds cover subsets.
 */
#include "game/ControllerFields.h"

#include "engine/LocalStore.h"
#include "engine/SoundSystem.h"
#include "game/qLOMVIL.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace {
using Reader = std::function<nlohmann::json(const qLOMVIL&)>;
using Writer = std::function<void(qLOMVIL&, double)>;

template <typename T> nlohmann::json toJson(const T& value) {
    return nlohmann::json(value);
}
nlohmann::json toJson(double value) {
    return std::isnan(value) ? nlohmann::json() : nlohmann::json(value);
}
nlohmann::json toJson(const std::shared_ptr<engine::Clip>& clip) {
    return clip ? nlohmann::json(clip->symbolName()) : nlohmann::json();
}
nlohmann::json toJson(engine::LocalStore* store) {
    return store ? nlohmann::json(store->name()) : nlohmann::json();
}
nlohmann::json toJson(const engine::Sound& sound) {
    return sound.name();
}
nlohmann::json toJson(const std::optional<engine::Sound>& sound) {
    return sound ? toJson(*sound) : nlohmann::json();
}
nlohmann::json toJson(const std::shared_ptr<engine::SoundChannel>& channel) {
    return channel ? nlohmann::json{{"volume", channel->volume()}} : nlohmann::json();
}
nlohmann::json toJson(const qLOMVIL::VolumeTransform& transform) {
    return nlohmann::json{{"volume", transform.volume}};
}

template <typename T> void assign(T& field, double value) {
    if constexpr (std::is_same_v<T, bool>) {
        field = value != 0 && !std::isnan(value);
    } else if (std::isfinite(value)) {
        field = static_cast<T>(value);
    }
}

struct Table {
    std::map<std::string, Reader> readers;
    std::map<std::string, Writer> writers;
    std::map<std::string, engine::Sound qLOMVIL::*> sounds;
};

// Adds 42 readers, l1p1 to l6p7. Names count from 1 and the array from 0, so l2p3 reads lp[1][2].
// The lambda copies both numbers because the loop variables are gone when it runs.
void addSegmentFields(Table& t) {
    for (int display = 1; display <= 6; ++display) {
        for (int segment = 1; segment <= 7; ++segment) {
            // Appended rather than written "l" + std::to_string(display) + ..., which GCC 12 takes for
            // an overlapping copy (-Wrestrict) once inlined.
            std::string name = "l";
            name += std::to_string(display);
            name += 'p';
            name += std::to_string(segment);
            t.readers[name] = [display, segment](const qLOMVIL& c) {
                return nlohmann::json(c.lp[display - 1][segment - 1]);
            };
        }
    }
}

// Only the fields marked CLIPS get a writer.
template <typename T> void addWriter(Table&, const char*, T qLOMVIL::*, std::false_type) {}
// The tag picks the overload at compile time, so assign is not instantiated for a GAME field,
// whose type may have no conversion from double.
template <typename T> void addWriter(Table& t, const char* name, T qLOMVIL::*field, std::true_type) {
    t.writers[name] = [field](qLOMVIL& c, double value) { assign(c.*field, value); };
}
using GAME = std::false_type;
using CLIPS = std::true_type;

Table makeTable() {
    Table t;
#define QLOMVIL_FIELD_ROW(type, name, start, writer)                                                         \
    t.readers[#name] = [](const qLOMVIL& c) { return toJson(c.name); };                                      \
    addWriter(t, #name, &qLOMVIL::name, writer{});
    QLOMVIL_FIELDS(QLOMVIL_FIELD_ROW)
#undef QLOMVIL_FIELD_ROW
#define QLOMVIL_SOUND_ROW(field, file)                                                                       \
    t.readers[#field] = [](const qLOMVIL& c) { return toJson(c.field); };                                    \
    t.sounds[#field] = &qLOMVIL::field;
    QLOMVIL_SOUNDS(QLOMVIL_SOUND_ROW)
#undef QLOMVIL_SOUND_ROW
    t.readers["winTimes"] = [](const qLOMVIL&) { return nlohmann::json(qLOMVIL::winTimes); };
    addSegmentFields(t);
    return t;
}

// The static local is filled on the first call, so no caller can meet a half-filled table during
// start-up.
const Table& table() {
    static const Table fields = makeTable();
    return fields;
}
} // namespace

const std::vector<std::string>& ControllerFields::names() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> list;
        for (const auto& [name, reader] : table().readers) {
            list.push_back(name);
        }
        return list;
    }();
    return all;
}

// An unknown name gives nullopt, whereas a known field holding NaN or an empty pointer gives a
// JSON null; callers must keep the two apart.
std::optional<nlohmann::json> ControllerFields::read(const qLOMVIL& controller, const std::string& name) {
    auto it = table().readers.find(name);
    if (it == table().readers.end()) {
        return std::nullopt;
    }
    return it->second(controller);
}

// True means that the name is writable, not that the value changed: a NaN sent to a number field
// is dropped by assign and still returns true.
bool ControllerFields::write(qLOMVIL& controller, const std::string& name, double value) {
    auto it = table().writers.find(name);
    if (it == table().writers.end()) {
        return false;
    }
    it->second(controller, value);
    return true;
}

// The pointer leads into the controller itself, so it must not outlive it.
const engine::Sound* ControllerFields::sound(const qLOMVIL& controller, const std::string& name) {
    auto it = table().sounds.find(name);
    return it != table().sounds.end() ? &(controller.*(it->second)) : nullptr;
}
