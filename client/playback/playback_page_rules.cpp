/*
 * Widget-free helpers for the playback page. They map list values to stored and record types,
 * check and clamp times, assign channels to panes, reconcile the checked channels and filter what
 * the download dialog receives. None of them keeps state; channel lookups come in as callbacks.
 */
#include "playback/playback_page_rules.h"

#include "base/sys_log.h"

#include "common_util.h"

#include <QDateTime>

#include <algorithm>

int PlaybackPageRules::NormalizePlaybackType(int value)
{
    switch (value) {
    case 0:
    case 100:
    case 200:
    case 300:
    case 2000:
    case 2001:
        return value;
    default:
        break;
    }
    // Range values collapse to their group value: 1002 gives 1000, and 3005 gives 3000.
    if (value >= 1000 && value <= 1003)
        return 1000;
    if (value >= 3000 && value <= 3007)
        return 3000;
    OMNILO_LOG(4, QStringLiteral("Invalid playback type (value: %1)").arg(value));
    return 0;
}

int PlaybackPageRules::GetRecordType(int value)
{
    if (value == 0)
        return 18;
    if (value == 300)
        return 5;
    // 1000..1003 map to 1..4 and 3000..3007 map to 10..17. The values 100, 200, 2000 and 2001 fall
    // through to the logged default.
    if (value >= 1000 && value <= 1003)
        return value - 1000 + 1;
    if (value >= 3000 && value <= 3007)
        return 10 + (value - 3000);
    OMNILO_LOG(4, QStringLiteral("Invalid playback type %1").arg(value));
    return 18;
}

PlaybackPageRules::TimeCheck PlaybackPageRules::CheckSearchTime(N_TIME_T begin, N_TIME_T end,
                                                                N_TIME_T limit)
{
    if (begin >= end)
        return TimeCheck::NotEarlier;
    // The length test is strict. With limit kOneWeek, a span of exactly 604800 s passes and 604801
    // s is TooLong. A begin equal to end is NotEarlier.
    if (limit > 0 && end - begin > limit)
        return TimeCheck::TooLong;
    return TimeCheck::Ok;
}

PlaybackPageRules::PaneAssignment PlaybackPageRules::AssignPanes(int selected,
                                                                 const QList<CHN_ID>& channels,
                                                                 int layoutPaneCount)
{
    PaneAssignment out;
    // An out-of-range selected pane yields no panes and growTo 0.
    if (selected < 0 || selected >= kMaxChannels)
        return out;
    int pane = selected;
    for (CHN_ID channel : channels) {
        if (pane >= kMaxChannels)
            break;
        out.panes.append({pane, channel});
        ++pane;
    }
    // pane ends one past the last pane used. Example: selected 14, three channels, layout of 9
    // gives panes 14 and 15, the loop stops at 16, and growTo is 16. With selected 2, two channels
    // and layout 4, pane ends at 4 and growTo stays 0.
    if (pane > layoutPaneCount)
        out.growTo = pane;
    return out;
}

bool PlaybackPageRules::UpdateCheckedChannels(QList<CHN_ID>& checked, const QList<CHN_ID>& given,
                                              bool& overLimit)
{
    overLimit = given.size() > kMaxChannels;
    if (!overLimit) {
        // The comparison is order-sensitive, so the same channels in another order count as a
        // change.
        if (given == checked)
            return false;
        checked = given;
        return true;
    }
    // Over the limit, the existing checks are kept and new given channels are appended until 16
    // are checked. The result is true even if none fit.
    for (CHN_ID channel : given) {
        if (checked.size() >= kMaxChannels)
            break;
        if (!checked.contains(channel))
            checked.append(channel);
    }
    return true;
}

N_TIME_T PlaybackPageRules::ClampToDay(N_TIME_T time, N_TIME_T day)
{
    const QDate date = QDateTime::fromSecsSinceEpoch(day).date();
    const N_TIME_T first = QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch();
    const N_TIME_T last = QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch();
    return std::min(std::max(time, first), last);
}

N_TIME_T PlaybackPageRules::TagPlayStart(N_TIME_T time, int advance, bool forward)
{
    // The day is taken from the tag time itself, so the start never leaves the tag's local day. A
    // tag at 00:00:05 with advance 10, played forward, starts at 00:00:00.
    return ClampToDay(forward ? time - advance : time + advance, time);
}

QList<CHN_ID> PlaybackPageRules::ViewSearchChannels(const CViewBean& view,
                                                    const DevKeyResolver& resolve)
{
    QList<CHN_ID> out;
    const int count = std::min(CCommonUtil::GetWndCountByViewLayout(view.layout), kMaxChannels);
    for (int pane = 0; pane < count; ++pane) {
        const auto it = view.panes.find(pane);
        // Panes missing from the view or with a nonzero resType are skipped; the result keeps pane
        // order.
        if (it == view.panes.end() || it->second.resType != 0)
            continue;
        const CHN_ID channel = resolve(it->second.channel, it->second.devKey);
        if (channel > 0)
            out.append(channel);
    }
    return out;
}

ALARM_RECORD_MAP PlaybackPageRules::FilterDownloadRecords(const ALARM_RECORD_MAP& records,
                                                          const ChannelAccepted& accepted)
{
    ALARM_RECORD_MAP out;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        // Record entries are kept even when empty; only tags and locks drop empty lists.
        if (accepted(it.key()))
            out.insert(it.key(), it.value());
    }
    return out;
}

namespace {

template<typename Map>
Map PlaybackKeepDownloadable(const Map& in, const PlaybackPageRules::ChannelAccepted& accepted)
{
    Map out;
    for (const auto& entry : in) {
        if (!entry.second.empty() && accepted(entry.first))
            out.insert(entry);
    }
    return out;
}

} // namespace

CHN_TAG_MAP PlaybackPageRules::FilterDownloadTags(const CHN_TAG_MAP& tags,
                                                  const ChannelAccepted& accepted)
{
    return PlaybackKeepDownloadable(tags, accepted);
}

CHN_LOCK_MAP PlaybackPageRules::FilterDownloadLocks(const CHN_LOCK_MAP& locks,
                                                    const ChannelAccepted& accepted)
{
    return PlaybackKeepDownloadable(locks, accepted);
}
