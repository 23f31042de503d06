#pragma once

#include "svc_types.h"

#include <QList>
#include <QString>

// The download windows' rules that need no widget.
namespace DownloadRules {

// The five values of one start call.
struct DownloadItem
{
    CHN_ID channel = 0;
    int source = 0;
    int type = 18;
    int start = 0;
    int end = 0;

    bool operator==(const DownloadItem& o) const
    {
        return channel == o.channel && source == o.source && type == o.type && start == o.start
               && end == o.end;
    }
};

// 0 when "Normal Speed" is chosen, else 2 for "Top Speed" and 1 for "High Speed".
int SpeedChoice(bool lowChecked, bool instantChecked);
// The button a stored speed selects: 0 normal, 2 top, anything else high (1).
int SpeedButtonFor(int storedSpeed);

// A tag row: the tag time less "Start Before(s)" to the tag time plus "Stop After(s)"; an
// empty edit counts as 0.
DownloadItem TagItem(CHN_ID channel, int source, int tagTime, const QString& before,
                     const QString& after);

// The most channels searched and downloaded at once.
constexpr int kMaxChannels = 16;
// The accepted selection after the panel's checks changed: the checks themselves when there
// are no more than the limit, else the accepted ones with the first new checks added up to
// the limit (over is set then).
QList<CHN_ID> MergeSelection(const QList<CHN_ID>& accepted, const QList<CHN_ID>& checked,
                             bool* over);

// A search span: at most a week, start before end.
enum class Range { Ok, NotEarlier, TooLong };
constexpr int kMaxSearchSeconds = 604800;
Range CheckSearchRange(int start, int end);

// Whether a file row stays visible under the filters: type 18 and channel 0 are "All";
// rows are matched by their displayed channel name and type text.
bool FileRowVisible(const QString& rowChannel, const QString& rowType, qint64 channelFilter,
                    const QString& channelText, int typeFilter);

} // namespace DownloadRules
