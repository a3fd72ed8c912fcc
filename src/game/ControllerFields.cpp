#include "game/ControllerFields.h"

#include "engine/LocalStore.h"
#include "engine/SoundSystem.h"
#include "game/qLOMVIL.h"

#include <cmath>
#include <functional>
#include <map>

namespace {
using Reader = std::function<nlohmann::json(const qLOMVIL&)>;

nlohmann::json clipName(const std::shared_ptr<engine::Clip>& clip) {
    return clip ? nlohmann::json(clip->symbolName()) : nlohmann::json();
}

nlohmann::json number(double value) {
    return std::isnan(value) ? nlohmann::json() : nlohmann::json(value);
}

template <typename T> Reader member(T qLOMVIL::*field) {
    return [field](const qLOMVIL& c) {
        if constexpr (std::is_same_v<T, double>) {
            return number(c.*field);
        } else {
            return nlohmann::json(c.*field);
        }
    };
}

void addSegmentFields(std::map<std::string, Reader>& table) {
    for (int display = 1; display <= 6; ++display) {
        for (int segment = 1; segment <= 7; ++segment) {
            table["l" + std::to_string(display) + "p" + std::to_string(segment)] =
                [display, segment](const qLOMVIL& c) {
                    return nlohmann::json(c.lp[display - 1][segment - 1]);
                };
        }
    }
}

const std::map<std::string, Reader>& table() {
    static const std::map<std::string, Reader> fields = [] {
        std::map<std::string, Reader> t = {
            {"gameState", member(&qLOMVIL::gameState)},
            {"lvl", member(&qLOMVIL::lvl)},
            {"winTimes", [](const qLOMVIL&) { return nlohmann::json(qLOMVIL::winTimes); }},
            {"flipon", member(&qLOMVIL::flipon)},
            {"flipteller", member(&qLOMVIL::flipteller)},
            {"tellevelup", member(&qLOMVIL::tellevelup)},
            {"mymenuscherm", [](const qLOMVIL& c) { return clipName(c.mymenuscherm); }},
            {"spelscherm", [](const qLOMVIL& c) { return clipName(c.spelscherm); }},
            {"escapeshared",
             [](const qLOMVIL& c) {
                 return c.escapeshared ? nlohmann::json(c.escapeshared->name()) : nlohmann::json();
             }},
            {"introSong",
             [](const qLOMVIL& c) {
                 return c.introSong ? nlohmann::json(c.introSong->name()) : nlohmann::json();
             }},
            {"myChannel",
             [](const qLOMVIL& c) {
                 return c.myChannel ? nlohmann::json{{"volume", c.myChannel->volume()}} : nlohmann::json();
             }},
            {"myTransform",
             [](const qLOMVIL& c) {
                 return nlohmann::json{{"volume", c.myTransform.volume}};
             }},
            {"savedlevel", member(&qLOMVIL::savedlevel)},
            {"contbut", member(&qLOMVIL::contbut)},
            {"startlevel", member(&qLOMVIL::startlevel)},
            {"digitlevelnbr", member(&qLOMVIL::digitlevelnbr)},
            {"introSongPlaying", member(&qLOMVIL::introSongPlaying)},
            {"fademuziek", member(&qLOMVIL::fademuziek)},
            {"telklik", member(&qLOMVIL::telklik)},
            {"on_e", member(&qLOMVIL::on_e)},
            {"on_s", member(&qLOMVIL::on_s)},
            {"on_c", member(&qLOMVIL::on_c)},
            {"on_a", member(&qLOMVIL::on_a)},
            {"on_p", member(&qLOMVIL::on_p)},
            {"on_e2", member(&qLOMVIL::on_e2)},
            {"conf_e", member(&qLOMVIL::conf_e)},
            {"conf_s", member(&qLOMVIL::conf_s)},
            {"conf_c", member(&qLOMVIL::conf_c)},
            {"conf_a", member(&qLOMVIL::conf_a)},
            {"conf_p", member(&qLOMVIL::conf_p)},
            {"conf_e2", member(&qLOMVIL::conf_e2)},
            {"codestring", member(&qLOMVIL::codestring)},
            {"kl_e", member(&qLOMVIL::kl_e)},
            {"kl_s", member(&qLOMVIL::kl_s)},
            {"kl_c", member(&qLOMVIL::kl_c)},
            {"kl_a", member(&qLOMVIL::kl_a)},
            {"kl_p", member(&qLOMVIL::kl_p)},
            {"kl_e2", member(&qLOMVIL::kl_e2)},
            {"randomint", member(&qLOMVIL::randomint)},
            {"lampon", member(&qLOMVIL::lampon)},
            {"tellamp", member(&qLOMVIL::tellamp)},
            {"teller", member(&qLOMVIL::teller)},
            {"blad1pos", member(&qLOMVIL::blad1pos)},
            {"blad2pos", member(&qLOMVIL::blad2pos)},
            {"blad3pos", member(&qLOMVIL::blad3pos)},
            {"blad4pos", member(&qLOMVIL::blad4pos)},
            {"btel", member(&qLOMVIL::btel)},
            {"level8done", member(&qLOMVIL::level8done)},
            {"level9done", member(&qLOMVIL::level9done)},
            {"level18done", member(&qLOMVIL::level18done)},
            {"level21done", member(&qLOMVIL::level21done)},
            {"level28done", member(&qLOMVIL::level28done)},
            {"oldx", member(&qLOMVIL::oldx)},
            {"oldy", member(&qLOMVIL::oldy)},
            {"currentx", member(&qLOMVIL::currentx)},
            {"currenty", member(&qLOMVIL::currenty)},
            {"dig1", member(&qLOMVIL::dig1)},
            {"dig2", member(&qLOMVIL::dig2)},
            {"dig3", member(&qLOMVIL::dig3)},
            {"dig4", member(&qLOMVIL::dig4)},
            {"dig5", member(&qLOMVIL::dig5)},
            {"dig6", member(&qLOMVIL::dig6)},
            {"laatste", member(&qLOMVIL::laatste)},
            {"mousedown", member(&qLOMVIL::mousedown)},
            {"minx", member(&qLOMVIL::minx)},
            {"miny", member(&qLOMVIL::miny)},
            {"maxx", member(&qLOMVIL::maxx)},
            {"maxy", member(&qLOMVIL::maxy)},
            {"tele", member(&qLOMVIL::tele)},
            {"tels", member(&qLOMVIL::tels)},
            {"telc", member(&qLOMVIL::telc)},
            {"tela", member(&qLOMVIL::tela)},
            {"telp", member(&qLOMVIL::telp)},
            {"tele2", member(&qLOMVIL::tele2)},
        };
        addSegmentFields(t);
        for (const auto& [name, sound] : qLOMVIL::SOUND_FIELDS) {
            t[name] = [sound](const qLOMVIL& c) { return nlohmann::json((c.*sound).name()); };
        }
        return t;
    }();
    return fields;
}
} // namespace

