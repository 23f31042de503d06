/*
 * Implements the encoder management page: a checkable table backed by EncodeDevModelEx, buttons
 * for add, edit, delete and time sync, and per-row signals for configuration, remote configuration
 * and restart. Service events arrive through Update and are re-emitted over queued connections, so
 * reloads and repaints run later from the widget's event loop. Each of these two kinds is
 * coalesced by a single-shot timer and a pending flag. Deletions and group adds run as tasks whose
 * results return in OnTaskFinished, time sync runs on one reused thread, and the add, edit,
 * delete, sync, configure, restart and group-add actions first check the permission cached in
 * m_hasRight.
 */
#include "devices/dev_encode.h"
#include "ui_dev_encode.h"

#include "base/svc.h"
#include "common/column_fit.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "devcfg/c_dev_encode_cfg.h"
#include "common/decode_delegate.h"
#include "common/decode_manager_view_ex.h"
#include "devices/dev_capacity.h"
#include "devices/dev_add_thread.h"
#include "common/dev_batch_result.h"
#include "common/narrow_columns.h"
#include "devices/dev_delete_thread.h"
#include "devices/dev_encode_info.h"
#include "devices/dev_encode_manage_edit_dlg.h"
#include "devices/dev_search_form.h"
#include "devices/dev_settings.h"
#include "devices/encode_dev_model_ex.h"
#include "devices/search_divider.h"
#include "common/time_sync_thread.h"
#include "tree/c_status_window.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

namespace {
constexpr int kEncoderRight = 28;
constexpr int kEncoderRowHeight = 36;

QString errText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}
} // namespace

DevEncode::DevEncode(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::DevEncode)
{
    ui->setupUi(this);
    ui->oSearch->SetMode(0);
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->oAddEncDevBtn->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->oModifyEncDevBtn->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(),
                                   QString());
    ui->oDelBtn->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
                          QStringLiteral(":/pic/button/del_active.png"), QString());
    ui->btnTimeSync->SetIcons(QStringLiteral(":/pic/button/time_sync_normal.png"), QString(),
                              QString());
    ShowSearchArea(true);

    DecodeManagerViewEx* table = ui->oEncTableView;
    table->verticalHeader()->setDefaultSectionSize(kEncoderRowHeight);
    // The model is handed m_devices, the same list the page searches in Find and FirstChecked.
    m_model = new EncodeDevModelEx(table, &m_devices, nullptr);
    table->setModel(m_model);
    table->SetCheckable(true);
    table->setItemDelegate(new DecodeDelegate(table));
    // There is one width per column, indexed by column number. Column 0 is the check column, since
    // the header handler toggles all checks there.
    const int widths[] = {25, 250, 150, 150, 150, 100, 150, 150};
    for (int column = 0; column < EncodeDevModelEx::kColumns; ++column)
        SetColumnWidth(table, column, widths[column]);
    ColumnFit::Install(table, {1, 2, 3, 4, 5, 6, 7});

    m_statusWindow = new CStatusWindow(this);
    m_statusWindow->hide();
    m_timeSync = new TimeSyncThread;

    connect(table, &DecodeManagerViewEx::sigDevEdit, this, &DevEncode::on_oModifyEncDevBtn_clicked);
    connect(table, &DecodeManagerViewEx::sigOpenCfgDlg, this, &DevEncode::OnEncConfigRequested);
    connect(table, &DecodeManagerViewEx::sigRemote, this, &DevEncode::doRemoteConfig);
    connect(table, &DecodeManagerViewEx::sigRestart, this, &DevEncode::doRestart);
    connect(table, &QAbstractItemView::entered, this, &DevEncode::mouseEnterEncView);
    connect(table->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevEncode::onEncTableViewHeaderClicked);
    connect(ui->oEncSearch, &SearchEdit::input_changed, this, &DevEncode::onFilter);
    // Queued, so the work that Update triggers runs from the widget's event loop rather than
    // inside the service's callback.
    connect(this, &DevEncode::dev_status_changed, this, &DevEncode::OnDevStatusChanged,
            Qt::QueuedConnection);
    connect(this, &DevEncode::refresh_all, this, &DevEncode::OnRefreshAll, Qt::QueuedConnection);
    connect(this, &DevEncode::notifyBindedFullChn, this, &DevEncode::OnNotifyBindedFullChn);
    connect(ui->oSearch, &DevSearchForm::add_to_group, this, &DevEncode::addToGroup_slot);
    connect(ui->oSearch, &DevSearchForm::click_title, this, &DevEncode::on_pushButton_clicked);
    connect(m_timeSync, &TimeSyncThread::synced, this, &DevEncode::TimeSyncfinished,
            Qt::QueuedConnection);

    // The permission is read before the first load and before subscribing. The timers are created
    // after the first load, which does not use them, and before any queued refresh can run.
    m_hasRight = Svc()->SessionQueryUserPermission(kEncoderRight) == 1;
    m_refreshAllPending = false;
    OnRefreshAllDelay();
    Svc()->AttachServiceEvent(this, EVT_GROUP_DEVICE);

    m_refreshAllTimer = new QTimer(this);
    m_refreshAllTimer->setSingleShot(true);
    connect(m_refreshAllTimer, &QTimer::timeout, this, &DevEncode::OnRefreshAllDelay);
    m_repaintPending = false;
    m_repaintTimer = new QTimer(this);
    m_repaintTimer->setSingleShot(true);
    connect(m_repaintTimer, &QTimer::timeout, this, &DevEncode::OnRefreshDevStatus);
}

