/*
 * Builds the frameless title bar from its form, turns its two buttons into maxWdtSig and
 * closeWdtSig, and moves the window through TitleDrag. A press outside the right button band
 * starts a drag. Each move is passed on with the maximised state that SetMaxState recorded, and a
 * release ends the drag. A double-click in the same area also asks to maximise or restore.
 */
#include "base/dialog_title.h"

#include "ui_dialog_title.h"

#include <QMouseEvent>

namespace {
// The buttons sit in the bar's right 70 pixels; that band does not drag.
const int kButtonBand = 70;
} // namespace

DialogTitle::DialogTitle(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DialogTitle)
{
    m_ui->setupUi(this); // binds the slots while the buttons keep their form names
    m_ui->frame->setObjectName(QStringLiteral("FrameTitle"));
    m_ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    m_ui->videoMaxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    // Checkable so that its checked state shows maximised; SetMaxState keeps it in step.
    m_ui->videoMaxBtn->setCheckable(true);
    m_ui->videoMaxBtn->setChecked(false);
    m_ui->titleFrame->setFrameShape(QFrame::NoFrame);
    setWindowFlags(Qt::FramelessWindowHint);
}

DialogTitle::~DialogTitle()
{
    delete m_ui;
}

void DialogTitle::SetTitle(const QString& title)
{
    m_ui->label->setText(title);
}

QPushButton* DialogTitle::GetMaxButton() const
{
    return m_ui->videoMaxBtn;
}

void DialogTitle::SetMaxButtonVisible(bool visible)
{
    m_ui->videoMaxBtn->setVisible(visible);
}

void DialogTitle::SetMaxState(bool maximised)
{
    m_maximised = maximised;
    m_ui->videoMaxBtn->setChecked(maximised);
}

void DialogTitle::on_videoMaxBtn_clicked()
{
    emit maxWdtSig();
}

void DialogTitle::on_closeBtn_clicked()
{
    emit closeWdtSig();
}

bool DialogTitle::InDragArea(const QPoint& pos) const
{
    // On a 400-pixel bar, presses up to x 329 drag; from 330 on, the button band takes them.
    return pos.x() + kButtonBand < width();
}

void DialogTitle::mousePressEvent(QMouseEvent* event)
{
    if (InDragArea(event->pos()))
        m_drag.Press(*event);
}

void DialogTitle::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.Release();
}

void DialogTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (InDragArea(event->pos()))
        emit maxWdtSig();
}

void DialogTitle::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.Move(*event, window(), m_maximised);
}
