#pragma once

#include <QList>
#include <QString>

// What the broadcast form decides without its widgets: the channel list it accepts and the
// texts of a row.
namespace BroadcastRules {

constexpr int kMaxChannels = 128;

struct Merge
{
    QList<qlonglong> list; // the new broadcast list, in order
    bool limitHit = false; // the toast is due
    bool retick = false;   // the tree shows more than the list: tick it again
};

// The ticked channels, in tree order, merged into the current list: more than 128 ticked
// keep the current list and add new ones up to 128; otherwise the list is the ticks.
Merge MergeTicked(const QList<qlonglong>& current, const QList<qlonglong>& ticked);

// "IPC" for a camera's audio (audio kind non-zero), else "NVR".
QString TypeText(int audioKind);
// Empty without a broadcast; the member's error text; else "Broadcast in use".
QString StatusText(bool broadcastInUse, int result);
// The Audio box shows "On" for a taking part member whose channel lets its audio be switched.
bool AudioShownOn(bool broadcastInUse, int result, int capFlags);

} // namespace BroadcastRules
