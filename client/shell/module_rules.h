#pragma once

#include "base/page_types.h"

// Which modules and pages the logged-in user may use: a UI capability, then the rights of the
// module; the system menu's pages by their own rights. Asked afresh at every call; 0 for
// an id out of range.
namespace ModuleRules {

int IsModuleAllowed(PAGE_BTN_E id);
int IsPageAllowed(TAB_PAGE_E page);

} // namespace ModuleRules
