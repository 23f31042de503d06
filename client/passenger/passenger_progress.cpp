/*
 * Covers its parent with a translucent black layer and a progress box. While visible it watches
 * the parent: it refuses the parent's close and matches the parent's size on resize. It also fills
 * the parent again each time it is shown. Both "Stop" and the title's close only emit stop_search.
 */
#include "passenger/passenger_progress.h"
#include "ui_passenger_progress.h"

#include <QPainter>
#include <QPushButton>

PassengerProgress::PassengerProgress(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PassengerProgress)
    , m_parent(parent)
{
    ui->setupUi(this);
    // Without a parent there is nothing to cover or guard, and the overlay keeps its own size.
    if (m_parent)
        m_parent->installEventFilter(this);
    ui->widget_progress->setObjectName(QStringLiteral("WidgetBK"));
    ui->frame_progress->setObjectName(QStringLiteral("PanelBackgroud5"));
    ui->frame_stop->setObjectName(QStringLiteral("PanelBackground8"));
    ui->btnStopSearch->setObjectName(QStringLiteral("btnOk"));
    ui->widgetTitle->SetTitle(tr("Progress"));
    ui->widgetTitle->SetMovable(false);
    ui->widgetTitle->GetMaxButton()->hide();
    connect(ui->btnStopSearch, &QPushButton::clicked, this, &PassengerProgress::stop_search);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &PassengerProgress::stop_search);
    hide();
}

PassengerProgress::~PassengerProgress()
{
    delete ui;
}

void PassengerProgress::SetProgress(int percent)
{
    ui->progressSearch->setValue(percent);
}

int PassengerProgress::Progress() const
{
    return ui->progressSearch->value();
}

void PassengerProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Alpha 150 of 255 darkens what lies beneath without hiding it.
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

void PassengerProgress::showEvent(QShowEvent* event)
{
    if (m_parent)
        setGeometry(0, 0, m_parent->width(), m_parent->height());
    QWidget::showEvent(event);
}

bool PassengerProgress::eventFilter(QObject* watched, QEvent* event)
{
    // While hidden, it lets every parent event through untouched.
    if (watched != m_parent || !isVisible())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Close) {
        // A search is still running: the report stays open until it is collected.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Resize)
        setGeometry(0, 0, m_parent->width(), m_parent->height());
    return QWidget::eventFilter(watched, event);
}
