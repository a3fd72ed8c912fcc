#pragma once

#include "engine/Clip.h"
#include "engine/Stage.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

// The frame-rate and memory monitor of debug builds: a text box on the stage, drawn by its symbol,
// that works by itself each tick once made. It counts the frames; every tick it shows the time since
// the previous one, and once more than a second has passed since its last update it shows the frames
// counted against the stage's frame rate, their average over the last minute, the process's memory in
// megabytes (what the allocator handed out and the most seen, the private pages and the allocator's
// unused part), the content's size against the stage's and how many display objects the stage holds.
// Every figure shows "-" until it is first measured. It takes no pointer.
class MovieMonitor : public engine::Clip {
public:
    static constexpr const char* SYMBOL = "MovieMonitor";
    static constexpr double UPDATE_AFTER_MS = 1000;
    static constexpr std::size_t HISTORY_LENGTH = 60;
    static constexpr double BYTES_PER_MEGABYTE = 1048576;

    // The labels of its lines; a heading has no figure.
    struct Line {
        const char* label;
        bool heading;
    };
    static const std::vector<Line>& lines();

    // Made on the platform's stage, counting from now.
    MovieMonitor();
    ~MovieMonitor() override;

    // The figure after a label ("FPS: "), as shown.
    const std::string& figure(const std::string& label) const;
    // The display objects under a container, counted through every level.
    static std::size_t countDescendants(const engine::Container& container);

private:
    void onTick();
    void update(long long now);
    void showMemory();
    void showStage(const engine::Stage& stage);
    void set(const std::string& label, std::string value);
    void rewrite();

    std::weak_ptr<engine::Stage> stage_;
    int tickListener_ = 0;
    std::vector<std::pair<std::string, std::string>> figures_;
    int frames_ = 0;
    long long lastTick_ = 0;
    long long lastUpdate_ = 0;
    std::deque<int> history_;
    double maxDirect_ = 0;
};
