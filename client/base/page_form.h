#pragma once

#include "base/page_types.h"
#include "base/wait_task_widget.h"

// The base of every page of the main window. Its tasks cover every shown top-level
// window with the large animation.
class PageForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit PageForm(QWidget* parent)
        : WaitTaskWidget(parent, true, false)
    {}

    TAB_PAGE_E GetPageId() const { return static_cast<TAB_PAGE_E>(m_pageId); }
    void SetPageId(TAB_PAGE_E id) { m_pageId = id; }
    bool IsInTab() const { return m_inTab; }
    void SetInTab(bool inTab) { m_inTab = inTab; }

    // After every login: re-read what depends on the logged-in user.
    virtual void initPage() = 0;
    // A tab bar made a new tab for the page.
    virtual void onPageOpened() {}
    // The page's tab closed with reset, or its window let go of it: reset the page.
    virtual void onPageClosed() {}

signals:
    void sig_full_screen(TAB_PAGE_E page, bool full);

private:
    int m_pageId = TAB_PAGE_COUNT;
    bool m_inTab = false;
};
