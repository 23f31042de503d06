#pragma once

#include "svc_types.h"

#include <cstdint>
#include <vector>

namespace omnilo::svc {

// The people a counting camera saw. Each local hour of a channel has its entered and left
// people, drawn from a hash of the channel and the hour's start and shaped by the hour of the
// day and the weekday; its minutes split the hour's people among them. Any span sums the
// whole minutes inside it that ended by now, so the same question always gets the same
// answer, a span is the sum of its parts, and nothing counts after now.
class CountModel
{
public:
    // The people of [from, to) that had passed by now.
    static void
    Count(CHN_ID channel, int64_t from, int64_t to, int64_t now, uint32_t& entered, uint32_t& left);

    // The slot boundaries of [begin, end) by period type (0 minute, 1 hour, 2 calendar day,
    // 3 calendar month, in local time): n + 1 ascending instants, the first begin and the
    // last end. Empty for a bad period type, an empty span or more than maxSlots slots.
    static std::vector<int64_t>
    SlotBounds(int periodType, int64_t begin, int64_t end, int maxSlots);

    // The hour's people, for the hour that starts at hourStart (a local hour's start), the
    // hour of the day (0-23) and the weekday (1 Monday to 7 Sunday) it falls on.
    static void HourCount(CHN_ID channel,
                          int64_t hourStart,
                          int hourOfDay,
                          int weekday,
                          uint32_t& entered,
                          uint32_t& left);
};

} // namespace omnilo::svc
