#pragma once

#include "base/dialog_ex.h"
#include "users/privilege_model.h"

#include "user_records.h"

#include <QList>

namespace Ui {
class UserInfo;
}
class DevicePanel;
class QTabWidget;

// Adds a user or edits one: level, name, password and rights.
class UserInfo : public DialogEx
{
    Q_OBJECT

public:
    // A null user adds one; otherwise a copy of the record is edited.
    UserInfo(const CUserBean* user, QWidget* parent);
    ~UserInfo() override;

    static QString GetLevelName(int level);
    static QString GetPermissionName(int id);
    static void GetAllDeviceIds(DevicePanel* panel, std::list<qint64>& out);
    static void GetAllCameraIds(DevicePanel* panel, std::list<qint64>& out);

    void RefreshPermissionList(int level, bool reset);
    void ShowResourceTabs(bool device, bool camera);
    const CUserBean& EditedUser() const { return editedUser; }
    PrivilegeModel* Model() const { return permissionModel; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnUserLevelChanged(int index);
    void mouseEnterView(const QModelIndex& index);
    void onTableViewHeaderClicked(int column);
    void OnSwitchRow(const QModelIndex& index);
    void OnClickCheck(const QModelIndex& index);
    void OnSelCamera();
    void OnSelDevice();

private:
    void FillLevels(const CUserBean& me);
    // The resource trees list only what the logged-in user holds the permission on.
    void OfferFor(int permission, bool devices, bool cameras);
    void FillTree(DevicePanel* panel, int level, int nodeType);
    void StoreTree(DevicePanel* panel, int level, bool devices);
    static QList<qint64> AllIds(DevicePanel* panel, int nodeType);

    Ui::UserInfo* ui; // owned
    CUserBean editedUser;
    CUserBean granter;         // the logged-in user with his rights: what the dialog may offer
    int cameraOfferedFor = -1; // the permission the camera tree was last filtered for
    int deviceOfferedFor = -1;
    bool addMode = true;
    bool editingSelf = false;
    bool adminLevel = false;
    int currentPermission = -1;
    QList<PermissionItem> permissionItems;
    PrivilegeModel* permissionModel; // owned
    QTabWidget* resourceTabs;        // owned by the form
    bool filling = false;            // trees ticked from the record report nothing back
};
