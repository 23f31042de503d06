/*
 * Turns per-storage search answers into what a pane's playback uses. It splits a storage mask,
 * merges per-storage day answers into one map and picks the storage to play from. It folds
 * per-storage month marks into one, keeps tag and lock lists ordered, lists the dates of a span,
 * and converts between play times and seek-bar positions. SourcesOfMask, FirstSource and DayEmpty
 * walk the storages in the same fixed order (center, device, backup).
 */
#include "video/playback_rules.h"

#include <algorithm>

namespace PlaybackRules {

QList<RECORD_SRC_E> SourcesOfMask(uint mask)
{
    QList<RECORD_SRC_E> sources;
    // The order is fixed rather than taken from the mask, so any mask yields its storages in the
    // same sequence; for example, mask 6 gives storages 2 then 4, and other bits are ignored.
    for (RECORD_SRC_E source : {REC_SRC_CENTER, REC_SRC_DEVICE, REC_SRC_BACKUP}) {
        if (mask & uint(source))
            sources.append(source);
    }
    return sources;
}

bool TouchesDay(const CRecordBean& record, const RecordPlayRules::DayWindow& day)
{
    return record.endTime >= day.begin && record.beginTime <= day.end;
}

bool InsideDay(const CRecordBean& record, const RecordPlayRules::DayWindow& day)
{
    // Strict bounds: a recording from 23:00 the day before to exactly 00:00:00 touches the day but
    // is not inside it.
    return record.endTime > day.begin && record.beginTime < day.end;
}

DayRecordMap MergeSourceResults(const QList<SourceResult>& results, bool& failed)
{
    failed = false;
    DayRecordMap map;
    for (const SourceResult& result : results) {
        // A failed storage is skipped rather than stored with an empty list, so FirstSource and
        // DayEmpty treat it as absent. A later answer for the same storage replaces the earlier
        // one.
        if (result.code != 0) {
            failed = true;
            continue;
        }
        map.insert(result.source, result.list);
    }
    return map;
}

namespace {

bool AnyRecord(const DayRecordMap& map,
               RECORD_SRC_E source,
               bool (*test)(const CRecordBean&, const RecordPlayRules::DayWindow&),
               const RecordPlayRules::DayWindow& day)
{
    const auto it = map.constFind(source);
    // A storage missing from the map counts as having no recording.
    if (it == map.constEnd())
        return false;
    return std::any_of(it->begin(), it->end(), [&](const CRecordBean& r) { return test(r, day); });
}

} // namespace

RECORD_SRC_E FirstSource(const DayRecordMap& map, const RecordPlayRules::DayWindow& day)
{
    // The first storage in this order wins when several hold the day, so center is preferred over
    // device and backup.
    for (RECORD_SRC_E source : {REC_SRC_CENTER, REC_SRC_DEVICE, REC_SRC_BACKUP}) {
        if (AnyRecord(map, source, TouchesDay, day))
            return source;
    }
    return REC_SRC_NONE;
}

bool DayEmpty(const DayRecordMap& map, const RecordPlayRules::DayWindow& day)
{
    for (RECORD_SRC_E source : {REC_SRC_CENTER, REC_SRC_DEVICE, REC_SRC_BACKUP}) {
        // DayEmpty tests with InsideDay while FirstSource uses TouchesDay, so a day whose only
        // recording ends at 00:00:00 has a first source yet counts as empty.
        if (AnyRecord(map, source, InsideDay, day))
            return false;
    }
    return true;
}

void MergeDay(DayRecordMap& cached, const DayRecordMap& fresh)
{
    // Replacement is per storage, not per recording: a fresh list drops that storage's cached list
    // whole, and storages absent from fresh stay as cached.
    for (auto it = fresh.constBegin(); it != fresh.constEnd(); ++it)
        cached.insert(it.key(), it.value());
}

int MergeMonthState(int a, int b)
{
    if (a == REC_DAY_ALARM || b == REC_DAY_ALARM)
        return REC_DAY_ALARM;
    if (a == REC_DAY_NORMAL || b == REC_DAY_NORMAL)
        return REC_DAY_NORMAL;
    return REC_DAY_NONE;
}

CRecMonthResult MergeMonthResults(const QList<CRecMonthResult>& results, const CRecMonthInfo& query)
{
    CRecMonthResult merged;
    if (results.isEmpty()) {
        merged.chnIds = query.chnIds;
        merged.year = query.year;
        merged.month = query.month;
        merged.requester = query.requester;
        return merged;
    }
    const CRecMonthResult& first = results.first();
    // Header fields come from the first answer only; the other answers contribute just their day
    // marks.
    merged.reserved = first.reserved;
    merged.chnIds = first.chnIds;
    merged.recordSrc = first.recordSrc;
    merged.year = first.year;
    merged.month = first.month;
    merged.requester = first.requester;
    // Every answer, the first included, is folded into merged's own initial marks. For example,
    // normal from one storage and alarm from another give alarm.
    for (const CRecMonthResult& result : results) {
        for (int d = 0; d < CRecMonthResult::kDays; ++d)
            merged.dayStatus[d] = MergeMonthState(merged.dayStatus[d], result.dayStatus[d]);
    }
    return merged;
}

namespace {

template<typename List, typename Item, typename Key>
void InsertByKey(List& list, const Item& item, Key key)
{
    // This is a linear search for the first strictly greater key, so an equal key lands after the
    // existing ones and keeps arrival order. Each insert costs O(n), so SortedTags and SortedLocks
    // are quadratic.
    const auto at = std::find_if(
        list.begin(), list.end(), [&](const Item& other) { return key(other) > key(item); });
    list.insert(at, item);
}

N_TIME_T TagKey(const CPlaybackTagInfo& tag)
{
    return tag.tagTime;
}

N_TIME_T LockKey(const CPlaybackLockInfo& lock)
{
    return lock.beginTime;
}

} // namespace

void InsertTag(RECORDTAG_LIST& list, const CPlaybackTagInfo& tag)
{
    InsertByKey(list, tag, TagKey);
}

void InsertLock(RECORDLOCK_LIST& list, const CPlaybackLockInfo& lock)
{
    InsertByKey(list, lock, LockKey);
}

RECORDTAG_LIST SortedTags(const RECORDTAG_LIST& list)
{
    RECORDTAG_LIST sorted;
    for (const CPlaybackTagInfo& tag : list)
        InsertTag(sorted, tag);
    return sorted;
}

RECORDLOCK_LIST SortedLocks(const RECORDLOCK_LIST& list)
{
    RECORDLOCK_LIST sorted;
    for (const CPlaybackLockInfo& lock : list)
        InsertLock(sorted, lock);
    return sorted;
}

QList<QDate> DatesOfSpan(N_TIME_T a, N_TIME_T b)
{
    // Both ends are mapped to local dates, so a span from 23:00 to 01:00 the next day yields two
    // dates.
    QDate from = RecordPlayRules::DateOf(std::min(a, b));
    const QDate to = RecordPlayRules::DateOf(std::max(a, b));
    QList<QDate> dates;
    for (; from <= to; from = from.addDays(1))
        dates.append(from);
    return dates;
}

int SliderPosition(N_TIME_T t, N_TIME_T begin, N_TIME_T end)
{
    if (begin == end)
        return -1;
    // The values are widened to 64 bits before multiplying by 1000 so long spans cannot overflow.
    // For example, begin 0, end 3600 and t 900 give 250. A t outside the range gives a position
    // outside 0 to 1000.
    return int((qint64(t) - begin) * 1000 / (qint64(end) - begin));
}

N_TIME_T SliderTime(int position, N_TIME_T begin, N_TIME_T end)
{
    // This inverts SliderPosition up to truncation: position 250 over 0 to 3600 gives 900.
    return N_TIME_T(begin + (qint64(end) - begin) * position / 1000);
}

} // namespace PlaybackRules
