// The pointer over a pane: hover, clicks, PTZ and zoom by mouse, the context menu, and the
// drags of panes, tree nodes and files.
#include "video/video_play.h"

#include "ui_video_play.h"
#include "ui_video_play_ctrl.h"

#include "video/action_manager.h"
#include "video/pane_drop.h"
#include "video/smart_area_grid.h"
#include "video/video_label.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_playback_mgr.h"
#include "video/video_ptz_manager.h"
#include "video/video_seq_display.h"

#include "base/svc.h"
#include "base/sys_log.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>
#include <QWheelEvent>

#include <memory>

namespace {

// The default reader of the pointer position; SetCursorReader can replace it for every pane.
QPoint SystemCursorPos()
{
    return QCursor::pos();
}

// exec runs a nested event loop until the drag ends and offers only a move.
Qt::DropAction ExecPaneDrag(QDrag* drag)
{
    return drag->exec(Qt::MoveAction);
}

// File-wide, so every pane shares the same reader and runner.
VideoPlay::CursorReader g_paneCursorReader = &SystemCursorPos;
VideoPlay::DragRunner g_paneDragRunner = &ExecPaneDrag;

// Screens whose playback panes react to the pointer: the playback page, playback in the
// e-map dialog and the pop-up player.
bool PlaybackScreenTakesPointer(int screen)
{
    return screen == 1 || screen == 10 || screen == 14;
}

constexpr int kIntercomScreen = 6;

} // namespace

void VideoPlay::SetCursorReader(CursorReader reader)
{
    // A null reader restores the default, so CursorPos never calls through a null pointer.
    g_paneCursorReader = reader ? reader : &SystemCursorPos;
}

void VideoPlay::SetDragRunner(DragRunner runner)
{
    g_paneDragRunner = runner ? runner : &ExecPaneDrag;
}

QPoint VideoPlay::CursorPos()
{
    return g_paneCursorReader();
}

void VideoPlay::SetUpPointer()
{
    // Events of these children reach eventFilter, where a mouse move emits mouse_move_in_pane and
    // a resize is timed.
    for (QWidget* watched : {static_cast<QWidget*>(ui->label),
                             ui->oNoVideo,
                             ui->oPlayRec,
                             ui->oVideoPlayArea})
        watched->installEventFilter(this);
    // The frame is filtered for its paint events, which eventFilter swallows.
    ui->frame_BK->installEventFilter(this);
    connect(ui->label, &VideoLabel::mouseMoveSig, this, &VideoPlay::mouseMoveSlot);
}

bool VideoPlay::IsFisheyeOn() const
{
    // Both the capability and the selected mode must be on.
    return m_status->allowed.fisheyeAllowed && m_status->allowed.fisheyeMode;
}

void VideoPlay::ResetFisheyeMouse()
{
    if (!IsFisheyeOn())
        return;
    QPoint origin(0, 0);
    Svc()->AvFishEyeOnMouseEvent(m_handle, FISHEYE_MOUSE_MOVE, 0, 0, origin);
}

bool VideoPlay::HasContent() const
{
    const CPlayStatusBean& status = m_status->playStatus;
    // Live panes have content whenever not idle; playback panes whenever either the playback
    // manager or the status names a channel above 0.
    if (m_live)
        return status.playType != PLAY_TYPE_IDLE;
    return m_playback->GetChannel() > 0 || status.channel > 0;
}

void VideoPlay::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    // The play area is sent on every enter, even when the pane then shows nothing.
    Svc()->AvSetPlayAreaRect(m_handle, QRect(0, 0, width(), height()));
    if (!HasContent() || m_screenId == kIntercomScreen)
        return;
    if (!m_live && !PlaybackScreenTakesPointer(m_screenId))
        return;
    // While an area is drawn the picture stays clear of the bar; the strip still shows that
    // the pointer is over the pane.
    if (SmartAreaDrawing()) {
        m_statusStrip->SetHover(true);
        return;
    }
    // The bar shows only while the stream runs; the strip's hover and the panel refresh happen
    // either way.
    if (m_status->playStatus.streaming) {
        // show comes first because ShowBar only raises the bar and starts its timer.
        m_ctrlBar->show();
        m_ctrlBar->ShowBar();
        m_ptz->Enter();
    }
    m_statusStrip->SetHover(true);
    OnSetCtrlPanel();
}

void VideoPlay::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // An idle pane skips all leave handling.
    if (m_status->playStatus.playType == PLAY_TYPE_IDLE)
        return;
    LeaveHover();
}

bool VideoPlay::PointerOnPane() const
{
    // The next pane's first pixel is not this one's, or the bar would stay where the pointer
    // left.
    return QRect(mapToGlobal(QPoint(0, 0)), size()).contains(CursorPos());
}

void VideoPlay::LeaveHover()
{
    // A Leave also comes when the pointer moves onto a widget over the pane, so the cursor
    // position decides whether the hover really ended.
    if (!PointerOnPane()) {
        m_ctrlBar->HideBar();
        m_statusStrip->SetHover(false);
    }
    // PTZ leave and the panel refresh run whether or not the pointer is still over the pane.
    m_ptz->Leave();
    OnSetCtrlPanel();
}

