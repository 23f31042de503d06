#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The arithmetic of the map view and its items, apart from any widget. No size of 0 is
// ever divided by: such a case keeps the value at its start or minimum.
namespace MapMath {

constexpr int kZoomBase = 400; // the slider value of the scale at construction
constexpr double kZoomStep = 1.02;

// The slider value at which a picture fits into the view: 400 - k for the smallest k from
// startK up with 1.02^k not below the larger of the two size ratios.
int FitValue(double picW, double picH, double viewW, double viewH, int startK);
// The scale a slider value stands for, relative to the slider's base.
double ZoomScale(double value);
// Slider steps of a wheel turn: a notch (120) is 12.
int WheelStep(int delta);
// The overview image's size: the picture fitted into 280 x 210 keeping its aspect.
QSizeF OverviewSize(double picW, double picH);

struct ScrollRange
{
    int value = 0;
    int minimum = 0;
    int maximum = 0;
};

// The visible part of the map in overview pixels of the 280 x 210 box.
QRectF OverviewRect(QSizeF overview, double zoom, int fitValue, QSizeF fitted, QSizeF view,
                    ScrollRange h, ScrollRange v);
// The overview thumbnail's top left corner when it is centred in the 280 x 210 frame.
QPointF OverviewThumbOrigin(QSizeF thumb);
// The overview rectangle moved by delta and kept on the thumbnail, axis by axis.
QRectF OverviewDragRect(const QRectF& rect, QPointF delta, QSizeF thumb);
// The rectangle's fill: cut at the thumbnail's right and bottom edges only.
QRectF OverviewFillRect(const QRectF& rect, QSizeF thumb);
// The scroll value that puts the overview's rectangle at pos (along one axis).
int OverviewScrollValue(double pos, double rectSize, double boxSize, double overviewSize,
                        ScrollRange range);
// The scroll value that centres view coordinate p (along one axis); the value itself when
// the map fits into the view.
int CentreScrollValue(double p, int halfView, double sceneStart, double sceneEnd, ScrollRange range);

// An item with an icon of w x h.
QRectF ItemBoundingRect(double w, double h);
QPainterPath ItemShape(double w, double h);
QPainterPath ZoneOutline(double w, double h);
QPainterPath SpotOutline(double w, double h);
QRectF ItemNameRect(double w, double h);
QPointF ItemDotPos(double w);
// Where a dragged item goes when the pointer is at scenePointer; false: inside the
// scene, the base handler moves it.
bool ClampedDragPos(const QRectF& scene, QSizeF icon, QPointF itemPos, QPointF pointerInItem,
                    QPointF& newPos);

} // namespace MapMath
