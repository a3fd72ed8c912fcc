/*
 * Tests how a ticket tells whether its play is still on, given starts and ends counted per
 * channel. No audio runs here: the tests call start and finished themselves, in the orders a mixer
 * and its audio thread could produce.
 */
#include "platform/sdl/ChannelTickets.h"

#include <gtest/gtest.h>

namespace {

using platform::ChannelTickets;

TEST(ChannelTickets, PlayIsOnUntilItsChannelFinishes) {
    ChannelTickets tickets;
    const auto play = tickets.start(3);
    EXPECT_TRUE(tickets.playing(play));
    tickets.finished(4);
    EXPECT_TRUE(tickets.playing(play)) << "another channel's end";
    tickets.finished(3);
    EXPECT_FALSE(tickets.playing(play));
}

TEST(ChannelTickets, ReusedChannelBelongsToTheNewPlayOnly) {
    ChannelTickets tickets;
    const auto first = tickets.start(0);
    tickets.finished(0);
    const auto second = tickets.start(0);
    EXPECT_FALSE(tickets.playing(first));
    EXPECT_TRUE(tickets.playing(second));
    tickets.finished(0);
    EXPECT_FALSE(tickets.playing(second));
}

// A very short sound may end on the audio thread before its start is counted.
TEST(ChannelTickets, EndBeforeTheStartIsCountedIsStillAnEnd) {
    ChannelTickets tickets;
    tickets.start(2);
    tickets.finished(2);
    // The first end matches the first start. This second one belongs to a play whose start is
    // counted only on the next line, so that ticket is already over when handed out.
    tickets.finished(2);
    const auto quick = tickets.start(2);
    EXPECT_FALSE(tickets.playing(quick));
}

TEST(ChannelTickets, NoChannelNeverPlays) {
    ChannelTickets tickets;
    EXPECT_FALSE(tickets.playing(tickets.start(-1)));
    // CHANNELS is one past the last valid channel.
    EXPECT_FALSE(tickets.playing(tickets.start(ChannelTickets::CHANNELS)));
    EXPECT_FALSE(tickets.playing(ChannelTickets::Ticket{}));
    // Ends on channels out of range must be ignored without touching memory outside the counts.
    tickets.finished(-1);
    tickets.finished(ChannelTickets::CHANNELS);
}

} // namespace
