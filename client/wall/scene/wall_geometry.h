#pragma once

#include "wall_records.h"

#include <QRect>
#include <QSize>

// The three spaces of a wall canvas: wall units (10080 a screen, what the library stores),
// canvas pixels (the wall drawn scaled into a widget) and output pixels (what the decoder's
// outputs show). A wall whose last column and row have their own pixel sizes converts
// piecewise. Every divisor is checked: a zero one logs and gives 0 or the input unchanged.
class WallGeometry
{
public:
    WallGeometry();

    // Takes the wall's grid and output size; a failed format look-up keeps the output size.
    void setWall(const CVideoWallInfo& wall);
    // The canvas drawn into a widget of this size, keeping the output's aspect.
    void setWidgetSize(const QSize& size);

    int canvasWidth() const { return m_canvasWidth; }
    int canvasHeight() const { return m_canvasHeight; }
    int outputWidth() const { return m_outputWidth; }
    int outputHeight() const { return m_outputHeight; }
    // The extents in wall units, which movable rectangles read through pointers.
    const qint32* maxXPos() const { return &m_lMaxXPos; }
    const qint32* maxYPos() const { return &m_lMaxYPos; }

    int pos2ScreenX(int x) const;
    int pos2ScreenY(int y) const;
    int screen2PosX(int p) const;
    int screen2PosY(int p) const;
    QRect pos2Screen(const QRect& wallRect) const;
    QRect pos2Pixel(const QRect& wallRect) const;
    QRect pixel2Pos(const QRect& pixelRect) const;

private:
    // One axis of the wall: its screens, pixel sizes and canvas length.
    struct Axis
    {
        int screens = 0;
        qint32 maxPos = 0;
        int canvas = 0;
        int output = 0;
        int screenPixels = 0; // every screen but the last, when the edge is irregular
        int lastPixels = 0;
    };
    Axis axisX() const;
    Axis axisY() const;
    bool irregularOn(const Axis& a) const;
    static int splitOf(const Axis& a);
    int pos2Canvas(const Axis& a, int value, const char* zeroLog) const;
    int canvas2Pos(const Axis& a, int value, const char* zeroLog) const;
    int pos2PixelLow(const Axis& a, int value) const;
    int pos2PixelHigh(const Axis& a, int value) const;
    int pixel2PosLow(const Axis& a, int value) const;
    int pixel2PosHigh(const Axis& a, int value) const;

    CVideoWallInfo m_wall;
    qint32 m_lMaxXPos;
    qint32 m_lMaxYPos;
    int m_outputWidth = 0;
    int m_outputHeight = 0;
    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
};
