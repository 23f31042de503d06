/*
 * Shows the cameras of one group in a checkable table and runs the group's edit actions on them.
 * showCamera fills m_lstDev, which the GroupDevModelEx reads through a pointer, so every reload is
 * a clear of that list followed by a model Refresh. Service events arrive in Update, are copied
 * and posted through the queued report_event signal, and are applied in OnEventReport on the
 * widget's thread. Button and menu actions read the model's checked member ids, and those needing
 * exactly one row go through singleCheckedRow. The add, modify, delete, configure and restart
 * handlers each test m_hasRight first.
 */
#include "devices/group_show_dev.h"
#include "ui_group_show_dev.h"

#include "base/svc.h"
#include "common/my_messag_box.h"
#include "common/no_focus_delegate.h"
#include "common/pop_info.h"
#include "common/txt_rc.h"
#include "devices/device_groups.h"
#include "devices/group_dev_model_ex.h"
#include "devices/group_import.h"
#include "common/group_info.h"
#include "common/narrow_columns.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>

namespace {
// Permission id passed to SessionQueryUserPermission; only a result of exactly 1 grants the group
// actions.
constexpr int kGroupDevRight = 28;

// A member id carries the device id in its low 32 bits, read as signed: 0x0000000500000007 gives
// 7, and low bits 0xFFFFFFFF give -1 before the cast to DEV_ID.
DEV_ID deviceOfMember(qlonglong member)
{
    return static_cast<DEV_ID>(static_cast<qint32>(member & 0xffffffff));
}
} // namespace

GroupShowDev::GroupShowDev(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::GroupShowDev)
{
    ui->setupUi(this);
    ui->oGroupAddBtn->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->oGroupModifyBtn->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(), QString());
    ui->oGroupDelBtn->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QString(), QString());
    ui->oGroupConfigBtn->SetIcons(QStringLiteral(":/pic/button/config.png"), QString(), QString());
    ui->verticalFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    // Read once here; updateRights reads it again later.
    m_hasRight = Svc()->SessionQueryUserPermission(kGroupDevRight) == 1;

    // The actions have no parent, so the destructor deletes them.
    m_configAction = new QAction(tr("Configuration"), nullptr);
    connect(m_configAction, &QAction::triggered, this, &GroupShowDev::on_remoteCfg);
    m_restartAction = new QAction(tr("Restart"), nullptr);
    connect(m_restartAction, &QAction::triggered, this, &GroupShowDev::on_restart);
    ui->oGroupTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->oGroupTableView, &QWidget::customContextMenuRequested, this,
            &GroupShowDev::showGroupViewContextMenu);
    // The model reads m_lstDev by pointer, so the list must stay alive as long as the model, which
    // the destructor deletes explicitly. The model has to exist before showCamera below, which
    // clears its check list and refreshes it.
    m_model = new GroupDevModelEx(ui->oGroupTableView, &m_lstDev, nullptr);
    ui->oGroupTableView->setModel(m_model);
    ui->oGroupTableView->SetCheckable(true);
    ui->oGroupTableView->setItemDelegate(new NoFocusDelegate(ui->oGroupTableView));
    ui->oGroupTableView->setMouseTracking(true);
    showCamera(DeviceGroups::kDefaultGroup);
    // Column 0 is the narrow check column, whose header press checks all rows.
    const int widths[] = {20, 220, 180, 200};
    for (int column = 0; column < 4; ++column)
        SetColumnWidth(ui->oGroupTableView, column, widths[column]);

    connect(ui->oGroupTableView, &QAbstractItemView::entered, this,
            &GroupShowDev::mouseEnterGroupDevView);
    connect(ui->oGroupTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &GroupShowDev::onGroupTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &GroupShowDev::onFilter);
    // Queued so OnEventReport runs in this object's thread even when Update is called from another
    // one.
    connect(this, &GroupShowDev::report_event, this, &GroupShowDev::OnEventReport,
            Qt::QueuedConnection);
    // Attached last, once the model and connections exist, because an event may arrive as soon as
    // this returns.
    Svc()->AttachServiceEvent(this, EVT_GROUP_DEVICE);
}

GroupShowDev::~GroupShowDev()
{
    // Detached first so no Update arrives while the members below are being deleted.
    Svc()->DetachServiceEvent(this, EVT_GROUP_DEVICE);
    delete m_configAction;
    delete m_restartAction;
    delete m_model;
    delete ui;
}

