/*
 * Maps a pane layout number to its grid: the number of rows and columns, and one cell per pane
 * with its row, column and spans. It also gives the line segments a pane draws between its panes
 * for that layout. Placements are built from uniform grids, from explicit cell lists, or by
 * helpers that append rows. Lines come from a small pen that places every line at a/n of the width
 * or height, dividing first. Layout 5 and any number outside the switch fall to the default, which
 * is one unknown pane and no lines.
 */
#include "wall/scene/wall_pane_layout.h"

namespace {

WallPanePlacement wallUniformPlacement(int rows, int columns)
{
    // Panes are numbered row by row: pane i lies at row i / columns, column i % columns, so in a
    // 2x2 grid pane 3 is at (1,1).
    WallPanePlacement p;
    p.rows = rows;
    p.columns = columns;
    for (int i = 0; i < rows * columns; ++i)
        p.cells.append({i / columns, i % columns, 1, 1});
    return p;
}

// A square grid of size rows and columns; callers that pass no cells append them afterwards in
// pane order.
WallPanePlacement wallCellPlacement(int size, std::initializer_list<WallPaneCell> cells)
{
    WallPanePlacement p;
    p.rows = size;
    p.columns = size;
    p.cells = cells;
    return p;
}

// Cells of one row from column first to last, one pane each.
void wallAppendRow(QVector<WallPaneCell>& cells, int row, int first, int last)
{
    for (int c = first; c <= last; ++c)
        cells.append({row, c, 1, 1});
}

WallPanePlacement wallLayout14()
{
    // 13 panes: the top row of four, then left, the 2x2 centre and right, then left and right,
    // then the bottom row of four.
    WallPanePlacement p = wallCellPlacement(4, {});
    wallAppendRow(p.cells, 0, 0, 3);
    p.cells.append({1, 0, 1, 1});
    p.cells.append({1, 1, 2, 2});
    p.cells.append({1, 3, 1, 1});
    p.cells.append({2, 0, 1, 1});
    p.cells.append({2, 3, 1, 1});
    wallAppendRow(p.cells, 3, 0, 3);
    return p;
}

WallPanePlacement wallLayout16()
{
    // 17 panes around a 3x3 centre at (1,1), listed row by row in the same way.
    WallPanePlacement p = wallCellPlacement(5, {});
    wallAppendRow(p.cells, 0, 0, 4);
    p.cells.append({1, 0, 1, 1});
    p.cells.append({1, 1, 3, 3});
    p.cells.append({1, 4, 1, 1});
    p.cells.append({2, 0, 1, 1});
    p.cells.append({2, 4, 1, 1});
    p.cells.append({3, 0, 1, 1});
    p.cells.append({3, 4, 1, 1});
    wallAppendRow(p.cells, 4, 0, 4);
    return p;
}

WallPanePlacement wallLayout18()
{
    // 32 panes on a 7x7 grid, made of 2x2, 3x3 and single cells. Their sum is 4 + 4 + 3×6 + 4 + 9
    // + 4 + 2 + 2 + 14 = 49, so they cover the grid exactly.
    WallPanePlacement p = wallCellPlacement(7, {{0, 0, 2, 2}, {0, 2, 2, 2}});
    wallAppendRow(p.cells, 0, 4, 6);
    wallAppendRow(p.cells, 1, 4, 6);
    p.cells.append({2, 0, 2, 2});
    p.cells.append({2, 2, 3, 3});
    wallAppendRow(p.cells, 2, 5, 6);
    wallAppendRow(p.cells, 3, 5, 6);
    wallAppendRow(p.cells, 4, 0, 1);
    wallAppendRow(p.cells, 4, 5, 6);
    wallAppendRow(p.cells, 5, 0, 6);
    wallAppendRow(p.cells, 6, 0, 6);
    return p;
}

// A big pane at the top left over n - 1 of n rows and columns, the others along the right
// column and the bottom row.
WallPanePlacement wallCornerPlacement(int n)
{
    // n = 4 gives 8 panes: the 3x3 pane, three down the right column, and the full bottom row of
    // four; n = 5 gives 10.
    WallPanePlacement p = wallCellPlacement(n, {{0, 0, n - 1, n - 1}});
    for (int r = 0; r < n - 1; ++r)
        p.cells.append({r, n - 1, 1, 1});
    wallAppendRow(p.cells, n - 1, 0, n - 1);
    return p;
}

} // namespace

