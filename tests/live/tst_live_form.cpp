// The live view page: its grid on its own screen, rights after login, the screen's last
// state, saving the grid as a view, recording messages, the playing map, and full screen.
#include "live/history_panel.h"
#include "live/live_form.h"
#include "live/live_play_ctrl.h"
#include "tree/live_video_chn_panel.h"
#include "live/multi_seq_edit_dlg.h"
#include "live/view_panel.h"

#include "common/panel_ctrl_btn_group.h"
#include "common/panelctrl_btn.h"
#include "common/view_save_dlg.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "video/screen_state_queue.h"
#include "video/custom_video_seq_display.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "common/playing_registry.h"
#include "video/video_play.h"

#include "dialog_driver.h"
#include "../tree/panel_probe.h"
#include "patrol_fixture.h"
#include "test_support.h"
#include "test_main.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace live_tst_live_form {

namespace {

PanelCtrlBtnGroup* LowerGroup(LiveForm& page)
{
    return page.findChildren<PanelCtrlBtnGroup*>(QStringLiteral("PanelCtrl")).value(1);
}

PanelCtrlBtn* Btn(LiveForm& page, const char* name)
{
    return page.findChild<PanelCtrlBtn*>(QLatin1String(name));
}

// Saves through the next save dialog: as a new view named name, or over the current one.
void SaveNext(const QString& name, bool* saveOffered = nullptr)
{
    DialogDriver::OnNext<ViewSaveDlg>([name, saveOffered](ViewSaveDlg* dialog) {
        auto* save = dialog->findChild<QRadioButton*>(QStringLiteral("btnSave"));
        if (saveOffered)
            *saveOffered = save->isEnabled();
        if (!name.isEmpty()) {
            dialog->findChild<QRadioButton*>(QStringLiteral("btnSaveAs"))->setChecked(true);
            dialog->findChild<QLineEdit*>(QStringLiteral("oViewName"))->setText(name);
        }
        dialog->on_btnOK_clicked();
    });
}

QModelIndex IndexOfId(ViewPanel* panel, qint64 id)
{
    QList<TreeItem*> all;
    panel->GetModel()->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id)
            return panel->GetModel()->IndexOfItem(item);
    }
    return {};
}

} // namespace

class TestLiveForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pageShowsFourLivePanes_data();
    void pageShowsFourLivePanes();
    void rightsRemoveAndAppendButtons();
    void screenStateOnlyInATab();
    void paneThreadsFromFirstPlayToPageClose();
    void saveView();
    void viewPanelDrivesTheGrid();
    void recordingMessages();
    void playingMap();
    void treesSignPlayingChannelsInPlace();
    void fullScreenBar();
    void escapeLeavesFullScreen();
    void playingPaneKeepsItsWindowInFullScreen();
};

void TestLiveForm::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    SvcTest::SetVideoClock(false);
    SvcTest::ClearLog();
}

void TestLiveForm::pageShowsFourLivePanes_data()
{
    QTest::addColumn<int>("screen");
    for (int screen : {0, 2, 3, 4})
        QTest::addRow("screen %d", screen) << screen;
}

void TestLiveForm::pageShowsFourLivePanes()
{
    QFETCH(int, screen);
    LiveForm page(screen, nullptr);
    page.resize(1000, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    LiveVideoManager* grid = page.Grid();
    QCOMPARE(grid->objectName(), QStringLiteral("oVideoPlay"));
    QCOMPARE(grid->ScreenId(), screen);
    QCOMPARE(grid->CurrentLayout(), 3);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(grid->Pane(i)->isVisible());
        QCOMPARE(grid->Pane(i)->ScreenId(), screen);
    }
    QVERIFY(!grid->Pane(4) || grid->Pane(4)->isHidden());
    QVERIFY(page.ChannelPanel()->isVisible());
    QVERIFY(!Btn(page, "btnHistory")->isVisible());
    QVERIFY(LiveForm::chnPanels().contains(page.ChannelPanel()));
}

