/*
 * Builds a live view page for one screen and ties its parts together: the side panels drive the
 * live grid through signals, and the grid reports its selected channel, sequence and pane back to
 * the trees and the bar. The bar's buttons, found by object name, feed the page's sequence and
 * full-screen slots. After each login initPage applies the user's rights and restores the screen's
 * last layout and view, while onPageClosed closes every pane and resets the trees. Service events
 * come in on the library's thread and are copied and queued to the UI thread, where OnReportEvent
 * shows a popup. Full screen moves the grid frame and the bar into a window of their own after a
 * short wait, and back again.
 */
#include "live/live_form.h"

#include "ui_live_form.h"

#include "live/history_panel.h"
#include "live/live_play_ctrl.h"
#include "tree/live_video_chn_panel.h"
#include "live/patrol_panel.h"
#include "live/view_panel.h"

#include "common/panel_ctrl_btn_group.h"
#include "common/panel_ctrl_btn_group_panel.h"
#include "common/panelctrl_btn.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/txt_err_code.h"
#include "svc_errors.h"
#include "common/view_save_dlg.h"
#include "tree/channel_collect_dialog.h"
#include "tree/collect_panel.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/screen_state_queue.h"
#include "common/playing_registry.h"
#include "video/video_play.h"
#include "video/video_seq_display.h"

#include "base/svc.h"

#include "common_util.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

// Every live page's channel panel. Each page adds its panel in the constructor and removes it in
// the destructor, so that a change in the playing registry refreshes every tree's playing signs.
QList<LiveVideoChnPanel*> LiveForm::s_chnPanels;

