/*
 * Lists every device shared with the cloud account, with ticks, a state filter and a table that
 * can be folded. ShowDevices converts the records into CloudShareDevItem rows, which the model
 * reads through a pointer. RefreshDevList fetches and clears the ticks; UpdateDevList takes given
 * records plus the count of managed devices that the batch-manage check uses. Rename and share
 * cancelling refetch after success, while taking devices into or out of management emits
 * devManage_sig and clears the ticks. Configuration and restart come from a context menu built on
 * two reusable actions.
 */
#include "cloud/dev_cloud_share_manage.h"
#include "ui_dev_cloud_share_manage.h"

#include "base/svc.h"
#include "cloud/cloud_list_actions.h"
#include "cloud/cloud_share_dev_manage_model_ex.h"
#include "cloud/cloud_share_manage_delegate.h"
#include "common/my_messag_box.h"
#include "common/narrow_columns.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QListView>

DevCloudShareManage::DevCloudShareManage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DevCloudShareManage)
{
    ui->setupUi(this);
    ui->oCancelShareBtn->SetIcons(QStringLiteral(":/pic/button/share_cancel_normal.png"),
                                  QString(), QString());
    ui->oRenameBtn->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"),
                             QStringLiteral(":/pic/button/edit_active.png"), QString());
    ui->oBatchManageBtn->SetIcons(QStringLiteral(":/pic/button/config.png"), QString(), QString());
    ui->oCancelManageBtn->SetIcons(QStringLiteral(":/pic/button/relieve_manage.png"), QString(),
                                   QString());
    ui->filterBox->addItem(QIcon(), tr("All"));
    ui->filterBox->addItem(QIcon(), tr("Online"));
    ui->filterBox->addItem(QIcon(), tr("Offline"));
    // The combo box takes ownership of the view it is given as its popup list.
    ui->filterBox->setView(new QListView(ui->filterBox));

    CloudListActions::FitToolButtons(ui->ToolPanel);
    // The model points at m_devices, so the list is replaced before each Refresh.
    m_model = new CloudShareDevManageModelEx(ui->oTableView, &m_devices, nullptr);
    ui->oTableView->setModel(m_model);
    ui->oTableView->setItemDelegate(new CloudShareManageDelegate(ui->oTableView));
    m_configAction = new QAction(tr("Configuration"), this);
    m_restartAction = new QAction(tr("Restart"), this);
    connect(m_configAction, &QAction::triggered, this, &DevCloudShareManage::doRemoteConfig);
    connect(m_restartAction, &QAction::triggered, this, &DevCloudShareManage::doRestart);
    ui->oTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->oTableView, &QWidget::customContextMenuRequested, this,
            &DevCloudShareManage::show_ViewContextMenu);
    // Pairs of column and width; column 0 is the tick column, whose header press toggles all
    // ticks.
    const int widths[][2] = {{0, 25}, {1, 80}, {2, 120}, {3, 120}, {4, 120}, {5, 100}, {6, 120}};
    for (const auto& w : widths)
        SetColumnWidth(ui->oTableView, w[0], w[1]);
    ui->oTableView->horizontalHeader()->setStretchLastSection(true);
    connect(ui->oTableView, &QAbstractItemView::entered, this,
            &DevCloudShareManage::mouseEnterView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevCloudShareManage::onTableViewHeaderClicked);
    connect(ui->filterBox, &QComboBox::currentTextChanged, this, &DevCloudShareManage::onFilter);
    // Only presses on the tool bar reach eventFilter and become click_title.
    ui->ToolPanel->installEventFilter(this);
}

DevCloudShareManage::~DevCloudShareManage()
{
    delete ui;
    delete m_model;
}

bool DevCloudShareManage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        emit click_title();
    // Returning false lets the press still reach the tool bar's buttons.
    return false;
}

