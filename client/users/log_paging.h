#pragma once

#include <QString>

// The page arithmetic of the operation log page. Pages count from 1; an empty result still
// has one page, so the label reads "/1" and a typed number never leaves page 1.
class LogPaging
{
public:
    // A new result: back to page 1.
    void SetTotal(unsigned total);
    // Another page size: back to page 1.
    void SetPageSize(int size);

    unsigned Total() const { return m_total; }
    int PageSize() const { return m_pageSize; }
    int PageCount() const;
    int Page() const { return m_page; }
    // The first record of the page shown; a fetch asks for PageSize() records from it.
    int Start() const;
    QString Label() const { return QStringLiteral("/%1").arg(PageCount()); }

    // Each returns whether the page is to be loaded.
    bool First();
    bool Prev();
    bool Next();
    bool Last();
    // The page number the operator typed, clamped to the pages there are; always loads.
    void Typed(const QString& text);

private:
    unsigned m_total = 0;
    int m_pageSize = 10;
    int m_page = 1;
};