namespace {

// Wait between the full-screen press and moving the grid into the full-screen window;
// EnterFullScreen prepares the window in the meantime.
constexpr int kFullScreenDelayMs = 100;
// Permission numbers that initPage passes to SessionQueryUserPermission to decide which side panel
// buttons and tool frames the user gets.
constexpr int kRightViews = 9;
constexpr int kRightViewList = 10;
constexpr int kRightSequences = 11;
constexpr int kRightSequenceList = 12;

// One connection for all pages: every change of the live map schedules one refresh of the
// playing signs of each live channel tree, merged with a refresh already pending.
void LinkPlayingRegistryToPanels()
{
    // Only the first page to be constructed connects. The lambda reads chnPanels() each time it
    // runs, so pages added later are reached by the same connection.
    static bool linked = false;
    if (linked)
        return;
    linked = true;
    PlayingRegistry* registry = PlayingRegistry::Instance();
    // The registry itself is the context object, so the connection lasts as long as the registry,
    // not as long as any one page.
    QObject::connect(registry, &PlayingRegistry::changed, registry, [](PlayingPage page) {
        if (page != PlayingPage::Live)
            return;
        for (LiveVideoChnPanel* panel : LiveForm::chnPanels())
            panel->DelayRefreshPlayingSigns();
    });
}

// Geometry of the screen holding the widget's top-level window. It falls back to the primary
// screen while that window has no native handle yet, and to an empty rect when there is no screen
// at all.
QRect ScreenRectOf(const QWidget* widget)
{
    const QScreen* screen = widget && widget->window()->windowHandle()
                                ? widget->window()->windowHandle()->screen()
                                : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

} // namespace

LiveForm::LiveForm(int screen, QWidget* parent)
    : PageForm(parent)
    , nScreenId(screen)
    , ui(new Ui::LiveForm)
{
    SetPageId(TAB_PAGE_COUNT);
    ui->setupUi(this);
    // Stays in the shared list until the destructor; until then, every change to the live playing
    // map refreshes this panel's playing signs.
    s_chnPanels.append(ui->oGroup);
    LinkPlayingRegistryToPanels();
    for (QWidget* w : {static_cast<QWidget*>(ui->oLeftframe), static_cast<QWidget*>(ui->up_frame),
                       static_cast<QWidget*>(ui->bottom_frame), ui->oRightPanel,
                       static_cast<QWidget*>(ui->frame)})
        w->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->channel_collect_history->setObjectName(QStringLiteral("PanelCtrl"));
    ui->view_patrol->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnGroup->setObjectName(QStringLiteral("btnChannel"));
    // ApplyButtonRight finds this button by the name btnPatrol1, so the two spellings must match.
    ui->btnPatrol->setObjectName(QStringLiteral("btnPatrol1"));

    ui->oCollect->SetCheckable(false);
    // ConnectParts creates m_viewPanel, which initPage, RestoreScreenState and onPageClosed use.
    BindSidePanels();
    ConnectParts();

    ui->bottom_stackedWidget->hide();
    ui->btnGroup->ShowPanel();
    ui->point1->setStyleSheet(
        QStringLiteral("background: url(:/pic/button/pull_down.png)center no-repeat;"));
    ui->point2->setStyleSheet(
        QStringLiteral("background: url(:/pic/button/pull_up.png)center no-repeat;"));
    ui->btnGroup->setChecked(true);

    ui->oCollect->SetUseType(1);
    ui->oCollect->SetDragEnable(true, false, false);
    ui->btnCollect->hide();
    ui->btnHistory->hide();

    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    ui->blankFrame->hide();
    // The bar and the blank strip are watched from the start, but eventFilter acts on them only
    // while in full screen.
    ui->oPlayCtrl->installEventFilter(this);
    ui->blankFrame->installEventFilter(this);

    ui->oVideoPlay->Init(screen, true, 0);
    ui->oVideoPlay->SetSelPane(0);
    // From here on the library may call Update from its own thread; the destructor detaches before
    // the page goes away.
    Svc()->AttachServiceEvent(this, EVT_GROUP_RECORD);
}

LiveForm::~LiveForm()
{
    // The panel leaves the shared list and the page stops receiving service events, so that
    // neither the registry connection nor the library's thread can reach the page afterwards.
    s_chnPanels.removeAll(ui->oGroup);
    Svc()->DetachServiceEvent(this, EVT_GROUP_RECORD);
    delete ui;
}

void LiveForm::BindSidePanels()
{
    // Each control button learns which page it shows and in which stack. Rows with a tooltip are
    // the checkable tab buttons; point1 and point2 only point at a page of their stack.
    const struct
    {
        PanelCtrlBtn* button;
        QWidget* page;
        QStackedWidget* stack;
        const char* tip;
    } bindings[] = {
        {ui->btnGroup, ui->oGroup, ui->up_stackedWidget, QT_TR_NOOP("Video Channel")},
        {ui->btnCollect, ui->oCollect, ui->up_stackedWidget, QT_TR_NOOP("Favorites")},
        {ui->btnHistory, ui->oHistory, ui->up_stackedWidget, QT_TR_NOOP("History")},
        {ui->btnView, ui->oView, ui->bottom_stackedWidget, QT_TR_NOOP("View")},
        {ui->btnPatrol, ui->oPatrol, ui->bottom_stackedWidget, QT_TR_NOOP("Sequence Resource")},
        {ui->point1, ui->oGroup, ui->up_stackedWidget, nullptr},
        {ui->point2, ui->oView, ui->bottom_stackedWidget, nullptr},
    };
    for (const auto& b : bindings) {
        b.button->panel = b.page;
        b.button->parentPanel = b.stack;
        if (b.tip) {
            b.button->setToolTip(tr(b.tip));
            b.button->setCheckable(true);
        }
    }
    // The upper group holds channel, favourites and history and has point1 as its point button;
    // the lower group holds views and sequences and has point2. Init runs after the buttons are
    // added.
    for (PanelCtrlBtn* button : {ui->btnGroup, ui->btnCollect, ui->btnHistory})
        ui->channel_collect_history->AddButton(button);
    ui->channel_collect_history->SetPointButton(ui->point1);
    ui->channel_collect_history->Init();
    for (PanelCtrlBtn* button : {ui->btnView, ui->btnPatrol})
        ui->view_patrol->AddButton(button);
    ui->view_patrol->SetPointButton(ui->point2);
    ui->view_patrol->Init();
    // The group panel is a child of the page, so Qt deletes it together with the page.
    m_groupPanel = new PanelCtrlBtnGroupPanel(this);
    m_groupPanel->AddGroup(ui->channel_collect_history);
    m_groupPanel->AddGroup(ui->view_patrol);
}

void LiveForm::ConnectParts()
{
    LiveVideoManager* grid = ui->oVideoPlay;
    LivePlayCtrl* bar = ui->oPlayCtrl;
    // Playing a favourite goes through the channel tree's double-click path. Deleting a favourite
    // from the tree removes it from the favourites panel.
    connect(ui->oCollect, &CollectPanel::connect_live, ui->oGroup,
            &LiveVideoChnPanel::onTreeItemDoubleClicked);
    connect(ui->oGroup, &DevicePanel::del_collect_chn, ui->oCollect, &CollectPanel::OnDeleteOneChn);
    connect(ui->oGroup, &DevicePanel::open_collect_dialog, this, &LiveForm::OnOpenCollectDialog);
    connect(ui->oHistory, &HistoryPanel::play_live, grid, &LiveVideoManager::OnPlayHistory);
    connect(this, &LiveForm::recover_history, ui->oHistory, &HistoryPanel::AddHistoryItems);
    connect(ui->oGroup, &DevicePanel::refresh_device_chn, this, &LiveForm::OnRefreshDeviceChn);

    // Queued because Update emits on the library's thread. OnReportEvent then runs on the page's
    // thread and deletes the copy.
    connect(this, &LiveForm::report_event, this, &LiveForm::OnReportEvent, Qt::QueuedConnection);
    connect(ui->oGroup, &LiveVideoChnPanel::play_stream, grid, &LiveVideoManager::OnPlayStream);
    connect(ui->oGroup, &LiveVideoChnPanel::play_group, grid, &LiveVideoManager::OnPlayGroup);
    connect(ui->oPatrol, &PatrolPanel::play_Patrol, grid, &LiveVideoManager::OnPlayPatrol);
    connect(bar->LayoutPicker(), &PlayCtrlLayout::OnClickLayout, grid,
            &LiveVideoManager::SetPaneLayout);
    connect(grid, &LiveVideoManager::record_history, ui->oHistory, &HistoryPanel::AddHistoryItems);
    // The bar's buttons are looked up by the object names LivePlayCtrl gives them. If a name
    // changes, Button() returns null and connect refuses the null sender.
    connect(bar->Button("btnFullScreen"), &QPushButton::clicked, this, &LiveForm::OnFullScreen);
    connect(bar->Button("CloseAll"), &QPushButton::clicked, grid,
            &LiveVideoManager::OnCloseAllInThread);
    connect(bar->Button("SnapAll"), &QPushButton::clicked, grid, &LiveVideoManager::OnClickSnapAll);
    connect(bar->Button("Next"), &QPushButton::clicked, this, &LiveForm::OnNext);
    connect(bar->Button("Pause"), &QPushButton::clicked, this, &LiveForm::OnPause);
    connect(bar->Button("Previous"), &QPushButton::clicked, this, &LiveForm::OnPrev);
    connect(bar->Button("Resume"), &QPushButton::clicked, this, &LiveForm::OnResume);
    connect(bar->Button("SaveViewAs"), &QPushButton::clicked, this, &LiveForm::onSaveAsView);
    // The grid reports its selection back: the selected channel and sequence are marked in their
    // panels, and updatePlayCtrl recomputes the sequence buttons.
    connect(grid, &LiveVideoManager::sel_chn, ui->oGroup, &LiveVideoChnPanel::OnSetSelectChn);
    connect(grid, &LiveVideoManager::sel_patrol, ui->oPatrol, &PatrolPanel::OnSetSelectPatrol);
    connect(grid, &LiveVideoManager::sel_pane_refresh, this, &LiveForm::updatePlayCtrl);
    // The grid can ask for full screen too; the request toggles it just as the bar button does.
    connect(grid, &LiveVideoManager::sig_full_screen, this, &LiveForm::OnFullScreen);

    // Made in code and put into ui->oView with a zero-margin layout; ViewPanelHost returns that
    // same host widget.
    m_viewPanel = new ViewPanel(ui->oView);
    auto* viewLayout = new QVBoxLayout(ui->oView);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->addWidget(m_viewPanel);
    connect(m_viewPanel, &ViewPanel::play_view, this, &LiveForm::OnPlayView);
    connect(m_viewPanel, &ViewPanel::delete_view, this, &LiveForm::OnDeleteView);
    connect(m_viewPanel, &ViewPanel::seq_display_default_view, grid,
            &LiveVideoManager::OnPlayDefaultViewSeq);
    connect(m_viewPanel, &ViewPanel::seq_display_custom_views, grid,
            &LiveVideoManager::OnPlayCustomViewSeq);
    // When the grid plays a view, it marks that view as current in the view panel.
    connect(grid, &LiveVideoManager::setCurPlayView, m_viewPanel, &ViewPanel::setCurView);
}

LiveVideoManager* LiveForm::Grid() const
{
    return ui->oVideoPlay;
}

LivePlayCtrl* LiveForm::PlayCtrl() const
{
    return ui->oPlayCtrl;
}

LiveVideoChnPanel* LiveForm::ChannelPanel() const
{
    return ui->oGroup;
}

HistoryPanel* LiveForm::History() const
{
    return ui->oHistory;
}

QWidget* LiveForm::ViewPanelHost() const
{
    return ui->oView;
}

// ---- login, tab and screen state ----

void LiveForm::ApplyButtonRight(int permission, const char* button, QWidget* group)
{
    // The button is found by object name, and the group is cast statically, so callers must pass a
    // PanelCtrlBtnGroup.
    auto* b = findChild<PanelCtrlBtn*>(QLatin1String(button));
    auto* g = static_cast<PanelCtrlBtnGroup*>(group);
    // Granted rights add the button and missing rights remove it, so a later login with fewer
    // rights drops the button again.
    if (Svc()->SessionQueryUserPermission(permission))
        g->AddButton(b);
    else
        g->RemoveButton(b);
}

void LiveForm::showEvent(QShowEvent* event)
{
    PageForm::showEvent(event);
    // A whole organisation double-clicked soon fills 64 panes: have them ready.
    Grid()->CreatePanesAhead();
}

void LiveForm::initPage()
{
    // Runs on every login: the channel tree is reset, and the buttons and tool frames are set by
    // this user's rights.
    ui->oGroup->ResetTree();
    ApplyButtonRight(kRightViewList, "btnView", ui->view_patrol);
    ApplyButtonRight(kRightSequenceList, "btnPatrol1", ui->view_patrol);
    ui->oPatrol->SetToolFrameVisible(Svc()->SessionQueryUserPermission(kRightSequences) != 0);
    // Another login may see other views.
    m_viewPanel->InitTree();
    m_viewPanel->ResetTree();
    m_viewPanel->ShowToolFrame(Svc()->SessionQueryUserPermission(kRightViews) != 0);
    // Only a page in a tab restores the screen's last layout and view; any other page returns once
    // the rights are applied.
    if (!IsInTab())
        return;
    // Defaults kept in case GetLastScreenState does not set them.
    tagVideoLayout layout = LAYOUT_4;
    long long viewId = 0;
    ScreenStateQueue::Instance().Flush(); // this session's own switches first
    Svc()->GetLastScreenState(nScreenId, layout, viewId);
    RestoreScreenState(layout, viewId);
}

void LiveForm::RestoreScreenState(int layout, long long viewId)
{
    // The layout is applied even when the view lookup fails. Only when the lookup succeeds does
    // the view panel mark the view and m_curViewId take its id.
    ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(layout));
    CViewBean view;
    if (Svc()->ViewGetElement(viewId, view) != 0)
        return;
    m_viewPanel->setCurView(view);
    m_curViewId = viewId;
}

