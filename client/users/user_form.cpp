/*
 * The user management page. It loads users from the service, keeps those UserRules::VisibleUsers
 * allows for the logged-in user, and shows them through a UserModel over userList. Add and edit
 * open a UserInfo dialog and reload when it is accepted. Delete removes the ticked users, except
 * the logged-in user's own account. initPage enables add and delete from the user-management
 * permission, then reloads.
 */
#include "users/user_form.h"
#include "ui_user_form.h"

#include "base/svc.h"
#include "common/my_messag_box.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "users/user_info.h"
#include "users/user_model.h"
#include "users/user_rules.h"

#include <QHeaderView>

namespace {

// The user-management permission (SessionQueryUserPermission's number).
const int kUserManagement = 29;

} // namespace

UserForm::UserForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::UserForm)
    , model(nullptr)
{
    ui->setupUi(this);
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->btnEdit->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(), QString());
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QString(), QString());
    ui->verticalFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->userF->setObjectName(QStringLiteral("ToolPanel"));

    // The model has no parent and is deleted in the destructor. It reads userList through a
    // pointer.
    model = new UserModel(ui->tableView, &userList, nullptr);
    ui->tableView->setModel(model);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    SetColumnWidth(ui->tableView, 0, 25);
    SetColumnWidth(ui->tableView, 1, 200);
    SetColumnWidth(ui->tableView, 2, 100);
    connect(ui->tableView, &QAbstractItemView::entered, this, &UserForm::mouseEnterView);
    connect(ui->tableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &UserForm::onTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &UserForm::onFilter);
    RefreshUserList();
}

UserForm::~UserForm()
{
    delete model;
    delete ui;
}

void UserForm::initPage()
{
    // Only a result of exactly 1 grants the right.
    const bool granted = Svc()->SessionQueryUserPermission(kUserManagement) == 1;
    TxtRc::SetRightState(ui->btnAdd, granted);
    TxtRc::SetRightState(ui->btnDel, granted);
    RefreshUserList();
}

void UserForm::RefreshUserList()
{
    // Ticks are cleared before reloading, so they never name users from the old list.
    model->TickedIds().clear();
    std::list<CUserBean> users;
    const int rc = Svc()->UserQueryElement(users);
    if (rc != 0) {
        // Before the first login the main window is not there to show a message.
        if (Svc()->SessionGetLoginStatus() == 1)
            PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        // On failure the list is emptied, so no earlier rows stay on screen.
        userList.clear();
        model->Refresh();
        return;
    }
    CUserBean me;
    Svc()->SessionQueryUserInfo(me);
    userList = UserRules::VisibleUsers(users, me);
    model->Refresh();
}

void UserForm::on_btnAdd_clicked()
{
    UserInfo dlg(nullptr, this);
    if (dlg.exec() == QDialog::Accepted)
        RefreshUserList();
}

void UserForm::on_btnEdit_clicked()
{
    const QList<qint64>& ticked = model->TickedIds();
    // Editing needs exactly one ticked user.
    if (ticked.size() != 1) {
        PopInfo::Show(0, tr("Please select one user."));
        return;
    }
    for (const CUserBean& user : qAsConst(userList)) {
        if (ticked.contains(user.userId)) {
            // The dialog gets a copy, so the listed row stays unchanged until the reload.
            const CUserBean copy = user;
            UserInfo dlg(&copy, this);
            if (dlg.exec() == QDialog::Accepted)
                RefreshUserList();
            return;
        }
    }
}

void UserForm::on_tableView_doubleClicked(const QModelIndex&)
{
    // A double click edits only when the Edit button is enabled.
    if (ui->btnEdit->isEnabled())
        on_btnEdit_clicked();
}

void UserForm::on_btnDel_clicked()
{
    // The ticked ids are copied into the std::list that UserDelElements takes.
    std::list<long long> ids(model->TickedIds().begin(), model->TickedIds().end());
    CUserBean me;
    Svc()->SessionQueryUserInfo(me);
    if (ids.empty()) {
        PopInfo::Show(0, tr("Please select one or more users."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    bool skippedSelf = false;
    // Users are matched by name. Only the first match is erased, and the loop breaks right away
    // because erase invalidates the iterator.
    for (auto it = ids.begin(); it != ids.end(); ++it) {
        CUserBean user;
        Svc()->UserGetElement(*it, user);
        // An empty name for the logged-in user never matches, so nothing is skipped then.
        if (!me.userName.empty() && user.userName == me.userName) {
            ids.erase(it);
            skippedSelf = true;
            break;
        }
    }
    const int rc = Svc()->UserDelElements(ids);
    if (rc != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    RefreshUserList();
    // The self-skip message appears only after a successful delete and the reload.
    if (skippedSelf)
        PopInfo::Show(0, tr("Skip deleting user(%1), cause: users cannot delete themselves.")
                             .arg(QString::fromUtf8(me.userName.c_str())));
}

void UserForm::mouseEnterView(const QModelIndex& index)
{
    model->SetHoverRow(index.row());
}

void UserForm::onTableViewHeaderClicked(int column)
{
    // Only a press on the tick column's header ticks or clears all rows.
    if (column == 0)
        model->ToggleCheckAll();
}

void UserForm::onFilter(const QString& keyword)
{
    model->Filter(keyword);
}
