/*
 * Checks the strips drawn over wall windows and panes, and the area outline: their object names,
 * child controls, and how they show, size and place themselves. Every check reaches children by
 * object name, so renaming a child breaks these checks. showItems on the pane strip decides which
 * items show and how wide the strip becomes. The alarm animation runs or stops with its label's
 * visibility. WallCustomScreen keeps the geometry it was given and puts itself back there with
 * bringToFront.
 */
#include "wall/scene/wall_custom_grid.h"
#include "wall/scene/wall_custom_screen.h"
#include "common/wall_pane_status.h"
#include "wall/scene/wall_screen_status.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>
#include <QtWidgets>

namespace wall_tst_wall_strips {

// The strips over wall windows and panes, and the area outline.
class TestWallStrips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screenStatusNames();
    void paneStatusStartsHiddenWithAnimation();
    void showItems_data();
    void showItems();
    void closeControlTakesArrowCursor();
    void outlineFillsItsWidget();
};

void TestWallStrips::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
}

void TestWallStrips::screenStatusNames()
{
    WallScreenStatus strip(nullptr);
    QCOMPARE(strip.objectName(), QStringLiteral("WallScreenStatus"));
    QCOMPARE(strip.findChildren<QPushButton*>().size(), 3);
    for (const char* name : {"labelWndNo", "EditIcon", "LockIcon", "CloseBtn3", "frame"})
        QVERIFY2(strip.findChild<QWidget*>(QLatin1String(name)), name);
    QCOMPARE(strip.findChild<QFrame*>(QStringLiteral("frame"))->maximumHeight(), 16);
}

void TestWallStrips::paneStatusStartsHiddenWithAnimation()
{
    QWidget pane;
    WallPaneStatus strip(&pane);
    QCOMPARE(strip.objectName(), QStringLiteral("WallPaneStatus"));
    QVERIFY(strip.findChild<QPushButton*>(QStringLiteral("AlarmChannel")));
    QVERIFY(strip.findChild<QPushButton*>(QStringLiteral("CloseBtn3")));
    const auto alarming = strip.findChild<QLabel*>(QStringLiteral("labelAlarming"));
    // Every item starts hidden, and the animation is loaded but not running until the strip shows
    // it.
    QVERIFY(alarming->isHidden());
    QVERIFY(strip.findChild<QLabel*>(QStringLiteral("labelStatus"))->isHidden());
    QVERIFY(strip.findChild<QPushButton*>(QStringLiteral("AlarmChannel"))->isHidden());
    QVERIFY(strip.findChild<QPushButton*>(QStringLiteral("CloseBtn3"))->isHidden());
    QVERIFY(alarming->movie());
    QCOMPARE(alarming->movie()->fileName(), QStringLiteral(":/pic/gif/alarm.gif"));
    QCOMPARE(alarming->movie()->state(), QMovie::NotRunning);
}

void TestWallStrips::showItems_data()
{
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("status");
    QTest::addColumn<bool>("alarming");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("width");

    // Each shown item adds 16 pixels to the strip's width; with no items shown, the width is 1.
    QTest::newRow("none") << false << false << false << 0 << 1;
    QTest::newRow("close") << true << false << false << 1 << 16;
    QTest::newRow("status and alarm") << false << true << true << 2 << 32;
    QTest::newRow("all") << true << true << true << 3 << 48;
}

void TestWallStrips::showItems()
{
    QFETCH(bool, close);
    QFETCH(bool, status);
    QFETCH(bool, alarming);
    QFETCH(int, shown);
    QFETCH(int, width);
    QWidget pane;
    pane.resize(300, 200);
    WallPaneStatus strip(&pane);
    // The pane is shown so that isVisible reflects each item's own state.
    pane.show();
    QCOMPARE(strip.showItems(close, status, alarming), shown);
    QCOMPARE(strip.width(), width);
    QCOMPARE(strip.findChild<QPushButton*>(QStringLiteral("CloseBtn3"))->isVisible(), close);
    QCOMPARE(strip.findChild<QLabel*>(QStringLiteral("labelStatus"))->isVisible(), status);
    const auto* animation = strip.findChild<QLabel*>(QStringLiteral("labelAlarming"));
    QCOMPARE(animation->isVisible(), alarming);
    // The animation runs only while it is seen.
    QCOMPARE(animation->movie()->state() == QMovie::Running, alarming);
    // Hiding the pane stops the animation, and the alarm channel button stays hidden in every row.
    pane.hide();
    QCOMPARE(animation->movie()->state(), QMovie::NotRunning);
    QVERIFY(strip.findChild<QPushButton*>(QStringLiteral("AlarmChannel"))->isHidden());
}

void TestWallStrips::closeControlTakesArrowCursor()
{
    QWidget pane;
    WallPaneStatus strip(&pane);
    // A resize cursor set on the strip gives way to the arrow once the pointer enters the close
    // button.
    strip.setCursor(Qt::SizeFDiagCursor);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers the event at once, so the cursor can be checked on the next line.
    QApplication::sendEvent(strip.findChild<QPushButton*>(QStringLiteral("CloseBtn3")), &enter);
    QCOMPARE(strip.cursor().shape(), Qt::ArrowCursor);
}

void TestWallStrips::outlineFillsItsWidget()
{
    QWidget canvas;
    canvas.resize(400, 300);
    WallCustomScreen outline(&canvas);
    QCOMPARE(outline.objectName(), QStringLiteral("WallCustomScreen"));
    // A translucent, frameless child widget, not a top-level window.
    QVERIFY(outline.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(outline.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!outline.isWindow());
    canvas.show();
    outline.setGeometry(20, 30, 120, 80);
    outline.show();
    // storedRect records the geometry that was set on the outline.
    QCOMPARE(outline.storedRect(), QRect(20, 30, 120, 80));
    auto grid = outline.findChild<WallCustomGrid*>(QStringLiteral("frame"));
    QVERIFY(grid);
    // The inner grid named frame fills the outline from its origin, and grab forces a paint so
    // that paintedRect reports what was drawn.
    QCOMPARE(grid->geometry(), QRect(0, 0, 120, 80));
    grid->grab();
    QCOMPARE(grid->paintedRect(), QRect(0, 0, 120, 80));
    // The outline goes back where it was stored and above its siblings.
    QWidget sibling(&canvas);
    sibling.show();
    outline.move(0, 0);
    outline.bringToFront();
    QCOMPARE(outline.geometry(), QRect(20, 30, 120, 80));
    // The last child is the topmost, since Qt stacks siblings in the order of the children list.
    QCOMPARE(canvas.children().last(), &outline);
}

} // namespace wall_tst_wall_strips

OMNILO_TEST_MAIN(wall_tst_wall_strips::TestWallStrips)
#include "tst_wall_strips.moc"
