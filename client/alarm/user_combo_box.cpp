/*
 * A user picker that refills its names from the library each time its list is about to open, and
 * leaves the list closed when a query fails.
 */
#include "alarm/user_combo_box.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

UserComboBox::UserComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

bool UserComboBox::fillUsers()
{
    clear();
    std::list<CUserBean> users;
    if (const int rc = Svc()->UserQueryElement(users)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    CUserBean me;
    if (const int rc = Svc()->SessionQueryUserInfo(me)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    for (const CUserBean& user : users) {
        // Keeps users whose level number is larger than the logged-in user's, plus that user by
        // name. Other users at an equal level are left out.
        if (user.userLevel > me.userLevel || user.userName == me.userName)
            addItem(QString::fromUtf8(user.userName.c_str()));
    }
    return true;
}

void UserComboBox::showPopup()
{
    if (fillUsers())
        QComboBox::showPopup();
}
