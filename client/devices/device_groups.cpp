/*
 * Helpers shared by the group pages. Group 1 is always shown under the translated "Default Group",
 * and AskGroupName refuses that name in any letter case. FillGroupNode turns a group record into a
 * tree node. AddGroup runs the name dialog, then the service call, and reports any failure through
 * ShowError.
 */
#include "devices/device_groups.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common/group_info.h"
#include "tree/tree_item.h"

#include <QCoreApplication>

namespace DeviceGroups {

QString DefaultGroupName()
{
    // The "DevManageGroup" context makes the name follow the current UI language.
    return QCoreApplication::translate("DevManageGroup", "Default Group");
}

bool IsDefaultGroupName(const QString& name)
{
    // Only the current translation is compared, not other languages.
    return name.compare(DefaultGroupName(), Qt::CaseInsensitive) == 0;
}

QString DisplayName(const CGroupBean& group)
{
    // Group 1's stored name is never shown.
    return group.id == kDefaultGroup ? DefaultGroupName() : QString::fromUtf8(group.name.c_str());
}

void FillGroupNode(const CGroupBean& group, TreeItem& node)
{
    CTreeItemBean bean;
    // The ORG_ID is narrowed to int; the select dialog reads it back with toInt.
    bean.id = static_cast<int>(group.id);
    bean.name = DisplayName(group);
    bean.nodeType = TREE_NODE_GROUP;
    node.bean = bean; // the model computes the pinyin as it adds the node
    node.icon = QStringLiteral(":/pic/widget/folder_expand.png");
}

void ShowError(int code)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}

bool AskGroupName(QWidget* parent, const QString* current, QString& name)
{
    GroupInfo dialog(parent);
    if (current)
        dialog.setGroupName(*current);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.getGroupName();
    // The check runs after the dialog has closed, so a refused name ends the request.
    if (IsDefaultGroupName(name)) {
        ShowError(SVC_ERR_NAME_IN_USE);
        return false;
    }
    return true;
}

bool AddGroup(QWidget* parent)
{
    QString name;
    if (!AskGroupName(parent, nullptr, name))
        return false;
    CGroupBean group;
    group.name = name.toUtf8().toStdString();
    // A nonzero result is an error code whose text ShowError looks up; zero means the group was
    // added.
    if (const int rc = Svc()->GroupAddElement(group)) {
        ShowError(rc);
        return false;
    }
    return true;
}

} // namespace DeviceGroups
