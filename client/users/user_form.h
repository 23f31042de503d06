/*
 * Declares the user management page, a PageForm that keeps the users' records in its own list and
 * shows them through an owned UserModel. It has slots for adding, editing, deleting,
 * double-clicking, hovering, header clicks, filtering by keyword and refreshing the list.
 */
#pragma once

#include "base/page_form.h"

#include "user_records.h"

#include <QList>

namespace Ui {
class UserForm;
}
class UserModel;

// The user management page: the users below the logged-in user's rank, and himself.
class UserForm : public PageForm
{
    Q_OBJECT

public:
    explicit UserForm(QWidget* parent);
    ~UserForm() override;

    void initPage() override;
    UserModel* Model() const { return model; }
    const QList<CUserBean>& Users() const { return userList; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_tableView_doubleClicked(const QModelIndex& index);
    void mouseEnterView(const QModelIndex& index);
    void onTableViewHeaderClicked(int column);
    void onFilter(const QString& keyword);
    void RefreshUserList();

private:
    Ui::UserForm* ui; // owned
    // The table's rows. UserModel holds the page's list by pointer and swaps entries on a drag, so
    // this list's order is the table's order.
    QList<CUserBean> userList;
    UserModel* model; // owned
};
