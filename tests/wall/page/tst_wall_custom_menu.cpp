/*
 * Drives the wall strip widget, the per-wall button and the splice dialog against the demo site's
 * records, with the service layer replaced by a test double that counts calls. The strip tests add
 * fixed-width buttons and check which of them end up visible and which go to the overflow menu.
 * They also check that picking or removing a wall emits the switch signal with the expected wall.
 * The splice-dialog tests open the dialog for a wall from the demo data and press cells and
 * buttons. They then close it through a zero-delay timer and count the service calls it made. init
 * clears the call log before each test so the counts start at zero.
 */
#include "wall/config/wall_add_wall_btn.h"
#include "wall/config/wall_cfg_pane.h"
#include "wall/config/wall_config_dlg.h"
#include "wall/page/wall_custom_menu.h"
#include "wall/page/wall_split_dlg.h"
#include "wall/config/wall_wnd.h"

#include "device_records.h"
#include "../../support/login_helpers.h"
#include "../../tree/panel_probe.h"
#include "../wall_test_helpers.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace wall_tst_wall_custom_menu {

namespace {

const WALL_ID kDcWall = 1;   // 2 x 2, a window over screens 1 and 2, one on screen 4; splice mode
const WALL_ID kCardWall = 2; // no splice mode

// Converts each button's std::string wall name in list order, so the comparisons below check both
// membership and order.
QStringList namesOf(const QList<WallAddWallBtn*>& buttons)
{
    QStringList names;
    for (const WallAddWallBtn* b : buttons)
        names << QString::fromStdString(b->wallInfo().name);
    return names;
}

CVideoWallInfo namedWall(WALL_ID id, const char* name)
{
    CVideoWallInfo wall;
    wall.wallId = id;
    wall.name = name;
    return wall;
}

} // namespace

// The wall strip and its buttons and the splice dialog.
class TestWallCustomMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void overflowFitAndPick();
    void menuOffersTwentyAndPicksWithNoneVisible();
    void removingCurrentSwitches();
    void buttonMenuAndQuestion();
    void addButtonAndPermission();

    void spliceDialogModeOne();
    void spliceDialogModeTwoCallsNothing();
    void spliceDialogWithoutSpliceMode();

private:
    // A strip of the given width showing, holding buttons of 120 pixels.
    WallAddWallBtn* button(const CVideoWallInfo& wall, QWidget* parent);
};

void TestWallCustomMenu::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    // QSignalSpy can only store signal arguments of registered meta types. value<CVideoWallInfo>()
    // on a spied argument depends on this registration.
    qRegisterMetaType<CVideoWallInfo>();
    qRegisterMetaType<WALL_ID>("WALL_ID");
}

void TestWallCustomMenu::init()
{
    SvcTest::ClearCalls();
}

WallAddWallBtn* TestWallCustomMenu::button(const CVideoWallInfo& wall, QWidget* parent)
{
    // Passing true gives the button its edit/delete menu; buttonMenuAndQuestion shows that false
    // hides it. The fixed width of 120 makes the fit predictable: a 400-pixel strip shows only two
    // of three buttons, while 500 pixels shows all three.
    auto* b = new WallAddWallBtn(wall, true, parent);
    b->setFixedWidth(120);
    return b;
}

