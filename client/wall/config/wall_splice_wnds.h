#pragma once

#include "batch_records.h"
#include "wall_records.h"

#include <list>
#include <vector>

// A screen cell of a wall grid as its windows see it.
struct WallCellSpan
{
    int row = 0;
    int column = 0;
    int spanColumns = 1;
    int spanRows = 1;
    CHN_ID channel = -1; // -1 unbound
    bool covered = false; // hidden under another cell's splice
};

// The area of a window in screens.
struct WallWndSpan
{
    int row = 0;
    int column = 0;
    int columns = 1;
    int rows = 1;
};

// Turns grid cells into scene windows and back, and tells what saving them changes.
class WallSpliceWnds
{
public:
    struct Diff
    {
        std::list<CVideoWallSceneWndInfo> saved; // kept stored windows, then the new ones
        std::list<CBatchTaskResult> toDelete;    // stored windows no cell matches
        std::list<CVideoWallSceneWndInfo> toAdd; // new windows with their free numbers
    };

    // One window per bound, uncovered cell, in the given (row) order; on a DX wall the
    // windows carry the decoder instead of the channel.
    static std::list<CVideoWallSceneWndInfo> fromCells(const std::vector<WallCellSpan>& cells,
                                                       int wallKind, DEV_ID decoderId);
    // Stored windows equal to a new one are kept with their numbers; the rest of the new
    // ones take the free numbers of 1 to their count.
    static Diff diff(const std::list<CVideoWallSceneWndInfo>& fresh,
                     const std::list<CVideoWallSceneWndBean>& stored);
    // The screens of a window larger than one screen; false for a one-screen window and for
    // one that reaches past the wall's rows and columns, whose cells do not exist.
    static bool splicedSpan(const QRect& area, int wallRows, int wallColumns, WallWndSpan& span);
    // The toolbar's state for a selection: splice mode only with window mode 2.
    static void spliceState(int wndMode, int selected, bool firstCovers, bool& spliceMode,
                            bool& unspliceable, bool& actionable);
};
