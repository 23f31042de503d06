#pragma once

#include "shell/login_main_window.h"
#include "base/page_types.h"
#include "base/wait_task_widget.h"

#include "event_records.h"
#include "observer.h"

#include <QList>
#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <array>

class AlarmViewWidget;
class AuxiliaryMonitorForm;
class CCustomTabWidget;
class Celebrate;
class CustomForm;
class FramePop;
class FrameStatue;
class FrameTitle;
class LoginDlg;
class PageForm;
class PicTransferThread;
class PlaySoundHandle;
class QDate;
class QThread;
class QKeyEvent;
class QMoveEvent;

namespace Ui {
class Frame;
}

// The main window. It owns one instance of every page, opens them as tabs of its title
// bar, decides which modules the logged-in user may use, stays maximised on its screen,
// and takes users in and out for the login dialog.
class Frame : public WaitTaskWidget, public LoginMainWindow, public IObserver<CEventBean>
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

    // Builds pages 1 to 17 and the system menu's pages in place of their own classes where it
    // answers non-null (tests).
    using PageFactory = PageForm* (*)(TAB_PAGE_E page);
    static void SetPageFactory(PageFactory factory);

    // Raises the page's tab, or opens it; a system menu page is made first, when the user
    // may open it.
    void OpenPage(TAB_PAGE_E page);

    // Login and logout.
    QWidget* FrameWidget() override { return this; }
    void SetLoggedIn(bool loggedIn) override;
    void MaximizeAndInit();
    void InitAfterLogin();
    void HideAll();
    void CloseAllPages();
    // The logged-in user's pages, alarm sub types, play history and live screens.
    void SaveState();
    void SaveScreens();
    void RestoreScreens();
    void OnTaskFinished(int result, TaskThread* task) override;

    PageForm* Page(TAB_PAGE_E page) const;
    FrameTitle* Title() const;
    CCustomTabWidget* TabWidget() const;
    AlarmViewWidget* AlarmView() const { return m_alarmView; }
    Celebrate* Overlay() const { return m_celebrate; }
    bool IsMaximised() const { return m_maximised; }
    const QList<AuxiliaryMonitorForm*>& AuxWindows() const { return m_auxWindows; }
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
    void OnDragTabOut(TAB_PAGE_E page);
    void OnDeleteAuxScreen(quintptr window);
    // The system asks the client to end: it quits as "Exit" does, without the question.
    void OnTerminate();

    // ---- service events, alarm sound and picture thumbnails ----
public:
    // Runs on the library's thread: copies the events the main window handles.
    void Update(CEventBean* event) override;
    // Picture threads started and not yet cleaned up.
    int PicTransferThreadCount() const { return m_picThreads.size(); }

signals:
    void report_event(CEventBean* event);
    void sendSoundText(QString text);

public slots:
    void OnReportEvent(CEventBean* event);
    void OnTransferFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreatePages();
    // The system menu page, made and told to every tab bar if it is not there yet; null when
    // it has no class. init: runs its initPage (not when the login's own round follows).
    PageForm* MakeMenuPage(TAB_PAGE_E page, bool init);
    // After logout: the next user's pages are made anew.
    void DeleteMenuPages();
    void SetUpTabs();
    QVector<QWidget*> PageWidgets() const;
    AuxiliaryMonitorForm* NewAuxWindow();
    // Reopens the pages of the main window and the auxiliary windows, restores the play
    // history and the alarm sub types from the user's saved keys.
    void RestorePages(const QString& lastOpenPage, const QString& currentPage);
    void RestoreHistory(const QString& historyId);
    // The live pages' side panel widths, per user, as the operator left them.
    void RestoreSidePanels(const QString& widths);
    QString SidePanelWidths(const QString& saved) const;
    void ConnectBars();
    // The question before leaving; true when the user answered Yes.
    bool ConfirmQuit();
    void Quit();
    QRect AvailableGeometry() const;

    Ui::Frame* ui;                          // owned
    PageForm* m_pages[TAB_PAGE_END] = {}; // owned; system menu pages null until made
    QList<AuxiliaryMonitorForm*> m_auxWindows; // owned, in creation order
    Celebrate* m_celebrate;                 // child
    CustomForm* m_home = nullptr;           // page 0
    bool m_maximised = false;
    TAB_PAGE_E m_lastLivePage = TAB_PAGE_LIVE1;
    AlarmViewWidget* m_alarmView; // owned, a window of its own
    LoginDlg* m_login = nullptr;  // not owned
    QPoint m_normalPos;
    QRect m_normalGeometry{0, 0, 1078, 768};

    // ---- status bar and pop-up panel ----
public:
    FramePop* PopPanel() const { return m_framePop; }
    FrameStatue* StatusBar() const;

public slots:
    void showAlarmViewSlot();
    void OnHideFramePop();

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    void SetUpPopPanel();
    void ConnectPopPanel();
    // Docks the panel on the status bar's top edge, 6 pixels in from either side.
    void PlacePopPanel();
    bool HasUnfinishedDownload() const;
    // With downloads running, asks whether they may stop; true to go on.
    bool ConfirmStopDownloads(const QString& question);

    FramePop* m_framePop = nullptr; // owned, a window of its own

    static PageFactory s_pageFactory;

    // ---- service events, alarm sound and picture thumbnails ----
    // The values of the placeholders ${0} to ${4} of a sound text.
    using AlarmVoiceFields = std::array<QString, 5>;
    void StartSoundThread();
    void AttachServiceEvents();
    void DetachServiceEvents();
    void StopBackgroundThreads();
    void StartPicTransferThread();
    void ShowFailure(const QString& text);
    void ShowLinkageFailure(const CEventBean& event);
    void HandleAlarmLinkage(const CAlarmBean& alarm, const std::vector<std::string>& texts);
    int GetAlarmVoiceFields(const CAlarmBean& alarm, AlarmVoiceFields& fields);

    QThread* m_soundThread = nullptr;         // owned
    PlaySoundHandle* m_soundHandler = nullptr; // owned, lives on the sound thread
    QVector<PicTransferThread*> m_picThreads; // children
    QMutex m_picMutex{QMutex::Recursive};
};