DevEncode::~DevEncode()
{
    // Unsubscribing first stops new events. The sync thread is stopped and waited for before it is
    // deleted, and the view drops the model before the model is deleted.
    Svc()->DetachServiceEvent(this, EVT_GROUP_DEVICE);
    m_timeSync->stop();
    m_timeSync->wait();
    delete m_timeSync;
    ui->oEncTableView->setModel(nullptr);
    delete m_model;
    delete ui;
}

DecodeManagerViewEx* DevEncode::view() const
{
    return ui->oEncTableView;
}

DevSearchForm* DevEncode::searchForm() const
{
    return ui->oSearch;
}

QLabel* DevEncode::countLabel() const
{
    return ui->lblNum;
}

void DevEncode::updateRights()
{
    m_hasRight = Svc()->SessionQueryUserPermission(kEncoderRight) == 1;
    // Every device-changing operation needs the right, Edit and TimeSync as well.
    for (QWidget* button :
         {static_cast<QWidget*>(ui->oAddEncDevBtn), static_cast<QWidget*>(ui->oModifyEncDevBtn),
          static_cast<QWidget*>(ui->oDelBtn), static_cast<QWidget*>(ui->btnTimeSync),
          static_cast<QWidget*>(ui->btnShowStatus)})
        TxtRc::SetRightState(button, m_hasRight);
    ui->oSearch->ApplyPermission();
}

void DevEncode::OnRefreshAllDelay()
{
    // The flag is cleared first, so an event arriving during this reload schedules another one.
    m_refreshAllPending = false;
    // The scroll position is kept across the model reset and restored after it.
    const int scroll = ui->oEncTableView->verticalScrollBar()->value();
    std::list<long long> ids;
    if (const int rc = Svc()->DevGetDeviceList(DEV_KIND_ENCODE, ids)) {
        PopInfo::Show(0, errText(rc));
        // Emptied inside a reset, so the view never reads rows that are gone.
        m_model->SetDevices({});
        return;
    }
    QList<CDeviceBean> read;
    // Ids whose record cannot be read are dropped from the list rather than failing the whole
    // load.
    for (long long id : ids) {
        CDeviceBean device;
        if (Svc()->DevGetElement(id, device) == 0)
            read.append(device);
    }
    m_model->SetDevices(read);
    ui->oEncTableView->verticalScrollBar()->setValue(scroll);
    ui->lblNum->setText(tr("Managed Device(%1)").arg(m_devices.size()));
}