WallPanePlacement WallPlacementOf(int layout)
{
    switch (layout) {
    case 0: return wallUniformPlacement(1, 1);
    case 1: return wallUniformPlacement(1, 2);
    case 2: return wallUniformPlacement(1, 3);
    case 3: return wallUniformPlacement(2, 2);
    // Cells are {row, column, rowSpan, columnSpan}: here a full-height left column, a 2x2 block
    // beside it, and two single cells below that block.
    case 4: return wallCellPlacement(3, {{0, 0, 3, 1}, {0, 1, 2, 2}, {2, 1, 1, 1}, {2, 2, 1, 1}});
    case 6:
        return wallCellPlacement(3, {{0, 0, 3, 1}, {0, 1, 1, 1}, {0, 2, 3, 1}, {1, 1, 1, 1},
                                     {2, 1, 1, 1}});
    case 7:
        return wallCellPlacement(3, {{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2, 1, 1}, {1, 2, 1, 1},
                                     {2, 2, 1, 1}});
    case 8:
        return wallCellPlacement(3, {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 0, 1, 1},
                                     {2, 1, 1, 1}, {2, 2, 1, 1}});
    case 9:
        return wallCellPlacement(3, {{0, 0, 3, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {1, 1, 1, 1},
                                     {1, 2, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}});
    case 10: return wallCornerPlacement(4);
    case 11: return wallUniformPlacement(3, 3);
    case 12: return wallCornerPlacement(5);
    case 13: {
        WallPanePlacement p = wallCellPlacement(4, {{0, 0, 2, 2}, {0, 2, 2, 2}});
        wallAppendRow(p.cells, 2, 0, 3);
        wallAppendRow(p.cells, 3, 0, 3);
        return p;
    }
    case 14: return wallLayout14();
    case 15: return wallUniformPlacement(4, 4);
    case 16: return wallLayout16();
    case 17: return wallUniformPlacement(5, 5);
    case 18: return wallLayout18();
    case 19: return wallUniformPlacement(6, 6);
    case 20: return wallUniformPlacement(8, 8);
    default: {
        // Unknown layouts show only pane 0, and known = false tells the caller so.
        WallPanePlacement p = wallUniformPlacement(1, 1);
        p.known = false;
        return p;
    }
    }
}

namespace {

// Lines of a wall grid in units of a/n of the width (x) and height (y).
class WallGridPen
{
public:
    WallGridPen(int w, int h) : m_w(w), m_h(h) {}
    // Dividing first means a 1000-pixel width at n = 3 gives steps of 333, so 2/3 lies at 666, not
    // 667.
    int x(int a, int n) const { return a * (m_w / n); }
    int y(int a, int n) const { return a * (m_h / n); }
    // Vertical at a/n, from y0 to y1 (pixels).
    void v(int a, int n, int y0, int y1) { lines.append(QLine(x(a, n), y0, x(a, n), y1)); }
    void h(int a, int n, int x0, int x1) { lines.append(QLine(x0, y(a, n), x1, y(a, n))); }
    void vFull(int a, int n) { v(a, n, 0, m_h); }
    void hFull(int a, int n) { h(a, n, 0, m_w); }
    // n - 1 full lines each way, between n equal rows and columns.
    void grid(int n)
    {
        for (int a = 1; a < n; ++a) {
            vFull(a, n);
            hFull(a, n);
        }
    }
    // Right column and bottom row below/right of (n-1)/n, as in the corner layouts.
    void corner(int n)
    {
        vFull(n - 1, n);
        hFull(n - 1, n);
        for (int a = 1; a < n - 1; ++a) {
            h(a, n, x(n - 1, n), m_w);
            v(a, n, y(n - 1, n), m_h);
        }
    }
    // A frame of small panes around a big centre: full lines at 1/n and (n-1)/n, the inner
    // ones only beside and above/below the centre.
    void ring(int n)
    {
        vFull(1, n);
        vFull(n - 1, n);
        hFull(1, n);
        hFull(n - 1, n);
        // a runs from 2 to n - 2; n = 4 adds only the lines at 2/4, one in each side column and
        // one in each of the top and bottom rows.
        for (int a = 2; a < n - 1; ++a) {
            h(a, n, 0, x(1, n));
            h(a, n, x(n - 1, n), m_w);
            v(a, n, 0, y(1, n));
            v(a, n, y(n - 1, n), m_h);
        }
    }
    QVector<QLine> lines;

private:
    int m_w;
    int m_h;
};

} // namespace

QVector<QLine> WallGridLines(int layout, int w, int h)
{
    WallGridPen p(w, h);
    // Each case draws the same boundaries as the cells of WallPlacementOf for that number; layout
    // 18 falls to the default and draws nothing.
    switch (layout) {
    case 1: p.vFull(1, 2); break;
    case 2: p.vFull(1, 3); p.vFull(2, 3); break;
    case 3: p.grid(2); break;
    case 4:
        p.vFull(1, 3);
        p.h(2, 3, p.x(1, 3), w);
        p.v(2, 3, p.y(2, 3), h);
        break;
    case 6:
        p.vFull(1, 3);
        p.vFull(2, 3);
        p.h(1, 3, p.x(1, 3), p.x(2, 3));
        p.h(2, 3, p.x(1, 3), p.x(2, 3));
        break;
    case 7:
        p.vFull(1, 3);
        p.vFull(2, 3);
        p.h(1, 3, p.x(2, 3), w);
        p.h(2, 3, p.x(2, 3), w);
        break;
    case 8:
        p.vFull(2, 3);
        p.h(1, 3, p.x(2, 3), w);
        p.hFull(2, 3);
        p.v(1, 3, p.y(2, 3), h);
        break;
    case 9:
        p.vFull(1, 3);
        p.vFull(2, 3);
        p.h(1, 3, p.x(1, 3), w);
        p.h(2, 3, p.x(1, 3), w);
        break;
    case 10: p.corner(4); break;
    case 11: p.grid(3); break;
    case 12: p.corner(5); break;
    case 13:
        p.vFull(1, 2);
        p.hFull(2, 4);
        p.hFull(3, 4);
        p.v(1, 4, p.y(2, 4), h);
        p.v(3, 4, p.y(2, 4), h);
        break;
    case 14: p.ring(4); break;
    case 15: p.grid(4); break;
    case 16: p.ring(5); break;
    case 17: p.grid(5); break;
    case 19: p.grid(6); break;
    case 20: p.grid(8); break;
    default: break;
    }
    return p.lines;
}
