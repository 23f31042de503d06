/*
 * Exercises the video wall page end to end against the SvcTest service control. Each test starts
 * from a fresh demo site with a logged-in user and a new WallForm. It calls the operation form's
 * slots directly or injects service events, then checks the counted service calls, the messages
 * caught by MessageProbe and child widgets looked up by object name. Modal dialogs are answered by
 * pageWorkDialog, which must be armed before the call that opens the dialog. QuestionHelpers
 * answers yes/no questions.
 */
#include "wall/config/wall_add_wall_btn.h"
#include "wall/page/wall_area.h"
#include "wall/config/wall_config_dlg.h"
#include "wall/page/wall_ctrl_panel.h"
#include "wall/page/wall_form.h"
#include "wall/page/wall_operate_form.h"
#include "wall/page/wall_patrol_progress.h"
#include "wall/scene/wall_scene.h"
#include "wall/page/wall_scene_edit.h"
#include "wall/page/wall_scene_panel.h"
#include "wall/page/wall_video_wall.h"

#include "common/custom_edit.h"
#include "common/play_select_stream.h"
#include "common/view_save_dlg.h"
#include "live/patrol_panel.h"
#include "wall/page/wall_channel_panel.h"
#include "wall/scene/wall_pane.h"
#include "wall/scene/wall_screen.h"

#include "device_records.h"
#include "../../tree/panel_probe.h"
#include "question_helpers.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace wall_tst_wall_page {

namespace {
// Wall ids from the demo site; after init the page holds four walls, as tabsByPermission checks.
const WALL_ID kPageDcWall = 1;
const WALL_ID kPageD1 = 3;  // one saved scene, "默认场景 Default", current
const WALL_ID kPageAdu = 4; // scenes 2 and 3, at its limit

CServiceManager* pageSvc()
{
    return CServiceManager::GetInstance();
}

// Permission 7 follows config and 8 follows control, while 11 and 12 are always turned on;
// tabsByPermission shows that without 7 the page keeps only its first tab.
void pageGrant(bool config, bool control)
{
    SvcTest::SetPermission(7, config);
    SvcTest::SetPermission(8, control);
    SvcTest::SetPermission(11, true);
    SvcTest::SetPermission(12, true);
}

// Works the next shown top-level widget of the class as soon as the event loop runs.
template<class Dialog>
void pageWorkDialog(std::function<void(Dialog*)> work, bool* seen = nullptr)
{
    // The zero-delay timer fires inside the modal dialog's own event loop, so the caller arms it
    // first and then makes the call that opens the dialog. Only the first visible top-level widget
    // of that class is worked. If none is visible when the timer fires, nothing is done and seen
    // is left unchanged.
    QTimer::singleShot(0, [work, seen] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dlg = qobject_cast<Dialog*>(w); dlg && dlg->isVisible()) {
                if (seen)
                    *seen = true;
                work(dlg);
                return;
            }
        }
    });
}

// Injects one event, flushes the service's queue and then processes Qt events, so the page's
// queued handlers have run by the time this returns. items defaults to empty.
void pageInject(int group, int type, long long param1, long long param2 = 0,
                std::vector<CEventValueItem> items = {})
{
    CEventBean event;
    event.eventType = type;
    event.lParam1 = param1;
    event.lParam2 = param2;
    event.items = std::move(items);
    SvcTest::InjectEvent(group, event);
    SvcTest::FlushEvents();
    QCoreApplication::processEvents();
}

// Returns the argument strings of every recorded call named op, in call order; the result is empty
// if there were none.
std::vector<std::string> pageCallArgs(const std::string& op)
{
    std::vector<std::string> out;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == op)
            out.push_back(call.args);
    }
    return out;
}

WALL_ID pageAddDcWall(const QString& name)
{
    CVideoWallInfo wall;
    wall.kind = WALL_KIND_DC;
    wall.name = name.toStdString();
    wall.rows = 1;
    wall.columns = 1;
    // The service writes the new id into wall.wallId; any nonzero result gives -1 instead.
    return pageSvc()->VideoWallAddWall(wall) == 0 ? wall.wallId : -1;
}
} // namespace

