/*
 * Shows a title bar from its designer form and turns its button clicks and double-clicks into
 * maxWdtSig and closeWdtSig. A press outside the button area starts a TitleDrag, moves pass
 * through it to the parent widget, and a release ends it wherever it happens.
 */
#include "common/widget_title.h"

#include "base/shown_movie.h"

#include "ui_widget_title.h"

#include <QMouseEvent>
#include <QMovie>

namespace {
constexpr int kButtonArea = 70;
}

WidgetTitle::WidgetTitle(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetTitle)
    , m_movie(new QMovie(QStringLiteral(":/pic/gif/alarm2.gif")))
{
    ui->setupUi(this);
    ui->FrameMaxRestore->setCheckable(true);
    connect(ui->FrameMaxRestore, &QPushButton::clicked, this, &WidgetTitle::on_videoMaxBtn_clicked);
    connect(ui->FrameClose, &QPushButton::clicked, this, &WidgetTitle::on_closeBtn_clicked);
    ui->lblAlarm->hide();
    ShownMovie::Attach(ui->lblAlarm, m_movie);
}

WidgetTitle::~WidgetTitle()
{
    delete m_movie;
    delete ui;
}

void WidgetTitle::SetTitle(const QString& text)
{
    ui->label->setText(text);
}

QString WidgetTitle::GetTitle() const
{
    return ui->label->text();
}

QPushButton* WidgetTitle::GetMaxButton() const
{
    return ui->FrameMaxRestore;
}

void WidgetTitle::HideMaxButton()
{
    ui->FrameMaxRestore->hide();
}

void WidgetTitle::SetAlarmVisible(bool visible)
{
    ui->lblAlarm->setVisible(visible);
}

void WidgetTitle::on_videoMaxBtn_clicked()
{
    emit maxWdtSig();
}

void WidgetTitle::on_closeBtn_clicked()
{
    emit closeWdtSig();
}

bool WidgetTitle::InDragArea(const QMouseEvent* event) const
{
    // With width 400, a press at x 329 gives 399 < 400 and drags; at x 330 the sum is 400, so the
    // press falls in the 70-pixel button area.
    return qRound(event->localPos().x()) + kButtonArea < width();
}

void WidgetTitle::mousePressEvent(QMouseEvent* event)
{
    if (InDragArea(event))
        m_drag.Press(*event);
}

void WidgetTitle::mouseReleaseEvent(QMouseEvent*)
{
    // The drag is released unconditionally, so a drag begun in the drag area ends even if the
    // pointer is let go over the buttons.
    m_drag.Release();
}

void WidgetTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (InDragArea(event))
        emit maxWdtSig();
}

void WidgetTitle::mouseMoveEvent(QMouseEvent* event)
{
    // The title moves the widget it heads; an unmovable one stays like a maximised window.
    if (QWidget* headed = parentWidget())
        m_drag.Move(*event, headed, !m_movable);
}
