/*
 * Decides for each channel, storage and day whether that day holds recordings and whether alarm
 * ones, from a hash of the three, so every call agrees without stored state. RecordedDay adds
 * today's device recording for channels that record up to now; MergeDayState combines marks, with
 * alarm first.
 */
#include "record/record_sim.h"

#include <QDate>

namespace omnilo::svc {

// The same input always gives the same output, and nearby inputs give unrelated ones.
quint64 MixBits(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

namespace {

// Percent of days with recordings in each storage: the centre records most days, the
// devices' own disks fewer, the backup storage only some.
int recordedShare(tagRecordSrc source)
{
    switch (source) {
    case REC_SRC_CENTER: return 70;
    case REC_SRC_DEVICE: return 55;
    case REC_SRC_BACKUP: return 25;
    default: return 0;
    }
}

const int kAlarmShare = 20; // percent of recorded days that hold alarm recordings

} // namespace

RecDayState SimulatedDayRecords(CHN_ID chn, tagRecordSrc source, const QDate& day)
{
    if (!day.isValid())
        return REC_DAY_NONE;
    const quint64 h = MixBits(MixBits(static_cast<quint64>(chn)) ^ MixBits(static_cast<quint64>(day.toJulianDay()))
                          ^ static_cast<quint64>(source));
    // For the device storage (55), hash values 0 to 54 mean a recorded day.
    if (static_cast<int>(h % 100) >= recordedShare(source))
        return REC_DAY_NONE;
    // Other hash bits choose alarm days, so 20 percent of recorded days are alarm days.
    return static_cast<int>((h >> 32) % 100) < kAlarmShare ? REC_DAY_ALARM : REC_DAY_NORMAL;
}

// Days after today are never recorded; today counts as normal for a device channel recording up to
// now, even without a simulated mark.
RecDayState RecordedDay(CHN_ID chn, tagRecordSrc source, const QDate& day)
{
    const QDate today = QDate::currentDate();
    if (day > today)
        return REC_DAY_NONE;
    const RecDayState state = SimulatedDayRecords(chn, source, day);
    if (day == today && source == REC_SRC_DEVICE && RecordsUpToNow(chn) && state == REC_DAY_NONE)
        return REC_DAY_NORMAL;
    return state;
}

bool RecordsUpToNow(CHN_ID chn)
{
    return ChannelIndexOf(chn) % 2 == 0;
}

// Alarm wins over normal, and normal over none.
int MergeDayState(int a, int b)
{
    if (a == REC_DAY_ALARM || b == REC_DAY_ALARM)
        return REC_DAY_ALARM;
    if (a == REC_DAY_NORMAL || b == REC_DAY_NORMAL)
        return REC_DAY_NORMAL;
    return REC_DAY_NONE;
}

} // namespace omnilo::svc
