/*
 * Converts positions of one wall between wall units, canvas pixels and output pixels. setWall
 * fixes the wall-unit extents and the output pixel size. setWidgetSize then derives the canvas
 * size, so it runs after setWall and again on every resize. Each conversion takes an Axis snapshot
 * per direction. It scales linearly, or, on an irregular edge, piecewise: all screens but the last
 * share one scale and the last screen has its own. Each multiply-divide runs in 64 bits and
 * truncates toward zero.
 */
#include "wall/scene/wall_geometry.h"

#include "wall/wall_log.h"

#include "common_util.h"

namespace {

// Holding the unit as qint64 keeps products with it out of int overflow.
const qint64 kWallUnit = WALL_UNITS_PER_SCREEN;
const char kGeometryLogSource[] = "wall_scene";

// Integer arithmetic truncating toward zero, in 64 bits so large walls do not overflow.
int wallMulDiv(qint64 a, qint64 b, qint64 c)
{
    // For example, wallMulDiv(-7, 3, 2) gives -10, not -11.
    return static_cast<int>(a * b / c);
}

} // namespace

// Extents start at one screen each; the output and canvas sizes stay 0 until setWall and
// setWidgetSize run.
WallGeometry::WallGeometry()
    : m_lMaxXPos(WALL_UNITS_PER_SCREEN)
    , m_lMaxYPos(WALL_UNITS_PER_SCREEN)
{
}

void WallGeometry::setWall(const CVideoWallInfo& wall)
{
    m_wall = wall;
    // For example, 3 columns give 30240 units.
    m_lMaxXPos = wall.columns * WALL_UNITS_PER_SCREEN;
    m_lMaxYPos = wall.rows * WALL_UNITS_PER_SCREEN;
    if (wall.irregularEdge) {
        // For example, 4 columns of 1920 pixels with a last column of 1000 give 3*1920+1000 =
        // 6760.
        m_outputWidth = wall.screenWidth * (wall.columns - 1) + wall.lastColWidth;
        m_outputHeight = wall.screenHeight * (wall.rows - 1) + wall.lastRowHeight;
        return;
    }
    int width = 0;
    int height = 0;
    // If the format look-up fails, the output size keeps its earlier value.
    if (CCommonUtil::GetRealPixel(wall.videoFmt, width, height)) {
        m_outputWidth = width * wall.columns;
        m_outputHeight = height * wall.rows;
    }
}

void WallGeometry::setWidgetSize(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    const int nc = m_wall.columns;
    const int nr = m_wall.rows;
    // Any zero or negative input gives a 0×0 canvas, which later makes canvas2Pos log and return
    // 0.
    if (w <= 0 || h <= 0 || nc <= 0 || nr <= 0 || m_outputWidth <= 0 || m_outputHeight <= 0) {
        m_canvasWidth = 0;
        m_canvasHeight = 0;
        return;
    }
    // This cross-multiplication compares aspects without division. Take an output of 5760×2160
    // with 2 rows and a 1000×300 widget: 2160*1000 ≥ 5760*300, so the height binds, and the width
    // is 300*5760/2160 = 800.
    if (qint64(m_outputHeight) * w >= qint64(m_outputWidth) * h) {
        m_canvasWidth = wallMulDiv(h - h % nr, m_outputWidth, m_outputHeight);
        m_canvasHeight = h;
    } else {
        m_canvasWidth = w;
        // The width binds here; the width is first rounded down to a multiple of the column count
        // before scaling.
        m_canvasHeight = wallMulDiv(w - w % nc, m_outputHeight, m_outputWidth);
    }
}

WallGeometry::Axis WallGeometry::axisX() const
{
    return {m_wall.columns,
            m_lMaxXPos,
            m_canvasWidth,
            m_outputWidth,
            m_wall.screenWidth,
            m_wall.lastColWidth};
}

WallGeometry::Axis WallGeometry::axisY() const
{
    return {m_wall.rows,
            m_lMaxYPos,
            m_canvasHeight,
            m_outputHeight,
            m_wall.screenHeight,
            m_wall.lastRowHeight};
}

