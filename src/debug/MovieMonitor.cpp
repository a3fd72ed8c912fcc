/*
 * Measures frame rate, memory and stage content and shows them as lines of text. The values live
 * in figures_, a table of label and value pairs: the measuring methods change it through set(),
 * and rewrite() joins it into the text that is drawn. A tick listener drives everything; the
 * constructor registers it and the destructor removes it.
 */
#include "debug/MovieMonitor.h"

#include "engine/BoundsPainter.h"
#include "engine/Platform.h"

#include <cmath>
#include <cstdio>
#include <numeric>

namespace {
constexpr const char* NOT_YET = "-";

// 1572864 bytes give "1.500".
std::string megabytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", bytes / MovieMonitor::BYTES_PER_MEGABYTE);
    return text;
}

std::string whole(double value) {
    return std::to_string(std::lround(value));
}

// "601 / 600": a measure against what it is measured by.
std::string against(double value, double reference) {
    return whole(value) + " / " + whole(reference);
}
} // namespace

// The labels double as keys: set() and figure() compare them whole, with the colon and trailing
// space. A label changed here must change in its set() call too, or its figure stays at "-".
const std::vector<MovieMonitor::Line>& MovieMonitor::lines() {
    static const std::vector<Line> layout = {
        {"FPS MONITOR", true},     {"FPS: ", false},         {"Minute average: ", false},
        {"ms per frame: ", false}, {"MEMORY MONITOR", true}, {"Direct: ", false},
        {"Max direct: ", false},   {"Total: ", false},       {"Garbage: ", false},
        {"STAGE MONITOR", true},   {"Width: ", false},       {"Height: ", false},
        {"Children: ", false},
    };
    return layout;
}

// Needs an installed platform that has the symbol and a stage. The first frame is entered last, so
// a script on it finds the text and the listener in place.
MovieMonitor::MovieMonitor()
    : engine::Clip(engine::Platform::current().symbols.symbol(SYMBOL), &engine::Platform::current().symbols) {
    auto& platform = engine::Platform::current();
    for (const Line& line : lines()) {
        figures_.emplace_back(line.label, line.heading ? "" : NOT_YET);
    }
    rewrite();
    lastTick_ = lastUpdate_ = platform.scheduler.timer();
    stage_ = platform.stage;
    tickListener_ = platform.stage->addTickListener([this] { onTick(); });
    enterFirstFrame();
}

MovieMonitor::~MovieMonitor() {
    // The listener holds a bare this, so it must go before the monitor does. The stage is held
    // weakly; if it went first, there is nothing to remove.
    if (auto stage = stage_.lock()) {
        stage->removeTickListener(tickListener_);
    }
}

// An unknown label gives a reference to a static empty string, so the result can be used without a
// check.
const std::string& MovieMonitor::figure(const std::string& label) const {
    for (const auto& [shown, value] : figures_) {
        if (shown == label) {
            return value;
        }
    }
    static const std::string none;
    return none;
}

// The container itself is not counted: two children, one of them holding three more, make 5.
std::size_t MovieMonitor::countDescendants(const engine::Container& container) {
    std::size_t count = 0;
    for (const auto& child : container.children()) {
        ++count;
        if (const auto* inner = dynamic_cast<const engine::Container*>(child.get())) {
            count += countDescendants(*inner);
        }
    }
    return count;
}

void MovieMonitor::onTick() {
    const long long now = engine::Platform::current().scheduler.timer();
    ++frames_;
    set("ms per frame: ", std::to_string(now - lastTick_));
    lastTick_ = now;
    // Strictly more than the limit: with ticks 40 ms apart, the 25th falls on 1000 ms and does not
    // update, the 26th at 1040 ms does. The count is shown unscaled, so the line then reads "26 /
    // 25".
    if (static_cast<double>(now - lastUpdate_) > UPDATE_AFTER_MS) {
        update(now);
    }
    rewrite();
}

void MovieMonitor::update(long long now) {
    auto& scheduler = engine::Platform::current().scheduler;
    // Pushed before the average is taken, so the division below has at least one entry.
    history_.push_back(frames_);
    if (history_.size() > HISTORY_LENGTH) {
        history_.pop_front();
    }
    const double sum = std::accumulate(history_.begin(), history_.end(), 0.0);
    set("Minute average: ", whole(sum / static_cast<double>(history_.size())));
    showMemory();
    set("FPS: ", std::to_string(frames_) + " / " + whole(1000.0 / scheduler.tickInterval()));
    // Without a stage its three figures keep their last values.
    if (auto stage = stage_.lock()) {
        showStage(*stage);
    }
    frames_ = 0;
    lastUpdate_ = now;
}

void MovieMonitor::showMemory() {
    const engine::MemoryUse memory = engine::Platform::current().system.memoryUse();
    // The maximum of the readings taken at updates; a peak between two updates goes unseen.
    maxDirect_ = std::max(maxDirect_, memory.inUse);
    set("Direct: ", megabytes(memory.inUse));
    set("Max direct: ", megabytes(maxDirect_));
    set("Total: ", megabytes(memory.privateBytes));
    set("Garbage: ", megabytes(memory.free));
}

// The content's size is where the stage's drawing lands, this monitor's own included.
void MovieMonitor::showStage(const engine::Stage& stage) {
    engine::BoundsPainter bounds;
    stage.render(bounds);
    const engine::Rect content = bounds.bounds().value_or(engine::Rect{});
    set("Width: ", against(content.w, engine::Stage::WIDTH));
    set("Height: ", against(content.h, engine::Stage::HEIGHT));
    set("Children: ", std::to_string(countDescendants(stage)));
}

// A label that is not in the table is ignored.
void MovieMonitor::set(const std::string& label, std::string value) {
    for (auto& [shown, figure] : figures_) {
        if (shown == label) {
            figure = std::move(value);
            return;
        }
    }
}

void MovieMonitor::rewrite() {
    std::string shown;
    for (const auto& [label, value] : figures_) {
        shown += (shown.empty() ? "" : "\n") + label + value;
    }
    text = std::move(shown);
}
