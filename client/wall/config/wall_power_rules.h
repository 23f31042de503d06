#pragma once

#include "wall_records.h"

#include <QString>
#include <QTime>

// What the screen power panel sends, built from what its widgets hold.
namespace WallPowerRules {

// A wall's serial port by its place in the list, counted from 0.
QString portText(int position);
// Only an enabled entry carries its time, as "hh:mm:ss".
CVideoWallTimingSwitchInfo timingRecord(bool onEnabled, const QTime& on, bool offEnabled,
                                        const QTime& off);
// The delay's minutes clamped into 1 to 720; false for an empty or unreadable text.
bool delayMinutes(const QString& text, int& minutes);

} // namespace WallPowerRules
