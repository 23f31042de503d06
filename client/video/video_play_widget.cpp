/*
 * Paints video frames itself rather than leaving that to the library. After StartVideo a 40 ms
 * timer runs updateVideo, which fetches the window's frame, converts it into m_rgb and flags it
 * ready. paintEvent then turns that buffer into m_picture and draws it scaled by m_zoom and
 * shifted by m_pan inside the placement OverlayGeometry computes. m_place is recomputed on every
 * paint and read by the mouse and wheel handlers. Digital zoom has two states: before zooming, a
 * left drag draws a selection that the release zooms into; once zoomed, drags pan and the wheel
 * rezooms.
 */
#include "video/video_play_widget.h"

#include "video/convert_frame.h"

#include "base/svc.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kFetchMs = 40;
constexpr int kGridCellCount = OverlayGeometry::kGridColumns * OverlayGeometry::kGridRows;
} // namespace

VideoPlayWidget::VideoPlayWidget(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
    , m_gridFlags(kGridCellCount, 0)
{
    // Tracking delivers moves without a button, but mouseMoveEvent ignores anything other than a
    // lone left button.
    setMouseTracking(true);
    m_place.display = QRectF(0, 0, width(), height());
    FillBlack();
    // The timer is only configured here; StartVideo starts it.
    m_timer->setInterval(kFetchMs);
    connect(m_timer, &QTimer::timeout, this, &VideoPlayWidget::updateVideo);
}

VideoPlayWidget::~VideoPlayWidget()
{
    m_timer->stop();
}

void VideoPlayWidget::FillBlack()
{
    // The 1-pixel minimum keeps the pixmap from being null when the widget has no size yet.
    m_picture = QPixmap(std::max(1, width()), std::max(1, height()));
    m_picture.fill(Qt::black);
}

void VideoPlayWidget::StartVideo()
{
    // Repeated starts are ignored. Leaving m_zoomed false puts an active digital zoom back into
    // selecting mode.
    if (!m_stopped)
        return;
    m_stopped = false;
    m_zoomed = false;
    m_pan = QPointF();
    if (!m_timer->isActive())
        m_timer->start();
}

void VideoPlayWidget::StopVideo()
{
    // Clearing m_frameReady and emptying m_rgb keeps paintEvent from building an image from a
    // released buffer.
    if (m_stopped)
        return;
    m_stopped = true;
    FillBlack();
    m_timer->stop();
    m_rgb = QByteArray();
    m_frameReady = false;
    update();
}

void VideoPlayWidget::updateVideo()
{
    // A tick that was already queued when the widget stopped only blackens the picture.
    if (m_stopped) {
        m_frameReady = false;
        FillBlack();
        return;
    }
    Svc()->AvGetVideoData(N_HWND(winId()), m_frame);
    // Cleared before converting, so paint never uses a buffer that a failed conversion left half
    // written. The width and height change only on success, which keeps them in step with m_rgb.
    m_frameReady = false;
    // A frame whose planes do not hold its size is dropped, never read past.
    if (m_frame.valid && ConvertFrame(m_frame, m_rgb)) {
        m_frameWidth = m_frame.width;
        m_frameHeight = m_frame.height;
        m_frameReady = true;
        update();
    } else if (m_digitalZoom) {
        // While digital zoom is on, the widget repaints even when no new frame arrived.
        update();
    }
}

void VideoPlayWidget::OnSetDigitalZoom(bool on)
{
    m_digitalZoom = on;
    // Turning digital zoom on keeps the current factor; turning it off returns to the whole
    // picture.
    if (!on) {
        m_zoom = 1.0;
        m_zoomed = false;
        m_pan = QPointF();
        update();
    }
}

void VideoPlayWidget::OnSet3DZoom(bool on)
{
    m_3dZoom = on;
}

void VideoPlayWidget::SetSmartGrid(bool on)
{
    m_smartGrid = on;
    if (on)
        BuildGrid();
}

void VideoPlayWidget::SetGridCells(const int cells[kGridCellCount])
{
    // The caller must supply exactly kGridCellCount values. Only cells whose value is 1 are drawn.
    std::copy(cells, cells + kGridCellCount, m_gridFlags.begin());
}

void VideoPlayWidget::BuildGrid()
{
    m_place = OverlayGeometry::Place(
        m_displayMode, size(), QSize(m_frameWidth, m_frameHeight), m_pan, m_place);
    m_cells = OverlayGeometry::GridCells(m_place.display);
}

void VideoPlayWidget::paintEvent(QPaintEvent*)
{
    if (m_frameReady) {
        // The image wraps m_rgb without copying and assumes tightly packed rows of 3 bytes per
        // pixel. fromImage then copies it into m_picture, which later paints without a new frame
        // reuse.
        const QImage image(reinterpret_cast<const uchar*>(m_rgb.constData()),
                           m_frameWidth,
                           m_frameHeight,
                           m_frameWidth * 3,
                           QImage::Format_RGB888);
        m_picture = QPixmap::fromImage(image);
        m_frameReady = false;
    }
    m_place = OverlayGeometry::Place(
        m_displayMode, size(), QSize(m_frameWidth, m_frameHeight), m_pan, m_place);
    const QRectF& display = m_place.display;

    QPainter painter(this);
    // pan is measured in pixels of the scaled picture. For example, a 640x360 display at zoom 2
    // scales to 1280x720, and the 640x360 window at m_pan is drawn at the offset.
    const QSize scaled(int(display.width() * m_zoom), int(display.height() * m_zoom));
    if (!m_picture.isNull() && !scaled.isEmpty()) {
        const QPixmap zoomed =
            m_picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter.drawPixmap(m_place.offset, zoomed, QRectF(m_pan, display.size()));
    }
    painter.setBrush(Qt::NoBrush);
    // A 3D-zoom drag uses the translucent grid pen; a digital-zoom selection or a smart grid uses
    // the selection pen.
    if (Selecting() || m_smartGrid) {
        painter.setPen(m_selectionPen);
        painter.drawRect(m_selection);
    } else if (m_3dZoom) {
        painter.setPen(m_gridPen);
        painter.drawRect(m_selection);
    }
    if (m_smartGrid) {
        painter.setPen(m_gridPen);
        // Bounded by both vectors, so a grid smaller or larger than the flags is never indexed
        // past its end.
        for (int i = 0; i < m_cells.size() && i < m_gridFlags.size(); ++i) {
            if (m_gridFlags[i] == 1)
                painter.drawRect(m_cells[i]);
        }
    }
}

void VideoPlayWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        const QPointF at(qRound(event->localPos().x()), qRound(event->localPos().y()));
        // All three points start at the rounded press position, so the first pan delta is measured
        // from there.
        m_press = m_current = m_last = at;
    }
    if (Panning())
        setCursor(Qt::ClosedHandCursor);
}

void VideoPlayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    m_move = QPointF(qRound(event->localPos().x()), qRound(event->localPos().y()));
    if (Selecting() || m_3dZoom || m_smartGrid) {
        const auto clampPoint = [this](const QPointF& p) {
            return QPointF(std::clamp(p.x(), 0.0, double(width())),
                           std::clamp(p.y(), 0.0, double(height())));
        };
        // m_press itself is clamped and stored. The rectangle is normalised: press (10,20) and
        // move (5,50) give x 5, y 20, width 5, height 30.
        m_press = clampPoint(m_press);
        const QPointF move = clampPoint(m_move);
        m_selection =
            QRectF(QPointF(std::min(m_press.x(), move.x()), std::min(m_press.y(), move.y())),
                   QSizeF(std::abs(m_press.x() - move.x()), std::abs(m_press.y() - move.y())));
        update();
    }
    if (Panning()) {
        m_current = event->localPos();
        // Subtracting the drag delta moves the view against the cursor. ClampPan then keeps the
        // window inside the scaled picture.
        m_pan =
            OverlayGeometry::ClampPan(m_pan - (m_current - m_last), m_place.display.size(), m_zoom);
        m_last = m_current;
        update();
    }
}

void VideoPlayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_move = QPointF(qRound(event->localPos().x()), qRound(event->localPos().y()));
    if (Selecting()) {
        const double f = OverlayGeometry::SelectionZoom(size(), m_selection);
        // A non-positive factor resets the zoom to 1 and returns at once, before the release state
        // below is cleared.
        if (f <= 0) {
            m_zoom = 1.0;
            return;
        }
        m_zoom = f;
        // The selection's corner is converted to scaled-picture pixels. For example, top-left
        // (100,50), offset (0,0) and f 2 give a pan of (200,100) before LimitPan.
        m_pan = OverlayGeometry::LimitPan(
            (m_selection.topLeft() - m_place.offset) * f, m_place.display.size(), f);
        m_zoomed = true;
    }
    // Emitted on any button's release while 3D zoom is on, carrying the clamped press point and
    // the raw release point.
    if (m_3dZoom)
        emit do3DZoomSignal(QPoint(int(m_press.x()), int(m_press.y())), event->pos());
    m_press = QPointF();
    m_move = QPointF();
    m_selection = QRectF();
    if (Panning())
        setCursor(Qt::OpenHandCursor);
    update();
}

void VideoPlayWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_digitalZoom)
        return;
    const QPointF at(qRound(event->position().x()), qRound(event->position().y()));
    const double old = m_zoom;
    const double next = OverlayGeometry::WheelZoom(old, event->angleDelta().y());
    // A negative result from WheelZoom means the step is refused and nothing changes.
    if (next < 0)
        return;
    m_zoom = next;
    // The new pan comes from WheelPan with the cursor, the offset, the old pan and both factors,
    // then is clamped for the new factor.
    m_pan =
        OverlayGeometry::ClampPan(OverlayGeometry::WheelPan(at, m_place.offset, m_pan, old, next),
                                  m_place.display.size(),
                                  next);
    m_zoomed = true;
    update();
}

void VideoPlayWidget::resizeEvent(QResizeEvent* event)
{
    // A pan measured against the old size would no longer match, so zoom and pan are reset;
    // m_zoomed is left as it was.
    m_zoom = 1.0;
    m_pan = QPointF();
    if (m_stopped)
        FillBlack();
    if (m_smartGrid)
        BuildGrid();
    QWidget::resizeEvent(event);
}
