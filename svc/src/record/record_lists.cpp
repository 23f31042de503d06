/*
 * Derives the demo recordings from the day marks of SimulatedDayRecords. ownRecords lays out a
 * day's recordings from hashes of channel, storage and day, so the same inputs always give the
 * same list. limitToNow trims today's list, and SimulatedRecords gathers the days around a window,
 * filters by type and overlap, and can clip the result to plans. Local recordings and snapshots
 * are instead found on disk by their file names through visitMediaFiles; SmartHits spreads motion
 * hits over the recordings it is given.
 */
#include "record/record_lists.h"

#include "core/media_paths.h"
#include "record/record_sim.h"
#include "recplan/plan_timeline.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace omnilo::svc {

namespace {

const int kDaySeconds = 86400;
const int kQuietStart = 1800;     // no day's own recording starts in its first half hour
const int kSettleSeconds = 15 * 60; // what is still being written is not listed yet
// A channel recording up to now gets one recording over at most the last two hours of today.
const int kUpToNowSeconds = 2 * 3600;
// The event types an alarm day's recording takes and a search may ask for, besides
// REC_TYPE_NORMAL.
const int kEventTypes[] = {1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17};

// Four ways a day's last recording can end, chosen by hash bits when the next day is marked too.
enum class Tail { Plain, Crossing, AtMidnight, LastSecond };

// salt gives separate values per recording of one day: 0 for the day itself, i + 1 for recording
// i.
quint64 dayHash(CHN_ID chn, tagRecordSrc source, const QDate& day, quint64 salt)
{
    return MixBits(MixBits(static_cast<quint64>(chn)) ^ MixBits(quint64(day.toJulianDay()) + salt)
                   ^ (static_cast<quint64>(source) << 8));
}

N_TIME_T dayBegin(const QDate& day)
{
    // Local midnight of the day, in seconds since the epoch.
    return static_cast<N_TIME_T>(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
}

// The recordings that start on the day, in time order; N_TIME_T of local times.
RECORD_LIST ownRecords(CHN_ID chn, tagRecordSrc source, const QDate& day)
{
    RECORD_LIST list;
    const RecDayState state = SimulatedDayRecords(chn, source, day);
    if (state == REC_DAY_NONE)
        return list;
    const quint64 h = dayHash(chn, source, day, 0);
    // Two to five recordings, each in an equal slot of the day: with 4, the slots are 21600 s and
    // a third is 7200 s. A recording starts within its slot's first third (the first one after
    // 1800 s) and lasts one to two thirds, so it never leaves its slot or overlaps another.
    const int count = 2 + int(h % 4);
    const int slot = kDaySeconds / count;
    const N_TIME_T base = dayBegin(day);
    const N_TIME_T next = dayBegin(day.addDays(1));
    for (int i = 0; i < count; ++i) {
        const quint64 hi = dayHash(chn, source, day, quint64(i) + 1);
        const int third = slot / 3;
        const int offset = (i == 0 ? kQuietStart : 0) + int(hi % quint64(third - kQuietStart));
        const int length = third + int((hi >> 20) % quint64(third));
        CRecordBean r;
        r.chnId = chn;
        r.recordSrc = source;
        r.beginTime = base + i * slot + offset;
        // Capped at 23:59:59 so that only the tail step below can run into the next day.
        r.endTime = std::min<N_TIME_T>(r.beginTime + length, next - 1);
        r.recordType = REC_TYPE_NORMAL;
        list.push_back(r);
    }
    if (state == REC_DAY_ALARM) {
        // Never the last: that one may run into the next day, whose marks know nothing of it.
        auto it = std::next(list.begin(), int((h >> 8) % quint64(count - 1)));
        it->recordType = kEventTypes[(h >> 16) % (sizeof(kEventTypes) / sizeof(int))];
    }
    // The last recording may run into the next day only when that day holds recordings too.
    if (SimulatedDayRecords(chn, source, day.addDays(1)) != REC_DAY_NONE) {
        CRecordBean& last = list.back();
        // Crossing ends 20 minutes past midnight and AtMidnight exactly at 00:00:00. LastSecond
        // cuts the last recording to end no later than 23:50:00 and adds a normal one from
        // 23:59:59 to 00:00:29.
        switch (static_cast<Tail>((h >> 24) % 4)) {
        case Tail::Plain: break;
        case Tail::Crossing: last.endTime = next + 20 * 60; break;
        case Tail::AtMidnight: last.endTime = next; break;
        case Tail::LastSecond: {
            last.endTime = std::min<N_TIME_T>(last.endTime, next - 600);
            CRecordBean tail = last;
            tail.recordType = REC_TYPE_NORMAL;
            tail.beginTime = next - 1;
            tail.endTime = next + 29;
            list.push_back(tail);
            break;
        }
        }
    }
    return list;
}

bool overlaps(const CRecordBean& r, N_TIME_T begin, N_TIME_T end)
{
    // Both ends are inclusive: a recording ending exactly at begin counts.
    return r.endTime >= begin && r.beginTime <= end;
}

// Today: nothing after the settle time, and a recording up to now on the device of the
// channels that have one.
void limitToNow(RECORD_LIST& list, CHN_ID chn, tagRecordSrc source, const QDateTime& now)
{
    // Without recording up to now, nothing ends after now − 900. With it, own recordings end by
    // live − 1 and one recording runs from live to now: at 10:00 that is 08:00 to 10:00, and
    // others are cut at 07:59:59. At 01:00, live is midnight, so all of today's own recordings are
    // dropped.
    const N_TIME_T current = static_cast<N_TIME_T>(now.toSecsSinceEpoch());
    const N_TIME_T settled = current - kSettleSeconds;
    const bool upToNow = source == REC_SRC_DEVICE && RecordsUpToNow(chn);
    const N_TIME_T live = std::max<N_TIME_T>(current - kUpToNowSeconds, dayBegin(now.date()));
    const N_TIME_T limit = upToNow ? live - 1 : settled;
    RECORD_LIST kept;
    for (CRecordBean r : list) {
        if (r.beginTime > limit)
            continue;
        r.endTime = std::min(r.endTime, limit);
        kept.push_back(r);
    }
    // live equals current only at midnight exactly, when no live recording is added.
    if (upToNow && live < current) {
        CRecordBean r;
        r.chnId = chn;
        r.recordSrc = source;
        r.beginTime = live;
        r.endTime = current;
        kept.push_back(r);
    }
    list.swap(kept);
}

// <name>_<yyyyMMddhhmmsszzz>[(n)].<ext> in <folder>/<name>/<yyyyMMdd>/ within [begin, end].
template<class Visit>
void visitMediaFiles(const QString& folder,
                     const QString& channelName,
                     const QStringList& patterns,
                     N_TIME_T begin,
                     N_TIME_T end,
                     Visit visit)
{
    const QString name = SafeFileName(channelName);
    QDir channelDir(QDir(folder).filePath(name));
    // Day folders from the day before begin's date through end's date are read; folders whose
    // names are not dates are skipped.
    const QDate first = QDateTime::fromSecsSinceEpoch(begin).date().addDays(-1);
    const QDate last = QDateTime::fromSecsSinceEpoch(end).date();
    for (const QString& dayName : channelDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                       QDir::Name)) {
        const QDate day = QDate::fromString(dayName, QStringLiteral("yyyyMMdd"));
        if (!day.isValid() || day < first || day > last)
            continue;
        const QDir dayDir(channelDir.filePath(dayName));
        for (const QFileInfo& file : dayDir.entryInfoList(patterns, QDir::Files, QDir::Name)) {
            const QString stem = file.completeBaseName();
            if (!stem.startsWith(name + QLatin1Char('_')))
                continue;
            // Only the 17 characters after "name_" are parsed, so a "(n)" after them is ignored;
            // the milliseconds are dropped by toSecsSinceEpoch.
            const QDateTime at = QDateTime::fromString(stem.mid(name.size() + 1, 17),
                                                       QStringLiteral("yyyyMMddhhmmsszzz"));
            if (!at.isValid())
                continue;
            const N_TIME_T taken = static_cast<N_TIME_T>(at.toSecsSinceEpoch());
            if (taken >= begin && taken <= end)
                visit(file, taken);
        }
    }
}

} // namespace

