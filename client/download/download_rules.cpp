/*
 * Pure conversions and checks for the download windows, with no widget or service call.
 */
#include "download/download_rules.h"

#include "common/txt_rc.h"

namespace DownloadRules {

int SpeedChoice(bool lowChecked, bool instantChecked)
{
    if (lowChecked)
        return 0;
    return 1 + (instantChecked ? 1 : 0);
}

int SpeedButtonFor(int storedSpeed)
{
    // A stored 5 selects the high button.
    return storedSpeed == 0 || storedSpeed == 2 ? storedSpeed : 1;
}

DownloadItem TagItem(CHN_ID channel, int source, int tagTime, const QString& before,
                     const QString& after)
{
    DownloadItem item;
    item.channel = channel;
    item.source = source;
    item.type = 18;
    // Example: tag time 1000 with "30" and "60" gives 970 to 1060; text that toInt can't read
    // counts as 0.
    item.start = tagTime - before.toInt();
    item.end = tagTime + after.toInt();
    return item;
}

QList<CHN_ID> MergeSelection(const QList<CHN_ID>& accepted, const QList<CHN_ID>& checked,
                             bool* over)
{
    if (over)
        *over = checked.size() > kMaxChannels;
    if (checked.size() <= kMaxChannels)
        return checked;
    // Example: with 10 accepted and 20 checked, the 10 accepted among them first, the accepted 10
    // stay and the first 6 new checks are added.
    QList<CHN_ID> merged = accepted.mid(0, kMaxChannels);
    for (CHN_ID id : checked) {
        if (merged.size() >= kMaxChannels)
            break;
        if (!merged.contains(id))
            merged.append(id);
    }
    return merged;
}

Range CheckSearchRange(int start, int end)
{
    // Subtracted in 64 bits, so extreme ints can't overflow.
    const qint64 span = qint64(end) - start;
    if (span <= 0)
        return Range::NotEarlier;
    if (span > kMaxSearchSeconds)
        return Range::TooLong;
    return Range::Ok;
}

bool FileRowVisible(const QString& rowChannel, const QString& rowType, qint64 channelFilter,
                    const QString& channelText, int typeFilter)
{
    const bool channelOk = channelFilter == 0 || rowChannel == channelText;
    const bool typeOk = typeFilter == 18 || rowType == TxtRc::GetRecordTypeText(typeFilter);
    return channelOk && typeOk;
}

} // namespace DownloadRules
