/*
 * Shows up to ten alarm lines for one map element, reloaded from the service manager on a 500 ms
 * timer. ShowAlarms clears the text, stores the element and starts the timer. closeEvent stops the
 * timer, and ResumeRefresh starts it again for the same element. refreshing reports whether the
 * timer runs.
 */
#include "map_alarm_dlg.h"
#include "ui_map_alarm_dlg.h"

#include "common/alarm_texts.h"
#include "service_manager.h"

#include <QTimer>

namespace {

const int kAlarmDlgRefreshMs = 500;
const int kAlarmDlgLines = 10;

} // namespace

MapAlarmDlg::MapAlarmDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MapAlarmDlg)
    , m_refresh(new QTimer(this))
{
    ui->setupUi(this);
    ui->alarmTxt->setReadOnly(true);
    ui->alarmTxt->document()->setMaximumBlockCount(kAlarmDlgLines);
    connect(m_refresh, &QTimer::timeout, this, &MapAlarmDlg::setAlarmTxt);
}

MapAlarmDlg::~MapAlarmDlg()
{
    delete ui;
}

void MapAlarmDlg::ShowAlarms(long long elementId)
{
    ui->alarmTxt->clear();
    m_elementId = elementId;
    m_refresh->start(kAlarmDlgRefreshMs);
}

void MapAlarmDlg::ResumeRefresh()
{
    if (!m_refresh->isActive())
        m_refresh->start(kAlarmDlgRefreshMs);
}

bool MapAlarmDlg::refreshing() const
{
    return m_refresh->isActive();
}

QString MapAlarmDlg::text() const
{
    return ui->alarmTxt->toPlainText();
}

void MapAlarmDlg::setAlarmTxt()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    svc->EmapGetRelatedAlarm(m_elementId, ids);
    QStringList lines;
    for (long long id : ids) {
        // Lines are taken in the order EmapGetRelatedAlarm returns the ids, up to ten. Alarms that
        // cannot be read are skipped and do not count toward the ten.
        if (lines.size() == kAlarmDlgLines)
            break;
        CAlarmBean alarm;
        if (svc->AlarmGetElement(id, alarm) != 0)
            continue;
        lines << QStringLiteral("%1  %2").arg(QString::fromStdString(alarm.alarmTime),
                                              AlarmTexts::TypeText(false, alarm.alarmType,
                                                                   alarm.alarmSubType));
    }
    // Padding keeps each refresh at exactly ten appends, so nothing from the last one remains.
    // With no alarms, the box shows ten empty lines.
    while (lines.size() < kAlarmDlgLines)
        lines << QString();
    // The document keeps 10 blocks: these 10 replace what was shown.
    for (const QString& line : lines)
        ui->alarmTxt->append(line);
}

void MapAlarmDlg::closeEvent(QCloseEvent* event)
{
    m_refresh->stop();
    QDialog::closeEvent(event);
}
