/*
 * Tests how WallMenuFit splits wall ids between visible strip buttons and an overflow menu. Each
 * case adds ids, then calls fit() with an available width, a width per id and the current id, and
 * reads back the lists. The tests show the newest id placed first and the current id kept visible
 * when there is room. pick() promotes an overflow entry into the strip, and remove() takes an id
 * out of either list.
 */
#include "wall/page/wall_menu_fit.h"
#include "test_main.h"

#include <QtTest>

namespace wall_tst_wall_menu_fit {

// The wall strip's fitting and overflow picks, widths in and lists out.
class TestWallMenuFit : public QObject
{
    Q_OBJECT

private slots:
    void overflowPickAndWiden();
    void currentLastHidesTheOneBefore();
    void menuOffersTwenty();
    void pickWithNothingVisible();
    void remove();
};

namespace {
// Hall 1, Gate 2 and Lobby 3 added in this order, 120 pixels each.
const std::map<WALL_ID, int> kWallMenuWidths{{1, 120}, {2, 120}, {3, 120}};

// Ids go in as 1, 2, 3; the visible lists in the tests put the last added, 3, first.
WallMenuFit wallMenuHallGateLobby()
{
    WallMenuFit fit;
    fit.add(1);
    fit.add(2);
    fit.add(3);
    return fit;
}
} // namespace

void TestWallMenuFit::overflowPickAndWiden()
{
    WallMenuFit fit = wallMenuHallGateLobby();
    // At 400 pixels with 2 current, only two 120-pixel buttons stay visible: the newest, 3, then
    // the current, 2, so 1 overflows.
    fit.fit(400, kWallMenuWidths, 2);
    QCOMPARE(fit.visible(), (std::list<WALL_ID>{3, 2}));
    QCOMPARE(fit.overflow(), (std::list<WALL_ID>{1}));

    // pick indexes the overflow menu. Entry 0 is 1, which becomes visible beside the current 2 and
    // pushes 3 into the overflow.
    QCOMPARE(fit.pick(0), 1LL);
    QCOMPARE(fit.visible(), (std::list<WALL_ID>{1, 2}));
    QCOMPARE(fit.overflow(), (std::list<WALL_ID>{3}));
    fit.fit(400, kWallMenuWidths, 2);
    QCOMPARE(fit.menuEntries(), (std::list<WALL_ID>{3}));
    // After the refit the menu holds only 3, so index 1 is out of range and gives -1.
    QCOMPARE(fit.pick(1), -1LL); // not an entry

    // At 500 pixels all three buttons fit, so nothing overflows.
    fit.fit(500, kWallMenuWidths, 2);
    QVERIFY(fit.overflow().empty());
    QCOMPARE(int(fit.visible().size()), 3);
}

void TestWallMenuFit::currentLastHidesTheOneBefore()
{
    WallMenuFit fit = wallMenuHallGateLobby();
    fit.fit(400, kWallMenuWidths, 1); // Hall is current and last
    // Here the current id 1 is last in add order, so the id before it, 2, is hidden instead.
    QCOMPARE(fit.visible(), (std::list<WALL_ID>{3, 1}));
    QCOMPARE(fit.overflow(), (std::list<WALL_ID>{2}));
}

void TestWallMenuFit::menuOffersTwenty()
{
    WallMenuFit fit;
    std::map<WALL_ID, int> widths;
    for (WALL_ID id = 1; id <= 25; ++id) {
        fit.add(id);
        widths[id] = 120;
    }
    fit.fit(150, widths, 5); // narrower than one button: all overflow, the current one too
    QVERIFY(fit.visible().empty());
    QCOMPARE(int(fit.overflow().size()), 25);
    // All 25 ids overflow, but the menu offers only the first 20 of them.
    QCOMPARE(int(fit.menuEntries().size()), 20);
}

void TestWallMenuFit::pickWithNothingVisible()
{
    WallMenuFit fit = wallMenuHallGateLobby();
    fit.fit(150, kWallMenuWidths, 2);
    QVERIFY(fit.visible().empty());
    const WALL_ID second = *std::next(fit.overflow().begin());
    // Picking index 1 from an empty strip makes that id the only visible one and leaves the other
    // two in the overflow.
    QCOMPARE(fit.pick(1), second);
    QCOMPARE(fit.visible(), (std::list<WALL_ID>{second}));
    QCOMPARE(int(fit.overflow().size()), 2);
}

void TestWallMenuFit::remove()
{
    WallMenuFit fit = wallMenuHallGateLobby();
    fit.fit(400, kWallMenuWidths, 2);
    // remove finds ids in either list and returns false for an id that was never added, such as 9.
    QVERIFY(fit.remove(1)); // overflowed
    QVERIFY(fit.remove(2)); // visible
    QVERIFY(!fit.remove(9));
    QCOMPARE(fit.visible(), (std::list<WALL_ID>{3}));
}

} // namespace wall_tst_wall_menu_fit

OMNILO_TEST_MAIN(wall_tst_wall_menu_fit::TestWallMenuFit)
#include "tst_wall_menu_fit.moc"
