#include "common/permission_tabs.h"

#include "service_manager.h"

#include <QTabWidget>

namespace PermissionTabs {

void Rebuild(QTabWidget* tabs, const QList<Tab>& forms)
{
    // removeTab keeps each form alive; only its tab entry goes.
    while (tabs->count() > 0)
        tabs->removeTab(0);
    QList<bool> granted;
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const Tab& tab : forms)
        granted << (svc->SessionQueryUserPermission(tab.right) != 0);
    for (int i = 0; i < forms.size(); ++i) {
        const Tab& tab = forms.at(i);
        if (!granted.at(i)) {
            tab.form->hide();
            continue;
        }
        tab.form->show();
        tabs->addTab(tab.form, tab.title);
        if (tab.reset)
            tab.reset();
    }
    tabs->setCurrentIndex(0);
}

} // namespace PermissionTabs