bool WallGeometry::irregularOn(const Axis& a) const
{
    // Piecewise conversion needs the flag, a last size that differs, and more than one screen.
    return m_wall.irregularEdge && a.screenPixels != a.lastPixels && a.screens > 1;
}

// The canvas position where the last screen begins.
int WallGeometry::splitOf(const Axis& a)
{
    const qint64 before = qint64(a.screenPixels) * (a.screens - 1);
    const qint64 total = a.lastPixels + before;
    // For example, 4 screens of 1920 with a last of 1000 on a 676 canvas: 5760*676/6760 = 576. A
    // zero total gives 0.
    return total == 0 ? 0 : static_cast<int>(before * a.canvas / total);
}

int WallGeometry::pos2Canvas(const Axis& a, int value, const char* zeroLog) const
{
    if (a.maxPos == 0) {
        WallLog(3, kGeometryLogSource, __LINE__, QLatin1String(zeroLog));
        return 0;
    }
    if (!irregularOn(a))
        return wallMulDiv(a.canvas, value, a.maxPos);
    const int s = splitOf(a);
    const qint64 lastStart = (a.screens - 1) * kWallUnit;
    if (value > lastStart)
        return s + wallMulDiv(value - lastStart, a.canvas - s, kWallUnit);
    // The earlier screens share the span 0..s evenly. With s 576 and 4 screens, 20160 gives
    // 20160*576/3/10080 = 384.
    return static_cast<int>((qint64(value) * s / (a.screens - 1)) / kWallUnit);
}

int WallGeometry::canvas2Pos(const Axis& a, int value, const char* zeroLog) const
{
    if (a.canvas == 0) {
        WallLog(3, kGeometryLogSource, __LINE__, QLatin1String(zeroLog));
        return 0;
    }
    if (!irregularOn(a))
        return wallMulDiv(a.maxPos, value, a.canvas);
    const int s = splitOf(a);
    // Requiring s > 0 sends every value past the earlier screens when they have no canvas. For
    // example, 384 maps back to 3*384*10080/576 = 20160.
    if (s > 0 && value <= s)
        return static_cast<int>(qint64(a.screens - 1) * value * kWallUnit / s);
    const qint64 lastStart = a.screens * kWallUnit - kWallUnit;
    // A last screen without pixels leaves nothing to the right of the split.
    if (a.canvas - s == 0)
        return static_cast<int>(lastStart);
    // For example, a canvas of 676 with s 576 maps 626 to 50*10080/100 + 30240 = 35280, and
    // pos2Canvas maps that back to 626.
    return static_cast<int>(qint64(value - s) * kWallUnit / (a.canvas - s) + lastStart);
}

int WallGeometry::pos2ScreenX(int x) const
{
    return pos2Canvas(axisX(), x, "0 == m_lMaxXPos");
}

int WallGeometry::pos2ScreenY(int y) const
{
    return pos2Canvas(axisY(), y, "0 == m_lMaxYPos");
}

int WallGeometry::screen2PosX(int p) const
{
    return canvas2Pos(axisX(), p, "0 == lWidth");
}

int WallGeometry::screen2PosY(int p) const
{
    return canvas2Pos(axisY(), p, "0 == lHeight");
}

QRect WallGeometry::pos2Screen(const QRect& r) const
{
    // Both corners are converted on their own; QRect's right and bottom are inclusive.
    return QRect(QPoint(pos2ScreenX(r.left()), pos2ScreenY(r.top())),
                 QPoint(pos2ScreenX(r.right()), pos2ScreenY(r.bottom())));
}

int WallGeometry::pos2PixelLow(const Axis& a, int value) const
{
    // For example, 35280 on 4 columns of 1920 with a last of 1000 gives 5040*1000/10080 + 5760 =
    // 6260. The two branches agree at the edge.
    const qint64 edge = (a.screens - 1) * kWallUnit;
    if (value < edge)
        return wallMulDiv(value, a.screenPixels, kWallUnit);
    return wallMulDiv(value - edge, a.lastPixels, kWallUnit) + a.screenPixels * (a.screens - 1);
}