void VideoPlay::DropStaleHover()
{
    // Not while the operator works a popup, a menu or a drag that holds the pointer.
    if (m_ctrlBar->IsBarHidden() || m_ctrlBar->PopupShown() || QWidget::mouseGrabber()
        || QApplication::activePopupWidget() || PointerOnPane())
        return;
    // PointerOnPane is already known false here, so LeaveHover always hides the bar and clears the
    // strip's hover.
    LeaveHover();
}

void VideoPlay::SetSmartSearch(bool on, SmartAreaGrid* grid)
{
    // Turning off drops the grid, so SmartAreaDrawing is false from then on and the pointer goes
    // back to PTZ.
    m_smartSearch = on ? grid : nullptr;
    if (m_smartSearch)
        m_smartSearch->setPlayWindow(m_status, m_handle);
    m_status->smartSearchOn = on;
}

void VideoPlay::DrawSmartArea(bool on)
{
    if (!m_smartSearch) {
        OMNILO_LOG(3, QStringLiteral("SmartSearch is null"));
        return;
    }
    // The area is drawn on the whole picture, so a zoomed part must go first.
    if (m_status->playStatus.digitalZoom == 1)
        onClickZoom();
    m_smartSearch->setSmartAreaMode(on);
    Svc()->AvSetSmartAreaStatus(m_handle, on ? 1 : 0);
    // Corners are inclusive: a 640 by 360 pane sends (0,0) and (639,359).
    if (on)
        SendSmartPaneRect();
}

void VideoPlay::OnOpenSmartAreaDrea()
{
    if (!m_smartSearch) {
        OMNILO_LOG(3, QStringLiteral("SmartSearch is null"));
        return;
    }
    m_smartSearch->openSmartAreaDraw(true);
}

bool VideoPlay::SmartAreaDrawing() const
{
    return m_smartSearch && m_smartSearch->smartAreaMode();
}

void VideoPlay::SendSmartPaneRect()
{
    if (m_smartSearch)
        m_smartSearch->setPaneRect(QPoint(0, 0), QPoint(width() - 1, height() - 1));
}

void VideoPlay::mousePressEvent(QMouseEvent* event)
{
    // A right press only selects the pane and leaves m_pressPos unchanged; the context menu comes
    // from contextMenuEvent.
    if (event->button() == Qt::RightButton) {
        emit click_pane(m_paneIndex);
        return;
    }
    // Stored before anything else as the origin the drag distance is measured from in
    // mouseMoveEvent.
    m_pressPos = event->localPos().toPoint();
    emit click_pane(m_paneIndex);
    // While an area is drawn the press goes to the grid, not to PTZ.
    if (SmartAreaDrawing()) {
        m_smartSearch->mousePress(m_pressPos);
        return;
    }
    m_ptz->MousePress(m_pressPos);
}

void VideoPlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    if (SmartAreaDrawing()) {
        m_smartSearch->mouseRelease(event->localPos().toPoint());
        return;
    }
    m_ptz->MouseRelease(event->localPos().toPoint());
}

void VideoPlay::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    emit double_click_pane(m_paneIndex);
    m_ptz->MouseDoubleClick();
}

