/*
 * Turns a pane's mouse input into calls on the rendering library and the PTZ service. Every
 * handler reads the shared play status first to pick its mode: PTZ by border sector, lens zoom by
 * the wheel, digital zoom selection, pan or wheel zoom, a 3D rectangle, or fisheye moves. The zoom
 * window and factor are measured against m_videoRect, so SetVideoRect must run before drags or
 * wheel zooms mean anything. A release stores its point and arms the 3D timer, and do3DAction
 * later pairs that point with the press point. A double click stops the timer, so no 3D move
 * follows.
 */
#include "video/video_ptz_manager.h"

#include "video/ptz_geometry.h"
#include "video/video_play_status_bean.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/txt_err_code.h"

#include <QDateTime>
#include <cmath>
#include <QPixmap>
#include <QTimer>

namespace {

// The tick polls every 100 ms, and a wheel zoom stops once 400 ms pass with no wheel event. The
// lens stop therefore lands between 400 and about 500 ms after the last notch.
constexpr int kPtzTickMs = 100;
constexpr int kWheelQuietMs = 400;
// The 3D move waits 200 ms after a release so that a double click arriving inside that window can
// cancel it.
constexpr int k3DDelayMs = 200;

// Maps a direction command to its sector's cursor picture. Any other command, stop included, gives
// null, and CursorAt then falls back to the open hand.
const char* SectorCursorPicture(int command)
{
    switch (command) {
    case PTZ_CMD_LEFT_UP: return ":/pic/ptz/ptz_leftup.png";
    case PTZ_CMD_UP: return ":/pic/ptz/ptz_up.png";
    case PTZ_CMD_RIGHT_UP: return ":/pic/ptz/ptz_rightup.png";
    case PTZ_CMD_LEFT: return ":/pic/ptz/ptz_left.png";
    case PTZ_CMD_RIGHT: return ":/pic/ptz/ptz_right.png";
    case PTZ_CMD_LEFT_DOWN: return ":/pic/ptz/ptz_leftbottom.png";
    case PTZ_CMD_DOWN: return ":/pic/ptz/ptz_bottom.png";
    case PTZ_CMD_RIGHT_DOWN: return ":/pic/ptz/ptz_rightbottom.png";
    default: return nullptr;
    }
}

} // namespace

VideoPtzManager::VideoPtzManager(VideoPlayStatusBean* status,
                                 N_HWND handle,
                                 int paneIndex,
                                 QObject* parent)
    : QObject(parent)
    , m_status(status)
    , m_handle(handle)
    , m_paneIndex(paneIndex)
    , m_tick(new QTimer(this))
    , m_3dTimer(new QTimer(this))
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_tick->setInterval(kPtzTickMs);
    connect(m_tick, &QTimer::timeout, this, &VideoPtzManager::OnTimeOut);
    // Single-shot, so each release runs do3DAction at most once.
    m_3dTimer->setSingleShot(true);
    m_3dTimer->setInterval(k3DDelayMs);
    connect(m_3dTimer, &QTimer::timeout, this, &VideoPtzManager::do3DAction);
}

VideoPtzManager::~VideoPtzManager()
{
    m_tick->stop();
    m_3dTimer->stop();
}

bool VideoPtzManager::IsTicking() const
{
    return m_tick->isActive();
}

bool VideoPtzManager::Is3DPending() const
{
    return m_3dTimer->isActive();
}

void VideoPtzManager::SetPaneSize(int width, int height)
{
    m_paneSize = QSize(width, height);
}

// Starts at the origin rather than the rect's top-left: the library takes zoom areas in video
// coordinates.
QRectF VideoPtzManager::WholeArea() const
{
    return QRectF(0, 0, m_videoRect.width(), m_videoRect.height());
}

void VideoPtzManager::ResetZoomToWhole()
{
    // A factor of 1 with the whole area means no zoom. Selecting stays on so the next drawn
    // rectangle can choose a zoom.
    m_zoomSelecting = true;
    m_zoomFactor = 1;
    m_zoomWindow = WholeArea();
}

