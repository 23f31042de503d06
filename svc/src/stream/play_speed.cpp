/*
 * Maps play speed codes to signed factors through one table, and derives from it the speed label
 * and the two CCommonUtil answers.
 */
#include "stream/play_speed.h"

#include "common_util.h"
#include "play_records.h"

namespace omnilo::svc {

namespace {

struct SpeedEntry
{
    int code;
    double factor;
};

const SpeedEntry kSpeeds[] = {
    {PLAY_SPEED_1_4, 0.25},
    {PLAY_SPEED_1_2, 0.5},
    {PLAY_SPEED_1, 1.0},
    {PLAY_SPEED_2, 2.0},
    {PLAY_SPEED_4, 4.0},
    {PLAY_SPEED_8, 8.0},
    {PLAY_SPEED_16, 16.0},
    {PLAY_SPEED_FAST_4, 4.0},
    {PLAY_SPEED_FAST_8, 8.0},
    {PLAY_SPEED_FAST_16, 16.0},
    {PLAY_SPEED_BACK_1, -1.0},
    {PLAY_SPEED_BACK_2, -2.0},
    {PLAY_SPEED_BACK_4, -4.0},
    {PLAY_SPEED_FAST_BACK_4, -4.0},
    {PLAY_SPEED_FAST_BACK_8, -8.0},
    {PLAY_SPEED_FAST_BACK_16, -16.0},
};

} // namespace

double SpeedFactor(int speed)
{
    // A linear scan; the first matching code wins.
    for (const SpeedEntry& e : kSpeeds) {
        if (e.code == speed)
            return e.factor;
    }
    return 0.0;
}

QString SpeedText(int speed)
{
    const double factor = SpeedFactor(speed);
    if (factor == 1.0 || factor == 0.0)
        return QString();
    // Slow speeds show the inverse: 0.25 gives qRound(4), so "x1/4", and 0.5 gives "x1/2".
    if (factor > 0 && factor < 1)
        return QStringLiteral("x1/%1").arg(qRound(1 / factor));
    // Negative factors keep their sign, so -4 shows as "x-4".
    return QStringLiteral("x%1").arg(qRound(factor));
}

} // namespace omnilo::svc

int CCommonUtil::IsPlayForward(int speed)
{
    // Backward codes and codes not in the table both give 0.
    return omnilo::svc::SpeedFactor(speed) > 0 ? 1 : 0;
}

double CCommonUtil::GetPlaybackSpeedMagnification(int speed)
{
    return omnilo::svc::SpeedFactor(speed);
}