void VideoPlay::mouseMoveEvent(QMouseEvent* event)
{
    // Only moves with the left button held are handled; hover moves reach the cursor through
    // mouseMoveSlot.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->localPos().toPoint();
    bool handled = false;
    if (SmartAreaDrawing()) {
        m_smartSearch->mouseMove(pos);
        handled = true;
    }
    const bool idle = m_status->playStatus.playType == PLAY_TYPE_IDLE;
    // MouseMove is on the left of the or, so PTZ always gets the move, even when the grid has
    // already handled it.
    if (!idle)
        handled = m_ptz->MouseMove(pos) || handled;
    // An idle pane is dragged even while an area is drawn: nothing on it uses the move.
    if ((idle || !handled)
        && (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
        StartPaneDrag();
    QWidget::mouseMoveEvent(event);
}

void VideoPlay::StartPaneDrag()
{
    auto* drag = new QDrag(this);
    drag->setMimeData(PaneDrop::PaneDragData(m_screenId, m_paneIndex));
    drag->setPixmap(QPixmap(QStringLiteral(":/pic/tree_node/wall.png")));
    // The runner blocks until the drop ends, so the drag can be deleted right after.
    g_paneDragRunner(drag);
    delete drag;
}

void VideoPlay::wheelEvent(QWheelEvent* event)
{
    // Only the vertical wheel step, with the position in pane coordinates, goes to PTZ.
    m_ptz->Wheel(event->position().toPoint(), event->angleDelta().y());
    QWidget::wheelEvent(event);
}

void VideoPlay::mouseMoveSlot(QPoint pos)
{
    setCursor(m_ptz->CursorAt(pos));
}

void VideoPlay::do3DZoom(QPoint press, QPoint release)
{
    // Replays a press and release pair, so PTZ treats the two points as a box drawn by the mouse.
    m_ptz->MousePress(press);
    m_ptz->MouseRelease(release);
}

bool VideoPlay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Returning true stops the paint, so the frame is never drawn.
    case QEvent::Paint:
        // The picture's frame has neither border nor background, yet every frame repaints it.
        if (watched == ui->frame_BK)
            return true;
        break;
    case QEvent::MouseMove: {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Moves are held back for a second after any resize of the watched widgets: a resize at
        // 5000 ms silences moves until 6000 ms, and a move at 6001 emits.
        if (m_lastResizeMs < 0 || m_lastResizeMs + 1000 < now)
            emit mouse_move_in_pane();
        break;
    }
    case QEvent::Resize:
        m_lastResizeMs = QDateTime::currentMSecsSinceEpoch();
        // The flag is consumed, so only the first resize of the play area after it is set updates
        // the PTZ rectangle; its corners are inclusive.
        if (m_resizePending && watched == ui->oVideoPlayArea) {
            m_resizePending = false;
            const QSize area = ui->oVideoPlayArea->size();
            m_ptz->SetVideoRect(QPoint(0, 0), QPoint(area.width() - 1, area.height() - 1));
            // Passed on all the same: the area's own layout must follow its new size.
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool VideoPlay::OffersContextMenu() const
{
    // Live panes offer the menu everywhere but the intercom screen; playback panes only on the
    // screens listed above.
    if (m_live)
        return m_screenId != kIntercomScreen;
    return PlaybackScreenTakesPointer(m_screenId);
}

void VideoPlay::contextMenuEvent(QContextMenuEvent* event)
{
    // Refreshed first so the menu's checks and enabled states follow the current stream.
    RefreshPlayStatus();
    if (!OffersContextMenu() || (!m_live && SmartAreaDrawing()))
        return;
    // The unique_ptr deletes the menu once exec returns, and with it any submenu parented to it.
    const std::unique_ptr<QMenu> menu(new QMenu);
    if (!m_live) {
        // On playback, download and start clip are both enabled by the same test.
        const bool download = MayDownload();
        m_actions->Action(ActDownload)->setEnabled(download);
        m_actions->Action(ActStartClip)->setEnabled(download);
    }
    m_status->FillContextMenu(*menu, m_actions, m_live);
    // The owner may add entries through the signal before the menu is shown; an empty menu is not
    // shown.
    if (m_menuToOwner)
        emit screen_contextmenuevent(*menu);
    if (!menu->isEmpty())
        menu->exec(mapToGlobal(event->pos()));
}

void VideoPlay::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    if (PaneDrop::Accepts(event->mimeData(), m_screenId))
        event->accept();
    else
        event->ignore();
}

void VideoPlay::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data)
        return;
    // A pane drag swaps only onto another pane, and not while this pane's digital zoom is checked.
    if (data->property("type").toInt() == PaneDrop::kPaneDrag) {
        const int from = data->property("id").toInt();
        if (from != m_paneIndex && !m_ctrlBar->ui->btnZoom->isChecked())
            emit swap_wnd(from, m_paneIndex);
        return;
    }
    // Files come before tree nodes, and only the first URL is used.
    const QList<QUrl> urls = data->urls();
    if (!urls.isEmpty()) {
        DropFiles(urls);
        return;
    }
    if (data->property("type").toInt() == PaneDrop::kTreeNode)
        DropTreeNode(data);
}

void VideoPlay::DropFiles(const QList<QUrl>& urls)
{
    const QString name = urls.first().toLocalFile();
    if (name.isEmpty()) {
        OMNILO_LOG(3, QStringLiteral("File name is empty"));
        return;
    }
    const QString suffix = QFileInfo(name).suffix();
    // Only a .ts suffix is taken, in any case; anything else is logged and dropped.
    if (suffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0) {
        OMNILO_LOG(3, QStringLiteral("File suffix [%1] is not ts").arg(suffix));
        return;
    }
    // Opened on the pane's worker: a large or broken file is read there, not on the UI
    // thread. The pane follows the library's events from here.
    m_droppedFile = QFileInfo(name).fileName();
    emit play_dropped_file(m_handle, name);
}

void VideoPlay::DropTreeNode(const QMimeData* data)
{
    const CHN_ID id = data->property("id").toLongLong();
    // Organisation, device and group nodes play their channel list; a video node plays in this
    // pane; a sequence starts with its id narrowed to int. Other node types are ignored.
    switch (data->property("lNodeType").toInt()) {
    case PaneDrop::kNodeOrg:
    case PaneDrop::kNodeDevice:
    case PaneDrop::kNodeGroup: {
        std::list<CHN_ID> channels = PaneDrop::ChannelList(data);
        emit play_group(channels);
        break;
    }
    case PaneDrop::kNodeVideo:
        emit play_videochn(m_paneIndex, id);
        break;
    case PaneDrop::kNodeAudio:
    case PaneDrop::kNodeAudioOther:
        emit play_audio(id);
        break;
    case PaneDrop::kNodeSequence:
        m_seq->Start(COMMON_ID(int(id)));
        break;
    default:
        break;
    }
}
