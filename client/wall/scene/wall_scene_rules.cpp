/*
 * Stateless helpers for the wall scene: geometry in wall units and pixels, preset split layouts as
 * cell grids, window numbering and layer order, batch channel assignment, and LED font and area
 * sizing. Each function works only on its arguments, so the scene passes in its screen list, sizes
 * and limits. Each screen is a square of WALL_UNITS_PER_SCREEN units. The area checks, snapping
 * and expansion all test rectangle corners against those squares with an inclusive containment
 * test.
 */
#include "wall/scene/wall_scene_rules.h"

#include <algorithm>
#include <numeric>

namespace {

// Distance in wall units within which Snap moves a corner onto a screen edge.
constexpr int kWallSnapReach = 499;
// Valid layer range. LayersNeedRenumber flags any layer outside it, and BottomLayer counts down
// from the upper end.
constexpr int kWallLayerLow = 10;
constexpr int kWallLayerHigh = 2048;

// A cell with spans in rows × columns.
struct WallCellSpec
{
    int row;
    int col;
    int rowSpan;
    int colSpan;
};

// Appends the specs as grid cells in the order given.
void wallAddCells(WallSplitGrid& grid, std::initializer_list<WallCellSpec> cells)
{
    for (const WallCellSpec& c : cells)
        grid.cells.push_back({c.row, c.col, c.rowSpan, c.colSpan});
}

// Single cells of one row from a column to another, both included.
void wallAddRow(WallSplitGrid& grid, int row, int from, int to)
{
    for (int c = from; c <= to; ++c)
        grid.cells.push_back({row, c, 1, 1});
}

// Includes the rectangle's edges, so a point on the line shared by two neighbouring screens lies
// in both. Loops that overwrite a result therefore let the later screen win.
bool wallCornerIn(const QRect& area, const QPoint& p)
{
    return area.contains(p);
}

} // namespace