void TestLiveForm::rightsRemoveAndAppendButtons()
{
    LiveForm page(0, nullptr);
    page.show();
    PanelCtrlBtnGroup* lower = LowerGroup(page);
    SvcTest::SetPermission(10, false);
    SvcTest::SetPermission(12, false);
    page.initPage();
    QVERIFY(lower->Buttons().isEmpty());
    QVERIFY(lower->isHidden());
    QVERIFY(Btn(page, "btnChannel")->isChecked());

    // Granted again, the sequence button comes first: it was appended before the view's.
    SvcTest::SetPermission(12, true);
    page.initPage();
    SvcTest::SetPermission(10, true);
    page.initPage();
    QCOMPARE(lower->Buttons(),
             (QList<PanelCtrlBtn*>{Btn(page, "btnPatrol1"), Btn(page, "btnView")}));
    page.initPage(); // granting buttons still there changes nothing
    QCOMPARE(lower->Buttons().size(), 2);
}

void TestLiveForm::screenStateOnlyInATab()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    LiveForm page(0, nullptr);
    ScreenStateQueue::Instance().Flush(); // the grid's own default first
    QCOMPARE(svc->SetLastScreenState(0, LAYOUT_9, 6), 0);
    page.initPage(); // not in a tab: layout and view stay
    QCOMPARE(page.Grid()->CurrentLayout(), int(LAYOUT_4));
    QCOMPARE(page.CurrentViewId(), COMMON_ID(-1));

    page.SetInTab(true);
    page.initPage();
    QCOMPARE(page.Grid()->CurrentLayout(), int(LAYOUT_9));
    QCOMPARE(page.CurrentViewId(), COMMON_ID(6));
    auto* views = page.findChild<ViewPanel*>();
    QVERIFY(views);
    QCOMPARE(views->curViewId(), COMMON_ID(6)); // the restored view is marked in the list

    // A view that cannot be read keeps the current one; the layout still applies.
    SvcTest::FailNext("ViewGetElement", SVC_ERR_DB_OPERATE);
    page.RestoreScreenState(LAYOUT_16, 3);
    QCOMPARE(page.Grid()->CurrentLayout(), int(LAYOUT_16));
    QCOMPARE(page.CurrentViewId(), COMMON_ID(6));
    QCOMPARE(views->curViewId(), COMMON_ID(6));
}

