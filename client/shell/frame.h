#pragma once

#include "shell/login_main_window.h"
#include "shell/page_types.h"
#include "shell/wait_task_widget.h"

#include <QPoint>
#include <QRect>

class AlarmViewWidget;
class CCustomTabWidget;
class Celebrate;
class CustomForm;
class FrameTitle;
class LoginDlg;
class PageForm;
class QDate;
class QKeyEvent;

namespace Ui {
class Frame;
}

// The main window. It owns one instance of every page, opens them as tabs of its title
// bar, decides which modules the logged-in user may use, stays maximised on its screen,
// and takes users in and out for the login dialog.
class Frame : public WaitTaskWidget, public LoginMainWindow
{
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);
    ~Frame() override;

    // Whether the logged-in user may use a module or page; asked afresh at every call.
    static int IsModuleAllowed(PAGE_BTN_E id);
    static int IsPageAllowed(TAB_PAGE_E page);
    // Shift+Ctrl+Alt+C in July shows the celebration.
    static bool IsCelebrationKey(const QKeyEvent& event, const QDate& today);

    // Builds pages 1 to 17 in place of their own classes where it answers non-null (tests).
    using PageFactory = PageForm* (*)(TAB_PAGE_E page);
    static void SetPageFactory(PageFactory factory);

    void OpenPage(TAB_PAGE_E page);

    // Login and logout.
    QWidget* FrameWidget() override { return this; }
    void SetLoggedIn(bool loggedIn) override;
    void MaximizeAndInit();
    void InitAfterLogin();
    void HideAll();
    void CloseAllPages();
    void OnTaskFinished(int result, TaskThread* task) override;

    PageForm* Page(TAB_PAGE_E page) const;
    FrameTitle* Title() const;
    CCustomTabWidget* TabWidget() const;
    AlarmViewWidget* AlarmView() const { return m_alarmView; }
    Celebrate* Overlay() const { return m_celebrate; }
    bool IsMaximised() const { return m_maximised; }
    TAB_PAGE_E LastLivePage() const { return m_lastLivePage; }

public slots:
    void showMax(bool maximise);
    void showMin();
    void OnSwitchUser();
    void OnSwitchCloudDev();
    void OnLockUser();
    void OnExit();
    void OnShowLive();
    void showTab_slot(int button);
    void resetAlarmRecordTab();
    void showViewSlot(bool on);
    void OnVideoFullScreen(TAB_PAGE_E page, bool full);
    void OnLocateChnOnMap(qint64 channel);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreatePages();
    void SetUpTabs();
    void ConnectBars();
    // The question before leaving; true when the user answered Yes.
    bool ConfirmQuit();
    void Quit();
    QRect AvailableGeometry() const;

    Ui::Frame* ui;                          // owned
    PageForm* m_pages[TAB_PAGE_COUNT] = {}; // owned
    Celebrate* m_celebrate;                 // child
    CustomForm* m_home = nullptr;           // page 0
    bool m_maximised = false;
    TAB_PAGE_E m_lastLivePage = TAB_PAGE_LIVE1;
    AlarmViewWidget* m_alarmView; // owned, a window of its own
    LoginDlg* m_login = nullptr;  // not owned
    QPoint m_normalPos;
    QRect m_normalGeometry{0, 0, 1078, 768};

    static PageFactory s_pageFactory;
};
