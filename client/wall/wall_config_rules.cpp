/*
 * Holds the wall definition's decisions, none of which touch a widget or the service. It picks an
 * unused default name by trying each translated "Video Wall n" in order. It merges the format
 * lists of several outputs into one sorted set, caps LED sizes at a format's picture size and
 * decides when the size may be edited.
 */
#include "wall_config_rules.h"

#include <QCoreApplication>

#include <algorithm>

bool WallConfigRules::defaultName(const std::list<CVideoWallInfo>& walls, std::string& name)
{
    // Each candidate is compared after translation, so a wall whose name is the same text in
    // another language does not block that number.
    for (int n = 1; n <= kMaxDefaultNames; ++n) {
        const std::string candidate =
            QCoreApplication::translate("WallConfigDlg", "Video Wall %1").arg(n).toStdString();
        const bool taken = std::any_of(walls.begin(), walls.end(), [&candidate](const CVideoWallInfo& w) {
            return w.name == candidate;
        });
        if (!taken) {
            name = candidate;
            return true;
        }
    }
    return false;
}

std::vector<int> WallConfigRules::mergeFormats(const std::list<std::vector<int>>& perOutput)
{
    std::vector<int> all;
    for (const std::vector<int>& formats : perOutput)
        all.insert(all.end(), formats.begin(), formats.end());
    // std::unique only removes adjacent repeats, so the sort must come first: {3,1} and {1,5} give
    // 1,3,5.
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

bool WallConfigRules::lowerLedSizes(CVideoWallInfo& wall, int width, int height)
{
    bool lowered = false;
    const auto lower = [&lowered](int& size, int limit) {
        if (size > limit) {
            size = limit;
            lowered = true;
        }
    };
    lower(wall.screenWidth, width);
    lower(wall.screenHeight, height);
    lower(wall.lastColWidth, width);
    lower(wall.lastRowHeight, height);
    return lowered;
}

bool WallConfigRules::sizeEditable(int kind, bool adding, bool aduOnline)
{
    if (kind == WALL_KIND_DC)
        return true;
    if (!adding)
        return false;
    // A non-DC wall being edited is never editable, whatever its ADU state.
    return kind == WALL_KIND_DECARD || aduOnline;
}

bool WallConfigRules::isOnlineState(int state)
{
    return state == 0 || state == 2014 || state == 5095;
}