void LiveForm::onPageClosed()
{
    // Forgetting the current view means that a save after the next login starts a new view.
    ui->oVideoPlay->CloseAll();
    ui->oVideoPlay->EndWorkers();
    ui->oGroup->ResetTree();
    m_viewPanel->ResetTree();
    m_curViewId = -1;
}

int LiveForm::SidePanelWidth() const
{
    // For example, sizes {250, 900} give 250. Sizes {250, 0}, or a splitter that does not have two
    // parts, give 0.
    const QList<int> sizes = ui->splitter->sizes();
    return sizes.size() == 2 && sizes.at(1) > 0 ? sizes.at(0) : 0;
}

void LiveForm::SetSidePanelWidth(int width)
{
    // A width of 0 or less falls back to the left panel's size hint.
    if (width <= 0)
        width = ui->oLeftPanel->sizeHint().width();
    // The grid takes what the side panel leaves: it alone stretches.
    const int total = std::max(ui->splitter->width(), width + 1);
    // total is at least width + 1, so the grid keeps at least one pixel. For example, a 1200-pixel
    // splitter and width 300 give {300, 900}; a splitter not yet laid out gives {300, 1}.
    ui->splitter->setSizes({width, total - width});
}

void LiveForm::GetCurView(CViewBean& view)
{
    ui->oVideoPlay->GetCurView(view);
}