void VideoPtzManager::SetVideoRect(const QPoint& topLeft, const QPoint& bottomRight)
{
    m_videoRect = QRect(topLeft, bottomRight);
    // With digital zoom on, a new rect drops the old window, which was measured against the
    // previous size.
    if (m_status->playStatus.digitalZoom == 1)
        ResetZoomToWhole();
    Svc()->AvDigitalZoom(m_handle, WholeArea(), WholeArea());
    Svc()->AvRefreshDisplay(m_handle, m_videoRect.width(), m_videoRect.height());
}

void VideoPtzManager::SyncZoomState()
{
    if (m_status->playStatus.digitalZoom == 1)
        ResetZoomToWhole();
}

void VideoPtzManager::UpdatePtzMode()
{
    CVideoParam video;
    Svc()->GetSysConfig(CFG_VIDEO, video);
    const CPlayStatusBean& s = m_status->playStatus;
    // Mouse PTZ needs all five conditions: an unlimited window, PTZ allowed, both zooms off, and
    // shortPtz configured. Enter recomputes it.
    m_ptzByMouse = !m_status->limitedWindow && m_status->allowed.ptzAllowed &&
                   s.digitalZoom == 0 && s.opticsZoom == 0 && video.shortPtz != 0;
    // The tick only stops a wheel zoom; idle panes of a grid would wake the UI for nothing.
    if (m_wheelZoomActive)
        m_tick->start(kPtzTickMs);
}

void VideoPtzManager::CloseOptics()
{
    if (m_status->playStatus.opticsZoom != 0)
        Svc()->AvSetOpticsStatus(m_handle);
}

void VideoPtzManager::CloseDigitalZoom()
{
    if (m_status->playStatus.digitalZoom == 0) {
        OMNILO_LOG(3, QStringLiteral("Digital not open"));
        return;
    }
    int on = 0;
    // The status flag alone is not enough: the library is asked too, and nothing changes unless it
    // reports the zoom on.
    Svc()->AvGetDigitalStatus(m_handle, on);
    if (on == 0)
        return;
    Svc()->AvSetDigitalStatus(m_handle);
    m_status->SetDigitalZoom(false);
    Svc()->AvSetDigitalZoom(m_handle, 0);
}

bool VideoPtzManager::FisheyeActive() const
{
    return m_status->allowed.fisheyeAllowed && m_status->allowed.fisheyeMode;
}

// A rectangle is being drawn: for 3D positioning, or to choose a digital zoom.
bool VideoPtzManager::DrawingRectangle() const
{
    const CPlayStatusBean& s = m_status->playStatus;
    // Optical zoom with the PTZ panel open means a 3D rectangle; digital zoom while selecting
    // means choosing a zoom area.
    return (s.opticsZoom == 1 && m_ptzPanelOpen) || (s.digitalZoom == 1 && m_zoomSelecting);
}

int VideoPtzManager::DirectionAtPoint(const QPoint& point) const
{
    return PtzGeometry::DirectionAtPoint(m_videoRect.size(), point);
}

QPoint VideoPtzManager::ToFisheyePoint(const QPoint& point) const
{
    return PtzGeometry::ToFisheyePoint(point, m_paneSize);
}

bool VideoPtzManager::SendDirection(const QPoint& point)
{
    const int command = DirectionAtPoint(point);
    if (command == PTZ_CMD_STOP)
        return false;
    Svc()->PtzSetCommand(m_status->playStatus.channel, command);
    return true;
}

void VideoPtzManager::SendFisheyeEvent(const QPoint& point, int delta, int mode)
{
    QPoint units = ToFisheyePoint(point);
    Svc()->AvFishEyeOnMouseEvent(m_handle, tagFisheyeMouseMoveMode(mode), 0, delta, units);
}

void VideoPtzManager::MousePress(const QPoint& point)
{
    const CPlayStatusBean& s = m_status->playStatus;
    // The press reaches the library before the channel check, so drawing starts even without a
    // channel.
    if (DrawingRectangle())
        Svc()->AvMouseLBtnDown(m_handle, QPointF(point));
    m_pressPoint = point;
    m_doubleClicked = false;
    if (s.channel == -1 && !s.streaming)
        return;
    // In 3D drawing a press only starts the rectangle; if digital zoom is also on, selection is
    // re-armed.
    if (s.opticsZoom == 1 && m_ptzPanelOpen) {
        if (s.digitalZoom != 0)
            m_zoomSelecting = true;
        return;
    }
    // At the whole picture there is nothing to pan, so the press starts a zoom selection instead.
    if (s.digitalZoom == 1 && PtzGeometry::IsWholePicture(m_zoomWindow, m_videoRect)) {
        m_zoomSelecting = true;
        return;
    }
    if (FisheyeActive())
        SendFisheyeEvent(point, 0, FISHEYE_MOUSE_PRESS);
    else if (m_ptzByMouse)
        SendDirection(point);
    m_lastMovePoint = point;
}

