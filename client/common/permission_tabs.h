#pragma once

#include <QList>
#include <QString>

#include <functional>

class QTabWidget;
class QWidget;

// The tabs of a page that a user sees by the rights the user holds.
namespace PermissionTabs {

struct Tab
{
    int right;     // SessionQueryUserPermission's number
    QWidget* form; // owned by the page, kept when its tab goes
    QString title;
    std::function<void()> reset; // run after the tab is added; may be empty
};

// Removes every tab, asks every right before adding any tab, then shows and adds the forms
// whose right is granted, in order, hides the others, and makes the first tab current.
void Rebuild(QTabWidget* tabs, const QList<Tab>& forms);

} // namespace PermissionTabs
