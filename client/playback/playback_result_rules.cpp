/*
 * Makes the widget-free decisions of the playback result lists: it cuts each source's records to a
 * calendar day, tells which file row is playing, keeps a day's tags, packs a tag into a row key
 * and reads it back, and checks the length of a lock span. Every function is static, keeps no
 * state and works only on its arguments, so the calls can come in any order.
 */
#include "playback/playback_result_rules.h"

#include "common_util.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

PlaybackResultRules::SourceRecords PlaybackResultRules::ClipToDay(const SourceRecords& results,
                                                                  const QDate& day)
{
    int begin = 0;
    int end = 0;
    CCommonUtil::GetDayBeginEndTime(day, begin, end);
    SourceRecords clipped;
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        // Taking the map entry before the inner loop creates it even when no record of the source
        // survives, so each source stays a key of the result.
        RECORD_LIST& list = clipped[it.key()];
        // Each record is taken by value, so the clamping below changes only the copy and leaves
        // the input untouched.
        for (CRecordBean record : it.value()) {
            // The overlap test has open bounds, so a record that ends exactly at begin or starts
            // exactly at end is dropped. For example, a record from 23:50 to 00:20 of the next day
            // overlaps, is kept and is cut to 23:50 to 23:59:59.
            if (!(begin < record.endTime && record.beginTime < end))
                continue;
            record.beginTime = std::max<N_TIME_T>(record.beginTime, begin);
            record.endTime = std::min<N_TIME_T>(record.endTime, end);
            list.push_back(record);
        }
    }
    return clipped;
}

bool PlaybackResultRules::IsPlaying(const CRecordBean& record, RECORD_SRC_E rowSource,
                                    int playTime, RECORD_SRC_E playSource,
                                    const CRecordBean& current)
{
    // Before any play time is known, only a record equal to the chosen file matches. Afterwards
    // every record of the play source whose range covers the time matches, so several rows can
    // carry the sign.
    if (playTime <= 0)
        return record == current;
    return record.IsInRange(playTime) && rowSource == playSource;
}

RECORDTAG_LIST PlaybackResultRules::TagsOfDay(const RECORDTAG_LIST& tags, const QDate& day)
{
    int begin = 0;
    int end = 0;
    CCommonUtil::GetDayBeginEndTime(day, begin, end);
    RECORDTAG_LIST kept;
    for (const CPlaybackTagInfo& tag : tags) {
        if (tag.tagTime > begin && tag.tagTime < end)
            kept.push_back(tag);
    }
    return kept;
}

QString PlaybackResultRules::TagRowKey(const CPlaybackTagInfo& tag)
{
    // For example, channel 5 and tag id "a$b" give "5$a$b$" followed by the time text, which is
    // four fields. TagFromRowKey depends on the channel coming first and the time last to rebuild
    // this.
    return QStringLiteral("%1$%2$%3")
        .arg(QString::number(qint64(tag.chnId)), QString::fromStdString(tag.tagId),
             QString::fromStdString(CCommonUtil::GetLocalTimeString(tag.tagTime)));
}

bool PlaybackResultRules::TagFromRowKey(const QString& key, const QString& name,
                                        CPlaybackTagInfo& tag)
{
    // Empty parts are kept, so an empty tag id still yields three fields and the field positions
    // stay fixed.
    const QStringList parts = key.split(QLatin1Char('$'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 3)
        return false;
    bool ok = false;
    // A first field that is not a number rejects the key instead of setting some channel.
    const qint64 channel = parts.first().toLongLong(&ok);
    if (!ok)
        return false;
    tag.chnId = CHN_ID(channel);
    tag.tagTime = CCommonUtil::TimeStringToSecCount(parts.last().toUtf8().constData());
    // All middle fields are joined again: for "5$a$b$" plus the time text, this gives back "a$b".
    tag.tagId = parts.mid(1, parts.size() - 2).join(QLatin1Char('$')).toStdString();
    tag.tagName = name.toStdString();
    return true;
}

QString PlaybackResultRules::LockLengthError(N_TIME_T begin, N_TIME_T end)
{
    // The checks run in this order, so a span of 0 or less reports the start and end message even
    // though it is also under 10 s.
    const qint32 length = qint32(end - begin);
    if (length <= 0)
        return QCoreApplication::translate("PlaybackLockDetail",
                                           "The start time should be earlier than the end time.");
    // Limits: 86401 s and above fails, so exactly 86400 s (24 h) passes. A span of 9 s or less
    // fails below, so 10 s is the shortest accepted.
    if (length >= 86401)
        return QCoreApplication::translate("PlaybackLockDetail",
                                           "A maximum of 24 hours is allowed.");
    if (length <= 9)
        return QCoreApplication::translate("PlaybackLockDetail",
                                           "The minimum recording length is 10 seconds.");
    return QString();
}
