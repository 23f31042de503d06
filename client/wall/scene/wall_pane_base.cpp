/*
 * Mouse handling for a wall rectangle that can be moved and resized. Hovering with no button held
 * picks the zone under the cursor: either a resize edge or the move area. A left press then starts
 * a drag, which moves or resizes the widget within the canvas size. The release converts the
 * widget's final geometry back to wall units and clamps it to the wall extents. If the result
 * differs from the stored area, it is reported with pane_moved. Every conversion is a signal whose
 * out-parameter the canvas fills before the emit returns.
 */
#include "wall/scene/wall_pane_base.h"

#include "ui_wall_pane_base.h"

#include "wall/wall_log.h"
#include "wall/wall_rect_rules.h"

#include <QMouseEvent>

using namespace WallRectRules;

WallPaneBase::WallPaneBase(const qint32* maxXPos, const qint32* maxYPos, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallPaneBase)
    , m_zone(ZoneMove)
    , m_lMaxXPos(maxXPos)
    , m_lMaxYPos(maxYPos)
    , m_scene(parent)
{
    const QString name = objectName();
    ui->setupUi(this);
    if (!name.isEmpty())
        setObjectName(name);
    // Mouse tracking delivers moves with no button held, which hover needs to keep the zone and
    // cursor current.
    setMouseTracking(true);
}

WallPaneBase::~WallPaneBase()
{
    delete ui;
}

void WallPaneBase::updatePosition()
{
    setPosRect(m_posRect);
}

void WallPaneBase::setPosRect(const QRect& wallRect)
{
    // The extents are read through the canvas's pointers on each call; a null pointer or a zero
    // extent rejects the call and leaves m_posRect as it was.
    const qint32 maxX = m_lMaxXPos ? *m_lMaxXPos : 0;
    const qint32 maxY = m_lMaxYPos ? *m_lMaxYPos : 0;
    if (maxX == 0 || maxY == 0) {
        WallLog(4,
                "wall_panebase",
                __LINE__,
                QStringLiteral("Invalid param: %1 %2").arg(maxX).arg(maxY));
        return;
    }
    m_posRect = wallRect;
    QRect canvasRect;
    // canvasRect is filled by the connected canvas; with nothing connected it stays a null
    // rectangle and the widget takes that geometry.
    emit convert_pos_2_screen(wallRect, canvasRect);
    setGeometry(canvasRect);
}

void WallPaneBase::setLocked(bool locked)
{
    m_locked = locked;
}

QSize WallPaneBase::canvasSize()
{
    // The parent's size is only a fallback; a connected canvas overwrites it with its drawn area.
    QSize size = m_scene ? m_scene->size() : QSize(0, 0);
    emit get_canvas_size(size);
    return size;
}

int WallPaneBase::toWallX(int canvasX)
{
    // Stays 0 when nothing answers the signal.
    qint32 wallX = 0;
    emit convert_screen_2_pos_x(canvasX, wallX);
    return wallX;
}

int WallPaneBase::toWallY(int canvasY)
{
    qint32 wallY = 0;
    emit convert_screen_2_pos_y(canvasY, wallY);
    return wallY;
}

void WallPaneBase::mousePressEvent(QMouseEvent* event)
{
    // Accepting a right press keeps it from reaching the canvas, where a right-button drag opens a
    // new window.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (m_locked)
        return;
    m_pressed = true;
    m_moved = false;
    // Cursor-to-frame offset, held for the whole drag: cursor at (500,300) over a frame at
    // (100,50) gives (400,250), so the cursor at (520,310) puts the frame at (120,60).
    if (m_zone == ZoneMove)
        m_dragOffset = event->screenPos().toPoint() - frameGeometry().topLeft();
}

void WallPaneBase::hover(const QPoint& globalPos)
{
    if (m_locked)
        return;
    // The zone is found from the cursor against the widget's rectangle in global coordinates, so
    // it matches screenPos in the other handlers.
    m_zone = EdgeZone(QRect(mapToGlobal(QPoint(0, 0)), size()), globalPos);
    setCursor(CursorOfZone(m_zone));
}

void WallPaneBase::dragTo(QMouseEvent* event)
{
    m_moved = true;
    const QSize canvas = canvasSize();
    if (m_zone == ZoneMove) {
        move(ClampMove(
            event->screenPos().toPoint() - m_dragOffset, size(), canvas.width(), canvas.height()));
        event->accept();
        return;
    }
    // A resize is computed from the zone, the current geometry, the cursor in parent coordinates
    // and the minimum size, bounded by the canvas.
    setGeometry(ResizeRect(m_zone,
                           geometry(),
                           mapToParent(event->pos()),
                           minimumSize(),
                           canvas.width(),
                           canvas.height()));
}

void WallPaneBase::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        hover(event->screenPos().toPoint());
        return;
    }
    // A pane locked during a drag stops following the mouse.
    if (m_locked)
        return;
    dragTo(event);
}

void WallPaneBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    Release release;
    release.zone = m_zone;
    release.stored = m_posRect;
    release.widget = geometry();
    // A resize ends by restoring the arrow cursor and the move zone; a move release without motion
    // is a plain click and reports nothing.
    if (m_zone != ZoneMove) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_zone = ZoneMove;
    } else {
        if (!m_moved)
            return;
        emit get_wall_info(m_wallInfo);
        // The wall's irregular-edge flag is asked for only when a move ends.
        release.irregular = m_wallInfo.irregularEdge != 0;
    }
    if (m_locked || !m_moved)
        return;
    // m_posRect is not changed here; it keeps the old area until setPosRect is called.
    const QRect released = ClampToWall(
        ReleasedRect(
            release, [this](int x) { return toWallX(x); }, [this](int y) { return toWallY(y); }),
        m_lMaxXPos ? *m_lMaxXPos : 0,
        m_lMaxYPos ? *m_lMaxYPos : 0);
    if (released != m_posRect) {
        QRect moved = released;
        emit pane_moved(moved);
    }
}