void DevEncode::Update(CEventBean* event)
{
    if (!event)
        return;
    // Only three event kinds matter, and each is turned into a signal instead of touching the
    // widgets here.
    switch (event->eventType) {
    case EVT_DEVICE_STATUS:
        emit dev_status_changed(event->lParam1, static_cast<long>(event->lParam2));
        break;
    case EVT_DEVICE_LIST_CHANGED: emit refresh_all(); break;
    case EVT_CHANNELS_FULL: emit notifyBindedFullChn(); break;
    default: break;
    }
}

void DevEncode::OnRefreshAll()
{
    // Coalesces bursts: the first list event starts a 500 ms timer and later ones are ignored
    // until the reload clears the flag, so ten events in that window cost one reload.
    if (m_refreshAllPending)
        return;
    m_refreshAllPending = true;
    m_refreshAllTimer->start(kDelayMs);
}

void DevEncode::OnDevStatusChanged(DEV_ID id, long)
{
    // Only the matching record is re-read and replaced in place. Ids not in the list are ignored,
    // and if the read fails the old record stays.
    for (CDeviceBean& device : m_devices) {
        if (device.id != id)
            continue;
        CDeviceBean record;
        if (Svc()->DevGetElement(id, record) == 0)
            device = record;
        // Repaints are coalesced the same way as reloads, giving one viewport update per 500 ms
        // window.
        if (!m_repaintPending) {
            m_repaintPending = true;
            m_repaintTimer->start(kDelayMs);
        }
        return;
    }
}

void DevEncode::OnRefreshDevStatus()
{
    m_repaintPending = false;
    ui->oEncTableView->viewport()->update();
}

void DevEncode::OnNotifyBindedFullChn()
{
    PopInfo::Show(1, tr("No more channels are allowed."));
}

void DevEncode::on_oAddEncDevBtn_clicked()
{
    if (!m_hasRight)
        return;
    std::list<long long> ids;
    Svc()->DevGetDeviceList(DEV_KIND_ENCODE, ids);
    // Refuses once 64 encoders are listed; with 63 listed the check 63 > 63 fails and the dialog
    // opens.
    if (ids.size() > kMaxEncoders - 1) {
        PopInfo::Show(1, tr("The number of encoding devices reached the upper limit."));
        return;
    }
    DevEncodeInfo dialog(this);
    dialog.exec();
}