void LiveForm::RecoverHistory(std::list<CHN_ID>& ids)
{
    // Reaches HistoryPanel::AddHistoryItems through the connection made in ConnectParts.
    emit recover_history(ids);
}

int LiveForm::GetHistoryList(std::list<CHN_ID>& ids)
{
    return ui->oHistory->GetHistoryList(ids);
}

void LiveForm::OnPlayView(CViewBean& view)
{
    // Remembered so that onSaveAsView can offer to overwrite this view and OnDeleteView can forget
    // it.
    m_curViewId = view.id;
    ui->oVideoPlay->OnPlayView(view);
}

void LiveForm::OnDeleteView(qint64 id)
{
    // Deleting the view being shown means the next save makes a new view.
    if (id == m_curViewId)
        m_curViewId = -1;
}

// ---- side panels ----

void LiveForm::on_btnView_clicked()
{
    // Shows the view panel if it is hidden. It is hidden only while the channel tree is visible,
    // so at least one of the two stays shown.
    if (!ui->oView->isVisible())
        ui->btnView->SetPanelVisible(true);
    else if (ui->oGroup->isVisible())
        ui->btnView->SetPanelVisible(false);
}

void LiveForm::on_btnGroup_clicked()
{
    // Mirror of on_btnView_clicked, with the channel tree and the view panel swapped.
    if (!ui->oGroup->isVisible())
        ui->btnGroup->SetPanelVisible(true);
    else if (ui->oView->isVisible())
        ui->btnGroup->SetPanelVisible(false);
}