bool SearchableRecordType(int recordType)
{
    return recordType == REC_TYPE_NORMAL
           || std::find(std::begin(kEventTypes), std::end(kEventTypes), recordType)
                  != std::end(kEventTypes);
}

// Days run from the day before begin's date to today at most, so future days give nothing. Each
// day's list is in time order and no recording runs into the next day's first half hour, so the
// result is in begin order before plans.
RECORD_LIST SimulatedRecords(CHN_ID chn,
                             tagRecordSrc source,
                             int recordType,
                             N_TIME_T begin,
                             N_TIME_T end,
                             const QDateTime& now,
                             const PlanTimeline* plans)
{
    RECORD_LIST found;
    const QDate today = now.date();
    const QDate last = std::min(QDateTime::fromSecsSinceEpoch(end).date(), today);
    // The day before the window may hold a recording running into it.
    for (QDate day = QDateTime::fromSecsSinceEpoch(begin).date().addDays(-1); day <= last;
         day = day.addDays(1)) {
        RECORD_LIST own = ownRecords(chn, source, day);
        if (day == today)
            limitToNow(own, chn, source, now);
        for (const CRecordBean& r : own) {
            // REC_TYPE_NORMAL asks for recordings of every type.
            const bool typed = recordType == REC_TYPE_NORMAL || r.recordType == recordType;
            if (typed && overlaps(r, begin, end))
                found.push_back(r);
        }
    }
    if (plans) {
        found = plans->clip(found);
        // Clipping to plans can shrink parts out of the window, so the overlap is checked again.
        found.remove_if([&](const CRecordBean& r) { return !overlaps(r, begin, end); });
    }
    return found;
}

