#pragma once

#include <QPoint>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

namespace Ui {
class MapPrevWdt;
}

// The map's overview: the thumbnail the view wrote, with the visible part of the map as a
// rectangle that can be dragged to scroll the view. All geometry is in a 280 x 210 frame.
class MapPrevWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MapPrevWdt(QWidget* parent);
    ~MapPrevWdt() override;

    // The size of the thumbnail file, set by the view each time it writes the file.
    void setThumbSize(QSizeF size) { m_thumbSize = size; }
    QSizeF thumbSize() const { return m_thumbSize; }
    QRectF visibleRect() const { return m_visibleRect; }

public slots:
    void drawRectSlot(double x, double y, double w, double h);

signals:
    // x and y relative to the thumbnail's top left corner.
    void moveMapSig(double x, double y, double w, double h);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Ui::MapPrevWdt* ui; // owned
    QRectF m_visibleRect;
    QSizeF m_thumbSize{0, 0};
    QPoint m_lastPos;
};
