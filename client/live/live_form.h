#pragma once

#include "shell/page_form.h"

#include "view_records.h"

#include <list>

// A live view page, bound to the pane-grid screen it is built with. Empty until its
// subsystem is built: it has no panes, so it plays nothing and never goes full screen.
class LiveForm : public PageForm
{
    Q_OBJECT
public:
    LiveForm(int screen, QWidget* parent);

    void initPage() override {}

    // The grid as a view: without panes while the page has none.
    void GetCurView(CViewBean& view);
    // Remembers the view; there are no panes to play it on yet.
    void OnPlayView(CViewBean& view);
    void RecoverHistory(std::list<CHN_ID>& ids);
    COMMON_ID CurrentViewId() const { return m_viewId; }

    int nScreenId;

signals:
    void recover_history(const std::list<CHN_ID>& ids);

private:
    COMMON_ID m_viewId = 0;
};
