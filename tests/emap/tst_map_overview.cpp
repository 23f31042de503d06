/*
 * Drives the overview widget and its folding panel with synthetic mouse events and button clicks,
 * and watches their signals with QSignalSpy. Each drag begins with a real press and continues with
 * bare move events that hold the left button, so the press sets where the drag starts from.
 */
#include "emap/map_prev_wdt.h"
#include "emap/map_preview_panel.h"
#include "test_main.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace emap_tst_map_overview {

// The overview's dragged rectangle and the folding panel around it.
class TestMapOverview : public QObject
{
    Q_OBJECT

private slots:
    void dragStopsAtTheThumbnailAndReportsFromItsCorner();
    void eachMoveStartsFromThePreviousOne();
    void panelReportsEveryFoldAndUnfold();
};

namespace {

// Sends a move with the left button held and no press, as the widget sees during a drag already
// begun.
void dragOverviewTo(MapPrevWdt& overview, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&overview, &move);
}

} // namespace

void TestMapOverview::dragStopsAtTheThumbnailAndReportsFromItsCorner()
{
    MapPrevWdt overview(nullptr);
    overview.resize(280, 210);
    overview.setThumbSize(QSizeF(280, 140));
    overview.drawRectSlot(100, 50, 80, 40);
    QSignalSpy moved(&overview, &MapPrevWdt::moveMapSig);
    // Pressing at (120, 60) and moving to (110, 20) is a delta of (-10, -40). That takes x from
    // 100 to 90 and y from 50 to 10, which stops at the thumbnail's top, 35, since the 140 high
    // thumbnail is centred in the 210 high widget.
    QTest::mousePress(&overview, Qt::LeftButton, Qt::NoModifier, QPoint(120, 60));
    dragOverviewTo(overview, QPoint(110, 20));
    QCOMPARE(overview.visibleRect(), QRectF(90, 35, 80, 40));
    // The signal reports the rectangle from the thumbnail's corner, so y 35 becomes 0.
    QCOMPARE(moved.takeFirst(), (QVariantList{90.0, 0.0, 80.0, 40.0}));

    // The map shown whole cannot be moved.
    overview.drawRectSlot(0, 35, 280, 140);
    dragOverviewTo(overview, QPoint(150, 90));
    // A rectangle as big as the thumbnail stays put and is reported as 0, 0, 280, 140.
    QCOMPARE(moved.takeFirst(), (QVariantList{0.0, 0.0, 280.0, 140.0}));
}

void TestMapOverview::eachMoveStartsFromThePreviousOne()
{
    MapPrevWdt overview(nullptr);
    overview.setThumbSize(QSizeF(280, 210));
    overview.drawRectSlot(10, 10, 50, 50);
    QTest::mousePress(&overview, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    dragOverviewTo(overview, QPoint(30, 20));
    dragOverviewTo(overview, QPoint(35, 25));
    // The two moves add up to (15, 5) from the press, taking (10, 10) to (25, 15).
    QCOMPARE(overview.visibleRect(), QRectF(25, 15, 50, 50));
}

void TestMapOverview::panelReportsEveryFoldAndUnfold()
{
    QWidget host;
    auto* panel = new MapPreviewPanel(&host);
    QCOMPARE(panel->size(), QSize(292, 210));
    QVERIFY(panel->expanded());
    QSignalSpy resized(panel, &MapPreviewPanel::resize_signal);
    QPushButton* button = panel->findChild<QPushButton*>(QStringLiteral("btnEmapPre"));
    QVERIFY(button);
    button->click();
    QCOMPARE(panel->size(), QSize(12, 210));
    button->click();
    // Each click reports width, height and whether the panel is unfolded: 12 wide when folded, 292
    // when unfolded.
    QCOMPARE(QList<QVariantList>(resized), (QList<QVariantList>{{12, 210, false}, {292, 210, true}}));
    resized.clear();

    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(panel->overview()->isVisible());
    host.hide();
    // Hiding the host folds the panel and reports it once.
    QCOMPARE(QList<QVariantList>(resized), (QList<QVariantList>{{12, 210, false}}));
    host.show();
    QVERIFY(!panel->expanded()); // showing again does not unfold by itself
    QVERIFY(!panel->overview()->isVisible());
    QCOMPARE(resized.count(), 1);
}

} // namespace emap_tst_map_overview

OMNILO_TEST_MAIN(emap_tst_map_overview::TestMapOverview)
#include "tst_map_overview.moc"