void GroupShowDev::Update(CEventBean* event)
{
    if (!event)
        return;
    // The caller keeps its event, so a copy is posted; m_pending records it so OnEventReport can
    // tell it is still owed.
    auto* copy = new CEventBean(*event);
    m_pending.Add(copy);
    emit report_event(copy);
}

void GroupShowDev::OnEventReport(CEventBean* event)
{
    // A pointer that m_pending does not give back is neither handled nor deleted here.
    if (!m_pending.Take(event))
        return;
    if (event->eventType == EVT_DEVICE_TREE_CHANGED) {
        // The tree changed: reload the current group from the service.
        showCamera(m_curGroupId);
    } else if (event->eventType == EVT_DEVICE_STATUS) {
        // Every camera of the device changes with it.
        bool changed = false;
        // Several rows can share one device id, so every match is updated; lParam1 is compared
        // with the device id and lParam2 becomes the new status.
        for (CGroupDevBean& row : m_lstDev) {
            if (row.m_nDevId == event->lParam1) {
                row.m_nStatus = static_cast<int>(event->lParam2);
                changed = true;
            }
        }
        // Only the painting changes, so a repaint is enough and checks, filter and order are kept.
        if (changed)
            ui->oGroupTableView->viewport()->update();
    }
    // The copy made in Update ends here.
    delete event;
}

void GroupShowDev::showCamera(ORG_ID id)
{
    // Checks are member ids of the group being left, so they are dropped with its rows.
    m_lstDev.clear();
    m_model->m_lstCheckedId.clear();
    m_curGroupId = id;
    CGroupBean group;
    // When the group can't be read, the table ends up empty.
    if (Svc()->GroupGetElement(id, group) == 0) {
        for (const CGroupCamera& camera : group.cameras) {
            CDeviceBean device;
            if (Svc()->DevGetElement(deviceOfMember(camera.id), device) != 0)
                break;
            CGroupDevBean row;
            row.m_strName = QString::fromUtf8(camera.name.c_str());
            // The alternative address wins whenever it is not empty.
            row.m_strAddress = QString::fromUtf8(
                (device.altAddress.empty() ? device.address : device.altAddress).c_str());
            row.m_nStatus = device.status;
            // The same low 32 bits as deviceOfMember, kept per row for status events and device
            // calls.
            row.m_nDevId = static_cast<int>(camera.id & 0xffffffff);
            row.m_nMemberId = camera.id;
            m_lstDev.append(row);
        }
    }
    m_model->Refresh();
}

void GroupShowDev::updateRights()
{
    // The fresh answer also resets the right state of the four buttons.
    m_hasRight = Svc()->SessionQueryUserPermission(kGroupDevRight) == 1;
    for (QWidget* button : {static_cast<QWidget*>(ui->oGroupAddBtn),
                            static_cast<QWidget*>(ui->oGroupConfigBtn),
                            static_cast<QWidget*>(ui->oGroupDelBtn),
                            static_cast<QWidget*>(ui->oGroupModifyBtn)})
        TxtRc::SetRightState(button, m_hasRight);
}

const CGroupDevBean* GroupShowDev::singleCheckedRow()
{
    // Exactly one checked id is required; none, several, or an id no longer in m_lstDev all end in
    // the prompt below. The returned pointer points into m_lstDev and is only good until the list
    // is next cleared.
    if (m_model->m_lstCheckedId.size() == 1) {
        const qlonglong id = m_model->m_lstCheckedId.first();
        for (const CGroupDevBean& row : qAsConst(m_lstDev)) {
            if (row.m_nMemberId == id)
                return &row;
        }
    }
    PopInfo::Show(0, tr("Please select a record."));
    return nullptr;
}

void GroupShowDev::on_oGroupAddBtn_clicked()
{
    if (!m_hasRight)
        return;
    GroupImport dialog(this);
    // Preselects the shown group in the import dialog.
    dialog.SelectGroup(static_cast<int>(m_curGroupId));
    dialog.exec();
}

