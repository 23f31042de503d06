#pragma once

#include "base/page_form.h"

#include "observer.h"
#include "service_manager.h"
#include "view_records.h"

#include <QList>
#include <QMap>

#include <list>

class LivePlayCtrl;
class LiveVideoChnPanel;
class LiveVideoManager;
class HistoryPanel;
class PanelCtrlBtnGroupPanel;
class ViewPanel;

namespace Ui {
class LiveForm;
}

// A live view page, bound to one screen: the channel tree, favourites and history above the
// views and sequences on its left, the live grid and its bar on its right. It applies the
// user's rights after login, restores the screen's last layout and view, runs full screen,
// saves the grid as a view, steers the sequences from the bar and reports recordings.
class LiveForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    LiveForm(int screen, QWidget* parent);
    ~LiveForm() override;

    void initPage() override;
    void onPageClosed() override;
    // Called on the service library's thread: copies the event and passes it on.
    void Update(CEventBean* event) override;

    void GetCurView(CViewBean& view);
    // The side panel's width as the operator left it, 0 while the page was never laid out
    // or the panel is collapsed; a width of 0 or less gives the panel the width it asks for.
    int SidePanelWidth() const;
    void SetSidePanelWidth(int width);
    void RecoverHistory(std::list<CHN_ID>& ids);
    void RestoreScreenState(int layout, long long viewId);
    int GetHistoryList(std::list<CHN_ID>& ids);
    COMMON_ID CurrentViewId() const { return m_curViewId; }
    bool IsFullScreen() const { return m_fullScreen; }

    LiveVideoManager* Grid() const;
    LivePlayCtrl* PlayCtrl() const;
    LiveVideoChnPanel* ChannelPanel() const;
    HistoryPanel* History() const;
    // Where the view panel goes; the page plays what it asks through OnPlayView.
    QWidget* ViewPanelHost() const;

    // The bar's place in full screen: along the bottom of the screen, its own height.
    static QRect FullScreenBarRect(const QRect& screen, int barHeight);
    // The window flags the bar takes in full screen: a frameless tool window on top.
    static Qt::WindowFlags FullScreenBarFlags();

    // The live pages' playing map, written by the panes of screens 0, 2, 3 and 4.
    static void addPlayingWnd(CHN_ID channel, N_HWND window);
    static void removePlayingWnd(N_HWND window);
    static QMap<CHN_ID, QList<N_HWND>> playingMap();
    // The channel panels of every live page, whose trees show the playing signs.
    static const QList<LiveVideoChnPanel*>& chnPanels() { return s_chnPanels; }

    int nScreenId;

protected:
    void showEvent(QShowEvent* event) override;

signals:
    void report_event(CEventBean* event);
    void recover_history(std::list<CHN_ID>& ids);

public slots:
    void OnFullScreen();
    void OnFullScreenTimeout();
    void onSaveAsView();
    void OnNext();
    void OnPrev();
    void OnPause();
    void OnResume();
    void updatePlayCtrl();
    void OnPlayView(CViewBean& view);
    void OnDeleteView(qint64 id);
    void OnReportEvent(CEventBean* event);
    void OnOpenCollectDialog(CHN_ID channel);
    void OnHideShowCollectPanel(bool shown);
    void OnRefreshDeviceChn(DEV_ID device);
    void on_btnView_clicked();
    void on_btnGroup_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void BindSidePanels();
    void ConnectParts();
    void ApplyButtonRight(int permission, const char* button, QWidget* group);
    void PauseOrResume();
    void EnterFullScreen();
    void LeaveFullScreen();
    QWidget* FullScreenHost();
    void SetBarVisible(bool visible);

    Ui::LiveForm* ui; // owned
    PanelCtrlBtnGroupPanel* m_groupPanel = nullptr; // child of the page
    ViewPanel* m_viewPanel = nullptr;               // child of ViewPanelHost()
    COMMON_ID m_curViewId = -1;
    bool m_fullScreen = false;
    Qt::WindowFlags m_barFlags;
    QWidget* m_fullScreenHost = nullptr; // a window, child of the page; made at the first use

    static QList<LiveVideoChnPanel*> s_chnPanels;
};
