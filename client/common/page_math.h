#pragma once

#include <QString>

// The paging bars of the record and library pages: how many pages, and which page a typed
// page number stands for.
namespace PageMath {

// At least one page, so an empty result still shows "/1".
int PageCount(int total, int perPage);
// The page the typed text asks for: below 1 or no number gives 1, above the last the last.
int ClampPage(const QString& text, int pageCount);

} // namespace PageMath
