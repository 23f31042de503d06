/*
 * Plays a channel's live stream into this widget's native window and keeps eight overlay areas
 * over it that the operator can drag. StartPreview registers the m_osdArea array with the library,
 * and SetAreaInfo and SetAreaPos later move entries of that array. Positions come in and go out in
 * device units (0 to 9999 across) and are kept in m_ptAreaPos; the rectangles in m_osdArea are in
 * pixels of the current widget size. A press picks an area, moves shift it, and the release emits
 * sigAreaPosChanged with its final device position. Double-click and the context menu toggle full
 * screen.
 */
#include "devcfg/c_video_widget.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "devcfg/encode_cfg_rules.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

using EncodeCfgRules::DeviceToPixel;
using EncodeCfgRules::PixelToDevice;

CVideoWidget::CVideoWidget(QWidget* parent)
    : QWidget(parent)
{
    // The frame rectangle bounds the drag in mouseMoveEvent and is the size used there to convert
    // pixels back to device units; resizeEvent refreshes it.
    m_rcFrame = frameGeometry();
}

// A failed live play only pops a message: the areas are still registered with the library, and the
// result is 0 in every case.
int CVideoWidget::StartPreview(qint64 channel, void* handle)
{
    const auto wnd = reinterpret_cast<N_HWND>(handle);
    if (Svc()->AvPlayLive(channel, wnd, 0) != 0)
        PopInfo::Show(1, tr("Media stream not ready."));
    Svc()->AvSetOSDAreaRect(wnd, m_osdArea);
    return 0;
}

// When the system configuration reports gpuMode 1, GPU drawing is switched off for the window
// before playback stops.
void CVideoWidget::StopPreview(void* handle)
{
    const auto wnd = reinterpret_cast<N_HWND>(handle);
    CVideoParam video;
    Svc()->GetSysConfig(0, video);
    if (video.gpuMode == 1)
        Svc()->AvSetGpuDraw(wnd, 0);
    Svc()->AvStopPlay(wnd);
}

// Only the top-left corner moves; the rectangle keeps its size. Example: width 640 and device x
// 5000 give 640*5000/9999 = 320.03, so left 320. The index is not checked here; every caller in
// this file passes one below 8.
void CVideoWidget::moveArea(unsigned long index, QPoint position)
{
    QRect& rect = m_osdArea[index].rcArea;
    rect.moveTopLeft(QPoint(DeviceToPixel(position.x(), width()),
                            DeviceToPixel(position.y(), height())));
}

// Indexes 8 and above are ignored. The device position is kept as well so resizeEvent can map it
// again, and nTextLen counts bytes of the local 8-bit encoding, not characters.
void CVideoWidget::SetAreaInfo(unsigned long index, QPoint position, const QString& text, int shown)
{
    if (index >= 8)
        return;
    moveArea(index, position);
    m_osdArea[index].strText = text;
    m_osdArea[index].nTextLen = text.toLocal8Bit().size();
    m_osdArea[index].nShow = shown;
    m_ptAreaPos[index] = position;
    update();
}

void CVideoWidget::SetAreaPos(unsigned long index, QPoint position)
{
    if (index >= 8)
        return;
    m_ptAreaPos[index] = position;
    moveArea(index, position);
    update();
}

// Only a shown area with text can be picked, and the lowest index wins where areas overlap. A
// press on empty video leaves m_nSelArea as it was, which is -1 after any release.
void CVideoWidget::mousePressEvent(QMouseEvent* event)
{
    m_ptLast = event->pos();
    for (int i = 0; i < 8; ++i) {
        const COSDArea& a = m_osdArea[i];
        if (a.nShow && !a.strText.isEmpty() && a.rcArea.contains(m_ptLast)) {
            m_nSelArea = i;
            break;
        }
    }
}

// The drag only follows the left button held alone. Example: in a 640-wide frame, left 600 moved
// by 20 gives 620, capped to 640 - 30 = 610. The capped corner is turned back into device units;
// nothing is emitted until the release.
void CVideoWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton || m_nSelArea == -1)
        return;
    const QPoint p = event->pos();
    const QPoint delta = p - m_ptLast;
    m_ptLast = p;
    setCursor(Qt::SizeAllCursor);
    QRect& rect = m_osdArea[m_nSelArea].rcArea;
    int left = rect.left() + delta.x();
    left = left < 0 ? 0 : qMin(left, m_rcFrame.width() - 30);
    int top = rect.top() + delta.y();
    top = top < 0 ? 0 : qMin(top, m_rcFrame.height() - 16);
    rect.moveTopLeft(QPoint(left, top));
    m_ptAreaPos[m_nSelArea] = QPoint(PixelToDevice(left, m_rcFrame.width()),
                                     PixelToDevice(top, m_rcFrame.height()));
    update();
}

// The selection is cleared before the signal goes out, so a handler that reaches back into the
// widget sees no drag in progress.
void CVideoWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    setCursor(Qt::ArrowCursor);
    if (m_nSelArea != -1) {
        const qint64 area = m_nSelArea;
        m_nSelArea = -1;
        emit sigAreaPosChanged(ulong(area), m_ptAreaPos[area]);
    }
}

void CVideoWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_bNormal)
        m_FullScreen_slot();
    else
        m_RestoreScreen_slot();
}

// Every area is placed again from its stored device position at the new size, so areas keep their
// relative place in the picture.
void CVideoWidget::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    for (unsigned long i = 0; i < 8; ++i)
        moveArea(i, m_ptAreaPos[i]);
    m_rcFrame = frameGeometry();
}

// The menu and both actions are built for each opening. exec blocks until the menu closes, so a
// chosen action has already run its slot before the objects are deleted.
void CVideoWidget::contextMenuEvent(QContextMenuEvent* event)
{
    m_pFullScreenAct = new QAction(tr("Full Screen"), this);
    m_pRestoreAct = new QAction(tr("Exit Full Screen"), this);
    m_pMenu = new QMenu(this);
    connect(m_pFullScreenAct, &QAction::triggered, this, &CVideoWidget::m_FullScreen_slot);
    connect(m_pRestoreAct, &QAction::triggered, this, &CVideoWidget::m_RestoreScreen_slot);
    m_pMenu->addAction(m_bNormal ? m_pFullScreenAct : m_pRestoreAct);
    m_pMenu->exec(mapToGlobal(event->pos()));
    delete m_pMenu;
    delete m_pFullScreenAct;
    delete m_pRestoreAct;
    m_pMenu = nullptr;
    m_pFullScreenAct = nullptr;
    m_pRestoreAct = nullptr;
}

// The widget is turned into its own top-level window, then given the whole geometry of the screen
// its parent is on, or its own screen if it has no parent.
void CVideoWidget::m_FullScreen_slot()
{
    setWindowFlags(Qt::Window);
    showFullScreen();
    const QWidget* holder = parentWidget() ? parentWidget() : this;
    if (const QScreen* screen = holder->screen())
        setGeometry(screen->geometry());
    showFullScreen();
    m_bNormal = false;
}

void CVideoWidget::m_RestoreScreen_slot()
{
    setWindowFlags(Qt::SubWindow);
    showNormal();
    m_bNormal = true;
}
