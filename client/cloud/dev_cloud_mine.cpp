/*
 * Lists the account's own managed cloud devices. A CloudDevModelEx reads m_devices, and a
 * DecodeCloudDelegate draws the row buttons. The tool buttons and table signals pass the model or
 * its ticks to CloudListActions. RefreshDevList fetches the list itself and clears the ticks,
 * while UpdateDevList shows a list pushed in by the page and keeps the ticks unless asked to clear
 * them. Cancelling management only emits devManage_sig, and the page runs the task. The time sync
 * worker lives as long as the widget.
 */
#include "cloud/dev_cloud_mine.h"
#include "ui_dev_cloud_mine.h"

#include "base/svc.h"
#include "cloud/cloud_dev_model_ex.h"
#include "cloud/cloud_list_actions.h"
#include "cloud/cloud_time_sync_thread.h"
#include "cloud/decode_cloud_delegate.h"
#include "common/narrow_columns.h"

#include <QHeaderView>

DevCloudMine::DevCloudMine(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DevCloudMine)
{
    ui->setupUi(this);
    ui->oCancelManageBtn->SetIcons(QStringLiteral(":/pic/button/relieve_manage.png"), QString(),
                                   QString());
    ui->oAddBtn->SetIcons(QStringLiteral(":/pic/button/add_normal.png"),
                          QStringLiteral(":/pic/button/add_active.png"), QString());
    ui->oDelBtn->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
                          QStringLiteral(":/pic/button/del_active.png"), QString());
    ui->oShareBtn->SetIcons(QStringLiteral(":/pic/button/share_normal.png"), QString(), QString());
    ui->btnTimeSync->SetIcons(QStringLiteral(":/pic/button/time_sync_normal.png"), QString(),
                              QString());
    // Add, modify, delete, share and record stay hidden. Modify still runs through the table's
    // sigDevEdit and through a double click.
    ui->oAddBtn->hide();
    ui->oModifyBtn->hide();
    ui->oDelBtn->hide();
    ui->oShareBtn->hide();
    ui->oRecordBtn->hide();

    CloudListActions::FitToolButtons(ui->ToolPanel);
    // The model has no parent and is deleted last in the destructor. It reads m_devices through a
    // pointer, so the list must be replaced before each Refresh.
    m_model = new CloudDevModelEx(ui->oTableView, &m_devices, nullptr);
    ui->oTableView->setModel(m_model);
    ui->oTableView->setItemDelegate(new DecodeCloudDelegate(ui->oTableView));
    // Beyond the fixed widths, room for a configuration and an offline status with its cause.
    const int widths[][2] = {{0, 25}, {1, 150}, {2, 150}, {3, 150}, {4, 150}, {5, 120},
                             {6, 200}, {7, 120}};
    for (const auto& w : widths)
        SetColumnWidth(ui->oTableView, w[0], w[1]);
    ui->oTableView->verticalHeader()->setDefaultSectionSize(36);

    connect(ui->oTableView, &DecodeManagerViewEx::sigDevEdit, this,
            &DevCloudMine::on_oModifyBtn_clicked);
    connect(ui->oTableView, &DecodeManagerViewEx::sigOpenCfgDlg, this, &DevCloudMine::doConfig);
    connect(ui->oTableView, &DecodeManagerViewEx::sigRemote, this, &DevCloudMine::doRemoteConfig);
    connect(ui->oTableView, &DecodeManagerViewEx::sigRestart, this, &DevCloudMine::doRestart);
    // The worker has no parent. The destructor stops it, waits for it and deletes it.
    m_timeSync = new CloudTimeSyncThread;
    connect(ui->oTableView, &QAbstractItemView::entered, this, &DevCloudMine::mouseEnterView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevCloudMine::onTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &DevCloudMine::onFilter);
    // The results travel with the signal, so a report never reads a later run.
    connect(m_timeSync, &TimeSyncThread::synced, this, &DevCloudMine::TimeSyncfinished,
            Qt::QueuedConnection);
}

