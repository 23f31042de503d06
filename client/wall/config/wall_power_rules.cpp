/*
 * Helpers for the power panel: the serial port name for a list position, the daily switching
 * record built from two optional times, and the parsing of a delay typed in minutes.
 */
#include "wall/config/wall_power_rules.h"

#include <algorithm>

namespace WallPowerRules {

QString portText(int position)
{
    // List position 0 gives "COM1".
    return QStringLiteral("COM%1").arg(position + 1);
}

CVideoWallTimingSwitchInfo timingRecord(bool onEnabled, const QTime& on, bool offEnabled,
                                        const QTime& off)
{
    CVideoWallTimingSwitchInfo info;
    info.onEnable = onEnabled ? 1 : 0;
    info.offEnable = offEnabled ? 1 : 0;
    // A disabled time leaves that field at the record's default; an enabled one is written as
    // hh:mm:ss.
    if (onEnabled)
        info.onTime = on.toString(QStringLiteral("hh:mm:ss")).toUtf8().toStdString();
    if (offEnabled)
        info.offTime = off.toString(QStringLiteral("hh:mm:ss")).toUtf8().toStdString();
    return info;
}

bool delayMinutes(const QString& text, int& minutes)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    // Any whole number is accepted and clamped to 1 to 720; for example, "0" gives 1 and "1000"
    // gives 720. Only non-numeric text fails, and it leaves minutes untouched.
    minutes = int(std::clamp<qlonglong>(value, 1, 720));
    return true;
}

} // namespace WallPowerRules
