#pragma once

#include "base/page_form.h"

#include "view_records.h"

#include <list>

// A live view page, bound to the pane-grid screen it is built with. So far it holds only
// its grid of panes, which play what is dropped on them; it never goes full screen.
class VideoManager;

class LiveForm : public PageForm
{
    Q_OBJECT
public:
    LiveForm(int screen, QWidget* parent);

    void initPage() override {}

    // Until the pane grid exists, the page plays nothing: it remembers the last view it was
    // given and hands that back as its current view, so the main window can save and
    // restore its screens.
    void GetCurView(CViewBean& view);
    void OnPlayView(CViewBean& view);
    void RecoverHistory(std::list<CHN_ID>& ids);
    COMMON_ID CurrentViewId() const { return m_view.id; }
    VideoManager* Grid() const { return m_grid; }

    // The live pages' playing map, written by the panes of screens 0, 2, 3 and 4.
    static void addPlayingWnd(CHN_ID channel, N_HWND window);
    static void removePlayingWnd(N_HWND window);

    int nScreenId;

signals:
    void recover_history(const std::list<CHN_ID>& ids);

private:
    CViewBean m_view;
    VideoManager* m_grid; // owned by the page
};