DevCloudMine::~DevCloudMine()
{
    delete ui;
    // The worker is stopped and waited for before deletion, so it can no longer run or emit synced
    // once it is gone.
    m_timeSync->Stop();
    m_timeSync->wait();
    delete m_timeSync;
    delete m_model;
}

void DevCloudMine::ShowDevices(const std::list<CDeviceBean>& devices, const QString& countText)
{
    // The copy replaces the whole list, which only then is shown through Refresh.
    m_devices = QList<CDeviceBean>(devices.cbegin(), devices.cend());
    m_model->Refresh();
    // Example: three devices make "My Cloud Device(3)" from RefreshDevList, or "My Cloud
    // Device(Added 3)" from UpdateDevList.
    ui->lblNum->setText(countText.arg(devices.size()));
}

void DevCloudMine::RefreshDevList()
{
    // The ticks are dropped before the fetch, because the new list may no longer hold the ticked
    // devices.
    m_model->ticks().clear();
    std::list<CDeviceBean> devices;
    Svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN_MANAGED, devices);
    ShowDevices(devices, tr("My Cloud Device(%1)"));
}

void DevCloudMine::UpdateDevList(const std::list<CDeviceBean>& devices, bool clearChecks)
{
    if (clearChecks)
        m_model->ticks().clear();
    ShowDevices(devices, tr("My Cloud Device(Added %1)"));
}

void DevCloudMine::on_oAddBtn_clicked()
{
    emit click_AddBtn();
}

void DevCloudMine::on_oModifyBtn_clicked()
{
    if (CloudListActions::Rename(this, *m_model))
        RefreshDevList();
}

void DevCloudMine::on_oDelBtn_clicked()
{
    // The list is only refetched and the ticks only cleared when Delete reports success.
    if (CloudListActions::Delete(m_model->ticks())) {
        RefreshDevList();
        m_model->ticks().clear();
    }
}

void DevCloudMine::on_oShareBtn_clicked()
{
    if (CloudListActions::Share(this, *m_model))
        RefreshDevList();
}

void DevCloudMine::on_oRecordBtn_clicked()
{
    CloudListActions::ShareRecords(this);
}

void DevCloudMine::on_oCancelManageBtn_clicked()
{
    std::list<DEV_ID> ids;
    // The page runs the manage task. Nothing is emitted when SeveralIds returns false.
    if (CloudListActions::SeveralIds(m_model->ticks(), ids))
        emit devManage_sig(ids, false);
}

void DevCloudMine::mouseEnterView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void DevCloudMine::doRemoteConfig()
{
    CloudListActions::RemoteConfig(*m_model);
}

void DevCloudMine::doRestart()
{
    CloudListActions::Restart(m_model->ticks());
}

void DevCloudMine::doConfig()
{
    CloudListActions::Configure(*m_model);
}

void DevCloudMine::onTableViewHeaderClicked(int column)
{
    // Only a press on the header of column 0 ticks or unticks every row; other columns' presses
    // are ignored.
    if (column == 0)
        m_model->ToggleCheckAll();
}

void DevCloudMine::onFilter(const QString& text)
{
    m_model->Filter(text);
}

void DevCloudMine::on_oTableView_doubleClicked(const QModelIndex&)
{
    // isEnabled does not depend on visibility, so the hidden add button still decides whether a
    // double click renames.
    if (ui->oAddBtn->isEnabled())
        on_oModifyBtn_clicked();
}

void DevCloudMine::on_btnTimeSync_clicked()
{
    // The report arrives later through the queued synced signal in TimeSyncfinished.
    CloudListActions::TimeSync(m_model->ticks(), m_timeSync);
}

void DevCloudMine::TimeSyncfinished(const QList<int>& results)
{
    CloudListActions::TimeSyncReport(results);
}

void DevCloudMine::upateCheckedList(CHN_ID id)
{
    // Reached through devDelete_sig with the id of the device the library deleted, so later
    // actions on the ticks no longer include it.
    m_model->ticks().untick(id);
}