const CDeviceBean* DevEncode::Find(qint64 id) const
{
    for (const CDeviceBean& device : m_devices) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

const CDeviceBean* DevEncode::FirstChecked() const
{
    // Returns the first listed device, in list order, whose id is checked, not the device that was
    // checked first.
    const QList<qint64>& checked = m_model->CheckedIds();
    for (const CDeviceBean& device : m_devices) {
        if (checked.contains(device.id))
            return &device;
    }
    return nullptr;
}

const CDeviceBean* DevEncode::SingleCheckedDevice()
{
    if (m_model->CheckedIds().size() != 1) {
        PopInfo::Show(0, tr("Please select a device."));
        return nullptr;
    }
    return FirstChecked();
}

bool DevEncode::HasDeviceRight(qint64 id, int right)
{
    CChannelBean own;
    // Only the low 32 bits of the device id name its channel, so an id of 0x100000005 looks up
    // channel 5.
    Svc()->GetChnInfo(static_cast<long long>(static_cast<quint64>(id) & 0xffffffffULL), own);
    return own.capFlags & right;
}

void DevEncode::on_oModifyEncDevBtn_clicked()
{
    if (!m_hasRight)
        return;
    // No selection warns, one checked device opens the full editor, and several open the batch
    // editor.
    const int checked = m_model->CheckedIds().size();
    if (checked == 0)
        PopInfo::Show(0, tr("Please select one or more devices."));
    else if (checked == 1)
        ModifyOneDevice();
    else
        ModifyDevicesBatch();
}

void DevEncode::ModifyOneDevice()
{
    const CDeviceBean* found = FirstChecked();
    if (!found)
        return;
    // The dialog edits a copy, so the listed record is not changed here; only the service receives
    // the edit.
    CDeviceBean copy = *found;
    DevEncodeManageEditDlg dialog(copy, this, false);
    if (dialog.exec() != 1)
        return;
    dialog.GetDeviceInfo(copy);
    if (const int rc = Svc()->DevModifyElement(copy))
        PopInfo::Show(0, errText(rc));
}

void DevEncode::ModifyDevicesBatch()
{
    QString user;
    QString password;
    // The batch dialog starts from the remembered encoder login instead of any device's own login.
    DevSettings::ReadLogin(QStringLiteral("EncoderUserInfo"), user, password, true);
    CDeviceBean login;
    login.userName = user.toUtf8().toStdString();
    login.password = password.toUtf8().toStdString();
    DevEncodeManageEditDlg dialog(login, this, true);
    if (dialog.exec() != 1)
        return;
    int succeeded = 0;
    int failed = 0;
    int lastError = 0;
    const QList<qint64> checked = m_model->CheckedIds();
    for (const qint64 id : checked) {
        const CDeviceBean* found = Find(id);
        // Ids no longer listed are skipped and counted as neither a success nor a failure.
        if (!found)
            continue;
        CDeviceBean copy = *found;
        // Each device keeps its own fields, with the dialog's values written onto its own copy.
        dialog.GetDeviceInfo(copy);
        if (const int rc = Svc()->DevModifyElement(copy)) {
            ++failed;
            lastError = rc;
        } else {
            ++succeeded;
        }
    }
    // A single failure with no successes shows its own error text; any other mix that includes
    // failures shows the counts, and full success shows nothing.
    if (failed == 1 && succeeded == 0)
        PopInfo::Show(0, errText(lastError));
    else if (failed > 0)
        PopInfo::Show(0, DevBatchResult::Text(succeeded, failed));
}

void DevEncode::on_oDelBtn_clicked()
{
    if (!m_hasRight)
        return;
    if (m_model->CheckedIds().isEmpty()) {
        PopInfo::Show(0, tr("Please select one or more devices."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Deleting the device may affect existing services. Continue?"))
        != 1)
        return;
    QList<DEV_ID> ids;
    for (const qint64 id : m_model->CheckedIds())
        ids.append(id);
    // The task keeps its own copy of the ids, so clearing the checks right after does not change
    // what is deleted.
    StartTask(new DevDeleteThread(ids));
    m_model->ClearChecked();
}

void DevEncode::OnEncConfigRequested()
{
    if (!m_hasRight)
        return;
    // The checks run in order: page right, one checked device, the device's own remote-config
    // right, then online state. The first that fails ends the request.
    const CDeviceBean* found = SingleCheckedDevice();
    if (!found)
        return;
    if (!HasDeviceRight(found->id, CHN_RIGHT_REMOTE_CONFIG)) {
        PopInfo::Show(0, errText(2026));
        return;
    }
    if (!IsOnlineState(found->status)) {
        PopInfo::Show(0, tr("The device is offline."));
        return;
    }
    // A local copy is handed over, so the dialog does not depend on the listed record, which a
    // reload during exec's event loop may replace.
    const CDeviceBean device = *found;
    auto* dialog = new CDevEncodeCfg(nullptr);
    dialog->setDevice(device);
    dialog->exec();
    delete dialog;
}

void DevEncode::doRemoteConfig()
{
    if (!m_hasRight)
        return;
    if (const CDeviceBean* found = SingleCheckedDevice())
        Svc()->DevGotoRemoteConfig(found->id, 0);
}

void DevEncode::doRestart()
{
    // SingleCheckedDevice has ensured that exactly one id is checked, so the reboot call below
    // gets a one-element list.
    if (!m_hasRight || !SingleCheckedDevice())
        return;
    if (MyMessagBox::ShowMessage(1, tr("Do you want to restart the device now?")) != 1)
        return;
    const QList<qint64>& checked = m_model->CheckedIds();
    const std::list<long long> ids(checked.cbegin(), checked.cend());
    if (const int rc = Svc()->DevRebootSystem(ids))
        PopInfo::Show(0, errText(rc));
}

void DevEncode::on_btnTimeSync_clicked()
{
    if (!m_hasRight)
        return;
    if (m_model->CheckedIds().isEmpty()) {
        PopInfo::Show(0, tr("Please select one or more devices."));
        return;
    }
    // One sync thread is reused, so a second start is refused while it runs.
    if (m_timeSync->isRunning()) {
        PopInfo::Show(0, tr("Time sync is in progress."));
        return;
    }
    QList<qint64> sync;
    const QList<qint64> checked = m_model->CheckedIds();
    // Only devices that can be read, grant the time-sync right and are online are synced; the
    // others are dropped without a message.
    for (const qint64 id : checked) {
        CDeviceBean record;
        if (Svc()->DevGetElement(id, record) != 0)
            continue;
        if (HasDeviceRight(id, CHN_RIGHT_TIME_SYNC) && IsOnlineState(record.status))
            sync.append(id);
    }
    if (!sync.isEmpty()
        && MyMessagBox::ShowMessage(1, tr("The device time will sync with your PC. Continue?")) == 1) {
        m_timeSync->setDevList(sync);
        m_timeSync->start();
    }
    // The checks are cleared whether or not a sync started, including when no device qualified or
    // the prompt was declined.
    m_model->ClearChecked();
    ui->oEncTableView->viewport()->update();
}

void DevEncode::TimeSyncfinished(const QList<int>& results)
{
    // Any non-zero result counts as a failure: results 0, 5, 0 give one failure, and the batch
    // text is built from 2 and 1.
    const int failed = static_cast<int>(std::count_if(results.cbegin(), results.cend(),
                                                      [](int rc) { return rc != 0; }));
    if (failed == 0)
        PopInfo::Show(1, tr("Time sync completed."));
    else
        PopInfo::Show(0, DevBatchResult::Text(results.size() - failed, failed));
}

void DevEncode::on_btnShowStatus_clicked()
{
    // Toggles the status window; opening it also reloads the status it shows.
    if (m_statusWindow->isHidden()) {
        m_statusWindow->show();
        m_statusWindow->setWindowState(Qt::WindowActive);
        m_statusWindow->LoadDeviceStatus();
    } else {
        m_statusWindow->hide();
    }
}

void DevEncode::ShowSearchArea(bool show)
{
    ui->oSearch->SetTableVisible(show);
    SearchDivider::Apply(ui->pushButton, show);
}

void DevEncode::on_pushButton_clicked()
{
    ShowSearchArea(!ui->oSearch->IsTableVisible());
}

void DevEncode::onEncTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->ToggleAllChecks();
}

void DevEncode::mouseEnterEncView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void DevEncode::onFilter(const QString& text)
{
    m_model->Filter(text);
}

void DevEncode::on_oEncTableView_doubleClicked(const QModelIndex&)
{
    // A double-click edits only when the Add button is enabled and the right is held.
    if (ui->oAddEncDevBtn->isEnabled() && m_hasRight)
        on_oModifyEncDevBtn_clicked();
}

void DevEncode::addToGroup_slot(ORG_ID groupId, QList<CDeviceBean>& devices)
{
    if (!m_hasRight)
        return;
    // FreeFor gives how many of the found devices fit under the 64 limit. The add task is capped
    // at that number, and nothing starts when it is not positive.
    const int free = DevCapacity::FreeFor(
        DEV_KIND_ENCODE, kMaxEncoders, devices.size(),
        tr("The number of encoding devices reached the upper limit."));
    if (free > 0)
        StartTask(new DevAddThread(devices, groupId, free));
}

void DevEncode::OnTaskFinished(int result, TaskThread* task)
{
    // A delete task's result is an error code, and the search form refreshes its added state after
    // any delete.
    if (qobject_cast<DevDeleteThread*>(task)) {
        ui->oSearch->RefreshAddedState();
        if (result != 0)
            PopInfo::Show(0, errText(result));
        return;
    }
    const auto* add = qobject_cast<DevAddThread*>(task);
    // For an add task, a positive result is taken as the failure count and reported with the
    // task's success count.
    if (add && result > 0)
        PopInfo::Show(0, DevBatchResult::Text(add->Succeeded(), result));
}
