/*
 * Dialog that adds a user or edits one, writing every change into the editedUser copy until OK
 * sends it. The constructor reads the logged-in user into granter, fills the level box and builds
 * the permission table. Choosing a table row runs OnSwitchRow, which shows the camera and device
 * trees, limits them with OfferFor and ticks them from the record with FillTree. Tree changes come
 * back through OnSelCamera and OnSelDevice to StoreTree. The shared state is currentPermission,
 * adminLevel and the filling flag, which stops ticks set by code from being written back as edits.
 */
#include "users/user_info.h"
#include "ui_user_info.h"

#include "base/svc.h"
#include "common/narrow_columns.h"
#include "common/no_focus_delegate.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "users/user_rules.h"

#include "config_records.h"

#include <QHeaderView>
#include <QListView>
#include <QTabWidget>

namespace {

// Tree node types that AllIds matches against each item's bean. The rules calls pair the device
// tree with level 1 and the camera tree with level 0.
const int kDeviceNode = 4;
const int kCameraNode = 8;

} // namespace

UserInfo::UserInfo(const CUserBean* user, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::UserInfo)
    , permissionModel(nullptr)
    , resourceTabs(nullptr)
{
    ui->setupUi(this);
    ui->editUsername->SetEditType(3, 32, 1);
    ui->editPassword->SetEditType(4, 32, 0);
    ui->editConfirm->SetEditType(4, 32, 0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    ui->oCamera->SetTreeMode(true, false, false, false);
    ui->oDevice->SetTreeMode(true, false, false, false);
    // It is parented to oConfig, so Qt deletes it with the form; the destructor does not.
    resourceTabs = new QTabWidget(ui->oConfig);
    ui->oConfig->layout()->addWidget(resourceTabs);
    // The model reads permissionItems by pointer, so every refill of that list must be followed by
    // the model's Reset.
    permissionModel = new PrivilegeModel(ui->oPrivilege, &permissionItems, nullptr);
    ui->oPrivilege->setModel(permissionModel);
    ui->oPrivilege->setItemDelegate(new NoFocusDelegate(ui->oPrivilege));
    ui->oPrivilege->setSelectionBehavior(QAbstractItemView::SelectRows);
    SetColumnWidth(ui->oPrivilege, 0, 25);
    SetColumnWidth(ui->oPrivilege, 1, 0);
    SetColumnWidth(ui->oPrivilege, 2, 100);
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->cbUserLevel->setView(new QListView(ui->cbUserLevel));

    CUserBean me;
    Svc()->SessionQueryUserInfo(me);
    // Level 0 holds everything; a failed read of another's rights offers nothing.
    if (me.userLevel != 0)
        Svc()->UserGetElement(me.userId, granter);
    // This is set after the read, so granter's level always comes from the session even when
    // UserGetElement fails. Holds and HoldsOnEach branch on it.
    granter.userLevel = me.userLevel;
    if (user) {
        addMode = false;
        ui->btnOK->setText(tr("OK"));
        editedUser = *user;
        if (editedUser.userName == me.userName) {
            editingSelf = true;
            ui->cbUserLevel->setEnabled(false);
            ui->editUsername->setEnabled(false);
        }
        // This must come after editingSelf is set, because OfferedLevels gives a different set of
        // levels when a user edits himself.
        FillLevels(me);
        // A level the box does not offer leaves it empty; OK then keeps the stored level.
        ui->cbUserLevel->setCurrentIndex(ui->cbUserLevel->findData(editedUser.userLevel));
        ui->editUsername->setText(QString::fromUtf8(editedUser.userName.c_str()));
        ui->editPassword->setText(QString::fromUtf8(editedUser.password.c_str()));
        ui->editConfirm->setText(QString::fromUtf8(editedUser.password.c_str()));
        // With reset false, the stored rights are kept. RefreshPermissionList still resets a
        // level-0 record.
        RefreshPermissionList(editedUser.userLevel, false);
    } else {
        ui->btnOK->setText(tr("Add"));
        FillLevels(me);
        // Index 0 is the highest rank below the user's own. For example, a level-0 user gets
        // levels {1,2}, so level 1 is selected.
        ui->cbUserLevel->setCurrentIndex(0);
        // A user with no level to offer adds nobody: the library would refuse any level.
        ui->btnOK->setEnabled(ui->cbUserLevel->count() > 0);
        // With no level offered, the table is built as level 2, and reset true clears the record's
        // rights.
        RefreshPermissionList(ui->cbUserLevel->count() > 0 ? ui->cbUserLevel->itemData(0).toInt()
                                                           : 2,
                              true);
    }

    connect(ui->oPrivilege, &QAbstractItemView::entered, this, &UserInfo::mouseEnterView);
    connect(ui->oPrivilege->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &UserInfo::onTableViewHeaderClicked);
    connect(ui->oPrivilege, &PrivilegeView::switch_row, this, &UserInfo::OnSwitchRow);
    connect(ui->oPrivilege, &PrivilegeView::click_check, this, &UserInfo::OnClickCheck);
    connect(ui->oCamera, &DevicePanel::sel_changed, this, &UserInfo::OnSelCamera);
    connect(ui->oDevice, &DevicePanel::sel_changed, this, &UserInfo::OnSelDevice);
    // This is connected only after the initial setCurrentIndex calls. Otherwise they would run
    // OnUserLevelChanged and reset the rights of the record being edited.
    connect(ui->cbUserLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &UserInfo::OnUserLevelChanged);
    // While this is -1, StoreTree ignores tree reports, until a row is chosen.
    currentPermission = -1;
    ui->oDevice->hide();
    ui->oCamera->hide();
    resourceTabs->hide();
}

UserInfo::~UserInfo()
{
    // The model was made without a parent, so it is deleted here. resourceTabs is left to its Qt
    // parent.
    delete permissionModel;
    delete ui;
}

// UserModel also uses this for its level column. Any level outside 0..2 gives an empty name.
QString UserInfo::GetLevelName(int level)
{
    switch (level) {
    case 0: return tr("Super Administrator");
    case 1: return tr("Administrator");
    case 2: return tr("Operator");
    default: return QString();
    }
}

QString UserInfo::GetPermissionName(int id)
{
    switch (id) {
    case 100: return tr("Live View");
    case 101: return tr("PTZ Control");
    case 102: return tr("Snapshot");
    case 103: return tr("Local Recording");
    case 200: return tr("Play Local Recordings & Snapshots");
    case 201: return tr("Play Remote Recording");
    case 202: return tr("Download Remote Recording");
    case 300: return tr("Edit E-map");
    case 400: return tr("DX Video Wall");
    case 500: return tr("Two-way Audio");
    case 501: return tr("Broadcast");
    case 600: return tr("Group Management");
    case 601: return tr("Encoding Device Management");
    case 602: return tr("Decoding Device Management");
    case 603: return tr("Storage Device Management");
    case 604: return tr("Stream Media Server Management");
    case 605: return tr("Device Management");
    case 700: return tr("Device Configuration");
    case 701: return tr("Device Time Synchronization");
    case 800: return tr("Alarm Configuration");
    case 801: return tr("Alarm Acknowledgement");
    case 900: return tr("Recording Schedule");
    case 1000: return tr("User Management");
    case 1100: return tr("Client Configuration");
    case 1101: {
        CCustomizedInfo info;
        Svc()->GetSysConfig(CFG_CUSTOMIZED, info);
        // This case reads the customized system config on every call to put its product name into
        // the label.
        return tr("Exit %1").arg(QString::fromUtf8(info.productName.c_str()));
    }
    case 1200: return tr("People Counting");
    default: return QString();
    }
}

// Gathers every item of the panel's tree, starting from the root (nullptr), and keeps those of the
// given node type. An id that does not parse as an integer becomes 0, so the result has one entry
// per matching node.
QList<qint64> UserInfo::AllIds(DevicePanel* panel, int nodeType)
{
    QList<TreeItem*> items;
    panel->GetModel()->GetAllItems(nullptr, items);
    QList<qint64> out;
    for (TreeItem* item : qAsConst(items)) {
        if (item->bean.nodeType != nodeType)
            continue;
        bool ok = false;
        const qint64 id = item->bean.id.toLongLong(&ok);
        out.append(ok ? id : 0);
    }
    return out;
}

void UserInfo::GetAllDeviceIds(DevicePanel* panel, std::list<qint64>& out)
{
    // Items already in out are kept; the device ids are appended after them.
    const QList<qint64> ids = AllIds(panel, kDeviceNode);
    out.insert(out.end(), ids.begin(), ids.end());
}

void UserInfo::GetAllCameraIds(DevicePanel* panel, std::list<qint64>& out)
{
    const QList<qint64> ids = AllIds(panel, kCameraNode);
    out.insert(out.end(), ids.begin(), ids.end());
}

// Each item's data holds its level number, which findData and currentData read back. For example,
// a level-0 user adding someone gets Administrator(1) and Operator(2).
void UserInfo::FillLevels(const CUserBean& me)
{
    const QList<int> levels = UserRules::OfferedLevels(me.userLevel, editingSelf);
    for (int level : levels)
        ui->cbUserLevel->addItem(GetLevelName(level), level);
}

void UserInfo::RefreshPermissionList(int level, bool reset)
{
    // This must be set first: TreeTicks, StoreTreeTicks and CheckOk read it for the rest of the
    // dialog's life.
    adminLevel = PermissionRules::ListsWithheld(level);
    permissionItems.clear();
    // A user editing himself gets an empty table, so he cannot change his own rights.
    if (editingSelf) {
        permissionModel->Reset();
        return;
    }
    // Only what the logged-in user holds himself is offered.
    QList<int> rows;
    const QList<int> all = PermissionRules::Rows(level);
    for (int id : all) {
        if (PermissionRules::Holds(granter, id))
            rows.append(id);
    }
    for (int id : rows)
        permissionItems.append({id, GetPermissionName(id)});
    // A level-0 record is always rewritten to the full defaults, even when the stored rights are
    // only being shown. Other levels reset only on a level change or when adding.
    if (level == 0 || reset)
        PermissionRules::Reset(editedUser, level);
    // Rows the record grants are ticked. The model's list is replaced through the returned
    // reference.
    permissionModel->TickedPermissions() = PermissionRules::Ticked(editedUser, rows);
    permissionModel->Reset();
}

void UserInfo::ShowResourceTabs(bool device, bool camera)
{
    // Clearing removes the tabs, not the panels. addTab reparents each panel into the tab widget
    // again, camera before device.
    resourceTabs->clear();
    ui->oCamera->setVisible(camera);
    ui->oDevice->setVisible(device);
    if (!device && !camera) {
        resourceTabs->hide();
        return;
    }
    if (camera)
        resourceTabs->addTab(ui->oCamera, tr("Camera"));
    if (device)
        resourceTabs->addTab(ui->oDevice, tr("Device"));
    resourceTabs->show();
}

void UserInfo::on_btnOK_clicked()
{
    const QString name = ui->editUsername->text();
    const QString password = ui->editPassword->text();
    switch (UserRules::CheckOk(name, password, ui->editConfirm->text(), adminLevel,
                               ui->cbUserLevel->count() > 0)) {
    // The button is disabled when no level is offered, so this case gives no message.
    case UserRules::OkCheck::NoLevel: return;
    case UserRules::OkCheck::NoName:
        PopInfo::Show(1, tr("Please enter a username."));
        return;
    case UserRules::OkCheck::PasswordsDiffer:
        PopInfo::Show(1, tr("The passwords entered are not the same. Please try again."));
        return;
    case UserRules::OkCheck::AdminPasswordMissing:
        PopInfo::Show(1, tr("The admin password must be set."));
        return;
    case UserRules::OkCheck::Fine: break;
    }
    // With no current item, the record keeps its stored level.
    if (ui->cbUserLevel->currentIndex() >= 0)
        editedUser.userLevel = ui->cbUserLevel->currentData().toInt();
    editedUser.userName = name.toUtf8().toStdString();
    // When editing, the boxes were filled with the stored password. If they still hold it, it is
    // sent unchanged; otherwise the typed text is encrypted.
    editedUser.password = UserRules::PasswordToSend(addMode, password, editedUser.password);
    const int rc = addMode ? Svc()->UserAddElement(editedUser)
                           : Svc()->UserModifyElement(editedUser);
    // On failure, the dialog stays open with the library's error text. Only success closes it
    // through accept.
    if (rc != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void UserInfo::on_btnCancel_clicked()
{
    reject();
}

void UserInfo::OnUserLevelChanged(int index)
{
    // A new level rebuilds the rows and resets the record's rights to that level's defaults. The
    // trees are hidden, because the row they showed may no longer apply.
    RefreshPermissionList(ui->cbUserLevel->itemData(index).toInt(), true);
    ShowResourceTabs(false, false);
}

void UserInfo::mouseEnterView(const QModelIndex& index)
{
    permissionModel->SetHoverRow(index.row());
}

void UserInfo::onTableViewHeaderClicked(int column)
{
    // Only the tick column's header toggles. A user editing himself has no rows to toggle.
    if (column != 0 || editingSelf)
        return;
    permissionModel->ToggleCheckAll();
    // AllChecked is read after the toggle to decide between granting every listed row and clearing
    // every right. GrantRows keeps any existing resource lists.
    if (permissionModel->AllChecked()) {
        QList<int> rows;
        for (const PermissionItem& item : qAsConst(permissionItems))
            rows.append(item.id);
        PermissionRules::GrantRows(editedUser, rows);
    } else {
        PermissionRules::ClearAll(editedUser);
    }
    ShowResourceTabs(false, false);
}

void UserInfo::OnClickCheck(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= permissionItems.size())
        return;
    // The grant follows the model's tick list, so the model must already hold the click's new
    // state when click_check arrives.
    const int id = permissionItems.at(index.row()).id;
    PermissionRules::SetGranted(editedUser, id,
                                permissionModel->TickedPermissions().contains(id));
    OnSwitchRow(index);
}

// Ticks the tree from the record. For an admin level with withheld {5} and tree ids {4,5,6}, it
// ticks {4,6}. The filling flag stops the sel_changed reports from SetCheckedIds from being stored
// back.
void UserInfo::FillTree(DevicePanel* panel, int level, int nodeType)
{
    const QList<qint64> ticks = PermissionRules::TreeTicks(editedUser, currentPermission, level,
                                                           adminLevel, AllIds(panel, nodeType));
    filling = true;
    panel->SetCheckedIds(ticks, nodeType, true);
    filling = false;
}

void UserInfo::OfferFor(int permission, bool devices, bool cameras)
{
    // A level-0 user holds every right, so both trees stay whole.
    if (granter.userLevel == 0)
        return; // holds everything: the trees stay whole
    // Rebuilding reports the tree's ticks; they are set again from the record right after.
    filling = true;
    // Each tree is rebuilt only when the permission differs from the one it was last limited for.
    if (devices && deviceOfferedFor != permission) {
        deviceOfferedFor = permission;
        ui->oDevice->SetOffered(PermissionRules::HoldsOnEach(granter, permission, 1));
    }
    if (cameras && cameraOfferedFor != permission) {
        cameraOfferedFor = permission;
        ui->oCamera->SetOffered(PermissionRules::HoldsOnEach(granter, permission, 0));
    }
    filling = false;
}

void UserInfo::OnSwitchRow(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= permissionItems.size())
        return;
    currentPermission = permissionItems.at(index.row()).id;
    switch (PermissionRules::TabsOf(currentPermission)) {
    case PermissionRules::Tabs::None: ShowResourceTabs(false, false); return;
    case PermissionRules::Tabs::Both:
        // ShowResourceTabs clears and re-adds the tabs. Skipping it when both tabs are already
        // shown leaves the selected tab as it is.
        if (resourceTabs->count() != 2)
            ShowResourceTabs(true, true);
        // The trees are limited before they are ticked, because rebuilding a tree would drop ticks
        // that were set earlier.
        OfferFor(currentPermission, true, true);
        FillTree(ui->oDevice, 1, kDeviceNode);
        FillTree(ui->oCamera, 0, kCameraNode);
        return;
    case PermissionRules::Tabs::Device:
        ShowResourceTabs(true, false);
        OfferFor(currentPermission, true, false);
        FillTree(ui->oDevice, 1, kDeviceNode);
        return;
    case PermissionRules::Tabs::Camera:
        ShowResourceTabs(false, true);
        OfferFor(currentPermission, false, true);
        FillTree(ui->oCamera, 0, kCameraNode);
        return;
    }
}

void UserInfo::StoreTree(DevicePanel* panel, int level, bool devices)
{
    // Reports made while ticking from the record, or before any row was chosen, change nothing.
    if (filling || currentPermission < 0)
        return;
    QList<qlonglong> ticked;
    if (devices)
        panel->GetCheckedDevices(ticked, false);
    else
        panel->GetCheckedChannels(ticked, false);
    const int nodeType = devices ? kDeviceNode : kCameraNode;
    // A true result means the permission was newly granted, so its row is ticked and the table
    // repainted.
    if (PermissionRules::StoreTreeTicks(editedUser, currentPermission, level, adminLevel, ticked,
                                        AllIds(panel, nodeType))) {
        if (!permissionModel->TickedPermissions().contains(currentPermission))
            permissionModel->TickedPermissions().append(currentPermission);
        ui->oPrivilege->viewport()->update();
    }
    // For permissions 500 and 800 at admin levels, FillOtherLevel stores the other tree's level
    // with every one of its resources withheld, unless that tree has ticks or the level is already
    // stored.
    if (!adminLevel)
        return;
    DevicePanel* other = devices ? static_cast<DevicePanel*>(ui->oCamera)
                                 : static_cast<DevicePanel*>(ui->oDevice);
    QList<qlonglong> otherTicked;
    const bool any = devices ? other->GetCheckedChannels(otherTicked, false)
                             : other->GetCheckedDevices(otherTicked, false);
    PermissionRules::FillOtherLevel(editedUser, currentPermission, devices ? 0 : 1, any,
                                    AllIds(other, devices ? kCameraNode : kDeviceNode));
}

void UserInfo::OnSelCamera()
{
    StoreTree(ui->oCamera, 0, false);
}

void UserInfo::OnSelDevice()
{
    StoreTree(ui->oDevice, 1, true);
}
