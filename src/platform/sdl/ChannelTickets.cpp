/*
 * Numbers the plays of each channel and compares a ticket with the count of plays ended there.
 */
#include "platform/sdl/ChannelTickets.h"

namespace platform {

ChannelTickets::Ticket ChannelTickets::start(int channel) {
    if (!valid(channel)) {
        return {};
    }
    return {channel, ++started_[channel]};
}

bool ChannelTickets::playing(const Ticket& ticket) const {
    // Ticket 2 is on while the ended count is 0 or 1; number 0, from an invalid channel, never is.
    return valid(ticket.channel) && ticket.number > 0 && ended_[ticket.channel].load() < ticket.number;
}

void ChannelTickets::finished(int channel) {
    if (valid(channel)) {
        ended_[channel].fetch_add(1);
    }
}

ChannelTickets& ChannelTickets::mixer() {
    static ChannelTickets tickets;
    return tickets;
}

void ChannelTickets::onMixerChannelFinished(int channel) {
    mixer().finished(channel);
}

} // namespace platform
