#pragma once

#include <QString>
#include <QVector>

// How a fisheye camera hangs and how its picture is dewarped, with the panel's buttons.
using FISHEYE_FIX_MODE_E = int; // 0 ceiling, 1 table, 2 wall
using FISHEYE_PTZ_MODE_E = int; // 0 original, 1 to 12 dewarped views (5 and 6 unused)

namespace FisheyeModes {

struct Entry
{
    int value;
    const char* button;  // object name
    const char* toolTip; // translated in CFisheyeEx's context
    const char* stem;    // ":/pic/fish_eye/<stem>_active.png" and "_normal.png"
    unsigned mounts;     // bit per mount that offers the mode
};

// The three mounts, in their values' order.
const QVector<Entry>& Mounts();
// The eleven modes with buttons, in the panel's column order.
const QVector<Entry>& Modes();
// The entry of a mount or mode value; null for a value without a button.
const Entry* FindMount(int value);
const Entry* FindMode(int value);
// The modes a mount offers besides the original picture, in column order; none for an
// unknown mount.
QVector<int> ModesOfMount(int mount);

QString ActiveStyle(const char* stem);
QString NormalStyle(const char* stem);

} // namespace FisheyeModes
