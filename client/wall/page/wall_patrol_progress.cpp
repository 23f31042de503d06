/*
 * Covers its parent widget with a translucent dark layer while it is shown, and watches that
 * parent through an event filter. The filter keeps the layer the parent's full size and refuses
 * the parent's close while the layer is visible. The pause and stop buttons only re-emit their
 * clicks as pause_patrol and stop_patrol. setPaused and setPauseDisabled let the owner mirror the
 * patrol's state on the pause button.
 */
#include "wall/page/wall_patrol_progress.h"
#include "ui_wall_patrol_progress.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

WallPatrolProgress::WallPatrolProgress(QWidget* parent)
    : QWidget(parent)
    , m_covered(parent)
    , ui(new Ui::WallPatrolProgress)
{
    ui->setupUi(this);
    // The filter stays on the parent until the destructor removes it.
    m_covered->installEventFilter(this);
    ui->btnPause->setObjectName(QStringLiteral("btnPatrolPauseOrResume"));
    ui->btnStop->setObjectName(QStringLiteral("btnPatrolStop"));
    ui->btnPause->setCheckable(true);
    connect(ui->btnStop, &QPushButton::clicked, this, &WallPatrolProgress::stop_patrol);
    connect(ui->btnPause, &PauseAndResumeBtn::btn_left_clicked, this,
            &WallPatrolProgress::pause_patrol);
    hide();
}

WallPatrolProgress::~WallPatrolProgress()
{
    m_covered->removeEventFilter(this);
    delete ui;
}

void WallPatrolProgress::setPaused(bool paused)
{
    ui->btnPause->setChecked(paused);
    ui->btnPause->setToolTip(paused ? tr("Resume") : tr("Pause"));
}

void WallPatrolProgress::setPauseDisabled(bool disabled)
{
    ui->btnPause->setDisabled(disabled);
}

bool WallPatrolProgress::eventFilter(QObject* watched, QEvent* event)
{
    // While the layer is hidden, every event of the parent passes through untouched.
    if (watched != m_covered || !isVisible())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Close) {
        // The wall cannot be closed while its sequence runs.
        event->ignore();
        // Returning true after ignoring the close keeps the event from reaching the parent.
        return true;
    }
    if (event->type() == QEvent::Resize)
        setGeometry(QRect(QPoint(0, 0), static_cast<QResizeEvent*>(event)->size()));
    return QWidget::eventFilter(watched, event);
}

void WallPatrolProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // An alpha of 150 out of 255 darkens the wall while leaving it readable.
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

void WallPatrolProgress::showEvent(QShowEvent* event)
{
    setGeometry(QRect(QPoint(0, 0), m_covered->size()));
    QWidget::showEvent(event);
}