int WallGeometry::pos2PixelHigh(const Axis& a, int value) const
{
    const qint64 edge = (a.screens - 1) * kWallUnit;
    if (value > edge)
        return wallMulDiv(value - edge, a.lastPixels, kWallUnit) + a.screenPixels * (a.screens - 1);
    return wallMulDiv(value, a.screenPixels, kWallUnit);
}

QRect WallGeometry::pos2Pixel(const QRect& r) const
{
    // Zero extents log at level 4 and return the input unchanged.
    if (m_lMaxXPos == 0 || m_lMaxYPos == 0) {
        WallLog(4, kGeometryLogSource, __LINE__, QStringLiteral("Invalid param"));
        return r;
    }
    // This tests only the flag, so a flagged wall with equal screen sizes also goes piecewise,
    // which gives the linear result anyway.
    if (m_wall.irregularEdge) {
        const Axis x = axisX();
        const Axis y = axisY();
        return QRect(QPoint(pos2PixelLow(x, r.left()), pos2PixelLow(y, r.top())),
                     QPoint(pos2PixelHigh(x, r.right()), pos2PixelHigh(y, r.bottom())));
    }
    // For example, with an output width of 5760 and an extent of 30240, left 10080 becomes 1920.
    return QRect(QPoint(wallMulDiv(r.left(), m_outputWidth, m_lMaxXPos),
                        wallMulDiv(r.top(), m_outputHeight, m_lMaxYPos)),
                 QPoint(wallMulDiv(r.right(), m_outputWidth, m_lMaxXPos),
                        wallMulDiv(r.bottom(), m_outputHeight, m_lMaxYPos)));
}

int WallGeometry::pixel2PosLow(const Axis& a, int value) const
{
    const qint64 edge = qint64(a.screenPixels) * (a.screens - 1);
    // Because edge is 64-bit, value - edge below is computed in 64 bits. For example, 6260 past
    // the edge of 5760 gives 500*10080/1000 + 30240 = 35280.
    if (value < edge)
        return wallMulDiv(value, kWallUnit, a.screenPixels);
    return static_cast<int>((value - edge) * kWallUnit / a.lastPixels + a.screens * kWallUnit -
                            kWallUnit);
}

int WallGeometry::pixel2PosHigh(const Axis& a, int value) const
{
    const qint64 edge = qint64(a.screenPixels) * (a.screens - 1);
    if (value > edge)
        return static_cast<int>((value - edge) * kWallUnit / a.lastPixels + a.screens * kWallUnit -
                                kWallUnit);
    return wallMulDiv(value, kWallUnit, a.screenPixels);
}

QRect WallGeometry::pixel2Pos(const QRect& r) const
{
    // Only the divisors of the conversion taken are checked: a wall of equal screens has no
    // pixel sizes of its own.
    const bool irregular = m_wall.irregularEdge != 0;
    const bool zero = irregular ? (m_wall.screenWidth == 0 || m_wall.screenHeight == 0 ||
                                   m_wall.lastColWidth == 0 || m_wall.lastRowHeight == 0)
                                : (m_outputWidth == 0 || m_outputHeight == 0);
    if (zero) {
        WallLog(4, kGeometryLogSource, __LINE__, QStringLiteral("Invalid param"));
        return r;
    }
    if (irregular) {
        const Axis x = axisX();
        const Axis y = axisY();
        return QRect(QPoint(pixel2PosLow(x, r.left()), pixel2PosLow(y, r.top())),
                     QPoint(pixel2PosHigh(x, r.right()), pixel2PosHigh(y, r.bottom())));
    }
    return QRect(QPoint(wallMulDiv(r.left(), m_lMaxXPos, m_outputWidth),
                        wallMulDiv(r.top(), m_lMaxYPos, m_outputHeight)),
                 QPoint(wallMulDiv(r.right(), m_lMaxXPos, m_outputWidth),
                        wallMulDiv(r.bottom(), m_lMaxYPos, m_outputHeight)));
}