namespace WallSceneRules {

// Builds one entry per screen in row-major order. The binding map is keyed by the 1-based screen
// number; row 1, column 2 on a 3-column wall is key 6. Unbound screens get output 0. Neighbouring
// areas share their edge line, because each ends where the next begins.
std::vector<WallScreenEntry> ScreensOf(const CVideoWallInfo& wall)
{
    std::vector<WallScreenEntry> screens;
    const int u = WALL_UNITS_PER_SCREEN;
    for (int r = 0; r < wall.rows; ++r) {
        for (int c = 0; c < wall.columns; ++c) {
            WallScreenEntry e;
            const auto it = wall.bindMap.find(static_cast<long long>(r) * wall.columns + c + 1);
            e.output = it != wall.bindMap.end() ? it->second.chnId : 0;
            e.area = QRect(QPoint(c * u, r * u), QPoint((c + 1) * u, (r + 1) * u));
            screens.push_back(e);
        }
    }
    return screens;
}

// Scales limit by the share of bound screens, using a 64-bit product: limit 64 with 3 of 4 outputs
// gives 48. No outputs gives 0.
int ScaledPaneLimit(int limit, int boundScreens, int outputs)
{
    if (outputs <= 0)
        return 0;
    return static_cast<int>(static_cast<long long>(limit) * boundScreens / outputs);
}

// Single cells in row-major order.
WallSplitGrid GridCells(int rows, int cols)
{
    WallSplitGrid grid;
    grid.rows = rows;
    grid.cols = cols;
    for (int r = 0; r < rows; ++r)
        wallAddRow(grid, r, 0, cols - 1);
    return grid;
}

// Fills grid for a known preset. Any other value, including 5, resets the grid and returns false.
// Presets are plain grids or grids with merged cells. For example, 8 is a 3×3 grid with a 2×2 cell
// at the top left, two single cells down the right column and a full bottom row: six cells in all.
bool PresetCells(int layout, WallSplitGrid& grid)
{
    grid = WallSplitGrid();
    switch (layout) {
    case 0:
        grid = GridCells(1, 1);
        break;
    case 1:
        grid = GridCells(1, 2);
        break;
    case 2:
        grid = GridCells(1, 3);
        break;
    case 3:
        grid = GridCells(2, 2);
        break;
    case 4:
        grid.rows = grid.cols = 3;
        wallAddCells(grid, {{0, 0, 3, 1}, {0, 1, 2, 2}, {2, 1, 1, 1}, {2, 2, 1, 1}});
        break;
    case 6:
        grid.rows = grid.cols = 3;
        wallAddCells(grid, {{0, 0, 3, 1}, {0, 1, 1, 1}, {0, 2, 3, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}});
        break;
    case 7:
        grid.rows = grid.cols = 3;
        wallAddCells(grid, {{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 2, 1, 1}});
        break;
    case 8:
        grid.rows = grid.cols = 3;
        wallAddCells(grid, {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}});
        wallAddRow(grid, 2, 0, 2);
        break;
    case 9:
        grid.rows = grid.cols = 3;
        wallAddCells(grid, {{0, 0, 3, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {1, 1, 1, 1}, {1, 2, 1, 1},
                            {2, 1, 1, 1}, {2, 2, 1, 1}});
        break;
    case 10:
        grid.rows = grid.cols = 4;
        wallAddCells(grid, {{0, 0, 3, 3}, {0, 3, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}});
        wallAddRow(grid, 3, 0, 3);
        break;
    case 11:
        grid = GridCells(3, 3);
        break;
    case 12:
        grid.rows = grid.cols = 5;
        wallAddCells(grid, {{0, 0, 4, 4}, {0, 4, 1, 1}, {1, 4, 1, 1}, {2, 4, 1, 1}, {3, 4, 1, 1}});
        wallAddRow(grid, 4, 0, 4);
        break;
    case 13:
        grid.rows = grid.cols = 4;
        wallAddCells(grid, {{0, 0, 2, 2}, {0, 2, 2, 2}});
        wallAddRow(grid, 2, 0, 3);
        wallAddRow(grid, 3, 0, 3);
        break;
    case 14:
        grid.rows = grid.cols = 4;
        wallAddRow(grid, 0, 0, 3);
        wallAddCells(grid, {{1, 0, 1, 1}, {1, 1, 2, 2}, {1, 3, 1, 1}, {2, 0, 1, 1}, {2, 3, 1, 1}});
        wallAddRow(grid, 3, 0, 3);
        break;
    case 15:
        grid = GridCells(4, 4);
        break;
    case 16:
        grid.rows = grid.cols = 5;
        wallAddRow(grid, 0, 0, 4);
        wallAddCells(grid, {{1, 0, 1, 1}, {1, 1, 3, 3}, {1, 4, 1, 1}, {2, 0, 1, 1}, {2, 4, 1, 1},
                            {3, 0, 1, 1}, {3, 4, 1, 1}});
        wallAddRow(grid, 4, 0, 4);
        break;
    case 17:
        grid = GridCells(5, 5);
        break;
    case 18:
        grid.rows = grid.cols = 7;
        wallAddCells(grid, {{0, 0, 2, 2}, {0, 2, 2, 2}});
        wallAddRow(grid, 0, 4, 6);
        wallAddRow(grid, 1, 4, 6);
        wallAddCells(grid, {{2, 0, 2, 2}, {2, 2, 3, 3}, {2, 5, 1, 1}, {2, 6, 1, 1}, {3, 5, 1, 1},
                            {3, 6, 1, 1}, {4, 0, 1, 1}, {4, 1, 1, 1}, {4, 5, 1, 1}, {4, 6, 1, 1}});
        wallAddRow(grid, 5, 0, 6);
        wallAddRow(grid, 6, 0, 6);
        break;
    case 19:
        grid = GridCells(6, 6);
        break;
    case 20:
        grid = GridCells(8, 8);
        break;
    default:
        return false;
    }
    return true;
}

// Splits the canvas proportionally. Right and bottom are where the next cell begins, so
// neighbouring rectangles share an edge. On a 1920×1080 canvas in a 3×3 grid, a cell at row 0,
// column 1 spanning 2×2 gives left 640, top 0, right 1920 and bottom 720. An empty grid gives an
// empty rectangle.
QRect CellCanvasRect(const WallSplitCell& cell, const WallSplitGrid& grid, int canvasWidth,
                     int canvasHeight)
{
    if (grid.rows <= 0 || grid.cols <= 0)
        return QRect();
    const int left = cell.col * canvasWidth / grid.cols;
    const int top = cell.row * canvasHeight / grid.rows;
    const int right = canvasWidth * (cell.col + cell.colSpan) / grid.cols;
    const int bottom = canvasHeight * (cell.row + cell.rowSpan) / grid.rows;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Converts the minimum pane size from pixels to wall units and returns how many fit in extent,
// capped at paneLimit. When minPixels is a quarter of screenPixels, an extent of two screens fits
// about 8. A unit that rounds to 0 leaves only the cap, and a screen of no pixels gives 0.
int CustomGridMax(int paneLimit, int extent, int minPixels, int screenPixels)
{
    if (screenPixels <= 0)
        return 0;
    const long long unit = static_cast<long long>(minPixels) * WALL_UNITS_PER_SCREEN / screenPixels;
    if (unit <= 0)
        return paneLimit;
    return static_cast<int>(std::min<long long>(paneLimit, extent / unit));
}

// For each corner and each screen containing it, a coordinate within kWallSnapReach of an edge
// moves onto that edge. The left or top edge is tried before the right or bottom. A corner on a
// shared edge can be moved again by a later screen.
QRect Snap(const QRect& rect, const std::vector<WallScreenEntry>& screens)
{
    QPoint corners[2] = {rect.topLeft(), rect.bottomRight()};
    for (const WallScreenEntry& s : screens) {
        for (QPoint& p : corners) {
            if (!wallCornerIn(s.area, p))
                continue;
            if (p.x() - s.area.left() <= kWallSnapReach)
                p.setX(s.area.left());
            else if (s.area.right() - p.x() <= kWallSnapReach)
                p.setX(s.area.right());
            if (p.y() - s.area.top() <= kWallSnapReach)
                p.setY(s.area.top());
            else if (s.area.bottom() - p.y() <= kWallSnapReach)
                p.setY(s.area.bottom());
        }
    }
    return QRect(corners[0], corners[1]);
}

// Widens toward the right and bottom. If that passes the maximum, the rectangle is pinned at the
// maximum and extended left or up instead. For x 900..950 with minWidth 200 and maxX 1000, x2
// would be 1100, so the span becomes 800..1000. Height is handled the same way.
QRect MinSize(const QRect& rect, int minWidth, int minHeight, int maxX, int maxY)
{
    int x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
    if (x2 - x1 + 1 < minWidth) {
        x2 = x1 + minWidth;
        if (maxX < x1 + minWidth) {
            x2 = maxX;
            x1 = maxX - minWidth;
        }
    }
    if (y2 - y1 + 1 < minHeight) {
        y2 = y1 + minHeight;
        if (maxY < y1 + minHeight) {
            y2 = maxY;
            y1 = maxY - minHeight;
        }
    }
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// Same as MinSize but in pixels, with the last valid pixel, outW-1 or outH-1, as the limit.
QRect MinSizePixels(const QRect& pixels, int minWidth, int minHeight, int outW, int outH)
{
    int x1 = pixels.left(), y1 = pixels.top(), x2 = pixels.right(), y2 = pixels.bottom();
    if (x2 - x1 + 1 < minWidth) {
        x2 = x1 + minWidth;
        if (x1 + minWidth > outW) {
            x2 = outW - 1;
            x1 = outW - minWidth - 1;
        }
    }
    if (y2 - y1 + 1 < minHeight) {
        y2 = y1 + minHeight;
        if (y1 + minHeight > outH) {
            y2 = outH - 1;
            y1 = outH - minHeight - 1;
        }
    }
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// Refuses any area with a corner on an unbound screen, then acts by window mode. Mode 1 replaces
// the rectangle with the screen holding its top-left corner and takes that screen's output. Mode
// 2, only on DX walls, stretches the corners to the screens they fall in and uses decoderId. Mode
// 3, only on DX walls, keeps the rectangle and uses decoderId. Any other mode is refused as having
// no screen. rect and output are written only on success.
AreaRefusal CheckArea(QRect& rect, long long& output, const std::vector<WallScreenEntry>& screens,
                      int wndMode, int wallKind, long long decoderId)
{
    if (IsOnUnboundScreen(rect, screens))
        return AreaUnbound;
    switch (wndMode) {
    case 1:
        for (const WallScreenEntry& s : screens) {
            if (wallCornerIn(s.area, rect.topLeft())) {
                rect = s.area;
                output = s.output;
                return AreaOk;
            }
        }
        return AreaNoScreen;
    case 2: {
        if (wallKind != WALL_KIND_DX)
            return AreaNotAduMulti;
        output = decoderId;
        QPoint tl = rect.topLeft(), br = rect.bottomRight();
        for (const WallScreenEntry& s : screens) {
            if (wallCornerIn(s.area, tl))
                tl = s.area.topLeft();
            if (wallCornerIn(s.area, br))
                br = s.area.bottomRight();
        }
        rect = QRect(tl, br);
        return AreaOk;
    }
    case 3:
        if (wallKind != WALL_KIND_DX)
            return AreaNotAduAnywhere;
        output = decoderId;
        return AreaOk;
    default:
        return AreaNoScreen;
    }
}

// Corners are tested one unit inside the rectangle, so an edge lying on a screen boundary counts
// only for the screen inside it. A left edge on the boundary between screens 0 and 1 snaps to
// screen 1's left, not screen 0's. A corner outside every screen stays where it is.
QRect ExpandToScreens(const QRect& rect, const std::vector<WallScreenEntry>& screens)
{
    QPoint tl = rect.topLeft(), br = rect.bottomRight();
    const QPoint inTl(rect.left() + 1, rect.top() + 1);
    const QPoint inBr(rect.right() - 1, rect.bottom() - 1);
    for (const WallScreenEntry& s : screens) {
        if (wallCornerIn(s.area, inTl))
            tl = s.area.topLeft();
        if (wallCornerIn(s.area, inBr))
            br = s.area.bottomRight();
    }
    return QRect(tl, br);
}

// Only the four corners are tested, and screens with an output of 1 or more are skipped.
bool IsOnUnboundScreen(const QRect& rect, const std::vector<WallScreenEntry>& screens)
{
    const QPoint corners[4] = {rect.topLeft(), rect.bottomRight(), rect.bottomLeft(),
                               rect.topRight()};
    for (const WallScreenEntry& s : screens) {
        if (s.output >= 1)
            continue;
        for (const QPoint& p : corners) {
            if (wallCornerIn(s.area, p))
                return true;
        }
    }
    return false;
}

// Smallest positive number not in used: {1, 2, 4} gives 3, and an empty list gives 1.
int FreeWndNo(const std::vector<int>& used)
{
    int n = 1;
    while (std::find(used.begin(), used.end(), n) != used.end())
        ++n;
    return n;
}

// Indices sorted by ascending layer; the stable sort keeps equal layers in input order.
std::vector<int> StackOrder(const std::vector<int>& layers)
{
    std::vector<int> order(layers.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&layers](int a, int b) { return layers[a] < layers[b]; });
    return order;
}

bool LayersNeedRenumber(const std::vector<int>& layers)
{
    return std::any_of(layers.begin(), layers.end(),
                       [](int l) { return l < kWallLayerLow || l > kWallLayerHigh; });
}

// One below the lowest layer, and never above kWallLayerHigh - 1; an empty list gives 2047.
int BottomLayer(const std::vector<int>& layers)
{
    int lowest = kWallLayerHigh;
    for (int l : layers)
        lowest = std::min(lowest, l);
    return lowest - 1;
}

// Indices by top edge, then left edge; equal positions keep input order.
std::vector<int> PositionOrder(const std::vector<QRect>& areas)
{
    std::vector<int> order(areas.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&areas](int a, int b) {
        if (areas[a].top() != areas[b].top())
            return areas[a].top() < areas[b].top();
        return areas[a].left() < areas[b].left();
    });
    return order;
}

// Picks the windows to fill: only the start window, or every window numbered at or above it,
// ordered by number. Panes are taken in each window's stored order until the channels run out;
// panes below startPane are skipped in the first window only. For example, windows numbered 1, 2
// and 3, each with panes 0..3, starting at window 2, pane 2, with 4 channels: window 2 takes
// channels 0 and 1 on panes 2 and 3, and window 3 takes channels 2 and 3 on panes 0 and 1. An
// out-of-range start gives no slots.
std::vector<WallBatchSlot> BatchAssign(const std::vector<WallBatchWnd>& wnds, int startWnd,
                                       int startPane, int channels, bool onlyStart)
{
    std::vector<int> chosen;
    if (startWnd < 0 || startWnd >= static_cast<int>(wnds.size()))
        return {};
    if (onlyStart) {
        chosen.push_back(startWnd);
    } else {
        const int from = wnds[startWnd].wndNo;
        for (int i = 0; i < static_cast<int>(wnds.size()); ++i) {
            if (wnds[i].wndNo < from)
                continue;
            // Inserting before the first window with an equal or higher number keeps chosen sorted
            // by number.
            auto at = std::find_if(chosen.begin(), chosen.end(),
                                   [&](int c) { return wnds[c].wndNo >= wnds[i].wndNo; });
            chosen.insert(at, i);
        }
    }
    std::vector<WallBatchSlot> batchSlots;
    int next = 0;
    bool first = true;
    for (int w : chosen) {
        for (int pane : wnds[w].panes) {
            if (next >= channels)
                return batchSlots;
            if (first && pane < startPane)
                continue;
            batchSlots.push_back({w, pane, next++});
        }
        first = false;
    }
    return batchSlots;
}

// Clamps into 0..streamCount-1, and to 0 when there are no streams.
int ClampStream(int stream, int streamCount)
{
    if (stream >= streamCount)
        stream = streamCount - 1;
    return std::max(stream, 0);
}

// Maps a size index 0..6 to a pixel height from the table. Any other index gives 96 and, when
// valid is given, sets *valid to false.
int LedFontPixels(int size, bool* valid)
{
    static const int kPixels[] = {48, 64, 96, 128, 192, 256, 512};
    const bool ok = size >= 0 && size <= 6;
    if (valid)
        *valid = ok;
    return ok ? kPixels[size] : 96;
}

// Lines are separated by carriage returns; empty text counts as one line.
int LedLineCount(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\r')) + 1;
}

// The line height is the height minus both margins and the gaps, divided by the number of lines.
// The largest size index whose pixel height does not exceed it is taken, or 6 if all fit. overflow
// is the pixels needed minus the pixels usable; it can be positive only at index 0, when even the
// smallest size is too tall.
int PickLedFontSize(int height, int lines, int margin, int spacing, int& overflow)
{
    const int n = lines <= 0 ? 1 : lines;
    const int usable = height - 2 * margin - (n - 1) * spacing;
    const int line = usable / n;
    int index = 6;
    for (int i = 1; i <= 6; ++i) {
        if (line < LedFontPixels(i)) {
            index = i - 1;
            break;
        }
    }
    overflow = n * LedFontPixels(index) - usable;
    return index;
}

// Grows the bottom by overflow, but not past the wall's bottom: with top 900, height 100, overflow
// 12 and wall 1080, the height becomes 112 and the bottom 1011. Each other LED that still
// intersects then trims the bottom to its own top row, or leaves zero height when that LED starts
// above the area.
QRect GrowLedArea(const QRect& pixels, int overflow, int wallPixelHeight,
                  const std::vector<QRect>& otherPixels)
{
    const int height = std::min(pixels.height() + overflow, wallPixelHeight - pixels.top());
    QRect grown = pixels;
    grown.setBottom(pixels.top() + height - 1);
    for (const QRect& other : otherPixels) {
        if (!other.intersects(grown))
            continue;
        if (other.top() >= grown.top())
            grown.setBottom(other.top());
        else
            grown.setBottom(grown.top() - 1);
    }
    return grown;
}

// The area is shrunk by one unit on each side first, so LEDs that only share an edge line do not
// count as overlapping, such as one ending at row 500 and another starting at 500.
bool LedOverlaps(const QRect& area, const std::vector<QRect>& others)
{
    const QRect inner(QPoint(area.left() + 1, area.top() + 1),
                      QPoint(area.right() - 1, area.bottom() - 1));
    return std::any_of(others.begin(), others.end(),
                       [&inner](const QRect& o) { return o.intersects(inner); });
}

// Scales font pixels to the height the wall is drawn at. When the wall is proportionally wider
// than the widget, the drawn height follows the width, trimmed to a multiple of columns. A
// 3840×1080 wall in a 1000×600 widget with 4 columns gives 281, so 96 pixels become about 24.98. A
// zero wall height gives 0.
double LedPointSize(int pixels, int wallW, int wallH, int width, int height, int columns)
{
    if (wallH <= 0)
        return 0;
    long long h = height;
    if (static_cast<long long>(wallW) * height > static_cast<long long>(wallH) * width &&
        wallW > 0) {
        const int rest = columns > 0 ? width % columns : 0;
        h = static_cast<long long>(wallH) * (width - rest) / wallW;
    }
    return static_cast<double>(static_cast<long long>(pixels) * h) / wallH;
}

// Fits the wall's aspect into the widget. The other side is first trimmed to a multiple of columns
// or rows, then the side with room to spare is cut down, and the pixel rectangle is scaled. For a
// 3840×1080 wall in 1000×600 with 4 columns, the height becomes 281, and a rectangle at x 1920, y
// 0, width 1920, height 540 maps to x 500, width 500, height 140. Returns false for a zero wall
// size.
bool PreviewRect(const QRect& pixels, int wallW, int wallH, int width, int height, int columns,
                 int rows, QRect& out)
{
    if (wallW <= 0 || wallH <= 0)
        return false;
    long long w = width, h = height;
    if (w * wallH < h * wallW)
        h = static_cast<long long>(wallH) * (w - (columns > 0 ? w % columns : 0)) / wallW;
    else
        w = static_cast<long long>(wallW) * (h - (rows > 0 ? h % rows : 0)) / wallH;
    out = QRect(static_cast<int>(pixels.left() * w / wallW),
                static_cast<int>(pixels.top() * h / wallH),
                static_cast<int>((pixels.right() - pixels.left() + 1) * w / wallW),
                static_cast<int>((pixels.bottom() - pixels.top() + 1) * h / wallH));
    return true;
}

} // namespace WallSceneRules
