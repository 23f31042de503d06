#pragma once

// Helpers of the main-window tests: pages that count what the tab bars tell them, and the
// set-up and tear-down of a main window built over them.
#include "login_helpers.h"
#include "shell/frame.h"
#include "shell/login_dlg.h"
#include "base/page_form.h"
#include "test_support.h"

#include "service_manager.h"

namespace FrameHelpers {

class SpyPage : public PageForm
{
public:
    SpyPage()
        : PageForm(nullptr)
    {
    }
    void initPage() override { ++inits; }
    void onPageOpened() override { ++opened; }
    void onPageClosed() override { ++closed; }
    int inits = 0;
    int opened = 0;
    int closed = 0;
};

inline PageForm* MakeSpy(TAB_PAGE_E)
{
    return new SpyPage;
}

// A fresh site and application folder for the next main window.
inline void FreshSite()
{
    TestSupport::FreshSite();
    LoginHelpers::UseOwnAppFolder();
}

inline int Login(const char* user = "admin", const char* password = nullptr)
{
    if (!password)
        return TestSupport::LogIn(user);
    return CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, user, password);
}

// Deletes the test's main window, the login dialog hidden first, and drops the page factory.
inline void DeleteFrame(Frame*& frame)
{
    LoginDlg* login = LoginDlg::GetInstance();
    if (login->isVisible())
        login->hide();
    delete frame;
    frame = nullptr;
    Frame::SetPageFactory(nullptr);
}

} // namespace FrameHelpers
