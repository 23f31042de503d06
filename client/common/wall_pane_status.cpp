/*
 * Builds the pane's status strip from its designer form, hides every part at first and attaches
 * the alarm animation to its label. The owner then calls showItems with the parts it wants, which
 * also sizes the strip, and connects closeButton itself. The event filter on that button resets
 * the cursor when the pointer enters it.
 */
#include "common/wall_pane_status.h"

#include "base/shown_movie.h"

#include "ui_wall_pane_status.h"

#include <QEvent>
#include <QMovie>

namespace {
const int kPaneStatusItem = 16;
}

WallPaneStatus::WallPaneStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallPaneStatus)
    , m_pMovie(new QMovie(QStringLiteral(":/pic/gif/alarm.gif")))
{
    const QString name = objectName();
    ui->setupUi(this);
    if (!name.isEmpty())
        setObjectName(name);
    ui->btnAlarm->setObjectName(QStringLiteral("AlarmChannel"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
    ui->btnClose->hide();
    ui->labelStatus->hide();
    ui->btnAlarm->hide();
    ui->labelAlarming->hide();
    ShownMovie::Attach(ui->labelAlarming, m_pMovie);
    ui->btnClose->installEventFilter(this);
}

WallPaneStatus::~WallPaneStatus()
{
    delete ui;
    delete m_pMovie;
}

bool WallPaneStatus::eventFilter(QObject* watched, QEvent* event)
{
    // The pane beneath may have set a resize cursor; the close control always takes clicks.
    if (watched == ui->btnClose && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

QPushButton* WallPaneStatus::closeButton() const
{
    return ui->btnClose;
}

void WallPaneStatus::hideAlarm()
{
    ui->btnAlarm->hide();
    ui->labelAlarming->hide();
}

int WallPaneStatus::showItems(bool close, bool status, bool alarming)
{
    ui->btnClose->setVisible(close);
    ui->labelStatus->setVisible(status);
    ui->labelAlarming->setVisible(alarming);
    const int shown = (close ? 1 : 0) + (status ? 1 : 0) + (alarming ? 1 : 0);
    // Close and alarm shown give 2 * 16 = 32 pixels; with nothing shown the width is 1 rather than
    // 0.
    resize(shown > 0 ? shown * kPaneStatusItem : 1, height());
    update();
    return shown;
}
