/*
 * Checks which sink write() and trace() lines reach. The fixture swaps in two collecting sinks and
 * keeps the ones they replace, so a test reads its lines from the vectors and leaves the shared
 * routing as it found it. With an empty trace sink, traces join the other lines in the order they
 * were sent.
 */
#include "engine/DebugOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DebugOutput;

// Both sinks set for one test, each collecting what it takes; the earlier sinks come back after.
class DebugOutputTest : public ::testing::Test {
protected:
    DebugOutputTest()
        : previous_(DebugOutput::redirect([this](const std::string& line) { all.push_back(line); })),
          previousTraces_(
              DebugOutput::redirectTraces([this](const std::string& line) { traces.push_back(line); })) {}
    // The installed lambdas hold this, so they have to be replaced before the vectors they push
    // into are destroyed.
    ~DebugOutputTest() override {
        DebugOutput::redirectTraces(std::move(previousTraces_));
        DebugOutput::redirect(std::move(previous_));
    }

    // Declared ahead of the saved sinks, so both vectors are built before the constructor installs
    // the lambdas that use them.
    std::vector<std::string> all;
    std::vector<std::string> traces;

private:
    DebugOutput::Sink previous_;
    DebugOutput::Sink previousTraces_;
};

TEST_F(DebugOutputTest, TraceLinesGoToTheTraceSinkAndErrorLinesToTheOther) {
    DebugOutput::write("failed");
    DebugOutput::trace("did");
    EXPECT_EQ(all, std::vector<std::string>{"failed"});
    EXPECT_EQ(traces, std::vector<std::string>{"did"});
}

TEST_F(DebugOutputTest, WithoutATraceSinkTraceLinesGoWithTheOthers) {
    const DebugOutput::Sink mine = DebugOutput::redirectTraces({});
    DebugOutput::trace("did");
    DebugOutput::write("failed");
    EXPECT_EQ(all, (std::vector<std::string>{"did", "failed"}));
    EXPECT_TRUE(traces.empty());

    DebugOutput::redirectTraces(mine);
    DebugOutput::trace("again");
    EXPECT_EQ(traces, std::vector<std::string>{"again"}) << "the sink given back is the one set before";
}

} // namespace
