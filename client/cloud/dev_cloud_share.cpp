/*
 * Shows the devices other accounts share that the client manages, with ticks for batch actions.
 * Rows are CloudShareDevItem values converted from the service records in ShowDevices. Both
 * RefreshDevList (fetch and clear ticks) and UpdateDevList (records given, ticks optionally kept)
 * go through ShowDevices and differ only in the count caption. Row buttons on the table view
 * signal rename, configuration, remote configuration and restart. Time sync runs on an owned
 * thread whose result comes back queued; cancelling shares happens here device by device, while
 * release from management is only emitted.
 */
#include "cloud/dev_cloud_share.h"
#include "ui_dev_cloud_share.h"

#include "base/svc.h"
#include "cloud/cloud_list_actions.h"
#include "cloud/cloud_share_dev_model_ex.h"
#include "cloud/cloud_time_sync_thread.h"
#include "cloud/decode_cloud_share_delegate.h"
#include "common/my_messag_box.h"
#include "common/narrow_columns.h"
#include "common/txt_err_code.h"

#include "batch_records.h"

#include <QEvent>
#include <QHeaderView>

DevCloudShare::DevCloudShare(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DevCloudShare)
{
    ui->setupUi(this);
    ui->oCancelShareBtn->SetIcons(QStringLiteral(":/pic/button/share_cancel_normal.png"),
                                  QString(), QString());
    ui->btnTimeSync->SetIcons(QStringLiteral(":/pic/button/time_sync_normal.png"), QString(),
                              QString());
    ui->oCancelManageBtn->SetIcons(QStringLiteral(":/pic/button/relieve_manage.png"), QString(),
                                   QString());
    CloudListActions::FitToolButtons(ui->ToolPanel);
    m_model = new CloudShareDevModelEx(ui->oTableView, &m_devices, nullptr);
    ui->oTableView->setModel(m_model);
    ui->oTableView->setItemDelegate(new DecodeCloudShareDelegate(ui->oTableView));
    // Both buttons start hidden; their slots still run from the table's edit signal and from
    // double-click.
    ui->oCancelShareBtn->hide();
    ui->oRenameBtn->hide();
    const int widths[][2] = {{0, 25}, {1, 120}, {2, 120}, {4, 120}, {5, 120},
                             {6, 100}, {7, 150}, {8, 120}};
    for (const auto& w : widths)
        SetColumnWidth(ui->oTableView, w[0], w[1]);
    ui->oTableView->verticalHeader()->setDefaultSectionSize(36);

    connect(ui->oTableView, &DecodeManagerViewEx::sigDevEdit, this,
            &DevCloudShare::on_oRenameBtn_clicked);
    connect(ui->oTableView, &DecodeManagerViewEx::sigOpenCfgDlg, this, &DevCloudShare::doConfig);
    connect(ui->oTableView, &DecodeManagerViewEx::sigRemote, this, &DevCloudShare::doRemoteConfig);
    connect(ui->oTableView, &DecodeManagerViewEx::sigRestart, this, &DevCloudShare::doRestart);
    // Created without a parent: the destructor alone stops it, waits for it and deletes it.
    m_timeSync = new CloudTimeSyncThread;
    connect(ui->oTableView, &QAbstractItemView::entered, this, &DevCloudShare::mouseEnterView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevCloudShare::onTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &DevCloudShare::onFilter);
    // Queued, so TimeSyncfinished runs on this widget's thread even when synced is emitted from
    // the syncing thread.
    connect(m_timeSync, &TimeSyncThread::synced, this, &DevCloudShare::TimeSyncfinished,
            Qt::QueuedConnection);
    // The filter is installed on the tool bar only, so only presses there become click_title.
    ui->ToolPanel->installEventFilter(this);
}

DevCloudShare::~DevCloudShare()
{
    delete ui;
    // Stop comes first so that wait can return, and wait comes before delete so the thread's work
    // never runs on a deleted object.
    m_timeSync->Stop();
    m_timeSync->wait();
    delete m_timeSync;
    delete m_model;
}

bool DevCloudShare::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        emit click_title();
    // Returning false lets the press still reach the tool bar's buttons.
    return false;
}

