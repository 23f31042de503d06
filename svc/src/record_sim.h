#pragma once

#include "record_records.h"

class QDate;

namespace omnilo::svc {

// The demo site's recordings are not stored: whether a channel has recordings on a day in a
// storage, and whether any of them is an alarm recording, is a pure function of the channel,
// the storage and the day, so the same query always gives the same answer.
RecDayState SimulatedDayRecords(CHN_ID chn, tagRecordSrc source, const QDate& day);

// As above, except that nothing is recorded after the current local date.
RecDayState RecordedDay(CHN_ID chn, tagRecordSrc source, const QDate& day);

// The state of a day over several answers: alarm recordings win over plain ones.
int MergeDayState(int a, int b);

} // namespace omnilo::svc