void LiveForm::OnOpenCollectDialog(CHN_ID channel)
{
    // A modal dialog on the stack: exec blocks until it closes.
    ChannelCollectDialog dialog(channel, 1, this);
    dialog.exec();
}

void LiveForm::OnHideShowCollectPanel(bool shown)
{
    ui->btnCollect->setVisible(shown);
}

void LiveForm::OnRefreshDeviceChn(DEV_ID device)
{
    Svc()->DevRefreshElements(device);
}

// ---- sequences ----

void LiveForm::OnNext()
{
    // A grid-wide sequence comes first. Otherwise the selected pane's own sequence steps, and with
    // no selected pane nothing happens.
    LiveVideoManager* grid = ui->oVideoPlay;
    if (grid->IsSeqRunning())
        grid->SeqNext();
    else if (VideoPlay* pane = grid->GetSelPane())
        pane->GetSeqDisplay()->Next();
}

void LiveForm::OnPrev()
{
    LiveVideoManager* grid = ui->oVideoPlay;
    if (grid->IsSeqRunning())
        grid->SeqPrev();
    else if (VideoPlay* pane = grid->GetSelPane())
        pane->GetSeqDisplay()->Prev();
}

// Pause and Resume are separate bar buttons, but both toggle the same state here; LivePlayCtrl
// only swaps which of the two is visible.
void LiveForm::PauseOrResume()
{
    LiveVideoManager* grid = ui->oVideoPlay;
    if (grid->IsSeqRunning())
        grid->SeqPauseResume();
    else if (VideoPlay* pane = grid->GetSelPane())
        pane->GetSeqDisplay()->PauseResume();
}

