/*
 * Keeps the alarms the library reports since login and shows them in a table, newest first,
 * filtered by alarm level. Reports arrive on the library thread through Update and are queued to
 * the GUI thread, where OnAlarmReport adds them to m_full. A one second single-shot timer, or
 * showing the tab, copies m_full into m_display, the list the model reads. Acknowledging, by
 * checked rows or by a double click, goes through a confirmation dialog and drops the accepted ids
 * from both lists. The sound switch writes the configuration, and the button's image follows the
 * value Update(int*) reports.
 */
#include "alarm/alarmrecord_latest.h"
#include "ui_alarmrecord_latest.h"

#include "alarm/alarm_delegate.h"
#include "alarm/alarm_level_check.h"
#include "alarm/alarmrecord_confirm_dlg.h"
#include "alarm/alarmrecord_model_ex.h"

#include "base/svc.h"
#include "common/custom_check.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"

#include <QHeaderView>
#include <QTimer>

namespace {
// Permission number passed to SessionQueryUserPermission; acknowledging is allowed only when that
// query returns 1.
const int kAckPermission = 31;
const int kLatestRowHeight = 36;
} // namespace

AlarmRecordLatest::AlarmRecordLatest(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordLatest)
    , m_model(nullptr)
    , m_delegate(nullptr)
    , m_refreshTimer(new QTimer(this))
    , m_selectAll(nullptr)
{
    ui->setupUi(this);
    ui->latestConfirmBTN->setObjectName(QStringLiteral("btnPublic"));
    ui->btnDivider->setObjectName(QStringLiteral("btnRightPanelCtrlLight"));
    ui->btnDivider->setCheckable(true);
    // SetupTable must run before the connects below and before SetupLevelChecks: both use m_model,
    // and SetupLevelChecks ends in OnSelectLevel, which refreshes the model.
    SetupTable();

    // Single shot, so a burst of alarms causes one refresh; OnAlarmReport starts it again only
    // after OnRefreshAllDelay has cleared m_refreshPending.
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &QTimer::timeout, this, &AlarmRecordLatest::OnRefreshAllDelay);
    SetupLevelChecks();

    AlarmRecordViewEx* view = ui->latestTableView;
    connect(ui->btnAlarmSound, &QPushButton::clicked, this, &AlarmRecordLatest::OnClickAlarmSound);
    connect(this, &AlarmRecordLatest::alarmSound_changed, this,
            &AlarmRecordLatest::UpdateAlarmSound);
    connect(view, &AlarmRecordViewEx::getAlarmInfoSignal, m_model,
            &ALarmRecordModelEx::getAlarmInfoSlot);
    connect(view, &AlarmRecordViewEx::openPreviewSig, m_model, &ALarmRecordModelEx::openPreviewSlot);
    connect(m_model, &ALarmRecordModelEx::openPictureSignal, ui->oLinkAction,
            &AlarmRecordLinkAction::openPictureSignal);
    connect(ui->oLinkAction, &AlarmRecordLinkAction::openPictureResultSignal, m_model,
            &ALarmRecordModelEx::openPictureResultSlot);
    connect(view, &AlarmRecordViewEx::hideViewSig, m_model, &ALarmRecordModelEx::hideViewSlot);
    connect(ui->latestConfirmBTN, &QPushButton::clicked, this,
            &AlarmRecordLatest::latestConfirmBtn_slot);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmRecordLatest::onLateViewHeaderClicked);
    connect(view, &QTableView::doubleClicked, this, &AlarmRecordLatest::doubleClickedLatest_slot);
    connect(view, &QTableView::entered, this, &AlarmRecordLatest::mouseEnterLatestTableView);
    connect(this, &AlarmRecordLatest::ResetCtrlSignal, ui->oLinkAction,
            &AlarmRecordLinkAction::ResetCtrlSignal);
    ui->oLinkAction->installEventFilter(this);

    // From here the library may call Update on its own thread; the destructor detaches both again,
    // in reverse order.
    Svc()->AlarmAttachEvent(this);
    Svc()->AlarmSoundAttachEvent(this);
    CAlarmParam param;
    Svc()->GetSysConfig(CFG_ALARM, param);
    // The switch starts from the stored configuration, then follows OnClickAlarmSound and
    // Update(int*).
    m_sound = param.alarmSound != 0;
    UpdateAlarmSound();

    // The link frame starts hidden; on_btnDivider_clicked toggles it, and eventFilter shows the
    // level spacer only while oLinkAction is shown.
    ui->frmLink->hide();
    ui->oLinkAction->hide();
    ui->frmDivider->hide();
    ui->oAlarmLevelSpacer->hide();
}

