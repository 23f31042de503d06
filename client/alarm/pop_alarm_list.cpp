#include "alarm/pop_alarm_list.h"
#include "ui_pop_alarm_list.h"

#include "alarm/alarm_delegate.h"
#include "alarm/alarm_list_rules.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_model_ex.h"
#include "alarm/send_email_thread.h"

#include "base/svc.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTimer>

namespace {
// Height in pixels of each row in the pop-up list.
const int kPopRowHeight = 36;
}

PopAlarmList::PopAlarmList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PopAlarmList)
    , m_model(nullptr)
    , m_refreshTimer(new QTimer)
    , m_previewParent(nullptr)
    , m_mailThread(new SendEmailThread)
{
    // The mail thread runs from construction, before any mail event can arrive.
    m_mailThread->start();
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("FramePop"));
    AlarmRecordViewEx* list = ui->alarmList;
    m_previewParent = list;
    // The model reads m_alarms through a pointer and has no parent; the destructor deletes it.
    m_model = new ALarmRecordModelEx(list, &m_alarms, nullptr);
    // All five levels 0 to 4 pass Filter.
    m_model->m_levels = {0, 1, 2, 3, 4};
    list->setModel(m_model);
    list->setItemDelegate(new AlarmDelegate(this, list, &m_alarms));
    list->hideColumn(ALarmRecordModelEx::ColCheck);
    list->setColumnWidth(ALarmRecordModelEx::ColTime, 180);
    list->setColumnWidth(ALarmRecordModelEx::ColSource, 200);
    list->setColumnWidth(ALarmRecordModelEx::ColType, 200);
    list->setColumnWidth(ALarmRecordModelEx::ColRemarks, 150);
    // The check and remarks columns are hidden. The width set above applies if remarks is shown
    // again.
    list->hideColumn(ALarmRecordModelEx::ColRemarks);
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->setDefaultSectionSize(kPopRowHeight);

    // Queued connections move the copies emitted from the library thread to this object's thread.
    connect(this, &PopAlarmList::alarm_report, this, &PopAlarmList::OnAlarmReport,
            Qt::QueuedConnection);
    connect(this, &PopAlarmList::event_report, this, &PopAlarmList::OnEventReport,
            Qt::QueuedConnection);
    connect(list, &AlarmRecordViewEx::hiddenAlarmList, this, &PopAlarmList::showAlarmRecSig);
    connect(list, &AlarmRecordViewEx::hideViewSig, m_model, &ALarmRecordModelEx::hideViewSlot);
    // The list keeps the order of arrival.
    list->setSortingEnabled(false);
    // A header press only hides the sort indicator, because sorting stays off.
    connect(list->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &PopAlarmList::onHeaderClicked);
    connect(list, &QTableView::entered, this, &PopAlarmList::mouseEnterListView);
    connect(list, &AlarmRecordViewEx::openPreviewSig, m_model, &ALarmRecordModelEx::openPreviewSlot);

    // Single-shot, so a burst of alarms within a second leads to one refresh.
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &QTimer::timeout, this, &PopAlarmList::OnRefreshAllDelay);

    Svc()->AlarmAttachEvent(this);
    Svc()->AttachServiceEvent(this, EVT_GROUP_ALARM);
}

PopAlarmList::~PopAlarmList()
{
    // Detaching first stops new Update calls while members are being destroyed.
    Svc()->AlarmDetachEvent(this);
    Svc()->DetachServiceEvent(this, EVT_GROUP_ALARM);
    delete m_refreshTimer;
    // Waits up to kMailStopWaitMs for a mail being sent.
    SendEmailThread::StopAndRelease(m_mailThread, kMailStopWaitMs);
    m_mailThread = nullptr;
    delete ui;
    // The view goes with ui before its model is deleted.
    delete m_model;
}

AlarmRecordViewEx* PopAlarmList::view() const
{
    return ui->alarmList;
}

void PopAlarmList::clearAlarms()
{
    m_pending = 0;
    m_alarms.clear();
    m_times.clear();
    m_refreshPending = false;
    m_model->Refresh();
}

int PopAlarmList::rowCount() const
{
    return m_model->rowCount();
}

void PopAlarmList::Update(CAlarmBean* alarm)
{
    // The heap copy belongs to OnAlarmReport, which deletes it. A null record is ignored.
    if (alarm)
        emit alarm_report(new CAlarmBean(*alarm));
}

void PopAlarmList::Update(CEventBean* event)
{
    if (event && event->eventType == EVT_ALARM_MAIL)
        emit event_report(new CEventBean(*event));
}

void PopAlarmList::OnAlarmReport(CAlarmBean* alarm)
{
    if (!alarm)
        return;
    // m_pending counts every alarm since clearAlarms, including ones later trimmed away.
    ++m_pending;
    m_alarms.prepend(*alarm);
    m_times.prepend(AlarmTimeSecs(alarm->alarmTime));
    if (m_alarms.size() > kMaxAlarms) {
        // PopAlarmTrimIndex picks the row to drop from the parsed times and the current time. The
        // same index is removed from both lists so they stay in step.
        const int trimmed = PopAlarmTrimIndex(m_times, QDateTime::currentSecsSinceEpoch());
        m_alarms.removeAt(trimmed);
        m_times.removeAt(trimmed);
    }
    // A hidden list schedules nothing; showEvent refreshes it when it appears.
    if (isVisible() && !m_refreshPending) {
        m_refreshPending = true;
        m_refreshTimer->start(kRefreshDelayMs);
    }
    // Frees the copy made in Update.
    delete alarm;
}

void PopAlarmList::OnEventReport(CEventBean* event)
{
    if (event && event->eventType == EVT_ALARM_MAIL) {
        const CAlarmTrapBean& alarm = event->alarmTrap;
        CDeviceBean device;
        Svc()->DevGetElement(alarm.m_llDevId, device);
        CEmailLetter letter;
        letter.subject = "Alarm Mail";
        letter.content = MailContent(alarm, QString::fromUtf8(device.name.c_str())).toUtf8().toStdString();
        m_mailThread->AddLetter(letter);
    }
    // The copy is freed whether or not it was a mail event.
    delete event;
}

QString PopAlarmList::MailContent(const CAlarmTrapBean& alarm, const QString& deviceName)
{
    // Each value is HTML-escaped, so characters such as < or & in a name do not break the mail
    // markup.
    const QStringList lines{
        tr("Alarm Time: %1").arg(QString::fromUtf8(alarm.m_strText[3].c_str()).toHtmlEscaped()),
        tr("Alarm Source: %1").arg(deviceName.toHtmlEscaped()),
        tr("Alarm Type: %1")
            .arg(AlarmRecordForm::AlarmTypeText(false, alarm.m_nAlarmType, 0).toHtmlEscaped()),
        tr("Alarm Level: %1")
            .arg(AlarmRecordForm::AlarmLevelText(alarm.m_nAlarmLevel).toHtmlEscaped()),
    };
    return lines.join(QStringLiteral("<br>"));
}

void PopAlarmList::showAlarmRecFromView()
{
    emit showAlarmRecSig();
}

void PopAlarmList::onHeaderClicked(int)
{
    ui->alarmList->horizontalHeader()->setSortIndicatorShown(false);
}

void PopAlarmList::mouseEnterListView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void PopAlarmList::OnRefreshAllDelay()
{
    // Clearing the flag lets the next alarm schedule another refresh.
    m_refreshPending = false;
    m_model->Refresh();
}

void PopAlarmList::showEvent(QShowEvent* event)
{
    // Picks up alarms that arrived while the list was hidden.
    OnRefreshAllDelay();
    QWidget::showEvent(event);
}
