#pragma once

#include "record_records.h"

#include <QtGlobal>

class QDate;

namespace omnilo::svc {

// The demo site's recordings are not stored: whether a channel has recordings on a day in a
// storage, and whether any of them is an alarm recording, is a pure function of the channel,
// the storage and the day, so the same query always gives the same answer.
RecDayState SimulatedDayRecords(CHN_ID chn, tagRecordSrc source, const QDate& day);

// As above, except that nothing is recorded after the current local date, and that the
// channels recording on their device up to the present have today recorded there.
RecDayState RecordedDay(CHN_ID chn, tagRecordSrc source, const QDate& day);

// Whether the channel records on its device's disk up to the present (for instant
// playback): the channels of even index.
bool RecordsUpToNow(CHN_ID chn);

// A well-spread, platform-independent mix of the inputs (splitmix64).
quint64 MixBits(quint64 x);

// The state of a day over several answers: alarm recordings win over plain ones.
int MergeDayState(int a, int b);

} // namespace omnilo::svc