void GroupShowDev::on_oGroupModifyBtn_clicked()
{
    if (!m_hasRight)
        return;
    const CGroupDevBean* row = singleCheckedRow();
    if (!row)
        return;
    // Copied before exec: the dialog's event loop can run a queued OnEventReport that reloads
    // m_lstDev and leaves row dangling.
    const qlonglong member = row->m_nMemberId;
    GroupInfo dialog(this);
    dialog.setWindowTitle(tr("Camera Info"));
    dialog.setGroupName(row->m_strName);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The device record is read fresh and only its name is replaced before it is set as this
    // member's camera; a failed read ends silently.
    CDeviceBean device;
    if (Svc()->DevGetElement(deviceOfMember(member), device) != 0)
        return;
    device.name = dialog.getGroupName().toUtf8().toStdString();
    if (const int rc = Svc()->GroupSetCamera(member, device))
        DeviceGroups::ShowError(rc);
}

void GroupShowDev::on_oGroupDelBtn_clicked()
{
    if (!m_hasRight)
        return;
    if (m_model->m_lstCheckedId.isEmpty()) {
        PopInfo::Show(0, tr("Please select one or more devices."));
        return;
    }
    // A result of 1 is taken as the confirmation.
    if (MyMessagBox::ShowMessage(1, tr("Deleting a device may affect existing services. Continue?"))
        != 1)
        return;
    // On failure the checks stay, so the user can retry; only a successful delete clears them and
    // reloads.
    std::list<long long> members(m_model->m_lstCheckedId.cbegin(), m_model->m_lstCheckedId.cend());
    if (const int rc = Svc()->GroupDeleteCamera(members)) {
        DeviceGroups::ShowError(rc);
        return;
    }
    m_model->m_lstCheckedId.clear();
    showCamera(m_curGroupId);
}

void GroupShowDev::on_oGroupConfigBtn_clicked()
{
    if (!m_hasRight)
        return;
    const CGroupDevBean* row = singleCheckedRow();
    if (!row)
        return;
    // Uses the row's device id, not its member id.
    if (const int rc = Svc()->DevGotoRemoteConfig(row->m_nDevId, 0))
        DeviceGroups::ShowError(rc);
}

void GroupShowDev::on_remoteCfg()
{
    // The context menu's Configuration passes the same right and single-check tests, so it acts on
    // the checked row rather than the row the menu was opened on.
    on_oGroupConfigBtn_clicked();
}

void GroupShowDev::on_restart()
{
    if (!m_hasRight)
        return;
    const CGroupDevBean* row = singleCheckedRow();
    if (!row)
        return;
    // Copied before the modal question, for the same reason as in the modify handler.
    const DEV_ID device = row->m_nDevId;
    const bool yes =
        MyMessagBox::ShowMessage(1, tr("Do you want to restart the device now?")) == 1;
    // Checks are cleared whatever the answer.
    m_model->m_lstCheckedId.clear();
    ui->oGroupTableView->viewport()->update();
    if (!yes)
        return;
    // The reboot call takes a list; here it holds one device id.
    if (const int rc = Svc()->DevRebootSystem(std::list<long long>{device}))
        DeviceGroups::ShowError(rc);
}

void GroupShowDev::on_oGroupTableView_doubleClicked(const QModelIndex&)
{
    if (ui->oGroupModifyBtn->isEnabled())
        on_oGroupModifyBtn_clicked();
}

QList<QAction*> GroupShowDev::contextActions(int row) const
{
    // Configuration and Restart are offered only with the right, and only for an online camera.
    if (row < 0 || row >= m_lstDev.size() || !m_hasRight
        || !IsOnlineState(m_lstDev.at(row).m_nStatus))
        return {};
    return {m_configAction, m_restartAction};
}

void GroupShowDev::showGroupViewContextMenu(const QPoint&)
{
    // The current index decides, not the click position; with no current index the row is -1 and
    // no menu opens.
    const QList<QAction*> actions = contextActions(ui->oGroupTableView->currentIndex().row());
    if (actions.isEmpty())
        return;
    QMenu menu(this);
    menu.addActions(actions);
    menu.exec(QCursor::pos());
}

void GroupShowDev::onFilter(const QString& text)
{
    m_model->Filter(text);
}

void GroupShowDev::onGroupTableViewHeaderClicked(int section)
{
    // Section 0 is the check column.
    if (section == 0)
        m_model->CheckAll();
}

void GroupShowDev::mouseEnterGroupDevView(const QModelIndex& index)
{
    // The model keeps the row under the mouse; mouse tracking, switched on in the constructor,
    // makes these enter signals arrive.
    m_model->SetHoverRow(index.row());
}