void TestWallCustomMenu::overflowFitAndPick()
{
    WallCustomMenu strip(nullptr);
    strip.resize(400, 40);
    strip.show();
    // Gate is made current before any button exists. It stays visible after Hall is picked, while
    // Lobby is the one pushed into the overflow.
    strip.setCurWallId(2);
    QSignalSpy switched(&strip, &WallCustomMenu::sig_swichwall);
    for (const CVideoWallInfo& w : {namedWall(1, "Hall"), namedWall(2, "Gate"), namedWall(3, "Lobby")})
        strip.addWallBtn(button(w, &strip));
    auto* more = strip.findChild<QPushButton*>(QStringLiteral("btnWallHideMenuGround"));
    QCOMPARE(namesOf(strip.visibleButtons()), (QStringList{"Lobby", "Gate"}));
    QCOMPARE(namesOf(strip.overflowButtons()), QStringList{"Hall"});
    QVERIFY(!more->isHidden());
    QCOMPARE(strip.overflowMenu()->actions().size(), 1);
    QCOMPARE(strip.overflowMenu()->actions().first()->text(), QStringLiteral("Hall"));
    // A button that sits in the overflow is hidden as a widget, and its menu entry carries the
    // wall name.
    QVERIFY(strip.overflowButtons().first()->isHidden());

    // Picking Hall from the menu swaps it with Lobby rather than with the current wall Gate. It
    // also emits exactly one switch carrying Hall's record.
    strip.overflowMenu()->actions().first()->trigger();
    QCOMPARE(namesOf(strip.visibleButtons()), (QStringList{"Hall", "Gate"}));
    QCOMPARE(namesOf(strip.overflowButtons()), QStringList{"Lobby"});
    QVERIFY(strip.overflowButtons().first()->isHidden());
    QVERIFY(!strip.visibleButtons().first()->isHidden());
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.first().first().value<CVideoWallInfo>().name, std::string("Hall"));
    QCOMPARE(strip.overflowMenu()->actions().first()->text(), QStringLiteral("Lobby"));

    // Widening the strip alone brings all three buttons back and hides the "more" button. It also
    // empties the menu, so the layout is recomputed on resize.
    strip.resize(500, 40);
    QCOMPARE(namesOf(strip.visibleButtons()), (QStringList{"Lobby", "Hall", "Gate"}));
    QVERIFY(more->isHidden());
    QVERIFY(strip.overflowMenu()->actions().isEmpty());
}

void TestWallCustomMenu::menuOffersTwentyAndPicksWithNoneVisible()
{
    // Inside a window, so that the strip's own layout does not widen it.
    QWidget host;
    WallCustomMenu strip(&host);
    strip.resize(150, 40); // room for nothing
    host.show();
    strip.setCurWallId(1);
    QSignalSpy switched(&strip, &WallCustomMenu::sig_swichwall);
    for (int i = 1; i <= 25; ++i)
        strip.addWallBtn(button(namedWall(i, "Wall"), &strip));
    QVERIFY(strip.visibleButtons().isEmpty());
    // Twenty-five walls are added, but the menu is expected to list only twenty of them.
    QCOMPARE(strip.overflowMenu()->actions().size(), 20);

    // The chosen wall shows on its own; there was no button to displace.
    strip.overflowMenu()->actions().at(4)->trigger();
    QCOMPARE(switched.count(), 1);
    // Which wall sits fifth in the menu is not fixed by the test. The chosen id is therefore read
    // from the signal and matched against the one button now visible.
    const WALL_ID chosen = switched.first().first().value<CVideoWallInfo>().wallId;
    QCOMPARE(strip.visibleButtons().size(), 1);
    QCOMPARE(strip.visibleButtons().first()->wallInfo().wallId, chosen);
}

void TestWallCustomMenu::removingCurrentSwitches()
{
    WallCustomMenu strip(nullptr);
    strip.resize(800, 40);
    strip.show();
    // The buttons have no parent and are owned by these unique_ptrs, so the strip only receives
    // raw pointers. The buttons are freed when the test ends.
    std::vector<std::unique_ptr<WallAddWallBtn>> buttons;
    for (const CVideoWallInfo& w : {namedWall(1, "Hall"), namedWall(2, "Gate"), namedWall(3, "Lobby")}) {
        buttons.emplace_back(button(w, nullptr));
        strip.addWallBtn(buttons.back().get());
    }
    strip.setCurWallId(2);
    QSignalSpy switched(&strip, &WallCustomMenu::sig_swichwall);
    // Removing Hall, which is not current, emits nothing. Removing the current Gate switches to
    // Lobby, the remaining wall.
    strip.removeWallBtn(buttons[0].get());
    QCOMPARE(switched.count(), 0);
    strip.removeWallBtn(buttons[1].get());
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.first().first().value<CVideoWallInfo>().name, std::string("Lobby"));
}

