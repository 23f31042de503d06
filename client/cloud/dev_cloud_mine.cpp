#include "cloud/dev_cloud_mine.h"
#include "ui_dev_cloud_mine.h"

#include "base/svc.h"
#include "cloud/cloud_dev_model_ex.h"
#include "cloud/cloud_list_actions.h"
#include "cloud/cloud_time_sync_thread.h"
#include "cloud/decode_cloud_delegate.h"
#include "common/dev_batch_result.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"

#include <QHeaderView>

#include <algorithm>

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
    ui->oAddBtn->hide();
    ui->oModifyBtn->hide();
    ui->oDelBtn->hide();
    ui->oShareBtn->hide();
    ui->oRecordBtn->hide();

    CloudListActions::FitToolButtons(ui->ToolPanel);
    m_model = new CloudDevModelEx(ui->oTableView, &m_devices, nullptr);
    ui->oTableView->setModel(m_model);
    ui->oTableView->setItemDelegate(new DecodeCloudDelegate(ui->oTableView));
    // Beyond the fixed widths, room for a configuration and an offline status with its cause.
    const int widths[][2] = {{0, 25}, {1, 150}, {2, 150}, {3, 150}, {4, 150}, {5, 120},
                             {6, 200}, {7, 120}};
    for (const auto& w : widths)
        ui->oTableView->setColumnWidth(w[0], w[1]);
    ui->oTableView->verticalHeader()->setDefaultSectionSize(36);

    connect(ui->oTableView, &DecodeManagerViewEx::sigDevEdit, this,
            &DevCloudMine::on_oModifyBtn_clicked);
    connect(ui->oTableView, &DecodeManagerViewEx::sigOpenCfgDlg, this, &DevCloudMine::doConfig);
    connect(ui->oTableView, &DecodeManagerViewEx::sigRemote, this, &DevCloudMine::doRemoteConfig);
    connect(ui->oTableView, &DecodeManagerViewEx::sigRestart, this, &DevCloudMine::doRestart);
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
    m_timeSync->Stop();
    m_timeSync->wait();
    delete m_timeSync;
    delete m_model;
}

void DevCloudMine::ShowDevices(const std::list<CDeviceBean>& devices, const QString& countText)
{
    m_devices = QList<CDeviceBean>(devices.cbegin(), devices.cend());
    m_model->Refresh();
    ui->lblNum->setText(countText.arg(devices.size()));
}

void DevCloudMine::RefreshDevList()
{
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
    if (CloudListActions::Rename(this, m_devices, m_model->ticks()))
        RefreshDevList();
}

void DevCloudMine::on_oDelBtn_clicked()
{
    if (CloudListActions::Delete(m_model->ticks())) {
        RefreshDevList();
        m_model->ticks().clear();
    }
}

// Hidden here; the share and records dialogs come with the shared devices.
void DevCloudMine::on_oShareBtn_clicked() {}

void DevCloudMine::on_oRecordBtn_clicked() {}

void DevCloudMine::on_oCancelManageBtn_clicked()
{
    std::list<DEV_ID> ids;
    if (CloudListActions::SeveralIds(m_model->ticks(), ids))
        emit devManage_sig(ids, false);
}

void DevCloudMine::mouseEnterView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void DevCloudMine::doRemoteConfig()
{
    CloudListActions::RemoteConfig(m_devices, m_model->ticks());
}

void DevCloudMine::doRestart()
{
    CloudListActions::Restart(m_model->ticks());
}

void DevCloudMine::doConfig()
{
    CloudListActions::Configure(m_devices, m_model->ticks());
}

void DevCloudMine::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->ToggleCheckAll();
}

void DevCloudMine::onFilter(const QString& text)
{
    m_model->Filter(text);
}

void DevCloudMine::on_oTableView_doubleClicked(const QModelIndex&)
{
    if (ui->oAddBtn->isEnabled())
        on_oModifyBtn_clicked();
}

void DevCloudMine::on_btnTimeSync_clicked()
{
    CloudTickList& ticks = m_model->ticks();
    if (ticks.size() == 0) {
        CloudListActions::Failure(tr("Please select one or more devices."));
        return;
    }
    if (m_timeSync->isRunning()) {
        CloudListActions::Failure(tr("Time sync is in progress."));
        return;
    }
    const QList<qint64> chosen = ticks.syncChoice([](qint64 id) {
        CDeviceBean device;
        if (Svc()->DevGetElement(id, device) != 0)
            return false;
        CChannelBean channel;
        Svc()->GetChnInfo(static_cast<quint32>(id), channel);
        return (channel.capFlags & CHN_RIGHT_TIME_SYNC) && IsCloudOnline(device.status);
    });
    if (!chosen.isEmpty()
        && MyMessagBox::ShowMessage(1, tr("The device time will sync with your PC. Continue?"))
               == 1) {
        m_timeSync->SetDevList(chosen);
        m_timeSync->start(QThread::InheritPriority);
    }
    ticks.clear();
}

void DevCloudMine::TimeSyncfinished(const QList<int>& results)
{
    const int failed = static_cast<int>(
        std::count_if(results.cbegin(), results.cend(), [](int rc) { return rc != 0; }));
    if (failed == 0)
        PopInfo::Show(1, tr("Time sync completed."));
    else
        PopInfo::Show(0, DevBatchResult::Text(results.size() - failed, failed));
}

void DevCloudMine::upateCheckedList(CHN_ID id)
{
    m_model->ticks().untick(id);
}
