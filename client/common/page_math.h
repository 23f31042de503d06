#pragma once

#include <QString>

// The paging bars of the record, library and log pages: how many pages, which page a typed
// page number stands for, and which records a page holds.
namespace PageMath {

// At least one page, so an empty result still shows "/1".
int PageCount(int total, int perPage);
// The page the typed text asks for: below 1 or no number gives 1, above the last the last.
int ClampPage(const QString& text, int pageCount);
// The records of a page (from 1): start = perPage * (page - 1); the last page takes the rest.
void PageSpan(int total, int perPage, int page, int& start, int& count);

} // namespace PageMath
