#pragma once

#include "record_records.h"

#include <QDateTime>
#include <QString>

namespace omnilo::svc {

class PlanTimeline;

// The demo site's recordings as lists. They follow the day marks of record_sim.h: a channel
// has recordings overlapping a day in a storage exactly when that day is marked, and an
// alarm-marked day holds one event recording. A day's last recording may run past midnight
// (by 20 minutes, to 00:00:00 exactly, or as a short one starting at 23:59:59) when the
// next day is marked too. Nothing is recorded later than 15 minutes before `now`, except
// that channels of even index record on their device's disk right up to `now`.
// With plans, only the parts that lie in the camera's recording time are listed.
RECORD_LIST SimulatedRecords(CHN_ID chn,
                             tagRecordSrc source,
                             int recordType,
                             N_TIME_T begin,
                             N_TIME_T end,
                             const QDateTime& now,
                             const PlanTimeline* plans = nullptr);

// The mark of a day from the recordings overlapping it: alarm recordings win.
RecDayState DayStateOf(const RECORD_LIST& records);

// Whether a record type can be searched: 18 (every recording) and the event kinds.
bool SearchableRecordType(int recordType);

// The local recordings (".ts") of a channel whose begin lies within [begin, end]: files
// named <name>_<yyyyMMddhhmmsszzz>.ts in <folder>/<name>/<yyyyMMdd>/, ending at their last
// write.
RECORD_LIST LocalRecordFiles(const QString& folder,
                             const QString& channelName,
                             CHN_ID chn,
                             N_TIME_T begin,
                             N_TIME_T end);

// The pictures of a channel taken within [begin, end] in the same layout (".jpg", ".bmp").
SNAP_LIST SnapshotFiles(const QString& folder,
                        const QString& channelName,
                        CHN_ID chn,
                        N_TIME_T begin,
                        N_TIME_T end);

// Motion hits of a smart search inside the channel's recordings of [begin, end]: none
// without a marked cell; more cells and a higher sensitivity (1 to 6) give more hits.
RECORD_LIST SmartHits(const RECORD_LIST& records, const N_BOOL* cells, int sensitivity);

} // namespace omnilo::svc
