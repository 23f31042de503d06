/*
 * Lists the fisheye mounts and dewarp modes the panel offers as buttons, each with its object
 * name, tooltip, picture stem and the mounts that allow it. The tables are function-local statics
 * built on first use. Lookups scan them for a value, and ModesOfMount filters the modes by mount
 * bit. The two style functions build button style sheets from a picture stem.
 */
#include "video/fisheye_modes.h"

#include <QCoreApplication>

namespace FisheyeModes {

namespace {

// Bit n stands for mount value n, as ModesOfMount tests 1u << mount: 0x3 is ceiling and table, 0x4
// is wall, 0x7 is all three.
constexpr unsigned kCeilingOrTable = 0x3;
constexpr unsigned kWallOnly = 0x4;
constexpr unsigned kEveryMount = 0x7;

} // namespace

const QVector<Entry>& Mounts()
{
    static const QVector<Entry> mounts = {
        {0, "btnCeil", QT_TRANSLATE_NOOP("CFisheyeEx", "Ceiling"), "ceil", kEveryMount},
        {1, "btnTable", QT_TRANSLATE_NOOP("CFisheyeEx", "Desktop"), "table", kEveryMount},
        {2, "btnWall", QT_TRANSLATE_NOOP("CFisheyeEx", "Wall"), "wall", kEveryMount},
    };
    return mounts;
}

const QVector<Entry>& Modes()
{
    // Listed in column order, not by value; e.g. 2 comes before 1.
    static const QVector<Entry> modes = {
        {0, "btnOriginal", QT_TRANSLATE_NOOP("CFisheyeEx", "Original Image"), "original", kEveryMount},
        {2, "btn360_1PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "360° Panoramic + 1PTZ"), "360+1PTZ",
         kCeilingOrTable},
        {1, "btn180", QT_TRANSLATE_NOOP("CFisheyeEx", "180° Panoramic"), "2-180", kCeilingOrTable},
        {4, "btnFish_3PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "Fisheye + 3PTZ"), "fish+3PTZ",
         kCeilingOrTable},
        {7, "btnFish_LEFT_4PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "Fisheye + 4PTZ"),
         "fishleft+4PTZ", kCeilingOrTable},
        {3, "btn360_6PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "360° Panoramic + 6PTZ"), "360+6PTZ",
         kCeilingOrTable},
        {8, "btnFish_8PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "Fisheye + 8PTZ"), "fish+8PTZ",
         kCeilingOrTable},
        {9, "btnPanorama", QT_TRANSLATE_NOOP("CFisheyeEx", "Panoramic"), "full_fisheye", kWallOnly},
        {10, "btnPr_3PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "Panoramic + 3PTZ"), "full+3PTZ",
         kWallOnly},
        {11, "btnPr_4PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "Panoramic + 4PTZ"), "full+4PTZ",
         kWallOnly},
        {12, "btnPr_8PTZ", QT_TRANSLATE_NOOP("CFisheyeEx", "Panoramic + 8PTZ"), "full+8PTZ",
         kWallOnly},
    };
    return modes;
}

namespace {

const Entry* FindIn(const QVector<Entry>& entries, int value)
{
    for (const Entry& e : entries) {
        // Returns the first match, a pointer into the static table that stays valid for the
        // program's life.
        if (e.value == value)
            return &e;
    }
    return nullptr;
}

} // namespace

const Entry* FindMount(int value)
{
    return FindIn(Mounts(), value);
}

const Entry* FindMode(int value)
{
    return FindIn(Modes(), value);
}

QVector<int> ModesOfMount(int mount)
{
    QVector<int> modes;
    // Only the three mount bits are defined, so any other mount gets an empty list.
    if (mount < 0 || mount > 2)
        return modes;
    for (const Entry& e : Modes()) {
        // The original picture, value 0, is left out; e.g. mount 2 gives 9, 10, 11 and 12.
        if (e.value != 0 && (e.mounts & (1u << mount)))
            modes.append(e.value);
    }
    return modes;
}

QString ActiveStyle(const char* stem)
{
    // Both %1 in a string take the same stem.
    return QStringLiteral("QPushButton{background-image: url(:/pic/fish_eye/%1_active.png);border:0px;}")
        .arg(QLatin1String(stem));
}

QString NormalStyle(const char* stem)
{
    return QStringLiteral("QPushButton{background-image: url(:/pic/fish_eye/%1_normal.png);border:0px;}"
                          "QPushButton:hover{background-image: url(:/pic/fish_eye/%1_active.png);}")
        .arg(QLatin1String(stem));
}

} // namespace FisheyeModes
