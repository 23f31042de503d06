#pragma once

#include "base/page_types.h"

#include <QList>

class PageForm;

// The pages that the system menu opens and the main window makes on demand: which exist,
// which rights open them, and how each is made.
namespace MenuPages {

// The pages with a system menu entry, in the menu's order.
QList<TAB_PAGE_E> Entries();
// The pages listed right after a module's entry; PAGE_BTN_COUNT: those listed on their own.
QList<TAB_PAGE_E> EntriesAfter(PAGE_BTN_E module);
// Non-zero when the logged-in user holds one of the page's rights; 0 for any other page.
int IsAllowed(TAB_PAGE_E page);
// A new page with no parent and its id not yet set; null for a page that has no class.
PageForm* Build(TAB_PAGE_E page);

} // namespace MenuPages