AlarmRecordLatest::~AlarmRecordLatest()
{
    // Detached before anything is freed so no further Update arrives; the model was made with no
    // parent, so it is deleted by hand here, ui last.
    Svc()->AlarmSoundDetachEvent(this);
    Svc()->AlarmDetachEvent(this);
    delete m_model;
    delete ui;
}

void AlarmRecordLatest::SetupTable()
{
    AlarmRecordViewEx* view = ui->latestTableView;
    // The model reads m_display through this pointer, so each refresh shows whatever the list
    // holds at that moment.
    m_model = new ALarmRecordModelEx(view, &m_display, nullptr);
    m_model->sort(ALarmRecordModelEx::ColTime, Qt::DescendingOrder);
    view->setModel(m_model);
    m_delegate = new AlarmDelegate(this, view, &m_display);
    view->setItemDelegate(m_delegate);
    // Widths for columns 0 to 5; columns 1, 3, 4 and 6 then stretch to share the remaining width.
    const int widths[] = {20, 150, 200, 200, 150, 150};
    for (int column = 0; column < 6; ++column)
        SetColumnWidth(view, column, widths[column]);
    view->hideColumn(ALarmRecordModelEx::ColRemarks);
    for (int column : {1, 3, 4, 6})
        view->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    view->verticalHeader()->setDefaultSectionSize(kLatestRowHeight);
}

void AlarmRecordLatest::SetupLevelChecks()
{
    m_selectAll = new CustomCheck(this);
    m_selectAll->setText(tr("Select All"));
    connect(m_selectAll, qOverload<>(&CustomCheck::clicked), this,
            &AlarmRecordLatest::OnSelectLevelAll);
    ui->oAlarmLevelLayout->addWidget(m_selectAll);
    // One check for each level 0 to 4, kept in order in m_levelChecks; all start checked through
    // the Select All call below.
    for (int level = 0; level <= 4; ++level) {
        auto* check = new AlarmLevelCheck(level, this);
        connect(check, &AlarmLevelCheck::clicked, this, &AlarmRecordLatest::OnSelectLevel);
        ui->oAlarmLevelLayout->addWidget(check);
        m_levelChecks.append(check);
    }
    m_selectAll->setChecked(true);
    OnSelectLevelAll();
}

void AlarmRecordLatest::ResetAfterLogin()
{
    // Alarms of the previous session go, including any still waiting for the timer; a timer
    // already running still fires and copies the emptied list.
    m_full.clear();
    m_display.clear();
    m_refreshPending = false;
    m_selectAll->setChecked(true);
    OnSelectLevelAll();
    // Enabled only when the query returns exactly 1.
    ui->latestConfirmBTN->setEnabled(Svc()->SessionQueryUserPermission(kAckPermission) == 1);
    m_model->Refresh();
    emit ResetCtrlSignal();
}

void AlarmRecordLatest::Update(CAlarmBean* alarm)
{
    // A null report is ignored; the alarm is copied before this call returns and handled later on
    // the GUI thread.
    if (!alarm)
        return;
    // The copy rides in the queued call: a list destroyed first frees it with the call.
    QMetaObject::invokeMethod(
        this, [this, copy = *alarm] { OnAlarmReport(copy); }, Qt::QueuedConnection);
}

void AlarmRecordLatest::Update(int* sound)
{
    if (!sound)
        return;
    // Runs on the library thread, hence the atomic flag; the signal emitted here reaches
    // UpdateAlarmSound queued on the widget's thread through the default automatic connection.
    m_sound = *sound != 0;
    emit alarmSound_changed();
}

void AlarmRecordLatest::OnAlarmReport(const CAlarmBean& alarm)
{
    // Newest first: with 300 kept, the 301st alarm pushes the oldest off the end.
    m_full.prepend(alarm);
    if (m_full.size() > kMaxAlarms)
        m_full.removeLast();
    // Only the first alarm of a burst starts the timer; while hidden nothing is started, and
    // showEvent copies the list on the next show.
    if (isVisible() && !m_refreshPending) {
        m_refreshPending = true;
        m_refreshTimer->start(kRefreshDelayMs);
    }
}

void AlarmRecordLatest::OnRefreshAllDelay()
{
    m_refreshPending = false;
    // This copy is what the model shows until the next refresh; row indexes in the slots refer to
    // it, not to m_full.
    m_display = m_full;
    m_model->Refresh();
}

void AlarmRecordLatest::showEvent(QShowEvent* event)
{
    // Brings the table up to date at once, since alarms that came while the tab was hidden started
    // no timer.
    OnRefreshAllDelay();
    QWidget::showEvent(event);
}

