#pragma once

#include "wall_records.h"

#include <QString>

#include <list>
#include <vector>

// The wall definition's decisions that need no widget: the default name, the output formats
// offered for DC and card walls, LED sizes against a format, and whether the size may change.
class WallConfigRules
{
public:
    // The most default names tried: "Video Wall 1" to "Video Wall 20".
    static constexpr int kMaxDefaultNames = 20;

    // The first "Video Wall n" no wall carries; false, name untouched, when all are taken.
    static bool defaultName(const std::list<CVideoWallInfo>& walls, std::string& name);
    // The formats at least one of the outputs supports, ascending, each once.
    static std::vector<int> mergeFormats(const std::list<std::vector<int>>& perOutput);
    // Lowers LED sizes larger than the format's picture; true when one was lowered.
    static bool lowerLedSizes(CVideoWallInfo& wall, int width, int height);
    // Whether the size button shows: always on a DC wall, while adding on the others, and
    // for a new DX wall only while its ADU is online.
    static bool sizeEditable(int kind, bool adding, bool aduOnline);
    // Device states that count as online.
    static bool isOnlineState(int state);
};
