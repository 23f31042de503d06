/*
 * Converts between grid cells and scene windows, which are measured in WALL_UNITS_PER_SCREEN units
 * per screen. When saving, fromCells builds fresh windows and diff compares them with stored ones
 * to decide which to delete, which to add and which window numbers they take. splicedSpan maps a
 * stored window's area back onto screens so it can be spliced. spliceState derives the toolbar
 * flags from the window mode and the selection.
 */
#include "wall_splice_wnds.h"

#include "wall_screen_axis.h"

#include <algorithm>

namespace {
// Two screens less one unit: a wider or higher window covers more than one screen.
constexpr int kWallOneScreenMax = 2 * WALL_UNITS_PER_SCREEN - 1;

// Windows match only on area and output; number and id are not compared, so a stored window keeps
// its number when a new one covers the same screens with the same output.
bool wallSameWnd(const CVideoWallSceneWndInfo& a, const CVideoWallSceneWndInfo& b)
{
    return a.area == b.area && a.output == b.output;
}
} // namespace

std::list<CVideoWallSceneWndInfo> WallSpliceWnds::fromCells(const std::vector<WallCellSpan>& cells,
                                                            int wallKind, DEV_ID decoderId)
{
    std::list<CVideoWallSceneWndInfo> wnds;
    for (const WallCellSpan& c : cells) {
        if (c.channel == -1 || c.covered)
            continue;
        CVideoWallSceneWndInfo w;
        // QRect's two-point form includes the bottom-right point. Example with u units per screen:
        // a cell at row 1, column 2 spanning 2 columns runs from (2u, u) to (4u, 2u), so width()
        // is 2u+1, which splicedSpan still divides to 2 screens.
        w.area = QRect(QPoint(c.column * WALL_UNITS_PER_SCREEN, c.row * WALL_UNITS_PER_SCREEN),
                       QPoint((c.column + c.spanColumns) * WALL_UNITS_PER_SCREEN,
                              (c.row + c.spanRows) * WALL_UNITS_PER_SCREEN));
        w.output = wallKind == WALL_KIND_DX ? decoderId : c.channel;
        wnds.push_back(w);
    }
    return wnds;
}

WallSpliceWnds::Diff WallSpliceWnds::diff(const std::list<CVideoWallSceneWndInfo>& fresh,
                                          const std::list<CVideoWallSceneWndBean>& stored)
{
    Diff out;
    // Each match is erased from this copy, so a fresh window pairs with at most one stored window;
    // what is left over is added.
    std::list<CVideoWallSceneWndInfo> remaining = fresh;
    std::list<int> freeNumbers;
    // Numbers 1 to N for N fresh windows; kept windows remove theirs, so new ones fill the gaps.
    // Example: three fresh windows, two kept as 1 and 3, leaves 2 for the new one.
    for (int i = 1; i <= int(fresh.size()); ++i)
        freeNumbers.push_back(i);
    for (const CVideoWallSceneWndBean& s : stored) {
        const auto match = std::find_if(remaining.begin(), remaining.end(),
                                        [&s](const CVideoWallSceneWndInfo& w) { return wallSameWnd(w, s); });
        if (match == remaining.end()) {
            CBatchTaskResult item;
            item.m_llId = s.wndId;
            out.toDelete.push_back(item);
            continue;
        }
        freeNumbers.remove(s.wndNo);
        remaining.erase(match);
        // The kept entry is the stored one, with its stored number.
        out.saved.push_back(static_cast<const CVideoWallSceneWndInfo&>(s));
    }
    for (CVideoWallSceneWndInfo& w : remaining) {
        // A kept number above N removes nothing, so this list can run out; a new window then keeps
        // the number it was built with.
        if (!freeNumbers.empty()) {
            w.wndNo = freeNumbers.front();
            freeNumbers.pop_front();
        }
        out.saved.push_back(w);
    }
    // Copied after numbering, so the windows to add carry their assigned numbers.
    out.toAdd = remaining;
    return out;
}

bool WallSpliceWnds::splicedSpan(const QRect& area, int wallRows, int wallColumns, WallWndSpan& span)
{
    // Both sides within one screen plus the inclusive corner means there is nothing to splice.
    if (area.width() <= kWallOneScreenMax && area.height() <= kWallOneScreenMax)
        return false;
    WallWndSpan s;
    s.row = area.top() / WALL_UNITS_PER_SCREEN;
    s.column = area.left() / WALL_UNITS_PER_SCREEN;
    s.columns = area.width() / WALL_UNITS_PER_SCREEN;
    s.rows = area.height() / WALL_UNITS_PER_SCREEN;
    // Bounds use the wall's size capped at the grid's 36 cells.
    const int rows = std::min(wallRows, WallScreenAxis::kMaxCells);
    const int columns = std::min(wallColumns, WallScreenAxis::kMaxCells);
    if (area.left() < 0 || area.top() < 0 || s.rows < 1 || s.columns < 1 ||
        s.row + s.rows > rows || s.column + s.columns > columns)
        return false;
    span = s;
    return true;
}

void WallSpliceWnds::spliceState(int wndMode, int selected, bool firstCovers, bool& spliceMode,
                                 bool& unspliceable, bool& actionable)
{
    // Outside mode 2 the other two flags are left as the caller set them.
    spliceMode = wndMode == 2;
    if (!spliceMode)
        return;
    if (selected == 0) {
        unspliceable = false;
        actionable = false;
    } else if (selected == 1) {
        // With one selected cell, unsplice and the action are both possible only if it already
        // covers others.
        unspliceable = firstCovers;
        actionable = firstCovers;
    } else {
        unspliceable = false;
        actionable = true;
    }
}
