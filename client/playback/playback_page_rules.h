#pragma once

#include "video/playback_types.h"

#include "record_records.h"
#include "svc_types.h"
#include "view_records.h"

#include <QList>
#include <QPair>

#include <functional>
#include <string>

// The widget-free decisions of the playback page: search kinds, record types, time ranges,
// which pane searches which channel, the checked channels and what may be downloaded.
class PlaybackPageRules
{
public:
    static constexpr int kMaxChannels = 16;
    static constexpr N_TIME_T kOneWeek = 604800;

    // The stored group value of a list value; an unknown one gives 0 and is logged.
    static int NormalizePlaybackType(int value);
    // The record type searched for a playback or list value; an unknown one gives 18.
    static int GetRecordType(int value);

    enum class TimeCheck { Ok, NotEarlier, TooLong };
    // limit <= 0: no length limit.
    static TimeCheck CheckSearchTime(N_TIME_T begin, N_TIME_T end, N_TIME_T limit);

    struct PaneAssignment
    {
        QList<QPair<int, CHN_ID>> panes; // pane index and channel, in channel order
        int growTo = 0;                  // pane count the grid must hold, 0 for no change
    };
    // Channels go to the panes from the selected one up to pane 15; the grid grows when the
    // last pane used lies beyond its layout.
    static PaneAssignment AssignPanes(int selected, const QList<CHN_ID>& channels,
                                      int layoutPaneCount);

    // Brings the page's checked channels in line with a tree's. False when nothing changed;
    // overLimit tells that more than 16 were given and the checks must be set back.
    static bool UpdateCheckedChannels(QList<CHN_ID>& checked, const QList<CHN_ID>& given,
                                      bool& overLimit);

    // The time moved into 00:00:00 .. 23:59:59 of the local day holding `day`.
    static N_TIME_T ClampToDay(N_TIME_T time, N_TIME_T day);
    // The start of a tag's play: `advance` seconds before it forward, after it backward.
    static N_TIME_T TagPlayStart(N_TIME_T time, int advance, bool forward);

    // The channels a view search covers: channel bindings of its first panes (at most 16),
    // the device code resolved, ids above 0 only.
    using DevKeyResolver = std::function<CHN_ID(CHN_ID stored, const std::string& devKey)>;
    static QList<CHN_ID> ViewSearchChannels(const CViewBean& view, const DevKeyResolver& resolve);

    // What the download dialog may receive: channels the predicate accepts (known and with
    // the download right); tag and lock entries must not be empty either.
    using ChannelAccepted = std::function<bool(CHN_ID)>;
    static ALARM_RECORD_MAP FilterDownloadRecords(const ALARM_RECORD_MAP& records,
                                                  const ChannelAccepted& accepted);
    static CHN_TAG_MAP FilterDownloadTags(const CHN_TAG_MAP& tags, const ChannelAccepted& accepted);
    static CHN_LOCK_MAP FilterDownloadLocks(const CHN_LOCK_MAP& locks,
                                            const ChannelAccepted& accepted);
};