// The panes made ahead hold no worker thread; a play starts its pane's, closing the page
// ends it, and a play after that starts it again.
void TestLiveForm::paneThreadsFromFirstPlayToPageClose()
{
    LiveForm page(0, nullptr);
    page.resize(1000, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    LiveVideoManager* grid = page.Grid();
    const auto started = [grid] {
        int n = 0;
        for (int i = 0; i < 64; ++i)
            n += grid->Pane(i) && grid->Pane(i)->WorkerStarted() ? 1 : 0;
        return n;
    };
    QCOMPARE(started(), 0);
    grid->Pane(1)->PlayLive(MakeChannelId(2, 3), STREAM_AUTO);
    QTRY_COMPARE(grid->Pane(1)->PlayStatus().channel, MakeChannelId(2, 3));
    QCOMPARE(started(), 1);
    page.onPageClosed();
    QCOMPARE(started(), 0);
    QTRY_COMPARE(grid->Pane(1)->PlayStatus().playType, 0);
    grid->Pane(1)->PlayLive(MakeChannelId(2, 3), STREAM_AUTO);
    QTRY_COMPARE(grid->Pane(1)->PlayStatus().channel, MakeChannelId(2, 3));
    QCOMPARE(started(), 1);
}

void TestLiveForm::saveView()
{
    MessageProbe messages;
    LiveForm page(0, nullptr);
    page.show();
    // Over a built-in view only "Save As" is offered; the copy is stored as a custom view
    // whose panes replay their own cameras, a recorder's channel 3 included.
    CViewBean builtIn;
    QCOMPARE(CServiceManager::GetInstance()->ViewGetElement(2, builtIn), 0);
    page.OnPlayView(builtIn);
    page.Grid()->Pane(1)->PlayLive(MakeChannelId(2, 3), STREAM_AUTO);
    QTRY_COMPARE(page.Grid()->Pane(1)->PlayStatus().channel, MakeChannelId(2, 3));
    bool saveOffered = true;
    SaveNext(QStringLiteral("Mine"), &saveOffered);
    page.onSaveAsView();
    QVERIFY(!saveOffered);
    QCOMPARE(messages.Take(), QStringList{QStringLiteral("View saved successfully.")});
    const COMMON_ID saved = page.CurrentViewId();
    QVERIFY(saved > 6);
    CViewBean stored;
    QCOMPARE(CServiceManager::GetInstance()->ViewGetElement(saved, stored), 0);
    QCOMPARE(stored.kind, 1);
    QCOMPARE(stored.name, std::string("Mine"));
    page.Grid()->CloseAll();
    page.OnPlayView(stored);
    QTRY_COMPARE(page.Grid()->Pane(1)->PlayStatus().channel, MakeChannelId(2, 3));

    // Over the custom view it is: Save; a failure shows its text and keeps the view.
    SvcTest::FailNext("ViewModifyElement", SVC_ERR_DB_OPERATE);
    SaveNext(QString(), &saveOffered);
    page.onSaveAsView();
    QVERIFY(saveOffered);
    const QStringList failed = messages.Take();
    QCOMPARE(failed.size(), 1);
    QVERIFY(failed.first() != QStringLiteral("View saved successfully."));
    QCOMPARE(page.CurrentViewId(), saved);
}

void TestLiveForm::viewPanelDrivesTheGrid()
{
    // Two custom views of one pane each, the fixture's own one removed.
    QVERIFY(SvcTest::RemoveView(6));
    const CHN_ID cameras[] = {1, MakeChannelId(2, 1)};
    for (int i = 0; i < 2; ++i) {
        CViewBean view;
        view.id = 42 + i;
        view.layout = LAYOUT_1;
        view.kind = 1;
        view.name = "View " + std::to_string(view.id);
        view.panes[0].channel = cameras[i];
        view.panes[0].stream = STREAM_AUTO;
        QVERIFY(SvcTest::SetView(view));
    }
    LiveForm page(0, nullptr);
    page.resize(1280, 800);
    page.show();
    page.initPage();
    auto* panel = page.ViewPanelHost()->findChild<ViewPanel*>();
    QVERIFY(panel);
    LiveVideoManager* grid = page.Grid();

    QModelIndex second = IndexOfId(panel, 43);
    panel->OnPlayView(second);
    QCOMPARE(page.CurrentViewId(), COMMON_ID(43));
    QTRY_COMPARE(grid->Pane(0)->PlayStatus().channel, cameras[1]);

    QModelIndex custom = IndexOfId(panel, -2);
    PatrolFixture::OnModal<MultiSeqEditDlg>([](MultiSeqEditDlg* dlg) { dlg->on_btnOK_clicked(); });
    panel->on_pushTreeItemButton(3, custom);
    QVERIFY(grid->CustomSeq()->IsRunning());
    QTRY_COMPARE(grid->Pane(0)->PlayStatus().channel, cameras[0]);
    // The grid's step marks its view in the panel.
    QCOMPARE(panel->GetModel()->ItemOf(IndexOfId(panel, 42))->icon,
             QStringLiteral(":/pic/custom_view/custom_view_sel.png"));

    // Deleting the current view forgets it; the id arrives whole.
    emit panel->delete_view((qint64(1) << 32) + 43);
    QCOMPARE(page.CurrentViewId(), COMMON_ID(43));
    emit panel->delete_view(43);
    QCOMPARE(page.CurrentViewId(), COMMON_ID(-1));
}

void TestLiveForm::recordingMessages()
{
    MessageProbe messages;
    std::vector<std::unique_ptr<LiveForm>> pages;
    for (int screen : {0, 2, 3, 4})
        pages.push_back(std::make_unique<LiveForm>(screen, nullptr));
    CEventBean saved;
    saved.eventType = EVT_LOCAL_RECORD_SAVED;
    saved.strParam = "/tmp/records/a$b.ts";
    SvcTest::InjectEvent(EVT_GROUP_RECORD, saved);
    CEventBean stopped;
    stopped.eventType = EVT_CENTRAL_RECORD_STOPPED;
    SvcTest::InjectEvent(EVT_GROUP_RECORD, stopped);
    SvcTest::FlushEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(messages.TakeTyped(),
             (QStringList{QStringLiteral("2: Recording succeeded (a $b.ts)."),
                          QStringLiteral("1: Central recording stopped."),
                          QStringLiteral("1: Central recording stopped."),
                          QStringLiteral("1: Central recording stopped."),
                          QStringLiteral("1: Central recording stopped.")}));
}

void TestLiveForm::playingMap()
{
    QSignalSpy changes(PlayingRegistry::Instance(), &PlayingRegistry::changed);
    LiveForm::addPlayingWnd(700, 1);
    LiveForm::addPlayingWnd(700, 1); // repeated: no change
    LiveForm::addPlayingWnd(700, 2);
    LiveForm::addPlayingWnd(701, 2);
    LiveForm::removePlayingWnd(99); // unknown: no change
    QCOMPARE(changes.count(), 3);
    QCOMPARE(LiveForm::playingMap().value(700), (QList<N_HWND>{1, 2}));
    LiveForm::removePlayingWnd(2); // only the first channel in order loses it
    QCOMPARE(LiveForm::playingMap().value(701), QList<N_HWND>{2});
    LiveForm::removePlayingWnd(1);
    QVERIFY(!LiveForm::playingMap().contains(700));
    LiveForm::removePlayingWnd(2);
    QVERIFY(LiveForm::playingMap().isEmpty());
}

namespace {

// The channels of a tree's nodes of a type that carry the playing sign.
QSet<qlonglong> SignedIds(LiveForm& page, int nodeType)
{
    QList<TreeItem*> nodes;
    page.ChannelPanel()->GetModel()->GetAllItems(nullptr, nodes);
    QSet<qlonglong> ids;
    for (const TreeItem* node : nodes) {
        if (node->bean.nodeType == nodeType
            && node->overlays.contains(QStringLiteral(":/pic/status/playing_sign.png")))
            ids.insert(node->bean.IdValue());
    }
    return ids;
}

} // namespace

// A burst of plays marks the played channels in every live tree, without rebuilding them.
void TestLiveForm::treesSignPlayingChannelsInPlace()
{
    LiveForm first(0, nullptr);
    LiveForm second(2, nullptr);
    first.show();
    second.show();
    // The trees' first builds: one a tree, as it first shows.
    QTRY_COMPARE(SvcTest::CountCalls("OrgGetRootOrgList"), 2);
    SvcTest::SetVideoClock(true);
    SvcTest::ClearCalls();
    QSet<qlonglong> played;
    for (int i = 0; i < 4; ++i) {
        const CHN_ID channel = i == 0 ? 1 : MakeChannelId(2, i - 1);
        played.insert(channel);
        first.Grid()->Pane(i)->PlayLive(channel, STREAM_AUTO);
    }
    QTRY_COMPARE(LiveForm::playingMap().size(), 4);
    QTRY_COMPARE(SignedIds(first, TREE_NODE_VIDEO), played);
    QTRY_COMPARE(SignedIds(second, TREE_NODE_VIDEO), played);
    // A device whose id is a played channel's is no channel.
    QVERIFY(SignedIds(first, TREE_NODE_DEVICE).isEmpty());
    QCOMPARE(SvcTest::CountCalls("OrgGetRootOrgList"), 0);

    first.Grid()->StopPane(0);
    played.remove(1);
    QTRY_COMPARE(SignedIds(second, TREE_NODE_VIDEO), played);
    first.Grid()->CloseAll();
    QTRY_VERIFY(LiveForm::playingMap().isEmpty());
    QTRY_VERIFY(SignedIds(first, TREE_NODE_VIDEO).isEmpty());
    QCOMPARE(SvcTest::CountCalls("OrgGetRootOrgList"), 0);
}

void TestLiveForm::fullScreenBar()
{
    QCOMPARE(LiveForm::FullScreenBarRect(QRect(100, 0, 1920, 1080), 42),
             QRect(100, 1038, 1920, 42));
    QCOMPARE(int(LiveForm::FullScreenBarFlags()), 0x4080B);

    LiveForm page(0, nullptr);
    page.resize(1000, 700);
    page.show();
    LivePlayCtrl* bar = page.PlayCtrl();
    page.OnFullScreen();
    QVERIFY(page.IsFullScreen());
    QVERIFY(bar->isHidden());
    QCOMPARE(int(bar->windowFlags()), 0x4080B);
    QCOMPARE(bar->Button("btnFullScreen")->toolTip(), QStringLiteral("Exit Full Screen"));
    QWidget* strip = page.findChild<QWidget*>(QStringLiteral("blankFrame"));
    QVERIFY(!strip->isHidden());
    // The strip and the bar are shown once the grid fills the screen, after the page's wait.
    QTRY_VERIFY(strip->isVisible());

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(strip, &enter);
    QVERIFY(bar->isVisible());
    bar->on_btnLayout_clicked();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    QVERIFY(bar->isVisible()); // the picker is open
    bar->LayoutPicker()->hide();
    QCoreApplication::sendEvent(bar, &leave);
    QVERIFY(bar->isHidden());

    page.OnFullScreen();
    QVERIFY(!page.IsFullScreen());
    QVERIFY(strip->isHidden());
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->Button("btnFullScreen")->toolTip(), QStringLiteral("Full Screen"));
}

