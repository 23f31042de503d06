#include "shell/module_rules.h"

#include "shell/menu_pages.h"

#include "service_manager.h"

namespace {

// What makes a module available: a UI capability, then one of up to two permissions.
// A module without permission depends on its capability alone.
struct ModuleRule
{
    int capability;  // -1: always available
    int permission;  // -1: the capability alone
    int permission2; // -1: none
};

const ModuleRule kModuleRules[PAGE_BTN_COUNT] = {
    {-1, -1, -1}, // control panel
    {0, 0, -1},   // live view
    {3, 1, -1},   // playback
    {14, 3, 4},   // e-map
    {6, 7, -1},   // video wall
    {2, 9, -1},   // view
    {7, 2, -1},   // alarm configuration
    {8, -1, -1},  // alarm records
    {12, 32, -1}, // client configuration
    {1, 11, -1},  // sequence resource
    {10, 5, 6},   // audio
    {11, 13, -1}, // people counting
    {4, 28, -1},  // device management
    {5, 29, -1},  // user management
    {15, -1, -1}, // recording schedule
    {16, -1, -1}, // operation log
};

const PAGE_BTN_E kModuleOfPage[TAB_PAGE_COUNT] = {
    PAGE_BTN_HOME,
    PAGE_BTN_LIVE,
    PAGE_BTN_LIVE,
    PAGE_BTN_LIVE,
    PAGE_BTN_LIVE,
    PAGE_BTN_PLAYBACK,
    PAGE_BTN_EMAP,
    PAGE_BTN_WALL,
    PAGE_BTN_VIEW,
    PAGE_BTN_ALARM_CONFIG,
    PAGE_BTN_ALARM_RECORD,
    PAGE_BTN_SEQUENCE,
    PAGE_BTN_AUDIO,
    PAGE_BTN_PASSENGER,
    PAGE_BTN_DEVICE,
    PAGE_BTN_USER,
    PAGE_BTN_RECPLAN,
    PAGE_BTN_LOG,
};

} // namespace

namespace ModuleRules {

int IsModuleAllowed(PAGE_BTN_E id)
{
    if (id < 0 || id >= PAGE_BTN_COUNT)
        return 0;
    const ModuleRule& rule = kModuleRules[id];
    if (rule.capability < 0)
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int capability = svc->GetUiCapability(rule.capability);
    if (rule.permission < 0)
        return capability;
    if (!capability)
        return 0;
    int permission = svc->SessionQueryUserPermission(rule.permission);
    if (rule.permission2 >= 0)
        permission |= svc->SessionQueryUserPermission(rule.permission2);
    return permission != 0 ? 1 : 0;
}

int IsPageAllowed(TAB_PAGE_E page)
{
    if (IsMenuPage(page))
        return MenuPages::IsAllowed(page);
    if (page < 0 || page >= TAB_PAGE_COUNT)
        return 0;
    return IsModuleAllowed(kModuleOfPage[page]);
}

} // namespace ModuleRules
