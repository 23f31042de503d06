/*
 * Shows every device of the cloud account in two manage lists, own and shared. Either list's
 * devManage_sig starts a manage task behind the dialog's overlay, and only a failed manage task is
 * reported. The owner fills the lists through RefreshDevList, where each list fetches its own
 * devices, or through UpdateDevList, where the lists are handed in and the ticks are kept. The
 * first show that is not spontaneous widens and centres the dialog, and every such show keeps it
 * above its opener.
 */
#include "cloud/dev_cloud_detail.h"
#include "ui_dev_cloud_detail.h"

#include "base/dialog_title.h"
#include "base/window_place.h"
#include "cloud/cloud_divider_style.h"
#include "cloud/cloud_list_actions.h"
#include "cloud/dev_cloud_manage_thread.h"

#include <QShowEvent>

DevCloudDetail::DevCloudDetail(QWidget* parent)
    : WaitTaskDialog(parent)
    , ui(new Ui::DevCloudDetail)
{
    ui->setupUi(this);
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->widgetTitle->SetTitle(tr("Device Details"));
    // A managed dialog above the page that opened it (it has no parent).
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetShareListVisible(true);
    connect(ui->oShareM, &DevCloudShareManage::click_title, this,
            &DevCloudDetail::on_pushButton_clicked);
    connect(ui->oMineM, &DevCloudMineManage::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(ui->oShareM, &DevCloudShareManage::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(ui->widgetTitle, &DialogTitle::closeWdtSig, this, &QWidget::close);
    connect(ui->widgetTitle, &DialogTitle::maxWdtSig, this, &DevCloudDetail::showMax);
}

DevCloudDetail::~DevCloudDetail()
{
    delete ui;
}

DevCloudMineManage* DevCloudDetail::mineList() const
{
    return ui->oMineM;
}

DevCloudShareManage* DevCloudDetail::shareList() const
{
    return ui->oShareM;
}

void DevCloudDetail::RefreshDevList()
{
    ui->oMineM->RefreshDevList();
    ui->oShareM->RefreshDevList();
}

void DevCloudDetail::UpdateDevList(const std::list<CDeviceBean>& own,
                                   const std::list<CDeviceBean>& shared, int managedCount)
{
    // Both lists get the same combined managed count, not a count of their own.
    ui->oMineM->UpdateDevList(own, managedCount, false);
    ui->oShareM->UpdateDevList(shared, managedCount, false);
}

void DevCloudDetail::on_pushButton_clicked()
{
    SetShareListVisible(!ui->oShareM->IsTableVisible());
}

void DevCloudDetail::SetShareListVisible(bool show)
{
    ui->oShareM->SetTableVisible(show);
    ui->pushButton->setStyleSheet(CloudDividerStyle(show));
}

void DevCloudDetail::OnDevManage(const std::list<DEV_ID>& ids, bool manage)
{
    StartTask(new DevCloudManageThread(ids, manage));
}

void DevCloudDetail::OnTaskFinished(int result, TaskThread* task)
{
    if (result != 0 && dynamic_cast<DevCloudManageThread*>(task))
        CloudListActions::FailureCode(result);
}

void DevCloudDetail::showMax()
{
    // m_maximised only tracks this toggle and starts as false, so the first press maximises the
    // dialog.
    if (m_maximised)
        showNormal();
    else
        showMaximized();
    m_maximised = !m_maximised;
}

void DevCloudDetail::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example restoring a minimised window,
    // and leaves the placement alone.
    if (event->spontaneous())
        return;
    WindowPlace::KeepAboveOpener(this);
    // Size and centring happen only once, so later openings keep where the user put the dialog.
    if (!m_shownOnce) {
        m_shownOnce = true;
        // Wide enough for both lists' tool bars, whatever the language.
        resize(qMax(width(), minimumSizeHint().width()), height());
        WindowPlace::CentreUnlessMoved(this);
    }
}