void LiveForm::OnPause()
{
    PauseOrResume();
}

void LiveForm::OnResume()
{
    PauseOrResume();
}

// The buttons are enabled when the grid or the selected pane runs a sequence, and show Resume when
// either one is paused.
void LiveForm::updatePlayCtrl()
{
    LiveVideoManager* grid = ui->oVideoPlay;
    bool enabled = grid->IsSeqRunning();
    bool paused = grid->IsSeqPaused();
    if (VideoPlay* pane = grid->GetSelPane()) {
        const VideoSeqDisplay* seq = pane->GetSeqDisplay();
        enabled = enabled || seq->IsRunning();
        paused = paused || seq->IsPaused();
    }
    ui->oPlayCtrl->UpdateSeqButtons(enabled, paused);
}

// ---- saving the screen as a view ----

void LiveForm::onSaveAsView()
{
    // Starts from the stored view when one is current; the grid then writes its current state into
    // the same bean.
    CViewBean view;
    if (m_curViewId != -1)
        Svc()->ViewGetElement(m_curViewId, view);
    ui->oVideoPlay->GetCurView(view);
    ViewSaveDlg dialog(this);
    dialog.setWindowTitle(tr("Save View"));
    // Only a view of kind 1 is offered for overwriting; any other view can only be saved under a
    // new name.
    dialog.SetCurView(view.kind == 1 ? m_curViewId : -1, QString::fromUtf8(view.name.c_str()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString name;
    int rc = 0;
    // A new name makes a new view with id -1 and kind 1, added by the service. Otherwise the view
    // is modified under its existing id, and m_curViewId afterwards takes view.id as it stands
    // after the call.
    if (dialog.GetSaveAsName(name)) {
        view.id = -1;
        view.name = name.toUtf8().toStdString();
        view.kind = 1;
        rc = Svc()->ViewAddElement(view);
    } else {
        rc = Svc()->ViewModifyElement(view);
    }
    // On failure the text for the error code is shown, and m_curViewId stays as it was.
    if (rc != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    PopInfo::Show(1, tr("View saved successfully."));
    m_curViewId = view.id;
}

// ---- recordings ----

void LiveForm::Update(CEventBean* event)
{
    if (!event)
        return;
    // Only screen 0 reports a saved recording; central recording stops reach every page.
    if (event->eventType == EVT_LOCAL_RECORD_SAVED && nScreenId != 0)
        return;
    // A heap copy crosses to the UI thread through the queued report_event connection.
    emit report_event(new CEventBean(*event));
}

void LiveForm::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    // Owned from here, so every return below deletes the copy.
    const std::unique_ptr<CEventBean> owned(event);
    if (event->eventType == EVT_CENTRAL_RECORD_STOPPED) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Central recording stopped."), "", -1, ""));
        return;
    }
    if (event->eventType != EVT_LOCAL_RECORD_SAVED)
        return;
    const std::string& path = event->strParam;
    const std::string folder = CCommonUtil::GetFilePath(path);
    const std::string fileName = CCommonUtil::GetFileName(path);
    // A nonzero lParam2 is an error code. SVC_ERR_NO_DATA gets its own wording; any other code
    // gets the error text looked up for it.
    if (event->lParam2 != 0) {
        const int code = static_cast<int>(event->lParam2);
        const QString reason = code == SVC_ERR_NO_DATA
                                   ? tr("no video arrived before it ended.")
                                   : TxtErrCode::GetInstance()->GetErrText(code);
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, tr("Recording failed: %1").arg(reason), "", -1, ""));
        return;
    }
    CCommonUtil::GetRecordFileRealName(folder, fileName, int(event->lParam3));
    QString text = tr("Recording succeeded (%1).").arg(QString::fromUtf8(fileName.c_str()));
    text.replace(QLatin1String("$"), QLatin1String(" $"));
    PopInfo::GetInstance()->ShowMsg(PopMsg(2, text, folder, -1, path));
}

