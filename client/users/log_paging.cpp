/*
 * Keeps the total, the page size and the current page, and takes page counts and offsets from
 * PageMath using a total clamped into int range. Setting the total or the size returns to page 1,
 * and each move reports whether a page load is due.
 */
#include "users/log_paging.h"

#include "common/page_math.h"

#include <limits>

namespace {

int LogPagingTotal(unsigned total)
{
    // Totals beyond int range clamp, for example 3000000000 becomes 2147483647.
    return total > unsigned(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                              : int(total);
}

} // namespace

void LogPaging::SetTotal(unsigned total)
{
    m_total = total;
    m_page = 1;
}

void LogPaging::SetPageSize(int size)
{
    // A zero or negative size falls back to 10.
    m_pageSize = size > 0 ? size : 10;
    m_page = 1;
}

int LogPaging::PageCount() const
{
    return PageMath::PageCount(LogPagingTotal(m_total), m_pageSize);
}

int LogPaging::Start() const
{
    int start = 0;
    int count = 0;
    PageMath::PageSpan(LogPagingTotal(m_total), m_pageSize, m_page, start, count);
    return start;
}

bool LogPaging::First()
{
    m_page = 1;
    return true;
}

bool LogPaging::Prev()
{
    // Already on page 1: nothing changes and no load is asked for.
    if (m_page <= 1)
        return false;
    --m_page;
    return true;
}

bool LogPaging::Next()
{
    if (m_page >= PageCount())
        return false;
    ++m_page;
    return true;
}

bool LogPaging::Last()
{
    m_page = PageCount();
    return true;
}

void LogPaging::Typed(const QString& text)
{
    m_page = PageMath::ClampPage(text, PageCount());
}