void TestWallCustomMenu::buttonMenuAndQuestion()
{
    // Collects the texts of the questions shown, so the delete confirmation can be checked below.
    LoginHelpers::MessageAnswerer answers;
    WallAddWallBtn withMenu(namedWall(7, "A very long wall name that the caption cannot hold"), true, nullptr);
    auto* caption = withMenu.findChild<QPushButton*>(QStringLiteral("btnWallOperategrond2"));
    // The long name is elided with U+2026 (horizontal ellipsis), and the full name stays available
    // as the tooltip.
    QVERIFY(caption->text().endsWith(QChar(0x2026)));
    QCOMPARE(caption->toolTip(), QStringLiteral("A very long wall name that the caption cannot hold"));
    QMenu* menu = withMenu.findChild<QPushButton*>(QStringLiteral("btnWallOperategrond1"))->menu();
    QCOMPARE(menu->objectName(), QStringLiteral("WallChangeMenu"));
    // Action 0 is edit and action 1 is delete, which is the order triggered below.
    QCOMPARE(menu->actions().size(), 2);

    QSignalSpy edit(&withMenu, &WallAddWallBtn::sig_EditWall);
    QSignalSpy del(&withMenu, &WallAddWallBtn::sig_DelWall);
    QSignalSpy sel(&withMenu, &WallAddWallBtn::sig_SelWall);
    menu->actions().at(0)->trigger();
    menu->actions().at(1)->trigger();
    caption->click();
    QCOMPARE(edit.count(), 1);
    QCOMPARE(del.count(), 1);
    // The delete signal carries the wall id, here 7.
    QCOMPARE(del.first().first().toLongLong(), 7LL);
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Deleting the video wall may affect existing services. Continue?")});
    QCOMPARE(sel.count(), 1);
    // Hiding edit hides the menu action itself, not the whole menu button.
    withMenu.setEditVisible(false);
    QVERIFY(!menu->actions().at(0)->isVisible());

    WallAddWallBtn plain(namedWall(8, "Plain"), false, nullptr);
    QVERIFY(plain.findChild<QPushButton*>(QStringLiteral("btnWallOperategrond1"))->isHidden());
}

void TestWallCustomMenu::addButtonAndPermission()
{
    WallCustomMenu strip(nullptr);
    QSignalSpy dx(&strip, &WallCustomMenu::add_wall_dx);
    QSignalSpy dc(&strip, &WallCustomMenu::add_wall_dc);
    auto* add = strip.findChild<QPushButton*>(QStringLiteral("btnAddWallgroud"));
    add->click();
    // One click on the add button emits add_wall_dx and not add_wall_dc.
    QCOMPARE((QList<int>{dx.count(), dc.count()}), (QList<int>{1, 0}));
    // Changing permission 7 only affects the button once updatePermission runs. hideAddBtn hides
    // it regardless of permission.
    SvcTest::SetPermission(7, false);
    strip.updatePermission();
    QVERIFY(add->isHidden());
    SvcTest::SetPermission(7, true);
    strip.updatePermission();
    QVERIFY(!add->isHidden());
    strip.hideAddBtn();
    QVERIFY(add->isHidden());
}