void DevCloudShareManage::ShowDevices(const std::list<CDeviceBean>& devices)
{
    m_devices.clear();
    for (const CDeviceBean& device : devices)
        m_devices.append(CloudShareDevItem::From(device));
    m_model->Refresh();
    // The caption counts the rows shown, e.g. 5 devices give "Shared Cloud Device(5)".
    ui->lblNum->setText(tr("Shared Cloud Device(%1)").arg(m_devices.size()));
}

void DevCloudShareManage::RefreshDevList()
{
    m_model->ticks().clear();
    std::list<CDeviceBean> devices;
    // Fetches with DEV_CLOUD_SHARED, unlike the DEV_CLOUD_SHARED_MANAGED set that DevCloudShare
    // shows.
    Svc()->DevGetCloudDeviceList(DEV_CLOUD_SHARED, devices);
    ShowDevices(devices);
}

void DevCloudShareManage::UpdateDevList(const std::list<CDeviceBean>& devices,
                                        qint64 managedCount, bool clearChecks)
{
    // Kept for on_oBatchManageBtn_clicked, which passes it to ManageIds.
    m_managedCount = managedCount;
    // With clearChecks false the ticks survive a status refresh.
    if (clearChecks)
        m_model->ticks().clear();
    ShowDevices(devices);
}

void DevCloudShareManage::SetTableVisible(bool show)
{
    ui->oTableView->setVisible(show);
}

bool DevCloudShareManage::IsTableVisible() const
{
    return ui->oTableView->isVisible();
}

void DevCloudShareManage::mouseEnterView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void DevCloudShareManage::show_ViewContextMenu(const QPoint&)
{
    // The menu is built for the table's current row, not necessarily the row under the pointer.
    CloudListActions::ContextMenu(*m_model, ui->oTableView->currentIndex().row(), m_configAction,
                                  m_restartAction);
}

void DevCloudShareManage::doRemoteConfig()
{
    CloudListActions::RemoteConfig(*m_model);
}

void DevCloudShareManage::doRestart()
{
    CloudListActions::Restart(m_model->ticks());
}

void DevCloudShareManage::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->ToggleCheckAll();
}

void DevCloudShareManage::onFilter(const QString& text)
{
    // tr("All") is compared with the same translated text the box holds, so All means no filter;
    // Online and Offline pass through as shown.
    m_model->Filter(text == tr("All") ? QString() : text);
}

void DevCloudShareManage::on_oCancelShareBtn_clicked()
{
    // Acts on one device only; when SingleDevice yields none, nothing happens.
    const CDeviceBean* device = CloudListActions::SingleDevice(*m_model);
    if (!device)
        return;
    // Only a result of 1 from the box goes on.
    if (MyMessagBox::ShowMessage(1, tr("Do you want to cancel sharing the device?")) != 1)
        return;
    // Zero means success and refetches the list, which also empties the ticks; any other code is
    // reported and the list stays as shown.
    if (const int rc = Svc()->MyCloudUnShareDevice(static_cast<long long>(device->id)))
        CloudListActions::FailureCode(rc);
    else
        RefreshDevList();
}

void DevCloudShareManage::on_oRenameBtn_clicked()
{
    if (CloudListActions::Rename(this, *m_model))
        RefreshDevList();
}

void DevCloudShareManage::on_oBatchManageBtn_clicked()
{
    std::list<DEV_ID> ids;
    // ManageIds gets the managed count along with the ticks; when it returns false nothing is
    // emitted and the ticks stay.
    if (!CloudListActions::ManageIds(m_model->ticks(), m_managedCount, ids))
        return;
    emit devManage_sig(ids, true);
    // Clearing right after the emit means a second press finds no ticks.
    m_model->ticks().clear();
}

void DevCloudShareManage::on_oCancelManageBtn_clicked()
{
    std::list<DEV_ID> ids;
    if (!CloudListActions::SeveralIds(m_model->ticks(), ids))
        return;
    emit devManage_sig(ids, false);
    m_model->ticks().clear();
}

void DevCloudShareManage::on_oTableView_doubleClicked(const QModelIndex&)
{
    // Double-click always goes to rename, with the same refetch on success.
    on_oRenameBtn_clicked();
}
