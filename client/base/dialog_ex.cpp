/*
 * Gives frameless dialogs a title bar, edge resizing and maximise/restore. The bar's signals drive
 * OnMaxWindow and OnCloseWindow, and PlaceTitle lays the bar across the top after each resize and
 * toggle. Mouse moves pick a DialogResize region while no button is held and resize by it while
 * the left button is down. The maximised flag lives both here and in the bar, and mouseMoveEvent
 * reads the bar's copy.
 */
#include "base/dialog_ex.h"

#include "base/dialog_title.h"
#include "base/window_place.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

namespace {
const int kTitleHeight = 30;
} // namespace

DialogEx::DialogEx(QWidget* parent)
    : QDialog(parent)
    , m_title(nullptr)
{
    setObjectName(QStringLiteral("DialogBK"));
    // A managed dialog, not one that bypasses the window manager: on X11 that could never
    // take the keyboard back on a click, nor have a file or message dialog stacked above it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The 1-pixel margin is the border that the title bar sits inside; a maximised dialog drops
    // it.
    setContentsMargins(1, 1, 1, 1);
    m_title = new DialogTitle(this);
    m_title->move(1, 1);
    connect(m_title, &DialogTitle::maxWdtSig, this, &DialogEx::OnMaxWindow);
    connect(m_title, &DialogTitle::closeWdtSig, this, &DialogEx::OnCloseWindow);
}

DialogEx::~DialogEx()
{
    delete m_title;
}

void DialogEx::SetTitle(const QString& title)
{
    // Also the window's own title, so that showing does not bring back the form's empty one.
    setWindowTitle(title);
    m_title->SetTitle(title);
}

void DialogEx::SetResizable(bool resizable)
{
    m_resizable = resizable;
    m_title->SetMaxButtonVisible(false);
}

void DialogEx::OnMaxWindow()
{
    if (m_resizable) {
        if (!m_maximised) {
            // Saved before maximising so that restore can put the same size and place back with
            // setGeometry.
            m_normalGeometry = geometry();
            setContentsMargins(0, 0, 0, 0);
            showMaximized();
            m_maximised = true;
            m_title->SetMaxState(true);
        } else {
            setContentsMargins(1, 1, 1, 1);
            showNormal();
            setGeometry(m_normalGeometry);
            m_maximised = false;
            m_title->SetMaxState(false);
        }
        PlaceTitle(); // also when the window manager kept the size
    }
    update();
}

void DialogEx::OnCloseWindow()
{
    // Restored first, so the dialog closes at its normal geometry with the bar's maximised state
    // cleared.
    if (m_maximised)
        OnMaxWindow();
    reject();
}

void DialogEx::PlaceTitle()
{
    // Maximised, the bar spans the full width from the corner; otherwise it is inset by the
    // border, so a 400-pixel dialog gets a 398-pixel bar at (1, 1).
    if (m_maximised)
        m_title->setGeometry(0, 0, width(), kTitleHeight);
    else
        m_title->setGeometry(1, 1, width() - 2, kTitleHeight);
}

void DialogEx::resizeEvent(QResizeEvent* event)
{
    PlaceTitle();
    QDialog::resizeEvent(event);
}

void DialogEx::showEvent(QShowEvent* event)
{
    if (!windowTitle().isEmpty())
        m_title->SetTitle(windowTitle());
    // Spontaneous shows come from the window system, such as a restore from minimised; only the
    // application's own shows place the window.
    if (!event->spontaneous())
        WindowPlace::KeepAboveOpener(this);
    if (!event->spontaneous() && !m_shownOnce) {
        m_shownOnce = true;
        WindowPlace::CentreUnlessMoved(this);
    }
    // A fixed horizontal policy or equal minimum and maximum sizes turn resizing and the max
    // button off at each show.
    if (sizePolicy().horizontalPolicy() == QSizePolicy::Fixed || minimumSize() == maximumSize()) {
        m_resizable = false;
        m_title->SetMaxButtonVisible(false);
    }
}

void DialogEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_lastPos = event->globalPos();
    }
}

void DialogEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
}

void DialogEx::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void DialogEx::mouseMoveEvent(QMouseEvent* event)
{
    if (m_title->MaxState())
        return;
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const QPoint bottomRight = mapToGlobal(QPoint(width() - 1, height() - 1));
    const QPoint cursor = event->globalPos();
    // With no button held, a move only picks the region and cursor, so a drag resizes by the
    // region that was under the pointer at the press.
    if (!m_pressed) {
        m_region = DialogResize::HitRegion(topLeft, bottomRight, cursor);
        if (minimumSize() == maximumSize() || !m_resizable)
            m_region = DialogResize::None;
        setCursor(DialogResize::CursorFor(m_region));
        return;
    }
    if (m_region == DialogResize::None)
        return;
    const QRect target = DialogResize::Resized(m_region, topLeft, bottomRight, cursor,
                                               minimumSize(), maximumSize());
    resize(target.size());
    move(target.topLeft());
}
