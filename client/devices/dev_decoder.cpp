/*
 * Page of managed decoding devices. RefreshList reads the ids of that kind and each record into
 * m_devices, which the table model shows through a pointer. Service events reach Update, which
 * only emits update_signal; OnUpdate then reloads the whole list. Add, edit, delete and configure
 * act on the checked device ids and need the permission held in m_hasRight. Devices chosen in the
 * search form are added by a background task within the remaining places, and OnTaskFinished
 * reports any failures.
 */
#include "devices/dev_decoder.h"
#include "ui_dev_decoder.h"

#include "base/svc.h"
#include "common/column_fit.h"
#include "common/my_messag_box.h"
#include "common/no_focus_delegate.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "devices/decoder_dev_model_ex.h"
#include "devices/dev_add_dc_thread.h"
#include "devices/dev_capacity.h"
#include "common/dev_batch_result.h"
#include "common/narrow_columns.h"
#include "devices/dev_decoder_info.h"
#include "devices/dev_search_form.h"
#include "devices/search_divider.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>

namespace {
// Permission code queried for this page; only an answer of 1 grants the right.
constexpr int kDecoderRight = 28;
} // namespace

DevDecoder::DevDecoder(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::DevDecoder)
{
    ui->setupUi(this);
    ui->oSearch->SetMode(1);
    ui->oTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->btnEdit->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(), QString());
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QString(), QString());
    ui->btnCfg->SetIcons(QStringLiteral(":/pic/button/config.png"), QString(), QString());
    ShowSearchArea(true);
    m_hasRight = Svc()->SessionQueryUserPermission(kDecoderRight) == 1;

    // Created with no parent, so the model is deleted in the destructor, after the service events
    // are detached.
    m_model = new DecoderDevModelEx(ui->oTableView, &m_devices, nullptr);
    ui->oTableView->setModel(m_model);
    ui->oTableView->SetCheckable(true);
    ui->oTableView->setItemDelegate(new NoFocusDelegate(ui->oTableView));
    ui->oTableView->setMouseTracking(true);
    const int widths[] = {25, 220, 220, 220, 200, 180};
    for (int column = 0; column < 6; ++column)
        SetColumnWidth(ui->oTableView, column, widths[column]);
    // Column 0, the check column, keeps its fixed width; only columns 1 to 5 fit the view.
    ColumnFit::Install(ui->oTableView, {1, 2, 3, 4, 5});

    m_configAction = new QAction(tr("Configuration"), nullptr);
    connect(m_configAction, &QAction::triggered, this, &DevDecoder::on_remoteCfg);
    connect(ui->oTableView, &QWidget::customContextMenuRequested, this,
            &DevDecoder::show_ViewContextMenu);
    connect(ui->oTableView, &QAbstractItemView::entered, this, &DevDecoder::mouseEnterRecView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevDecoder::onTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &DevDecoder::onFilter);
    // With the default connection, an update_signal emitted on another thread is queued to this
    // widget's thread.
    connect(this, &DevDecoder::update_signal, this, &DevDecoder::OnUpdate);
    connect(ui->oSearch, &DevSearchForm::click_title, this, &DevDecoder::on_pushButton_clicked);
    connect(ui->oSearch, &DevSearchForm::add_to_group, this, &DevDecoder::addToGroup_slot);
    RefreshList();
    Svc()->AttachServiceEvent(this, EVT_GROUP_DEVICE);
}

DevDecoder::~DevDecoder()
{
    delete m_configAction;
    Svc()->DetachServiceEvent(this, EVT_GROUP_DEVICE);
    delete m_model;
    delete ui;
}

DevSearchForm* DevDecoder::searchForm() const
{
    return ui->oSearch;
}

void DevDecoder::updateRights()
{
    m_hasRight = Svc()->SessionQueryUserPermission(kDecoderRight) == 1;
    for (QWidget* button :
         {static_cast<QWidget*>(ui->btnAdd), static_cast<QWidget*>(ui->btnCfg),
          static_cast<QWidget*>(ui->btnDel), static_cast<QWidget*>(ui->btnEdit)})
        TxtRc::SetRightState(button, m_hasRight);
    ui->oSearch->ApplyPermission();
}

void DevDecoder::RefreshList()
{
    std::list<long long> ids;
    if (const int rc = Svc()->DevGetDeviceList(DEV_KIND_DECODE, ids)) {
        // When reading the ids fails, the table is emptied and the count label keeps its last
        // text.
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        m_model->SetDevices({});
        return;
    }
    // What was read is shown, also when a record read fails halfway.
    QList<CDeviceBean> read;
    for (long long id : ids) {
        CDeviceBean device;
        if (Svc()->DevGetElement(id, device) != 0)
            break;
        read.append(device);
    }
    m_model->SetDevices(read);
    // m_devices already holds the new list here, since SetDevices wrote it through the model's
    // pointer.
    ui->lblNum->setText(tr("Managed Device(%1)").arg(m_devices.size()));
}

