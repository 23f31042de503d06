#pragma once

#include "video/record_play_rules.h"

#include "video/playback_types.h"

#include "record_records.h"

#include <QDate>
#include <QList>
#include <QMap>

// The arithmetic of a pane's searches and playback controller, kept apart from the worker
// and the controller so that it can be checked directly.
namespace PlaybackRules {

using DayRecordMap = DAY_RECORD_MAP;

// The storages 1, 2 and 4 of a mask, in this order.
QList<RECORD_SRC_E> SourcesOfMask(uint mask);

// A recording in the day, both ends included: one ending at 00:00:00 or beginning at
// 23:59:59 counts.
bool TouchesDay(const CRecordBean& record, const RecordPlayRules::DayWindow& day);
// A recording in the day without its bare ends.
bool InsideDay(const CRecordBean& record, const RecordPlayRules::DayWindow& day);

// What one per-storage search of a day yielded.
struct SourceResult
{
    RECORD_SRC_E source = REC_SRC_NONE;
    int code = 0;
    RECORD_LIST list;
};

// The answers in request order into one map; a failed storage is left out and sets failed.
DayRecordMap MergeSourceResults(const QList<SourceResult>& results, bool& failed);
// The first of the storages 1, 2, 4 with a recording in the day, or 0.
RECORD_SRC_E FirstSource(const DayRecordMap& map, const RecordPlayRules::DayWindow& day);
// Whether none of the storages 1, 2, 4 holds a recording strictly inside the day.
bool DayEmpty(const DayRecordMap& map, const RecordPlayRules::DayWindow& day);
// A later search of a cached day: its storages replace or join the cached ones.
void MergeDay(DayRecordMap& cached, const DayRecordMap& fresh);

// Month marks: an alarm day wins over a day with recordings, which wins over none.
int MergeMonthState(int a, int b);
// Folds the answers of the storages into one; none gives a zeroed result carrying the
// query's channels, year, month and requester.
CRecMonthResult MergeMonthResults(const QList<CRecMonthResult>& results,
                                  const CRecMonthInfo& query);

// Tags by time and locks by begin: a new item goes before the first with a greater key,
// so equal keys keep the order in which they came.
void InsertTag(RECORDTAG_LIST& list, const CPlaybackTagInfo& tag);
void InsertLock(RECORDLOCK_LIST& list, const CPlaybackLockInfo& lock);
RECORDTAG_LIST SortedTags(const RECORDTAG_LIST& list);
RECORDLOCK_LIST SortedLocks(const RECORDLOCK_LIST& list);

// The dates a span touches, from the earlier to the later whatever order its ends came in.
QList<QDate> DatesOfSpan(N_TIME_T a, N_TIME_T b);

// The seek bar: a play time as a position 0 to 1000 over [begin, end], -1 for an empty
// range; and a position back to a play time.
int SliderPosition(N_TIME_T t, N_TIME_T begin, N_TIME_T end);
N_TIME_T SliderTime(int position, N_TIME_T begin, N_TIME_T end);

} // namespace PlaybackRules
