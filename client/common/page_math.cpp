/*
 * Paging arithmetic on record counts and typed page numbers; PageSpan builds on PageCount and
 * clamps the page into its range before computing the span.
 */
#include "common/page_math.h"

#include <algorithm>

namespace PageMath {

int PageCount(int total, int perPage)
{
    if (perPage <= 0 || total <= 0)
        return 1;
    // Rounds up in 64 bits so that total + perPage - 1 cannot overflow: 25 records at 10 per page
    // give 34 / 10 = 3 pages, and page 3 spans start 20, count 5.
    return int((qint64(total) + perPage - 1) / perPage);
}

int ClampPage(const QString& text, int pageCount)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok || n < 1)
        return 1;
    return n > pageCount ? std::max(1, pageCount) : static_cast<int>(n);
}

void PageSpan(int total, int perPage, int page, int& start, int& count)
{
    const int pages = PageCount(total, perPage);
    page = std::clamp(page, 1, pages);
    start = std::max(0, perPage) * (page - 1);
    count = page == pages ? std::max(0, total - start) : perPage;
}

} // namespace PageMath
