#pragma once

#include "wall_records.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace Ui {
class WallPaneBase;
}

// A rectangle of the wall canvas (a window or an LED) that the user moves and resizes with
// the mouse. It keeps its area in wall units and asks the canvas for every conversion
// through directly connected signals; a release inside the wall that changes the area is
// reported with pane_moved, and the owner decides whether the area changes.
class WallPaneBase : public QWidget
{
    Q_OBJECT

public:
    // The extents are the canvas's, read at each use so they follow its wall.
    WallPaneBase(const qint32* maxXPos, const qint32* maxYPos, QWidget* parent);
    ~WallPaneBase() override;

    void updatePosition();
    void setPosRect(const QRect& wallRect);
    QRect posRect() const { return m_posRect; }
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }
    int edgeZone() const { return m_zone; }

signals:
    void pane_moved(QRect& wallRect);
    void convert_screen_2_pos_x(const int& canvasX, qint32& wallX);
    void convert_screen_2_pos_y(const int& canvasY, qint32& wallY);
    void convert_pos_2_screen(const QRect& wallRect, QRect& canvasRect);
    void convert_pos_2_pixel(const QRect& wallRect, QRect& pixelRect);
    // The canvas's wall record, asked for when a move ends.
    void get_wall_info(CVideoWallInfo& wall);
    // The drawn part of the canvas, which bounds every drag; the parent's size until the
    // canvas answers.
    void get_canvas_size(QSize& size);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    CVideoWallLEDBean m_ledInfo; // for the LED subclass

private:
    void hover(const QPoint& globalPos);
    void dragTo(QMouseEvent* event);
    QSize canvasSize();
    int toWallX(int canvasX);
    int toWallY(int canvasY);

    Ui::WallPaneBase* ui; // owned
    bool m_pressed = false;
    QPoint m_dragOffset;
    int m_zone;
    bool m_locked = false;
    bool m_moved = false;
    QRect m_posRect;
    const qint32* m_lMaxXPos; // not owned: the canvas's
    const qint32* m_lMaxYPos; // not owned: the canvas's
    QWidget* m_scene;         // not owned: the parent
    CVideoWallInfo m_wallInfo;
};
