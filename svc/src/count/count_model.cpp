/*
 * Draws repeatable people counts for a channel over any span of time, recomputed from hashes each
 * time rather than stored. HourCount turns a hash of the channel and a local hour's start into
 * that hour's entered and left people. Count walks the local days and hours of a span, adding
 * whole hours inside it and the minute shares of minuteShare for hours it only partly covers.
 * SlotBounds cuts a search span into minute, hour, local day or local month slots, which Count
 * then fills one by one.
 */
#include "count/count_model.h"

#include <QDateTime>

#include <algorithm>

namespace omnilo::svc {

namespace {

constexpr int64_t kCountMinute = 60;
constexpr int64_t kCountHour = 3600;

// Mixes the bits of a 64-bit value with additions, shifts and multiplications; the same input
// always gives the same output, which keeps every count repeatable.
uint64_t countMix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

uint64_t countHash(CHN_ID channel, int64_t at, uint64_t salt)
{
    // The salt fills the top byte so each use draws its own stream from the same channel and
    // instant: 1 for an hour's totals, 2 and 3 for the minute splits of entered and left.
    return countMix(countMix(uint64_t(channel) ^ (salt << 56)) ^ uint64_t(at));
}

int64_t localDayStart(const QDate& date)
{
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}

QDate localDate(int64_t at)
{
    return QDateTime::fromSecsSinceEpoch(at).date();
}

// People passing by the hour of the day, on a working day.
const int kHourProfile[24] = {0,  0,  0,  0,  1,  2,  5,  12, 20, 15, 11, 12,
                              16, 14, 11, 11, 13, 19, 17, 10, 6,  3,  2,  1};

// The hour's people split among its minutes: minute m gets its share of the cumulative
// weights, so the minutes always add up to the hour.
uint32_t minuteShare(
    CHN_ID channel, int64_t hourStart, int minutes, int minute, uint32_t total, uint64_t salt)
{
    // Each minute weighs 1 to 7, and its share is the floor of total times the weights up to and
    // including it, less the floor of total times those before it, so the shares add up to total.
    // Example: weights 2, 5, 3 with total 20 give 4, 10 and 6.
    uint64_t before = 0;
    uint64_t all = 0;
    for (int m = 0; m < minutes; ++m) {
        const uint64_t w = 1 + countHash(channel, hourStart + m, salt) % 7;
        if (m < minute)
            before += w;
        all += w;
    }
    const uint64_t w = 1 + countHash(channel, hourStart + minute, salt) % 7;
    return uint32_t(total * (before + w) / all - total * before / all);
}

} // namespace

void CountModel::HourCount(CHN_ID channel,
                           int64_t hourStart,
                           int hourOfDay,
                           int weekday,
                           uint32_t& entered,
                           uint32_t& left)
{
    const int profile = kHourProfile[std::clamp(hourOfDay, 0, 23)];
    const uint64_t h = countHash(channel, hourStart, 1);
    // Weekends (days 6 and 7) scale by 3/5 instead of 5/5. Example: hour 8 (profile 20), channel
    // scale 3, a weekday gives base 60, then entered 42 to 78 plus 0 to 2, and left 75 % to 125 %
    // of that plus 0 or 1.
    const int channelScale = 2 + int(countMix(uint64_t(channel)) % 4); // 2 to 5
    const int weekScale = weekday >= 6 ? 3 : 5;
    // Base people, then a spread of 70 % to 130 %.
    const uint64_t base = uint64_t(profile) * channelScale * weekScale / 5;
    entered = uint32_t(base * (70 + h % 61) / 100 + (h >> 8) % 3);
    left = uint32_t(uint64_t(entered) * (75 + (h >> 16) % 51) / 100 + (h >> 24) % 2);
}

void CountModel::Count(
    CHN_ID channel, int64_t from, int64_t to, int64_t now, uint32_t& entered, uint32_t& left)
{
    entered = 0;
    left = 0;
    // Nothing after now is counted; an empty or wholly future span gives zeros.
    to = std::min(to, now);
    if (from >= to)
        return;
    for (QDate day = localDate(from);; day = day.addDays(1)) {
        const int64_t dayStart = localDayStart(day);
        if (dayStart >= to)
            break;
        const int64_t dayEnd = localDayStart(day.addDays(1));
        if (dayEnd <= from)
            continue;
        const int weekday = day.dayOfWeek();
        // Only a day with a daylight-saving change has hours that differ from their index.
        const bool plainDay = dayEnd - dayStart == 24 * kCountHour;
        for (int64_t hour = dayStart; hour < dayEnd && hour < to; hour += kCountHour) {
            // Cut at the day's end when the day is not a whole number of hours long, so no hour
            // crosses into the next day.
            const int64_t hourEnd = std::min(hour + kCountHour, dayEnd);
            if (hourEnd <= from)
                continue;
            const int hourOfDay = plainDay ? int((hour - dayStart) / kCountHour)
                                           : QDateTime::fromSecsSinceEpoch(hour).time().hour();
            uint32_t e = 0;
            uint32_t l = 0;
            HourCount(channel, hour, hourOfDay, weekday, e, l);
            // An hour wholly inside the span adds its totals; any other hour adds only the whole
            // minutes inside [from, to), so a minute cut by from or to counts nothing.
            if (from <= hour && hourEnd <= to) {
                entered += e;
                left += l;
                continue;
            }
            const int minutes = int((hourEnd - hour) / kCountMinute);
            for (int m = 0; m < minutes; ++m) {
                const int64_t minuteStart = hour + m * kCountMinute;
                if (minuteStart < from || minuteStart + kCountMinute > to)
                    continue;
                entered += minuteShare(channel, hour, minutes, m, e, 2);
                left += minuteShare(channel, hour, minutes, m, l, 3);
            }
        }
    }
}

std::vector<int64_t>
CountModel::SlotBounds(int periodType, int64_t begin, int64_t end, int maxSlots)
{
    std::vector<int64_t> bounds;
    if (begin >= end || periodType < 0 || periodType > 3)
        return bounds;
    bounds.push_back(begin);
    if (periodType <= 1) {
        const int64_t step = periodType == 0 ? kCountMinute : kCountHour;
        // The slot count is the span over the step, rounded up, and the last slot may be short.
        // Example: a 150-second span by minutes gives 0, 60, 120, 150.
        if ((end - begin + step - 1) / step > maxSlots)
            return {};
        for (int64_t at = begin + step; at < end; at += step)
            bounds.push_back(at);
    } else {
        // The first boundary is the local midnight or month start after begin's date, so the first
        // slot may be partial.
        QDate next = localDate(begin);
        next = periodType == 2 ? next.addDays(1) : QDate(next.year(), next.month(), 1).addMonths(1);
        for (;;) {
            const int64_t at = localDayStart(next);
            if (at >= end)
                break;
            // Checked before each push, so an overlong span stops early instead of building a long
            // list.
            if (int(bounds.size()) >= maxSlots)
                return {};
            bounds.push_back(at);
            next = periodType == 2 ? next.addDays(1) : next.addMonths(1);
        }
    }
    if (int(bounds.size()) > maxSlots)
        return {};
    bounds.push_back(end);
    return bounds;
}

} // namespace omnilo::svc
