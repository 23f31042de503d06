#pragma once

#include "device_records.h"

#include <QString>

class QWidget;
class TreeItem;

// What the group pages and dialogs share about device groups.
namespace DeviceGroups {

constexpr ORG_ID kDefaultGroup = 1;

// "Default Group", translated: the name group 1 is shown under, whatever it is stored as.
QString DefaultGroupName();
// A name no other group may take: the translated "Default Group" in any letter case.
bool IsDefaultGroupName(const QString& name);
QString DisplayName(const CGroupBean& group);
// Fills a top-level group node: the group id as an int, its shown name, the folder icon.
void FillGroupNode(const CGroupBean& group, TreeItem& node);
// A failure message with the error text of the code.
void ShowError(int code);
// Asks for a group name (starting from current when given); false when the operator
// cancelled or chose the default group's name, which has then been reported.
bool AskGroupName(QWidget* parent, const QString* current, QString& name);
// Asks for a name and adds the group; true when it was added, failures reported.
bool AddGroup(QWidget* parent);

} // namespace DeviceGroups