// The video wall page, its operation form, the wall tabs and the scene commands.
class TestWallPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both id types travel through queued signals and come back from QSignalSpy through
        // value<WALL_ID>(), so they are registered once before any test runs.
        qRegisterMetaType<COMMON_ID>("COMMON_ID");
        qRegisterMetaType<WALL_ID>("WALL_ID");
    }
    void init();
    void cleanup();
    void tabsByPermission();
    void titleRefreshOncePerBurst();
    void wallEventsReachTheForms();
    void wallLimits();
    void noWallShowsTheAddPanel();
    void everyWallKindFromTheAddButtons();
    void withoutControlNothingChanges();
    void addedWallListedOnce();
    void deletingTheCurrentWall();
    void editAskedFirst();
    void failedDeleteLeavesTheDisplay();
    void noSelectedWindow();
    void saveScene();
    void saveAsScene();
    void sceneLimitAndEmptyName();
    void switchScene();
    void groupSequence();
    void ctrlBarFoldsAndRefusesSplit();
    void windowEventReachesItsWall();
    void alarmWindowUniqueAcrossWalls();
    void channelsNeedASelectedWindow();
    void deletedWindowLeavesTheBar();

private:
    WallOperateForm* form() { return m_page->operateForm(); }
    MessageProbe* m_messages = nullptr;
    WallForm* m_page = nullptr;
};

// Every test gets a fresh demo site, a login that must return 0 and both grants. initPage loads
// the walls into a page sized 1200 by 800 before the test body runs.
void TestWallPage::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    pageGrant(true, true);
    m_messages = new MessageProbe;
    m_page = new WallForm(nullptr);
    m_page->resize(1200, 800);
    m_page->initPage();
}

void TestWallPage::cleanup()
{
    delete m_page;
    m_page = nullptr;
    delete m_messages;
    m_messages = nullptr;
}

void TestWallPage::tabsByPermission()
{
    auto* tabs = m_page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    // With both grants the tab widget has two tabs and the first is current.
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Screen Control"));
    QCOMPARE(tabs->currentIndex(), 0);
    // Running initPage again must not duplicate anything: still 2 tabs, 4 walls and 4 wall
    // buttons.
    m_page->initPage(); // a second login
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(form()->wallArea()->getWallCount(), 4);
    QCOMPARE(form()->findChildren<WallAddWallBtn*>().size(), 4);

    // Once permission 7 is withdrawn, reinitialising leaves only the Operation tab.
    SvcTest::SetPermission(7, false);
    m_page->initPage();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Operation"));
    QCOMPARE(tabs->currentIndex(), 0);
}

void TestWallPage::titleRefreshOncePerBurst()
{
    QElapsedTimer clock;
    clock.start();
    // Ten tree-change events form one burst and are delivered together by the single flush.
    for (int i = 0; i < 10; ++i) {
        CEventBean event;
        event.eventType = EVT_DEVICE_TREE_CHANGED;
        SvcTest::InjectEvent(EVT_GROUP_DEVICE, event);
    }
    SvcTest::FlushEvents();
    // The pending flag rises after the flush and clears no sooner than 950 ms after the burst, so
    // the refresh waits about a second.
    QTRY_VERIFY(m_page->refreshPending());
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->refreshPending(), 3000);
    QVERIFY(clock.elapsed() >= 950);
    // Only the first of the burst scheduled: nothing is pending once it ran.
    QTest::qWait(50);
    QVERIFY(!m_page->refreshPending());
}