void TestLiveForm::escapeLeavesFullScreen()
{
    LiveForm page(0, nullptr);
    page.show();
    QTest::keyClick(&page, Qt::Key_Escape);
    QVERIFY(!page.IsFullScreen());
    page.OnFullScreen();
    QTest::keyClick(&page, Qt::Key_Escape);
    QVERIFY(!page.IsFullScreen());
}

void TestLiveForm::playingPaneKeepsItsWindowInFullScreen()
{
    LiveForm page(0, nullptr);
    page.resize(1000, 700);
    page.show();
    SvcTest::SetVideoClock(true);
    VideoPlay* pane = page.Grid()->Pane(1);
    pane->PlayLive(MakeChannelId(2, 0), STREAM_AUTO);
    QTRY_VERIFY(LiveForm::playingMap().contains(MakeChannelId(2, 0)));
    const WId handle = WId(pane->GetPlayHwnd());
    QWidget* area = QWidget::find(handle);
    QVERIFY(area);
    // The library draws into the handle the pane started with: the same native window, shown,
    // and painting new frames, in the full-screen window and back in the page.
    const auto keepsPlaying = [&](QWidget* window) {
        QCOMPARE(QWidget::find(handle), area);
        QCOMPARE(area->internalWinId(), handle);
        QCOMPARE(area->window(), window);
        // Frames keep coming and being painted; a grab paints the area as its window would.
        SvcTest::ResetFrameStats();
        QTRY_VERIFY((area->grab(), SvcTest::VideoFrameStats().shown >= 3));
        QCOMPARE(pane->PlayStatus().channel, MakeChannelId(2, 0));
    };
    keepsPlaying(&page);
    if (QTest::currentTestFailed())
        return;

    QSignalSpy full(&page, &PageForm::sig_full_screen);
    page.OnFullScreen();
    QTRY_COMPARE(full.count(), 1);
    QVERIFY(full.at(0).at(1).toBool());
    QWidget* host = area->window();
    QVERIFY(host != &page);
    QVERIFY(host->isFullScreen());
    keepsPlaying(host);
    if (QTest::currentTestFailed())
        return;

    // Escape in the full-screen window leaves it.
    QTest::keyClick(host, Qt::Key_Escape);
    QVERIFY(!page.IsFullScreen());
    QCOMPARE(full.count(), 2);
    QVERIFY(host->isHidden());
    keepsPlaying(&page);
    if (QTest::currentTestFailed())
        return;

    // Again, through the same window; and a press back within the wait never fills the screen.
    page.OnFullScreen();
    QTRY_COMPARE(area->window(), host);
    page.OnFullScreen();
    page.OnFullScreen();
    page.OnFullScreen();
    QTest::qWait(250);
    QCOMPARE(area->window(), &page);
    QVERIFY(host->isHidden());
    keepsPlaying(&page);
}

} // namespace live_tst_live_form

OMNILO_TEST_MAIN(live_tst_live_form::TestLiveForm)
#include "tst_live_form.moc"
