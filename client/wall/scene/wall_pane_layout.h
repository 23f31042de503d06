#pragma once

#include <QLine>
#include <QVector>

// Where the panes of a wall window lie for a pane layout (VIDEO_LAYOUT_E), and the pane
// boundaries a pane draws for the layout of a window sequence. Pure, for the window and its
// pane grid.

struct WallPaneCell
{
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;

    bool operator==(const WallPaneCell& o) const
    {
        return row == o.row && column == o.column && rowSpan == o.rowSpan &&
               columnSpan == o.columnSpan;
    }
};

struct WallPanePlacement
{
    bool known = true; // false: a layout outside the table, shown as pane 0 alone
    int rows = 1;
    int columns = 1;
    QVector<WallPaneCell> cells; // by pane index; panes beyond them stay hidden
};

WallPanePlacement WallPlacementOf(int layout);

// The dotted pane boundaries of a layout in a grid of w x h pixels; none for layouts 0, 5,
// 18 and unknown ones. a/n of the width is a * (w / n), integer division first.
QVector<QLine> WallGridLines(int layout, int w, int h);