void TestWallPage::wallEventsReachTheForms()
{
    // An lParam1 of 0 or -1 addresses every wall; each makes both forms reload the wall list,
    // which gives two VideoWallGetList calls.
    for (long long everyWall : {0LL, -1LL}) {
        SvcTest::ClearCalls();
        pageInject(EVT_GROUP_DECODER, EVT_WALL_CHANGED, everyWall, WALL_OP_MODIFIED);
        QCOMPARE(SvcTest::CountCalls("VideoWallGetList"), 2); // both forms reload
    }

    SvcTest::ClearCalls();
    // A scene switch lists the affected wall ids in its items. Each one is reloaded with
    // VideoWallGetCurScene in item order (4, then 1, then 3), and each call's arguments start with
    // that wall's id.
    pageInject(EVT_GROUP_WALL, EVT_WALL_SCENE_SWITCHED, 0, WALL_OP_MODIFIED,
               {{4, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    const auto reloads = pageCallArgs("VideoWallGetCurScene");
    QCOMPARE(int(reloads.size()), 3);
    QVERIFY(reloads[0].rfind("4,", 0) == 0);
    QVERIFY(reloads[1].rfind("1,", 0) == 0);
    QVERIFY(reloads[2].rfind("3,", 0) == 0);
    SvcTest::ClearCalls();
    // Only the modified op reloads; the same event with the added op reloads nothing.
    pageInject(EVT_GROUP_WALL, EVT_WALL_SCENE_SWITCHED, 0, WALL_OP_ADDED, {{4, 0, 0}});
    QCOMPARE(SvcTest::CountCalls("VideoWallGetCurScene"), 0);

    // 40, 45 and 50 do not reach the page.
    SvcTest::ClearCalls();
    pageInject(EVT_GROUP_DECODER, EVT_DECODER_CHANGED, 0);
    pageInject(EVT_GROUP_WALL, EVT_WALL_SCENE_LIST_CHANGED, 999);
    pageInject(EVT_GROUP_WALL, EVT_WALL_ALARM_RESTORE, 0);
    QCOMPARE(SvcTest::CountCalls("VideoWallGetList"), 0);
    QCOMPARE(SvcTest::CountCalls("VideoWallGetCurScene"), 0);
    // The ignored events leave the four walls in place.
    QCOMPARE(form()->wallArea()->getWallCount(), 4);
}

void TestWallPage::wallLimits()
{
    // Sixteen extra DC walls on top of the four demo walls make 20. At that count all three add
    // commands refuse with the same message and open no dialog.
    for (int i = 0; i < 16; ++i)
        QVERIFY(pageAddDcWall(QStringLiteral("Extra %1").arg(i)) > 0);
    form()->loadWalls();
    QCOMPARE(form()->wallArea()->getWallCount(), 20);
    m_messages->Take();
    bool seen = false;
    pageWorkDialog<WallConfigDlg>([](WallConfigDlg* d) { d->reject(); }, &seen);
    form()->OnAddWallDC();
    form()->OnAddWallDX();
    form()->OnAddWallCard();
    QCoreApplication::processEvents();
    QVERIFY(!seen);
    QCOMPARE(m_messages->TakeTyped(),
             (QStringList{QStringLiteral("1: No more video walls allowed."),
                          QStringLiteral("1: No more video walls allowed."),
                          QStringLiteral("1: No more video walls allowed.")}));

    // 19 walls, 2 of them card walls: DC and DX open the dialog, a card wall does not.
    std::list<CBatchTaskResult> items(2);
    // Deleting the walls at indexes 19 and 18 and adding one card wall leaves 19 walls. Below the
    // total limit DC and DX add open the dialog again, but the card add still refuses, with its
    // own message.
    items.front().m_llId = form()->wallArea()->wallAt(19)->m_wallInfo.wallId;
    items.back().m_llId = form()->wallArea()->wallAt(18)->m_wallInfo.wallId;
    QCOMPARE(pageSvc()->VideoWallDelWall(items), 0);
    CVideoWallInfo card;
    card.kind = WALL_KIND_DECARD;
    card.name = "Card Two";
    card.rows = 1;
    card.columns = 1;
    QCOMPARE(pageSvc()->VideoWallAddWall(card), 0);
    form()->loadWalls();
    QCOMPARE(form()->wallArea()->getWallCount(), 19);
    // Loops over pointers to member slots, so each add command is checked with a freshly armed
    // dialog handler.
    for (auto add : {&WallOperateForm::OnAddWallDC, &WallOperateForm::OnAddWallDX}) {
        seen = false;
        pageWorkDialog<WallConfigDlg>([](WallConfigDlg* d) { d->reject(); }, &seen);
        (form()->*add)();
        QVERIFY(seen);
    }
    form()->OnAddWallCard();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: No more decoding card video walls allowed.")});
}

void TestWallPage::noWallShowsTheAddPanel()
{
    // Deletes every wall the service lists, in one batch.
    std::list<CVideoWallInfo> walls;
    QCOMPARE(pageSvc()->VideoWallGetList(walls), 0);
    std::list<CBatchTaskResult> items;
    for (const CVideoWallInfo& w : walls) {
        items.emplace_back();
        items.back().m_llId = w.wallId;
    }
    QCOMPARE(pageSvc()->VideoWallDelWall(items), 0);
    m_page->show();
    form()->loadWalls();
    // With no wall the add panel and its button show, the menu, wall and background panels are
    // hidden, and the scene panel holds no wall (-1).
    QVERIFY(form()->findChild<QFrame*>(QStringLiteral("AddWallPanel"))->isVisible());
    QVERIFY(form()->findChild<QPushButton*>(QStringLiteral("btnAddWallADU"))->isVisible());
    for (const char* hidden : {"oMenuPanel", "oVideoWallPanel"})
        QVERIFY2(!form()->findChild<QWidget*>(QLatin1String(hidden))->isVisible(), hidden);
    QVERIFY(!form()->findChild<QFrame*>(QStringLiteral("PanelBackgroud"))->isVisible());
    QCOMPARE(form()->scenePanel()->wallId(), WALL_ID(-1));
}

// Both add buttons carry the three add actions; each opens the dialog for its kind, and a
// DC wall accepted there joins the page.
void TestWallPage::everyWallKindFromTheAddButtons()
{
    m_page->show();
    auto* strip = form()->findChild<QPushButton*>(QStringLiteral("btnAddWallgroud"));
    auto* empty = form()->findChild<QPushButton*>(QStringLiteral("btnAddWallADU"));
    QVERIFY(strip && empty);
    // Rows are in the order the actions must appear on each button.
    const struct {
        const char* text;
        int kind;
    } rows[] = {{"Add DC Video Wall", WALL_KIND_DC},
                {"Add DX Video Wall", WALL_KIND_DX},
                {"Add Decoding Card Video Wall", WALL_KIND_DECARD}};
    for (QPushButton* button : {strip, empty}) {
        QCOMPARE(button->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(button->actions().size(), 3);
        for (const auto& row : rows) {
            // The row's index comes from its offset in rows.
            QAction* action = button->actions().at(int(&row - rows));
            QCOMPARE(action->text(), QLatin1String(row.text));
            int kind = -1;
            // trigger returns only after the modal dialog closes, so kind has already been
            // captured from the dialog's wall info when it is compared.
            pageWorkDialog<WallConfigDlg>([&kind](WallConfigDlg* d) {
                kind = d->getWallInfo().kind;
                d->reject();
            });
            action->trigger();
            QCOMPARE(kind, row.kind);
        }
    }

    const int before = form()->wallArea()->getWallCount();
    // To accept a DC wall, the first resolution is chosen and activated is emitted by hand,
    // because setCurrentIndex does not emit it. OnBindAll is invoked before OK is clicked.
    pageWorkDialog<WallConfigDlg>([](WallConfigDlg* d) {
        auto* res = d->findChild<QComboBox*>(QStringLiteral("cbxResolution"));
        QVERIFY(res && res->count() > 0);
        res->setCurrentIndex(0);
        QMetaObject::invokeMethod(res, "activated", Q_ARG(int, 0));
        QMetaObject::invokeMethod(d, "OnBindAll");
        d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    strip->actions().at(0)->trigger();
    // The accepted wall raises no message, adds exactly one wall and becomes the current wall.
    QCOMPARE(m_messages->TakeTyped(), QStringList());
    QCOMPARE(form()->wallArea()->getWallCount(), before + 1);
    QCOMPARE(form()->wallArea()->getCurWall()->m_wallInfo.kind, WALL_KIND_DC);
}

void TestWallPage::withoutControlNothingChanges()
{
    // Control and permission 12 are withdrawn, so the control bar and the patrol button stay
    // hidden.
    pageGrant(true, false);
    SvcTest::SetPermission(12, false);
    m_page->show();
    m_page->initPage();
    QVERIFY(!form()->canControl());
    QVERIFY(!form()->ctrlPanel()->isVisible());
    QVERIFY(!form()->findChild<QWidget*>(QStringLiteral("btnPatrol1"))->isVisible());
    // The canvases take no input: no window is drawn, moved or closed, no drop lands.
    QVERIFY(!form()->wallArea()->isEnabled());
    // The scene and patrol slots are called directly, bypassing the hidden widgets, so no service
    // call proves the slots check control themselves.
    SvcTest::ClearCalls();
    form()->OnSwitchscene(1);
    form()->OnSaveScene();
    form()->OnAddScene(0);
    form()->OnDelScene(1);
    form()->OnPatrolToWall();
    form()->OnSortByPos();
    QCoreApplication::processEvents();
    for (const char* op : {"VideoWallEnableScene", "VideoWallSaveScene", "VideoWallAddScene",
                           "VideoWallDelScene", "VideoWallSetGroupPatrolStatus",
                           "VideoWallStartSeqDisplay", "VideoWallAddSceneWnds"})
        QVERIFY2(SvcTest::CountCalls(op) == 0, op);
}

void TestWallPage::addedWallListedOnce()
{
    const WALL_ID added = pageAddDcWall(QStringLiteral("Lobby"));
    CVideoWallInfo wall;
    QCOMPARE(pageSvc()->VideoWallGetWall(added, wall), 0);
    // The wall arrives twice, once through onWallAdded and once through its added event, yet it is
    // listed once: 5 walls and 5 buttons.
    form()->onWallAdded(wall);
    QCOMPARE(form()->curWallId(), added);
    SvcTest::FlushEvents(); // its event 44 (added)
    QCoreApplication::processEvents();
    QCOMPARE(form()->wallArea()->getWallCount(), 5);
    QCOMPARE(form()->findChildren<WallAddWallBtn*>().size(), 5);

    // A wall that arrives by its event alone joins the strip without looking current.
    const WALL_ID other = pageAddDcWall(QStringLiteral("Hall"));
    SvcTest::FlushEvents();
    // QTRY waits because the button appears only once the page has handled the event.
    QTRY_VERIFY(form()->wallButton(other));
    QCOMPARE(form()->curWallId(), added);
    QCOMPARE(form()->wallButton(other)->styleSheet(), WallAddWallBtn::kUnselectedStyle);
    QCOMPARE(form()->wallButton(added)->styleSheet(), WallAddWallBtn::kSelectedStyle);
}

void TestWallPage::deletingTheCurrentWall()
{
    // A QPointer shows whether the button is later destroyed, since a plain pointer would dangle.
    QPointer<WallAddWallBtn> removed = form()->wallButton(kPageD1);
    form()->OnSwitchWall(removed->wallInfo());
    QCOMPARE(form()->curWallId(), kPageD1);
    form()->OnDelWall(kPageD1);
    SvcTest::FlushEvents();
    // Once the delete is handled, another wall is current and the scene panel follows it.
    QTRY_COMPARE(form()->wallArea()->getWallCount(), 3);
    QVERIFY(form()->curWallId() != kPageD1);
    QVERIFY(form()->wallArea()->getCurWall());
    QCOMPARE(form()->scenePanel()->wallId(), form()->curWallId());
    QVERIFY(!form()->wallButton(kPageD1));
    // The removed wall's button goes with it, not with the page.
    QTRY_VERIFY(removed.isNull());
    QCOMPARE(form()->findChildren<WallAddWallBtn*>().size(), 3);
}

void TestWallPage::editAskedFirst()
{
    bool dialog = false;
    // The confirmation is answered No, so the edit dialog never opens.
    QuestionHelpers::AnswerQuestion(false);
    pageWorkDialog<WallConfigDlg>([](WallConfigDlg* d) { d->reject(); }, &dialog);
    form()->OnEditWall(kPageD1);
    QVERIFY(!dialog);
}

void TestWallPage::failedDeleteLeavesTheDisplay()
{
    form()->OnSwitchWall(form()->wallButton(kPageD1)->wallInfo());
    // Group patrol is shown on D1 and the next delete fails with 1001.
    form()->setGroupPatrolUi(true);
    SvcTest::FailNext("VideoWallDelWall", 1001);
    form()->OnDelWall(kPageD1);
    // After the failure the patrol state and its overlay remain, the scene panel is not enabled,
    // all four walls are still there and exactly one message was shown.
    QVERIFY(form()->groupPatrol());
    QVERIFY(!form()->patrolProgress()->isHidden());
    QVERIFY(!form()->scenePanel()->isEnabled());
    QCOMPARE(form()->wallArea()->getWallCount(), 4);
    QCOMPARE(m_messages->Take().size(), 1);
}

void TestWallPage::noSelectedWindow()
{
    // A standalone WallArea with no walls has nothing current. getCurPane(false) stays silent,
    // while getCurPane(true) reports the missing window; TakeTyped prefixes each message with its
    // type number.
    WallArea area;
    QVERIFY(!area.getCurWall());
    QVERIFY(!area.getCurScreen());
    QVERIFY(!area.getCurPane(false));
    QVERIFY(m_messages->Take().isEmpty());
    QVERIFY(!area.getCurPane(true));
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Please select a window.")});

    // Channels over the wall without a selected window open no stream dialog.
    form()->OnPlayToWall(); // nothing checked
    // With no channel checked, the channel message comes before any window check.
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select at least one channel.")});
}

void TestWallPage::saveScene()
{
    WallVideoWall* wall = form()->wallArea()->getWallById(kPageD1);
    SvcTest::ClearCalls();
    // OK with the default choice saves over the current scene: "3,1" is wall 3 and scene 1, with
    // no scene list read and nothing added.
    pageWorkDialog<ViewSaveDlg>([](ViewSaveDlg* d) { d->on_btnOK_clicked(); });
    wall->saveScene();
    QCOMPARE(pageCallArgs("VideoWallSaveScene"), std::vector<std::string>{"3,1"});
    QCOMPARE(SvcTest::CountCalls("VideoWallGetSceneList"), 0);
    QCOMPARE(SvcTest::CountCalls("VideoWallAddScene"), 0);
}

void TestWallPage::saveAsScene()
{
    WallVideoWall* wall = form()->wallArea()->getWallById(kPageD1);
    auto saveAs = [](const QString& name) {
        pageWorkDialog<ViewSaveDlg>([name](ViewSaveDlg* d) {
            d->findChild<QRadioButton*>(QStringLiteral("btnSaveAs"))->setChecked(true);
            d->findChild<QLineEdit*>(QStringLiteral("oViewName"))->setText(name);
            d->on_btnOK_clicked();
        });
    };
    // A name in use: No sends nothing, Yes saves into that scene.
    SvcTest::ClearCalls();
    saveAs(QStringLiteral("默认场景 Default"));
    // The question is asked inside saveScene, so its answer is queued on a 20 ms timer before the
    // call.
    QTimer::singleShot(20, [] { QuestionHelpers::AnswerQuestion(false); });
    wall->saveScene();
    QCOMPARE(SvcTest::CountCalls("VideoWallSaveScene") + SvcTest::CountCalls("VideoWallAddScene"), 0);
    saveAs(QStringLiteral("默认场景 Default"));
    QTimer::singleShot(20, [] { QuestionHelpers::AnswerQuestion(true); });
    wall->saveScene();
    QCOMPARE(pageCallArgs("VideoWallSaveScene"), std::vector<std::string>{"3,1"});

    // A new name adds, then saves into the new scene; a failed add saves nothing.
    SvcTest::ClearCalls();
    saveAs(QStringLiteral("Night"));
    wall->saveScene();
    QCOMPARE(SvcTest::CountCalls("VideoWallAddScene"), 1);
    std::list<CVideoWallSceneInfo> scenes;
    // The new scene's id is taken as the last one in the wall's scene list after the add.
    pageSvc()->VideoWallGetSceneList(kPageD1, scenes);
    QCOMPARE(pageCallArgs("VideoWallSaveScene"),
             std::vector<std::string>{"3," + std::to_string(scenes.back().sceneId)});
    SvcTest::ClearCalls();
    // The next add fails with 1001. Take first clears older messages, so exactly one new message
    // is counted.
    SvcTest::FailNext("VideoWallAddScene", 1001);
    saveAs(QStringLiteral("Other"));
    m_messages->Take();
    wall->saveScene();
    QCOMPARE(SvcTest::CountCalls("VideoWallSaveScene"), 0);
    QCOMPARE(m_messages->Take().size(), 1);
}

void TestWallPage::sceneLimitAndEmptyName()
{
    WallVideoWall* adu = form()->wallArea()->getWallById(kPageAdu);
    bool dialog = false;
    pageWorkDialog<WallSceneEdit>([](WallSceneEdit* d) { d->reject(); }, &dialog);
    // Wall 4 is already at its scene limit, so addScene refuses before the edit dialog opens.
    adu->addScene(2);
    QCoreApplication::processEvents();
    QVERIFY(!dialog);
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: No more scenes allowed.")});

    // A scene added from the list is not saved into.
    WallVideoWall* d1 = form()->wallArea()->getWallById(kPageD1);
    SvcTest::ClearCalls();
    pageWorkDialog<WallSceneEdit>([](WallSceneEdit* d) {
        d->setName(QStringLiteral("Morning"));
        d->on_btnOK_clicked();
    });
    d1->addScene(1);
    QCOMPARE(SvcTest::CountCalls("VideoWallAddScene"), 1);
    QCOMPARE(SvcTest::CountCalls("VideoWallSaveScene"), 0);
}

void TestWallPage::switchScene()
{
    form()->OnSwitchWall(form()->wallButton(kPageAdu)->wallInfo());
    SvcTest::ClearCalls();
    // With 300 ms of latency the first enable is still running when the second switch arrives.
    // Only "4,3" is sent, and scene 3 ends up current.
    SvcTest::SetCallLatency("VideoWallEnableScene", 300);
    form()->OnSwitchscene(3);
    form()->OnSwitchscene(2); // dropped while the first runs
    QTRY_VERIFY(!form()->IsBusy());
    QCOMPARE(pageCallArgs("VideoWallEnableScene"), std::vector<std::string>{"4,3"});
    CVideoWallSceneInfo cur;
    QCOMPARE(pageSvc()->VideoWallGetCurSceneInfo(kPageAdu, cur), 0);
    QCOMPARE(cur.sceneId, 3LL);

    SvcTest::SetCallLatency("VideoWallEnableScene", 0);
    // After SetWallGroupPatrol on wall 4 succeeds, a switch completes with exactly one message.
    QVERIFY(SvcTest::SetWallGroupPatrol(kPageAdu, 1, 0));
    m_messages->Take();
    form()->OnSwitchscene(2);
    QTRY_VERIFY(!form()->IsBusy());
    QCOMPARE(m_messages->Take().size(), 1);
}

void TestWallPage::groupSequence()
{
    // A scene without windows: nothing starts.
    const WALL_ID empty = pageAddDcWall(QStringLiteral("Empty"));
    CVideoWallInfo wall;
    QCOMPARE(pageSvc()->VideoWallGetWall(empty, wall), 0);
    form()->onWallAdded(wall);
    auto* patrols = form()->findChild<PatrolPanel*>(QStringLiteral("oPatrol"));
    // Patrol 1 is selected on the patrol panel before each start below.
    patrols->SelectPatrol(1);
    m_messages->Take();
    form()->OnPatrolToWall();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Please open window(s) first.")});
    QVERIFY(!form()->groupPatrol());

    // On "DX Wall D1": the overlay shows, its button enabled once the start succeeded.
    form()->OnSwitchWall(form()->wallButton(kPageD1)->wallInfo());
    form()->OnPatrolToWall();
    QVERIFY(form()->groupPatrol());
    auto* pause = form()->patrolProgress()->findChild<QPushButton*>(
        QStringLiteral("btnPatrolPauseOrResume"));
    // The pause button starts enabled and unchecked, that is, not paused.
    QVERIFY(pause->isEnabled());
    QVERIFY(!pause->isChecked());

    // Stop: the wait ends when a status arrives, before its 5000 ms.
    form()->OnStopPatrol();
    QVERIFY(form()->stopWaiting());
    QVERIFY(!form()->groupPatrol());
    // An incoming status (false, 0) ends the stop wait at once.
    form()->applyPatrolStatus(false, 0);
    QVERIFY(!form()->stopWaiting());

    // Without a status the wait ends by itself after 5000 ms.
    form()->OnPatrolToWall();
    QVERIFY(form()->groupPatrol());
    form()->OnStopPatrol();
    QVERIFY(form()->stopWaiting());
    // The 8000 ms timeout leaves room for the 5000 ms wait to lapse by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!form()->stopWaiting(), 8000);
}

void TestWallPage::ctrlBarFoldsAndRefusesSplit()
{
    m_page->show();
    form()->OnSwitchWall(form()->wallButton(kPageD1)->wallInfo());
    WallCtrlPanel* bar = form()->ctrlPanel();
    auto* pages = bar->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QPushButton* windowMode = nullptr;
    // Several buttons share the name btnWindowPanel, so the Window one is picked by its text.
    for (QPushButton* b : bar->findChildren<QPushButton*>(QStringLiteral("btnWindowPanel")))
        if (b->text() == QStringLiteral("Window"))
            windowMode = b;
    QVERIFY(windowMode && pages->isVisible());
    // Each click on the Window button toggles the stacked pages: the first hides them and the
    // second shows them again.
    windowMode->click();
    QVERIFY(!pages->isVisible());
    windowMode->click();
    QVERIFY(pages->isVisible());

    // The DC wall leaves screen 3 unbound: no split.
    form()->OnSwitchWall(form()->wallButton(kPageDcWall)->wallInfo());
    SvcTest::ClearCalls();
    m_messages->Take();
    // The four-way split is refused with the unbound-area message and adds no window.
    bar->OnSplitScene(LAYOUT_4);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Window opening is not allowed on areas that are not "
                                        "bound to any decoding channel.")});
    QCOMPARE(SvcTest::CountCalls("VideoWallAddSceneWnds"), 0);
}

void TestWallPage::windowEventReachesItsWall()
{
    // Pending events are flushed and given time first, so the spy counts only the injected change.
    SvcTest::FlushEvents();
    QTest::qWait(20);
    QSignalSpy refreshed(form()->wallArea(), &WallArea::refreshctrlpanel);
    // Window 1 exists on the DC wall (first tab) and on "DX Wall D1": the pair names D1.
    pageInject(EVT_GROUP_WALL, EVT_WALL_WND_CHANGED, kPageD1, WALL_OP_MODIFIED,
               {{1, kPageD1, 0}});
    QCOMPARE(refreshed.count(), 1);
    // The signal fires exactly once, and its first argument is D1, taken from the event rather
    // than from the window id.
    QCOMPARE(refreshed.front().front().value<WALL_ID>(), kPageD1);
}

void TestWallPage::alarmWindowUniqueAcrossWalls()
{
    WallArea* area = form()->wallArea();
    WallScene* d1 = area->getWallById(kPageD1)->m_pScene;
    WallScene* dc = area->getWallById(kPageDcWall)->m_pScene;
    QVERIFY(!d1->screens().isEmpty() && !dc->screens().isEmpty());
    // Each wall is made current before its first screen is selected and marked.
    area->setCurWall(kPageD1);
    d1->OnScreenSelected(d1->screens().front(), false);
    area->OnAlarmScreenChanged();
    QVERIFY(d1->screens().front()->isAlarmScreen());
    area->setCurWall(kPageDcWall);
    dc->OnScreenSelected(dc->screens().front(), false);
    area->OnAlarmScreenChanged();
    QVERIFY(dc->screens().front()->isAlarmScreen());
    // Marking the DC wall's screen clears D1's, so at most one alarm screen exists across all
    // walls.
    QVERIFY(!d1->screens().front()->isAlarmScreen());
}

void TestWallPage::channelsNeedASelectedWindow()
{
    WallChannelPanel* channels = form()->findChild<WallChannelPanel*>(QStringLiteral("oGroup"));
    QVERIFY(channels);
    // Channel 2,0 is checked as a video node before any window is selected.
    channels->SetCheckedIds({qlonglong(MakeChannelId(2, 0))}, TREE_NODE_VIDEO, true);
    bool streamDialog = false;
    pageWorkDialog<PlaySelectStream>([](PlaySelectStream* d) { d->reject(); }, &streamDialog);
    m_messages->Take();
    form()->OnPlayToWall();
    QCoreApplication::processEvents();
    // Without a selected window the stream dialog never opens; only the window message is shown.
    QVERIFY(!streamDialog);
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Please select a window.")});

    // With a window selected, a cancelled stream dialog keeps the checks.
    WallScene* scene = form()->wallArea()->getCurWall()->m_pScene;
    QVERIFY(!scene->screens().isEmpty());
    WallScreen* screen = scene->screens().front();
    scene->OnScreenSelected(screen, false);
    QVERIFY(!screen->panes().isEmpty());
    // The first pane is selected by emitting its pane_selected signal by hand, the same path a
    // click takes.
    emit screen->panes().front()->pane_selected(screen->panes().front(), false);
    QVERIFY(form()->wallArea()->getCurPane(false));
    pageWorkDialog<PlaySelectStream>([](PlaySelectStream* d) { d->reject(); }, &streamDialog);
    form()->OnPlayToWall();
    QVERIFY(streamDialog);
    QList<qlonglong> checked;
    // Rejecting the stream dialog leaves the channel still checked.
    QVERIFY(channels->GetCheckedChannels(checked, false));
    QCOMPARE(checked, QList<qlonglong>{qlonglong(MakeChannelId(2, 0))});
}

void TestWallPage::deletedWindowLeavesTheBar()
{
    m_page->show();
    form()->OnSwitchWall(form()->wallButton(kPageD1)->wallInfo());
    WallScene* scene = form()->wallArea()->getCurWall()->m_pScene;
    QVERIFY(!scene->screens().isEmpty());
    WallScreen* screen = scene->screens().front();
    scene->OnScreenSelected(screen, false);
    QVERIFY(!screen->panes().isEmpty());
    emit screen->panes().front()->pane_selected(screen->panes().front(), false);
    WallCtrlPanel* bar = form()->ctrlPanel();
    QVERIFY(bar->curPane());
    // The window id is read before the deletion event destroys the screen.
    const long long wndId = screen->wndInfo().wndId;
    QPointer<WallScreen> gone(screen);

    // The deletion event destroys the selected screen widget and clears the bar's current pane.
    pageInject(EVT_GROUP_WALL, EVT_WALL_WND_CHANGED, kPageD1, WALL_OP_DELETED,
               {{wndId, kPageD1, 0}});
    QVERIFY(gone.isNull());
    QVERIFY(!bar->curPane());
    SvcTest::ClearCalls();
    // With no current pane, none of the bar's commands reaches the service.
    bar->OnStopPlay();
    bar->OnPausePlay(true);
    bar->OnLiveView();
    bar->OnCloseWnd();
    bar->OnSetLock();
    for (const char* op : {"VideoWallStopPlay", "VideoWallStopLinkLive", "VideoWallStopPlayback",
                           "VideoWallStartLive", "VideoWallDelSceneWnd"})
        QCOMPARE(SvcTest::CountCalls(op), 0);

    // The next window goes while the operator chooses the stream to play into it.
    QVERIFY(!scene->screens().isEmpty());
    screen = scene->screens().front();
    scene->OnScreenSelected(screen, false);
    emit screen->panes().front()->pane_selected(screen->panes().front(), false);
    const long long nextId = screen->wndInfo().wndId;
    WallChannelPanel* channels = form()->findChild<WallChannelPanel*>(QStringLiteral("oGroup"));
    channels->SetCheckedIds({qlonglong(MakeChannelId(2, 0))}, TREE_NODE_VIDEO, true);
    bool streamDialog = false;
    // The deletion is injected from inside the stream dialog, before it is accepted. The play must
    // therefore check the pane again after the dialog closes, and no live start is sent.
    pageWorkDialog<PlaySelectStream>(
        [nextId](PlaySelectStream* d) {
            pageInject(EVT_GROUP_WALL, EVT_WALL_WND_CHANGED, kPageD1, WALL_OP_DELETED,
                       {{nextId, kPageD1, 0}});
            d->accept();
        },
        &streamDialog);
    form()->OnPlayToSelScreen();
    QVERIFY(streamDialog);
    QVERIFY(!bar->curPane());
    QCOMPARE(SvcTest::CountCalls("VideoWallStartLive"), 0);
}

} // namespace wall_tst_wall_page

OMNILO_TEST_MAIN(wall_tst_wall_page::TestWallPage)
#include "tst_wall_page.moc"