void AlarmRecordLatest::OnSelectLevel()
{
    // Rebuilds the model's level list from the checks; Select All ends checked only when every
    // level is, e.g. unchecking level 2 leaves 0, 1, 3 and 4 and clears Select All.
    m_model->m_levels.clear();
    bool all = true;
    for (AlarmLevelCheck* check : qAsConst(m_levelChecks)) {
        if (check->isChecked())
            m_model->m_levels.append(check->level);
        else
            all = false;
    }
    m_selectAll->setChecked(all);
    m_model->Refresh();
}

void AlarmRecordLatest::OnSelectLevelAll()
{
    // Copies Select All onto each level check, then OnSelectLevel rebuilds the list and refreshes.
    const bool on = m_selectAll->isChecked();
    for (AlarmLevelCheck* check : qAsConst(m_levelChecks))
        check->setChecked(on);
    OnSelectLevel();
}

void AlarmRecordLatest::UpdateAlarmSound()
{
    // Both %1 take the same state, so the normal and hover images change together.
    const QString state = m_sound ? QStringLiteral("on") : QStringLiteral("off");
    ui->btnAlarmSound->setStyleSheet(
        QStringLiteral("QPushButton{background-image:url(:/pic/video/sound_%1_normal.png);"
                       "border:none;}"
                       "QPushButton:hover{background-image:url(:/pic/video/sound_%1_active.png);}")
            .arg(state));
}

void AlarmRecordLatest::OnClickAlarmSound()
{
    // The button is not redrawn here; its image changes only when alarmSound_changed runs
    // UpdateAlarmSound. The whole parameter is read first so only alarmSound differs in what is
    // written back.
    m_sound = !m_sound;
    CAlarmParam param;
    Svc()->GetSysConfig(CFG_ALARM, param);
    param.alarmSound = m_sound ? 1 : 0;
    Svc()->SetSysConfig(CFG_ALARM, param);
}

void AlarmRecordLatest::latestConfirmBtn_slot()
{
    // Acknowledges the checked rows; with none checked only a message is shown.
    if (m_model->m_checkIds.isEmpty()) {
        PopInfo::Show(1, tr("Please select at least one record."));
        return;
    }
    std::list<long long> ids(m_model->m_checkIds.cbegin(), m_model->m_checkIds.cend());
    Acknowledge(ids);
}

void AlarmRecordLatest::doubleClickedLatest_slot(const QModelIndex& index)
{
    // The row indexes m_display, the list the table shows.
    if (!index.isValid() || index.row() >= m_display.size())
        return;
    // The button is enabled for exactly 1; a double click asks the same.
    if (Svc()->SessionQueryUserPermission(kAckPermission) != 1) {
        PopInfo::Show(1, tr("You do not have permission for this operation."));
        return;
    }
    std::list<long long> ids{m_display.at(index.row()).alarmId};
    Acknowledge(ids);
}

void AlarmRecordLatest::Acknowledge(std::list<long long>& ids)
{
    // Modal; the rows leave only when the dialog is accepted, and a cancel keeps them.
    AlarmRecordConfirmDlg dlg(nullptr);
    dlg.SetAlarmIds(ids);
    if (dlg.exec() == QDialog::Accepted)
        RemoveAlarms(ids);
}

// Only the acknowledged alarms leave: a double click acknowledges one row and leaves the
// checked, unacknowledged ones where they are.
void AlarmRecordLatest::RemoveAlarms(const std::list<long long>& ids)
{
    // Each id removes its first match in m_full and its check; the display is then taken from
    // m_full at once, which also shows alarms still waiting for the timer.
    for (qint64 id : ids) {
        for (int i = 0; i < m_full.size(); ++i) {
            if (m_full.at(i).alarmId == id) {
                m_full.removeAt(i);
                break;
            }
        }
        m_model->m_checkIds.removeAll(id);
    }
    m_display = m_full;
    m_model->Refresh();
}

void AlarmRecordLatest::onLateViewHeaderClicked(int column)
{
    // A press on the check column's header checks or unchecks all rows through the model.
    if (column == ALarmRecordModelEx::ColCheck)
        m_model->toggleAllChecks();
}

void AlarmRecordLatest::mouseEnterLatestTableView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void AlarmRecordLatest::on_btnDivider_clicked()
{
    // The button is set to the frame's state before the click, so it is checked while the frame is
    // hidden; this overrides the toggle the checkable button made itself.
    const bool shown = ui->frmLink->isVisible();
    ui->frmLink->setVisible(!shown);
    ui->btnDivider->setChecked(shown);
}

bool AlarmRecordLatest::eventFilter(QObject* watched, QEvent* event)
{
    // Only oLinkAction is watched, and every event is passed on, never consumed.
    if (watched == ui->oLinkAction) {
        if (event->type() == QEvent::Hide)
            ui->oAlarmLevelSpacer->hide();
        else if (event->type() == QEvent::Show)
            ui->oAlarmLevelSpacer->show();
    }
    return QWidget::eventFilter(watched, event);
}
