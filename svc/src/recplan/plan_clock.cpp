/*
 * Keeps the library's clock and parses "hh:mm:ss" period times into seconds since midnight.
 * GetCurTime returns the pinned instant while one is set, otherwise the wall clock in whole
 * seconds. PinClock and GetCurTime share only the atomic `pinned`, so a pin set on one thread is
 * seen by readers on another.
 */
#include "recplan/plan_clock.h"

#include "common_util.h"

#include <QDateTime>

#include <atomic>
#include <cstring>

namespace omnilo::svc {

namespace {
// 0 means not pinned. Epoch second 0 therefore cannot be pinned.
std::atomic<N_TIME_T> pinned{0};
} // namespace

void PinClock(N_TIME_T at)
{
    pinned = at;
}

} // namespace omnilo::svc

N_TIME_T CCommonUtil::GetCurTime()
{
    // The atomic is loaded once, so the test and the returned value come from the same read.
    const N_TIME_T at = omnilo::svc::pinned;
    return at ? at : static_cast<N_TIME_T>(QDateTime::currentSecsSinceEpoch());
}

int CCommonUtil::TimeStringToSecCount2(const char* text)
{
    // Exactly "hh:mm:ss": two digits each, hours to 24, and 24 only as "24:00:00".
    if (!text || std::strlen(text) != 8 || text[2] != ':' || text[5] != ':')
        return -1;
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const char hi = text[i * 3];
        const char lo = text[i * 3 + 1];
        if (hi < '0' || hi > '9' || lo < '0' || lo > '9')
            return -1;
        parts[i] = (hi - '0') * 10 + (lo - '0');
    }
    // Hours up to 24 pass this test, so minutes and seconds on hour 24 are caught by the total
    // below. "24:00:00" gives 86400 and is kept; "24:30:00" gives 88200 and returns -1.
    if (parts[1] > 59 || parts[2] > 59 || parts[0] > 24)
        return -1;
    const int seconds = parts[0] * 3600 + parts[1] * 60 + parts[2];
    return seconds > 86400 ? -1 : seconds;
}
