/*
 * Lists the system menu's pages in one table and answers, per page, whether the logged-in user may
 * open it and how its form is made. Each lookup walks kMenuPages in order; a page missing from the
 * table is refused and gets no form.
 */
#include "shell/menu_pages.h"

#include "access/accessctrl_form.h"
#include "access/alarmhost_form.h"
#include "alarmplan/alarm_config_form.h"
#include "face/face_form.h"
#include "shell/module_rules.h"
#include "vehicle/vehicle_form.h"

#include "service_manager.h"

#include <vector>

namespace {

struct MenuPageRule
{
    TAB_PAGE_E page;
    std::vector<int> rights; // any one of them opens the page
    // A captureless lambda converts to this plain function pointer; each one casts to PageForm* so
    // that its return type matches.
    PageForm* (*build)();
    // A page listed after a module's entry follows that module's rule instead of rights.
    PAGE_BTN_E module = PAGE_BTN_COUNT;
};

const MenuPageRule kMenuPages[] = {
    {TAB_PAGE_ACCESS_CTRL, {16, 17, 18}, [] { return static_cast<PageForm*>(new AccessCtrlForm); }},
    {TAB_PAGE_ALARM_HOST, {14, 15}, [] { return static_cast<PageForm*>(new AlarmHostForm); }},
    {TAB_PAGE_ALARM_PLAN, {}, [] { return static_cast<PageForm*>(new AlarmConfigForm); },
     PAGE_BTN_ALARM_CONFIG},
    {TAB_PAGE_FACE, {21, 23}, [] { return static_cast<PageForm*>(new FaceForm); }},
    {TAB_PAGE_VEHICLE, {24, 25, 26, 27}, [] { return static_cast<PageForm*>(new VehicleForm); }},
};

const MenuPageRule* menuPageRuleOf(TAB_PAGE_E page)
{
    for (const MenuPageRule& rule : kMenuPages) {
        if (rule.page == page)
            return &rule;
    }
    return nullptr;
}

} // namespace

namespace MenuPages {

QList<TAB_PAGE_E> Entries()
{
    QList<TAB_PAGE_E> pages;
    for (const MenuPageRule& rule : kMenuPages)
        pages << rule.page;
    return pages;
}

QList<TAB_PAGE_E> EntriesAfter(PAGE_BTN_E module)
{
    QList<TAB_PAGE_E> pages;
    for (const MenuPageRule& rule : kMenuPages) {
        if (rule.module == module)
            pages << rule.page;
    }
    return pages;
}

int IsAllowed(TAB_PAGE_E page)
{
    const MenuPageRule* rule = menuPageRuleOf(page);
    if (!rule)
        return 0;
    // The alarm plan page has no rights of its own and is allowed exactly when the alarm
    // configuration module is.
    if (rule->module != PAGE_BTN_COUNT)
        return ModuleRules::IsModuleAllowed(rule->module);
    CServiceManager* svc = CServiceManager::GetInstance();
    // Empty rights with no module leave the loop unrun, so the page is refused.
    for (int right : rule->rights) {
        if (svc->SessionQueryUserPermission(right))
            return 1;
    }
    return 0;
}

PageForm* Build(TAB_PAGE_E page)
{
    const MenuPageRule* rule = menuPageRuleOf(page);
    // The caller receives the new form.
    return rule && rule->build ? rule->build() : nullptr;
}

} // namespace MenuPages