bool VideoPtzManager::MouseMove(const QPoint& point)
{
    const CPlayStatusBean& s = m_status->playStatus;
    bool used = false;
    // Priority is zoom, then mouse PTZ, then fisheye. Under any zoom the move counts as used even
    // when ZoomDrag does nothing.
    if (s.opticsZoom != 0 || s.digitalZoom != 0) {
        ZoomDrag(point);
        used = true;
    } else if (m_ptzByMouse) {
        used = SendDirection(point);
    } else if (FisheyeActive()) {
        SendFisheyeEvent(point, 0, FISHEYE_MOUSE_MOVE);
        used = true;
    }
    m_lastMovePoint = point;
    return used;
}

void VideoPtzManager::ZoomDrag(const QPoint& point)
{
    const QSize video = m_videoRect.size();
    if (DrawingRectangle()) {
        Svc()->AvMouseMove(m_handle, PtzGeometry::ClampToArea(QPointF(point), video));
        return;
    }
    // Guards the divisions below.
    if (m_zoomFactor <= 0)
        return;
    // Halves round towards positive infinity.
    const double dx = std::floor((m_lastMovePoint.x() - point.x()) / m_zoomFactor + 0.5);
    const double dy = std::floor((m_lastMovePoint.y() - point.y()) / m_zoomFactor + 0.5);
    m_zoomWindow.translate(dx, dy);
    m_zoomWindow = PtzGeometry::KeepInside(m_zoomWindow, video);
    ShowZoomWindow();
}

void VideoPtzManager::ShowZoomWindow()
{
    Svc()->AvDigitalZoom(m_handle, m_zoomWindow, WholeArea());
}

void VideoPtzManager::MouseRelease(const QPoint& point)
{
    const CPlayStatusBean& s = m_status->playStatus;
    if (DrawingRectangle()) {
        const QPointF released = PtzGeometry::ClampToArea(QPointF(point), m_videoRect.size());
        Svc()->AvMouseLBtnUp(m_handle, released);
        // A zoom is chosen only by a single click whose rectangle ZoomToRectangle accepts;
        // selection then ends and the new window shows.
        if (!m_doubleClicked && s.digitalZoom == 1 && m_zoomSelecting &&
            PtzGeometry::ZoomToRectangle(
                m_pressPoint, released, m_videoRect.size(), m_zoomWindow, m_zoomFactor)) {
            m_zoomSelecting = false;
            ShowZoomWindow();
        }
    }
    m_releasePoint = point;
    // The stop is sent only when the cruise state reads 0, so a running cruise is not interrupted.
    if (m_ptzByMouse) {
        CIpcCruiseStatus cruise;
        Svc()->PtzGetCruiseStatus(s.channel, cruise);
        if (cruise.cruiseState == 0)
            Svc()->PtzSetCommand(s.channel, PTZ_CMD_STOP);
    }
    // Without a channel or stream nothing more happens; a release after a double click arms no 3D
    // move.
    if (s.channel != -1 || s.streaming) {
        if (FisheyeActive())
            SendFisheyeEvent(point, 0, FISHEYE_MOUSE_RELEASE);
        else if (!m_doubleClicked)
            m_3dTimer->start();
    }
}

