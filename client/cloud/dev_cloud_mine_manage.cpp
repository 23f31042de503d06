/*
 * Lists every own device of the cloud account in a tickable table and acts on the ticked or
 * current rows. m_devices holds the rows, and the model reads it through a pointer, so each
 * refresh replaces the list first and calls Refresh after. RefreshDevList fetches from the service
 * and clears the ticks. UpdateDevList takes records already fetched, plus the count of managed
 * devices that the batch-manage check needs. Most buttons hand the model or its ticks to
 * CloudListActions and refetch when that reports a change; the manage buttons emit devManage_sig
 * instead of changing anything here.
 */
#include "cloud/dev_cloud_mine_manage.h"
#include "ui_dev_cloud_mine_manage.h"

#include "base/svc.h"
#include "cloud/cloud_dev_manage_model_ex.h"
#include "cloud/cloud_list_actions.h"
#include "cloud/cloud_manage_delegate.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"

#include <QAction>
#include <QHeaderView>
#include <QListView>

#include <memory>

namespace {
// Add refuses once the list holds this many: with 1024 rows shown, 1024 >= 1024 shows the message
// and no add dialog opens.
constexpr int kOwnCloudDeviceLimit = 1024;
} // namespace

DevCloudMineManage::DevCloudMineManage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DevCloudMineManage)
{
    ui->setupUi(this);
    ui->oAddBtn->SetIcons(QStringLiteral(":/pic/button/add_normal.png"),
                          QStringLiteral(":/pic/button/add_active.png"), QString());
    ui->oModifyBtn->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"),
                             QStringLiteral(":/pic/button/edit_active.png"), QString());
    ui->oDelBtn->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
                          QStringLiteral(":/pic/button/del_active.png"), QString());
    ui->oShareBtn->SetIcons(QStringLiteral(":/pic/button/share_normal.png"), QString(), QString());
    ui->oRecordBtn->SetIcons(QStringLiteral(":/pic/button/share_records_normal.png"), QString(),
                             QString());
    ui->oBatchManageBtn->SetIcons(QStringLiteral(":/pic/button/config.png"), QString(), QString());
    ui->oCancelManageBtn->SetIcons(QStringLiteral(":/pic/button/relieve_manage.png"), QString(),
                                   QString());
    ui->filterBox->addItem(QIcon(), tr("All"));
    ui->filterBox->addItem(QIcon(), tr("Online"));
    ui->filterBox->addItem(QIcon(), tr("Offline"));
    // The combo box takes ownership of the view it is given as its popup list.
    ui->filterBox->setView(new QListView(ui->filterBox));

    CloudListActions::FitToolButtons(ui->ToolPanel);
    // The model keeps a pointer to m_devices, so the list is always replaced before Refresh is
    // called and must outlive the model.
    m_model = new CloudDevManageModelEx(ui->oTableView, &m_devices, nullptr);
    ui->oTableView->setModel(m_model);
    ui->oTableView->setItemDelegate(new CloudManageDelegate(ui->oTableView));
    // Both actions are children of this widget and are reused for every context menu; each acts on
    // the model's state at the moment it is triggered.
    m_configAction = new QAction(tr("Configuration"), this);
    m_restartAction = new QAction(tr("Restart"), this);
    connect(m_configAction, &QAction::triggered, this, &DevCloudMineManage::doRemoteConfig);
    connect(m_restartAction, &QAction::triggered, this, &DevCloudMineManage::doRestart);
    ui->oTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->oTableView, &QWidget::customContextMenuRequested, this,
            &DevCloudMineManage::show_ViewContextMenu);
    // Pairs of column and width; column 0 is the tick column, whose header press toggles all
    // ticks.
    const int widths[][2] = {{0, 25}, {1, 80}, {2, 150}, {3, 150}, {4, 150}, {5, 120}};
    for (const auto& w : widths)
        SetColumnWidth(ui->oTableView, w[0], w[1]);
    ui->oTableView->horizontalHeader()->setStretchLastSection(true);
    connect(ui->oTableView, &QAbstractItemView::entered, this, &DevCloudMineManage::mouseEnterView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevCloudMineManage::onTableViewHeaderClicked);
    connect(ui->filterBox, &QComboBox::currentTextChanged, this, &DevCloudMineManage::onFilter);
}