void DevDecoder::Update(CEventBean* event)
{
    // Only device status changes and list changes cause a refresh; a null event or any other type
    // is ignored.
    if (event && (event->eventType == EVT_DEVICE_STATUS
                  || event->eventType == EVT_DEVICE_LIST_CHANGED))
        emit update_signal();
}

void DevDecoder::OnUpdate()
{
    RefreshList();
}

void DevDecoder::onTableViewHeaderClicked(int section)
{
    // Only the check column's header reacts; a press on other sections changes nothing here.
    if (section == 0)
        m_model->ToggleAllChecks();
}

void DevDecoder::mouseEnterRecView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void DevDecoder::onFilter(const QString& text)
{
    m_model->Filter(text);
}

void DevDecoder::on_btnAdd_clicked()
{
    if (!m_hasRight)
        return;
    // The limit is checked against the rows read last, not against a fresh count.
    if (m_devices.size() >= kMaxDecoders) {
        PopInfo::Show(1, tr("The number of decoding devices reached the upper limit."));
        return;
    }
    DevDecoderInfo dialog(this);
    dialog.SetDevice(nullptr);
    dialog.exec();
}

const CDeviceBean* DevDecoder::singleCheckedDevice()
{
    const QList<int>& checked = m_model->CheckedIds();
    // Exactly one checked id is needed; otherwise a message is shown and null is returned.
    if (checked.size() != 1) {
        PopInfo::Show(0, tr("Please select a device."));
        return nullptr;
    }
    // The returned pointer goes into m_devices; a checked id that is no longer listed gives null
    // without a message.
    for (const CDeviceBean& device : qAsConst(m_devices)) {
        if (device.id == checked.first())
            return &device;
    }
    return nullptr;
}

void DevDecoder::on_btnEdit_clicked()
{
    const CDeviceBean* found = singleCheckedDevice();
    // The selection is checked before the right, so its message shows even without the right.
    if (!found || !m_hasRight)
        return;
    // A copy, because exec runs an event loop in which a refresh may replace m_devices and the
    // element that found points to.
    const CDeviceBean device = *found;
    DevDecoderInfo dialog(this);
    dialog.SetDevice(&device);
    dialog.exec();
}

void DevDecoder::on_oTableView_doubleClicked(const QModelIndex&)
{
    on_btnEdit_clicked();
}

void DevDecoder::on_btnDel_clicked()
{
    if (!m_hasRight)
        return;
    if (m_model->CheckedIds().isEmpty()) {
        PopInfo::Show(0, tr("Please select one or more devices."));
        return;
    }
    // Only an answer of 1 goes on with the delete.
    if (MyMessagBox::ShowMessage(1, tr("Deleting the device may affect existing services. Continue?"))
        != 1)
        return;
    const QList<int>& checked = m_model->CheckedIds();
    std::list<long long> ids(checked.cbegin(), checked.cend());
    if (const int rc = Svc()->DevDelElements(ids)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // Checks are cleared only after a successful delete; on failure they stay.
    m_model->ClearChecked();
}

void DevDecoder::on_btnCfg_clicked()
{
    if (!m_hasRight)
        return;
    if (const CDeviceBean* device = singleCheckedDevice())
        Svc()->DevGotoRemoteConfig(static_cast<qint32>(device->id & 0xffffffff), 0);
}

void DevDecoder::on_remoteCfg()
{
    on_btnCfg_clicked();
}

QList<QAction*> DevDecoder::contextActions(int row) const
{
    if (row < 0 || row >= m_devices.size())
        return {};
    // Configuration needs the right on this path too.
    if (m_hasRight && IsOnlineState(m_devices.at(row).status))
        return {m_configAction};
    return {};
}

void DevDecoder::show_ViewContextMenu(const QPoint&)
{
    // The menu follows the view's current index, not the point that was pressed.
    const QModelIndex current = ui->oTableView->currentIndex();
    if (!current.isValid() || current.row() >= m_devices.size())
        return;
    QMenu menu;
    menu.addActions(contextActions(current.row()));
    menu.exec(QCursor::pos());
}

void DevDecoder::ShowSearchArea(bool show)
{
    ui->oSearch->SetTableVisible(show);
    SearchDivider::Apply(ui->pushButton, show);
}

void DevDecoder::on_pushButton_clicked()
{
    ShowSearchArea(!ui->oSearch->IsTableVisible());
}

void DevDecoder::addToGroup_slot(ORG_ID, QList<CDeviceBean>& devices)
{
    const int free = DevCapacity::FreeFor(
        DEV_KIND_DECODE, kMaxDecoders, devices.size(),
        tr("The number of decoding devices reached the upper limit."));
    // FreeFor returns either -1 or a count of at least 1, so a task starts only when the whole
    // offer fits. The task gets the free count, not the size of the offer.
    if (free > 0)
        StartTask(new DevAddDcThread(devices, free));
}

void DevDecoder::OnTaskFinished(int result, TaskThread* task)
{
    const auto* add = qobject_cast<DevAddDcThread*>(task);
    // The result counts failed adds, so nothing is shown when no add failed.
    if (add && result > 0)
        PopInfo::Show(0, DevBatchResult::Text(add->Succeeded(), result));
}