std::optional<nlohmann::json> ControllerFields::read(const qLOMVIL& controller, const std::string& name) {
    auto it = table().find(name);
    if (it == table().end()) {
        return std::nullopt;
    }
    return it->second(controller);
}

bool ControllerFields::write(qLOMVIL& controller, const std::string& name, double value) {
    static const std::map<std::string, int qLOMVIL::*> wholes = {
        {"gameState", &qLOMVIL::gameState}, {"blad1pos", &qLOMVIL::blad1pos},
        {"blad2pos", &qLOMVIL::blad2pos},   {"blad3pos", &qLOMVIL::blad3pos},
        {"blad4pos", &qLOMVIL::blad4pos},   {"btel", &qLOMVIL::btel}};
    static const std::map<std::string, bool qLOMVIL::*> flags = {{"level8done", &qLOMVIL::level8done},
                                                                 {"level9done", &qLOMVIL::level9done},
                                                                 {"level18done", &qLOMVIL::level18done},
                                                                 {"level21done", &qLOMVIL::level21done},
                                                                 {"level28done", &qLOMVIL::level28done}};
    if (auto it = wholes.find(name); it != wholes.end() && std::isfinite(value)) {
        controller.*(it->second) = static_cast<int>(value);
        return true;
    }
    if (auto it = flags.find(name); it != flags.end()) {
        controller.*(it->second) = value != 0 && !std::isnan(value);
        return true;
    }
    return false;
}