RecDayState DayStateOf(const RECORD_LIST& records)
{
    // No recordings give no mark; any recording not of type REC_TYPE_NORMAL makes it an alarm day.
    if (records.empty())
        return REC_DAY_NONE;
    for (const CRecordBean& r : records) {
        if (r.recordType != REC_TYPE_NORMAL)
            return REC_DAY_ALARM;
    }
    return REC_DAY_NORMAL;
}

RECORD_LIST LocalRecordFiles(const QString& folder,
                             const QString& channelName,
                             CHN_ID chn,
                             N_TIME_T begin,
                             N_TIME_T end)
{
    RECORD_LIST found;
    visitMediaFiles(folder, channelName, {QStringLiteral("*.ts"), QStringLiteral("*.mp4")},
                    begin, end,
                    [&](const QFileInfo& file, N_TIME_T taken) {
                        CRecordBean r;
                        r.chnId = chn;
                        r.recordSrc = REC_SRC_LOCAL;
                        r.beginTime = taken;
                        // A recording ends at its last write, never before its start; the list is
                        // then sorted across day folders.
                        r.endTime = std::max<N_TIME_T>(
                            taken, N_TIME_T(file.lastModified().toSecsSinceEpoch()));
                        found.push_back(r);
                    });
    found.sort([](const CRecordBean& a, const CRecordBean& b) { return a.beginTime < b.beginTime; });
    return found;
}

SNAP_LIST SnapshotFiles(const QString& folder,
                        const QString& channelName,
                        CHN_ID chn,
                        N_TIME_T begin,
                        N_TIME_T end)
{
    SNAP_LIST found;
    visitMediaFiles(folder, channelName, {QStringLiteral("*.jpg"), QStringLiteral("*.bmp")},
                    begin, end, [&](const QFileInfo& file, N_TIME_T taken) {
                        CSnapBean snap;
                        // The device id goes in the low field and the channel index in the high
                        // one.
                        snap.chnIdLow = static_cast<unsigned int>(DevIdOfChannel(chn));
                        snap.chnIdHigh = static_cast<unsigned int>(ChannelIndexOf(chn));
                        snap.snapTime = taken;
                        snap.picPath = file.absoluteFilePath().toStdString();
                        found.push_back(snap);
                    });
    found.sort([](const CSnapBean& a, const CSnapBean& b) { return a.snapTime < b.snapTime; });
    return found;
}

RECORD_LIST SmartHits(const RECORD_LIST& records, const N_BOOL* cells, int sensitivity)
{
    RECORD_LIST hits;
    int marked = 0;
    // A null cells pointer counts no cells, which gives no hits.
    for (int i = 0; cells && i < kSmartGridColumns * kSmartGridRows; ++i)
        marked += cells[i] ? 1 : 0;
    if (marked == 0)
        return hits;
    const int level = std::clamp(sensitivity, 1, 6);
    // One hit every so many seconds of recording: fewer cells and a low level, fewer hits.
    const int spacing = std::max(120, 3600 * 7 / (level * (1 + marked / 40)) / 4);
    for (const CRecordBean& r : records) {
        const quint64 h = MixBits(quint64(r.chnId) ^ quint64(r.beginTime));
        // Hits start 0 to 96 s into a recording, last 20 s or up to its end, and only where at
        // least 10 s of it remain.
        for (N_TIME_T t = r.beginTime + N_TIME_T(h % 97); t + 10 <= r.endTime; t += spacing) {
            CRecordBean hit = r;
            hit.recordType = REC_TYPE_SMART;
            hit.beginTime = t;
            hit.endTime = std::min<N_TIME_T>(t + 20, r.endTime);
            hits.push_back(hit);
        }
    }
    return hits;
}

} // namespace omnilo::svc