// ---- playing map ----

void LiveForm::addPlayingWnd(CHN_ID channel, N_HWND window)
{
    // All live pages share the Live entry of the registry, keyed by channel, with a list of
    // windows for each channel.
    PlayingRegistry::Instance()->Add(PlayingPage::Live, channel, window);
}

void LiveForm::removePlayingWnd(N_HWND window)
{
    PlayingRegistry::Instance()->Remove(PlayingPage::Live, window);
}

QMap<CHN_ID, QList<N_HWND>> LiveForm::playingMap()
{
    return PlayingRegistry::Instance()->Map(PlayingPage::Live);
}

// ---- full screen ----

QRect LiveForm::FullScreenBarRect(const QRect& screen, int barHeight)
{
    // For example, a 1920x1080 screen at (0,0) and a 40-pixel bar give (0, 1040, 1920, 40):
    // bottom() is 1079, hence the +1.
    return QRect(screen.left(), screen.bottom() - barHeight + 1, screen.width(), barHeight);
}

Qt::WindowFlags LiveForm::FullScreenBarFlags()
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
}

void LiveForm::OnFullScreen()
{
    // The flag flips only after the work is done, so OnFullScreenTimeout can tell from it whether
    // full screen was left during the wait.
    if (m_fullScreen)
        LeaveFullScreen();
    else
        EnterFullScreen();
    m_fullScreen = !m_fullScreen;
    ui->oPlayCtrl->SetFullScreenState(m_fullScreen);
    ui->oVideoPlay->SetFullScreenState(m_fullScreen);
}

void LiveForm::EnterFullScreen()
{
    LivePlayCtrl* bar = ui->oPlayCtrl;
    const QRect screen = ScreenRectOf(this);
    const int height = bar->height();
    // The blank strip is watched by eventFilter: entering it brings back the hidden bar.
    ui->blankFrame->show();
    bar->hide();
    // Saved so that LeaveFullScreen can give the bar back its child flags.
    m_barFlags = bar->windowFlags();
    // The window is made during the wait, so that the press itself stays short. The bar floats
    // over it, a tool window of its own.
    QWidget* host = FullScreenHost();
    // Passing window flags to setParent makes the bar a top-level tool window, and it stays hidden
    // until the mouse reaches the strip.
    bar->setParent(host, FullScreenBarFlags());
    bar->setGeometry(FullScreenBarRect(screen, height));
    host->setGeometry(screen);
    // winId forces the native window to exist, so its screen can be set before the window is
    // shown.
    host->winId();
    if (const QWindow* own = window()->windowHandle())
        host->windowHandle()->setScreen(own->screen());
    // The grid frame moves into the window only when the timer fires. A second press before then
    // leaves full screen, and the timeout then returns without doing anything.
    QTimer::singleShot(kFullScreenDelayMs, this, &LiveForm::OnFullScreenTimeout);
}

// The grid moves into a window of its own and back, rather than the page becoming a window:
// the page and its trees stay as they are, the window is made once, and the panes' native
// picture areas are only reparented, so each keeps the handle the library draws into.
QWidget* LiveForm::FullScreenHost()
{
    if (!m_fullScreenHost) {
        m_fullScreenHost = new QWidget(this, Qt::Window | Qt::FramelessWindowHint);
        m_fullScreenHost->setObjectName(QStringLiteral("FullScreenHost"));
        auto* layout = new QVBoxLayout(m_fullScreenHost);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_fullScreenHost->installEventFilter(this);
    }
    return m_fullScreenHost;
}

