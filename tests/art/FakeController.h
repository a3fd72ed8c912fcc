/*
 * Lets clip scripts run without the game by logging their calls in order and answering getField
 * from that log. Being a Container too, it can stand on the stage above the screen that holds the
 * clips.
 */
#pragma once

#include "art/ControllerLink.h"
#include "engine/Container.h"

#include <map>
#include <string>
#include <vector>

// A controller stand-in: remembers every sound asked for and every field written.
class FakeController : public engine::Container, public ControllerLink {
public:
    struct Write {
        std::string name;
        double value;
    };

    void playSound(const std::string& soundField) override { sounds.push_back(soundField); }
    void setField(const std::string& name, double value) override { writes.push_back({name, value}); }
    double getField(const std::string& name) const override;

    std::vector<std::string> sounds;
    std::vector<Write> writes;
};