void TestWallCustomMenu::spliceDialogModeOne()
{
    CVideoWallScene scene;
    scene.wallId = kDcWall;
    // The scene holds only the wall id; the cells come from the demo site's record of kDcWall.
    // There a window over screens 1 and 2 makes cell (0, 0) span two columns.
    WallSplitDlg dlg(scene, 1, nullptr);
    WallWnd* grid = dlg.findChild<WallWnd*>();
    QCOMPARE(grid->cell(0, 0)->spanColumns(), 2);
    QEvent enter(QEvent::Enter);
    // Even after the mouse enters the spanned cell, its close button stays hidden in this dialog.
    QApplication::sendEvent(grid->cell(0, 0), &enter);
    QVERIFY(grid->cell(0, 0)->findChild<QPushButton*>(QStringLiteral("CloseBtn3"))->isHidden());
    auto* splice = dlg.findChild<QPushButton*>(QStringLiteral("splice"));
    auto* unsplice = dlg.findChild<QPushButton*>(QStringLiteral("unsplice"));
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("BindAll"))->isHidden());
    QVERIFY(!splice->isHidden() && !splice->isEnabled() && unsplice->isHidden());

    // Selecting a spanned cell swaps the enabled splice button for the unsplice button. Unsplicing
    // brings splice back but disabled, since nothing is selected.
    WallPress(grid->cell(0, 0));
    QVERIFY(splice->isHidden() && !unsplice->isHidden() && unsplice->isEnabled());
    unsplice->click();
    QCOMPARE(grid->cell(0, 0)->spanColumns(), 1);
    QVERIFY(!splice->isHidden() && !splice->isEnabled());

    // Cancel writes nothing; OK writes what changed.
    SvcTest::ClearCalls();
    // exec blocks in its own event loop, so the button is clicked by a zero-delay timer that fires
    // inside that loop.
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QCOMPARE(SvcTest::CountCalls("VideoWallDelSceneWnd") + SvcTest::CountCalls("VideoWallAddSceneWnds"), 0);
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    // After the unsplice, OK makes one delete call and one add call. Cancel made neither.
    QCOMPARE(SvcTest::CountCalls("VideoWallDelSceneWnd"), 1);
    QCOMPARE(SvcTest::CountCalls("VideoWallAddSceneWnds"), 1);
}

void TestWallCustomMenu::spliceDialogModeTwoCallsNothing()
{
    CVideoWallScene scene;
    scene.wallId = kDcWall;
    CVideoWallSceneWndBean wnd;
    // The area is given in the wall's coordinate units; the grid shows it as one column spanning
    // two rows.
    wnd.area = QRect(QPoint(0, 0), QPoint(10080, 20160)); // screens 1 and 3
    scene.wnds = {wnd};
    WallSplitDlg dlg(scene, 2, nullptr);
    WallWnd* grid = dlg.findChild<WallWnd*>();
    QCOMPARE((QList<int>{grid->cell(0, 0)->spanColumns(), grid->cell(0, 0)->spanRows()}), (QList<int>{1, 2}));
    SvcTest::ClearCalls();
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    // In mode 2, OK makes no service calls. The spliced windows are instead handed back through
    // getSpliceWnds with the area unchanged.
    QCOMPARE(SvcTest::CountCalls("VideoWallDelSceneWnd") + SvcTest::CountCalls("VideoWallAddSceneWnds"), 0);
    const std::list<CVideoWallSceneWndInfo> wnds = dlg.getSpliceWnds();
    QVERIFY(!wnds.empty());
    QCOMPARE(wnds.front().area, QRect(QPoint(0, 0), QPoint(10080, 20160)));
}

void TestWallCustomMenu::spliceDialogWithoutSpliceMode()
{
    CVideoWallScene scene;
    scene.wallId = kCardWall;
    // kCardWall's record has no splice mode, so all four editing buttons are expected hidden.
    // QVERIFY2 names the one that fails.
    WallSplitDlg dlg(scene, 1, nullptr);
    for (const char* name : {"splice", "unsplice", "Unbind", "BindAll"})
        QVERIFY2(dlg.findChild<QPushButton*>(QLatin1String(name))->isHidden(), name);
}

} // namespace wall_tst_wall_custom_menu

// The GUI test entry point is used here because these tests create and show widgets.
OMNILO_TEST_MAIN(wall_tst_wall_custom_menu::TestWallCustomMenu)
#include "tst_wall_custom_menu.moc"