void DevCloudShare::ShowDevices(const std::list<CDeviceBean>& devices, const QString& countText)
{
    // Each record is converted into a CloudShareDevItem; the model reads this list through its
    // pointer, so Refresh comes after the rebuild.
    m_devices.clear();
    for (const CDeviceBean& device : devices)
        m_devices.append(CloudShareDevItem::From(device));
    m_model->Refresh();
    // countText keeps %1 for the size, e.g. 3 rows after a status refresh give "Shared Cloud
    // Device(Added 3)".
    ui->lblNum->setText(countText.arg(m_devices.size()));
}

void DevCloudShare::RefreshDevList()
{
    m_model->ticks().clear();
    std::list<CDeviceBean> devices;
    Svc()->DevGetCloudDeviceList(DEV_CLOUD_SHARED_MANAGED, devices);
    ShowDevices(devices, tr("Shared Cloud Device(%1)"));
}

void DevCloudShare::UpdateDevList(const std::list<CDeviceBean>& devices, bool clearChecks)
{
    if (clearChecks)
        m_model->ticks().clear();
    ShowDevices(devices, tr("Shared Cloud Device(Added %1)"));
}

void DevCloudShare::SetTableVisible(bool show)
{
    ui->oTableView->setVisible(show);
}

bool DevCloudShare::IsTableVisible() const
{
    return ui->oTableView->isVisible();
}

void DevCloudShare::mouseEnterView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void DevCloudShare::doRemoteConfig()
{
    CloudListActions::RemoteConfig(*m_model);
}

void DevCloudShare::doRestart()
{
    CloudListActions::Restart(m_model->ticks());
}

void DevCloudShare::doConfig()
{
    CloudListActions::Configure(*m_model);
}

void DevCloudShare::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->ToggleCheckAll();
}

void DevCloudShare::onFilter(const QString& text)
{
    m_model->Filter(text);
}

void DevCloudShare::on_oCancelShareBtn_clicked()
{
    CloudTickList& ticks = m_model->ticks();
    std::list<DEV_ID> ids;
    if (!CloudListActions::SeveralIds(ticks, ids))
        return;
    // Only a result of 1 from the box goes on; anything else leaves the shares untouched.
    if (MyMessagBox::ShowMessage(1, tr("Do you want to cancel sharing the device?")) != 1)
        return;
    // Every result counts: a failed cancellation is reported, not passed over.
    std::list<CBatchTaskResult> results;
    for (const DEV_ID id : ids) {
        CBatchTaskResult result;
        result.m_llId = id;
        // Each id is tried even after an earlier one failed, and its own code is stored with it.
        result.m_nResult = Svc()->MyCloudUnShareDevice(static_cast<long long>(id));
        results.push_back(result);
    }
    // The list is refetched before the report, so the table already shows what remains; this also
    // empties the ticks.
    RefreshDevList();
    const QString failed = TxtErrCode::GetInstance()->GetBatchResultText(results);
    // An empty text means no failure to report.
    if (!failed.isEmpty())
        CloudListActions::Failure(failed);
}

void DevCloudShare::on_oRenameBtn_clicked()
{
    if (CloudListActions::Rename(this, *m_model))
        RefreshDevList();
}

void DevCloudShare::on_oCancelManageBtn_clicked()
{
    std::list<DEV_ID> ids;
    // The ticks are left as they are after emitting.
    if (CloudListActions::SeveralIds(m_model->ticks(), ids))
        emit devManage_sig(ids, false);
}

void DevCloudShare::on_oTableView_doubleClicked(const QModelIndex&)
{
    on_oRenameBtn_clicked();
}

void DevCloudShare::on_btnTimeSync_clicked()
{
    // The ticked devices and the thread go to TimeSync; the results arrive later in
    // TimeSyncfinished.
    CloudListActions::TimeSync(m_model->ticks(), m_timeSync);
}

void DevCloudShare::TimeSyncfinished(const QList<int>& results)
{
    CloudListActions::TimeSyncReport(results);
}

void DevCloudShare::upateCheckedList(CHN_ID id)
{
    // Removes one id from the ticks and leaves the others ticked.
    m_model->ticks().untick(id);
}