DevCloudMineManage::~DevCloudMineManage()
{
    delete ui;
    delete m_model;
}

void DevCloudMineManage::RefreshDevList()
{
    // Ticks are emptied before the fetch, so no id from the old list stays ticked.
    m_model->ticks().clear();
    std::list<CDeviceBean> devices;
    Svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, devices);
    m_devices = QList<CDeviceBean>(devices.cbegin(), devices.cend());
    m_model->Refresh();
    // The caption counts the rows fetched, e.g. 12 devices give "My Cloud Device(12)".
    ui->lblNum->setText(tr("My Cloud Device(%1)").arg(m_devices.size()));
}

void DevCloudMineManage::UpdateDevList(const std::list<CDeviceBean>& devices,
                                       qint64 managedCount, bool clearChecks)
{
    // Kept for on_oBatchManageBtn_clicked, which passes it to ManageIds.
    m_managedCount = managedCount;
    // With clearChecks false the ticks survive a status refresh, so a selection in progress isn't
    // lost.
    if (clearChecks)
        m_model->ticks().clear();
    m_devices = QList<CDeviceBean>(devices.cbegin(), devices.cend());
    m_model->Refresh();
    ui->lblNum->setText(tr("My Cloud Device(%1)").arg(m_devices.size()));
}

void DevCloudMineManage::on_oAddBtn_clicked()
{
    if (m_devices.size() >= kOwnCloudDeviceLimit) {
        PopInfo::Show(1, tr("The number of cloud devices reached the upper limit."));
        return;
    }
    // The list is refetched only when the add reports a change; otherwise it is left as shown.
    if (CloudListActions::Add(this))
        RefreshDevList();
}

void DevCloudMineManage::on_oModifyBtn_clicked()
{
    if (CloudListActions::Rename(this, *m_model))
        RefreshDevList();
}

void DevCloudMineManage::on_oDelBtn_clicked()
{
    if (CloudListActions::Delete(m_model->ticks())) {
        RefreshDevList();
        m_model->ticks().clear();
    }
}

void DevCloudMineManage::on_oShareBtn_clicked()
{
    if (CloudListActions::Share(this, *m_model))
        RefreshDevList();
}

void DevCloudMineManage::on_oRecordBtn_clicked()
{
    CloudListActions::ShareRecords(this);
}

void DevCloudMineManage::on_oBatchManageBtn_clicked()
{
    std::list<DEV_ID> ids;
    // ManageIds gets the managed count along with the ticks; when it returns false nothing is
    // emitted and the ticks stay.
    if (!CloudListActions::ManageIds(m_model->ticks(), m_managedCount, ids))
        return;
    emit devManage_sig(ids, true);
    // Clearing right after the emit means a second press finds no ticks and sends nothing again.
    m_model->ticks().clear();
}

void DevCloudMineManage::on_oCancelManageBtn_clicked()
{
    std::list<DEV_ID> ids;
    if (!CloudListActions::SeveralIds(m_model->ticks(), ids))
        return;
    emit devManage_sig(ids, false);
    m_model->ticks().clear();
}

void DevCloudMineManage::mouseEnterView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void DevCloudMineManage::show_ViewContextMenu(const QPoint&)
{
    // The menu is built for the table's current row, not necessarily the row under the pointer.
    CloudListActions::ContextMenu(*m_model, ui->oTableView->currentIndex().row(), m_configAction,
                                  m_restartAction);
}

void DevCloudMineManage::doRemoteConfig()
{
    CloudListActions::RemoteConfig(*m_model);
}

void DevCloudMineManage::doRestart()
{
    CloudListActions::Restart(m_model->ticks());
}

void DevCloudMineManage::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->ToggleCheckAll();
}

void DevCloudMineManage::onFilter(const QString& text)
{
    // tr("All") is compared with the same translated text the box holds, so All means no filter in
    // any language; Online and Offline pass through as shown.
    m_model->Filter(text == tr("All") ? QString() : text);
}

void DevCloudMineManage::on_oTableView_doubleClicked(const QModelIndex&)
{
    // Double-click renames only while the add button is enabled.
    if (ui->oAddBtn->isEnabled())
        on_oModifyBtn_clicked();
}