void VideoPtzManager::do3DAction()
{
    int state = -1;
    const int rc = Svc()->AvGetAreaZoomStatus(m_handle, state);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    // A status other than 0 or a closed PTZ panel means no area zoom.
    if (state != 0 || !m_ptzPanelOpen)
        return;
    CZoomAreaBean area;
    // With press (100,200) and release (300,120), the center is (200,160) and the size 200x80, and
    // direction is 1 because the drag went upward. Halves are truncated by integer division.
    area.centerX = (m_pressPoint.x() + m_releasePoint.x()) / 2;
    area.centerY = (m_pressPoint.y() + m_releasePoint.y()) / 2;
    area.width = std::abs(m_pressPoint.x() - m_releasePoint.x());
    area.height = std::abs(m_pressPoint.y() - m_releasePoint.y());
    area.areaWidth = m_videoRect.width();
    area.areaHeight = m_videoRect.height();
    const int direction = m_pressPoint.y() > m_releasePoint.y() ? 1 : 0;
    Svc()->AvAreaZoom(m_handle, direction, area);
}

void VideoPtzManager::MouseDoubleClick()
{
    // The flag blocks zoom selection and 3D arming on the release that follows; stopping the timer
    // cancels the move armed by the first release.
    m_doubleClicked = true;
    m_3dTimer->stop();
    Svc()->AvRefreshDisplay(m_handle, m_videoRect.width(), m_videoRect.height());
}

void VideoPtzManager::Wheel(const QPoint& point, int delta)
{
    const CPlayStatusBean& s = m_status->playStatus;
    if (!s.streaming)
        return;
    if (FisheyeActive()) {
        SendFisheyeEvent(point, delta, FISHEYE_MOUSE_WHEEL);
        return;
    }
    if (s.digitalZoom != 0) {
        if (m_videoRect.isEmpty())
            return;
        // WheelZoom updates the window and factor, and its result decides whether a selection is
        // still open.
        m_zoomSelecting = PtzGeometry::WheelZoom(
            point, delta, m_videoRect.size(), m_zoomWindow, m_zoomFactor);
        ShowZoomWindow();
        return;
    }
    if (!m_ptzByMouse)
        return;
    // The timestamp is refreshed before the zero check, so even a zero delta extends the quiet
    // period.
    m_wheelZoomActive = true;
    m_lastWheelMs = m_clock();
    if (!m_tick->isActive())
        m_tick->start(kPtzTickMs);
    if (delta == 0)
        return;
    const int rc = Svc()->PtzSetCommand(s.channel, delta > 0 ? PTZ_CMD_ZOOM_IN : PTZ_CMD_ZOOM_OUT);
    if (rc != 0)
        ShowError(rc);
}

void VideoPtzManager::OnTimeOut()
{
    // Still inside the quiet period: the tick keeps running.
    if (m_wheelZoomActive && m_clock() - m_lastWheelMs < kWheelQuietMs)
        return;
    m_tick->stop();
    if (!m_wheelZoomActive)
        return;
    // The stop is sent once; the flag is cleared so later ticks only stop the timer.
    Svc()->PtzSetCommand(m_status->playStatus.channel, PTZ_CMD_ZOOM_STOP);
    m_wheelZoomActive = false;
}

void VideoPtzManager::Enter()
{
    UpdatePtzMode();
}

void VideoPtzManager::Leave()
{
    // m_wheelZoomActive stays set here, so the next Enter restarts the tick through UpdatePtzMode,
    // and the zoom stop is sent then.
    m_tick->stop();
}

QCursor VideoPtzManager::CursorAt(const QPoint& point) const
{
    if (m_ptzByMouse) {
        if (const char* picture = SectorCursorPicture(DirectionAtPoint(point))) {
            const QPixmap pixmap{QString::fromLatin1(picture)};
            // The hotspot is the picture's center.
            return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
        }
        return QCursor(Qt::OpenHandCursor);
    }
    const CPlayStatusBean& s = m_status->playStatus;
    // Outside mouse PTZ the hand shows when a zoomed window can be panned or when a plain stream
    // plays; otherwise the arrow shows.
    const bool zoomed =
        s.digitalZoom != 0 && !PtzGeometry::IsWholePicture(m_zoomWindow, m_videoRect);
    const bool plain = !m_status->allowed.fisheyeMode && s.streaming && s.digitalZoom == 0 &&
                       s.opticsZoom == 0;
    return QCursor(zoomed || plain ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void VideoPtzManager::ShowError(int code)
{
    // The code is turned into its error text and shown as a popup message.
    PopInfo::GetInstance()->ShowMsg(PopMsg(
        0, TxtErrCode::GetInstance()->GetErrText(code), std::string(), -1, std::string()));
}