void LiveForm::OnFullScreenTimeout()
{
    // Left again within the wait.
    if (!m_fullScreen)
        return;
    QWidget* host = FullScreenHost();
    // Moved only once; addWidget reparents the frame into the host.
    if (ui->frame->parentWidget() != host)
        host->layout()->addWidget(ui->frame);
    host->setGeometry(ScreenRectOf(this));
    host->showFullScreen();
    host->activateWindow();
    // Tells listeners the page id and that full screen is on; LeaveFullScreen sends the same with
    // false.
    emit sig_full_screen(GetPageId(), true);
}

void LiveForm::LeaveFullScreen()
{
    // The frame goes back to the top of the right panel's layout and the bar to its end, so the
    // grid stays above the bar.
    if (ui->frame->parentWidget() != ui->oRightPanel) {
        ui->verticalLayout->insertWidget(0, ui->frame);
        ui->frame->show();
    }
    emit sig_full_screen(GetPageId(), false);
    if (m_fullScreenHost)
        m_fullScreenHost->hide();
    ui->blankFrame->hide();
    // The bar takes back the flags saved in EnterFullScreen and becomes a child again, which keeps
    // it hidden until show is called.
    ui->oPlayCtrl->setParent(ui->oRightPanel, m_barFlags);
    ui->verticalLayout->addWidget(ui->oPlayCtrl);
    ui->oPlayCtrl->show();
}

void LiveForm::SetBarVisible(bool visible)
{
    ui->oPlayCtrl->setVisible(visible);
    // Raised because the bar floats over the full-screen window.
    if (visible)
        ui->oPlayCtrl->raise();
}

bool LiveForm::eventFilter(QObject* watched, QEvent* event)
{
    // Escape or a close on the host window leaves full screen. The close is ignored, so the window
    // is only hidden and is reused next time.
    if (watched == m_fullScreenHost && m_fullScreen) {
        // The full-screen window takes the keys while it is up, and a close leaves it.
        if (event->type() == QEvent::KeyRelease
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            OnFullScreen();
            return true;
        }
        if (event->type() == QEvent::Close) {
            event->ignore();
            OnFullScreen();
            return true;
        }
    }
    // Every other event of the host, and every event while not in full screen, goes straight to
    // the base filter.
    if (watched == m_fullScreenHost)
        return PageForm::eventFilter(watched, event);
    if (!m_fullScreen)
        return PageForm::eventFilter(watched, event);
    LivePlayCtrl* bar = ui->oPlayCtrl;
    switch (event->type()) {
    // Entering the strip shows the bar; only a Leave or a deactivation hides it again.
    case QEvent::Enter:
        if (watched == ui->blankFrame)
            SetBarVisible(true);
        break;
    case QEvent::Leave:
        // The bar stays while its layout picker is open, and while the mouse moved from the
        // strip onto the bar that now covers it.
        if (!bar->IsPickerShown()
            && !(watched == ui->blankFrame && bar->isVisible()
                 && bar->geometry().contains(QCursor::pos())))
            SetBarVisible(false);
        break;
    case QEvent::WindowDeactivate:
        // Opening the layout picker deactivates the full-screen window before the picker
        // counts as shown: the bar is judged once that is over.
        QTimer::singleShot(0, this, [this] {
            if (m_fullScreen && !ui->oPlayCtrl->IsPickerShown()
                && !ui->oPlayCtrl->geometry().contains(QCursor::pos()))
                SetBarVisible(false);
        });
        break;
    default:
        break;
    }
    // No event is consumed here; the base filter still sees every one.
    return PageForm::eventFilter(watched, event);
}

void LiveForm::keyReleaseEvent(QKeyEvent* event)
{
    // Escape also leaves full screen when the page itself gets the key, not only the host window.
    if (event->key() == Qt::Key_Escape && m_fullScreen)
        OnFullScreen();
    PageForm::keyReleaseEvent(event);
}
