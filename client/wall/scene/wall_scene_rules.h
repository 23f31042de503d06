#pragma once

#include "svc_types.h"
#include "wall_records.h"

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

// One screen of a wall as the canvas keeps it: the bound decoding output (0 or less when
// none) and its area in wall units.
struct WallScreenEntry
{
    CHN_ID output = 0;
    QRect area;
};

// One cell of a split: row, column and spans in a grid of rows × columns.
struct WallSplitCell
{
    int row = 0;
    int col = 0;
    int rowSpan = 1;
    int colSpan = 1;
};

struct WallSplitGrid
{
    int rows = 0;
    int cols = 0;
    std::vector<WallSplitCell> cells;
};

// The canvas's decisions as functions of plain values, so they are tested without widgets.
namespace WallSceneRules {

// The screens of a wall, row by row, with their bindings (0 when none).
std::vector<WallScreenEntry> ScreensOf(const CVideoWallInfo& wall);
// A DX wall's pane limit scaled to the screens bound out of the decoder's outputs.
int ScaledPaneLimit(int limit, int boundScreens, int outputs);

// The cells of a preset layout (0 to 20, not 5); false when the layout makes none.
bool PresetCells(int layout, WallSplitGrid& grid);
// Every cell of a rows × columns grid, row by row.
WallSplitGrid GridCells(int rows, int cols);
// A cell in canvas pixels, before its corners are converted to wall units.
QRect CellCanvasRect(const WallSplitCell& cell, const WallSplitGrid& grid, int canvasWidth,
                     int canvasHeight);
// The custom grid's greatest count along one axis: the pane limit or what the minimum
// window fits into the extent, whichever is smaller.
int CustomGridMax(int paneLimit, int extent, int minPixels, int screenPixels);

// Corners within 499 units of a screen edge move onto it.
QRect Snap(const QRect& rect, const std::vector<WallScreenEntry>& screens);
// Grows a rectangle to a minimum width and height in wall units, kept inside the extents.
QRect MinSize(const QRect& rect, int minWidth, int minHeight, int maxX, int maxY);
// The same in output pixels W × H, for walls with irregular edges.
QRect MinSizePixels(const QRect& pixels, int minWidth, int minHeight, int outW, int outH);

// Why a drawn window is refused.
enum AreaRefusal {
    AreaOk = 0,
    AreaUnbound,   // a corner lies on an unbound screen
    AreaNoScreen,  // opening mode 1 without a screen under the corner, or an unknown mode
    AreaNotAduMulti,
    AreaNotAduAnywhere,
};
// The area check of a drawn window by the capability's opening mode; on success the
// rectangle and output are those of the window to open.
AreaRefusal CheckArea(QRect& rect, long long& output, const std::vector<WallScreenEntry>& screens,
                      int wndMode, int wallKind, long long decoderId);
QRect ExpandToScreens(const QRect& rect, const std::vector<WallScreenEntry>& screens);
bool IsOnUnboundScreen(const QRect& rect, const std::vector<WallScreenEntry>& screens);

// The lowest window number from 1 that none uses.
int FreeWndNo(const std::vector<int>& used);
// Indexes in stacking order: by layer, equal layers in list order.
std::vector<int> StackOrder(const std::vector<int>& layers);
// True when a layer lies below 10 or above 2048, so all are numbered again from 1024.
bool LayersNeedRenumber(const std::vector<int>& layers);
// The layer a lowered window gets.
int BottomLayer(const std::vector<int>& layers);

// Indexes ordered by top, then left, equal ones in list order.
std::vector<int> PositionOrder(const std::vector<QRect>& areas);

// One pane to play a channel in a batch: indexes into the windows given and their panes.
struct WallBatchWnd
{
    int wndNo = 0;
    std::vector<int> panes; // pane indexes, ascending
};
struct WallBatchSlot
{
    int wnd = 0;     // index into the windows given
    int pane = 0;    // pane index
    int channel = 0; // index into the channels
};
// Fills from the start pane of the start window through the windows numbered at or above
// it (only the start window when onlyStart); surplus channels are dropped.
std::vector<WallBatchSlot> BatchAssign(const std::vector<WallBatchWnd>& wnds, int startWnd,
                                       int startPane, int channels, bool onlyStart);
// The stream of a batch play: a wanted stream clamped to the channel's streams.
int ClampStream(int stream, int streamCount);

// LED font sizes.
int LedFontPixels(int size, bool* valid = nullptr);
int LedLineCount(const std::string& text);
// The largest size whose height fits a line; overflow above 0 when even the smallest
// does not fit.
int PickLedFontSize(int height, int lines, int margin, int spacing, int& overflow);
// Grows a pixel rectangle downwards by the overflow, capped at the wall's pixel height and
// stopped at the first other LED below it.
QRect GrowLedArea(const QRect& pixels, int overflow, int wallPixelHeight,
                  const std::vector<QRect>& otherPixels);
// True when the area shrunk by one unit meets another LED: shared edges pass.
bool LedOverlaps(const QRect& area, const std::vector<QRect>& others);
// The point size of a font size on a canvas of W × H for a wall of Pw × Ph pixels.
double LedPointSize(int pixels, int wallW, int wallH, int width, int height, int columns);
// Where the area preview sits over an area in output pixels; false when the wall has no
// pixel size.
bool PreviewRect(const QRect& pixels, int wallW, int wallH, int width, int height, int columns,
                 int rows, QRect& out);

} // namespace WallSceneRules
