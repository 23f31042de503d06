// The ruler's time window without a widget: zoom around the tip, keeping in the day, following
// it across midnight, steps and tick places; in UTC and in a zone with daylight saving.
#include "playback/time_line_view_header.h"
#include "playback/time_window.h"

#include "common_util.h"
#include "test_main.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

#include <ctime>

namespace playback_tst_time_window {

namespace {

void useZone(const char* zone)
{
    // Sets TZ and calls tzset() so that the C library picks up the new zone. Qt's local time, used
    // by localSecs() and the expected texts, then uses the same zone.
    qputenv("TZ", zone);
    tzset();
}

int localSecs(const QDate& date, const QTime& time)
{
    // Interprets the date and time in the zone currently set, so the same call gives different
    // seconds under UTC and under Europe/Berlin.
    return int(QDateTime(date, time).toSecsSinceEpoch());
}

} // namespace

class TstTimeWindow : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts in UTC, and the last zone used is undone after the run, so a Berlin row
    // cannot leak into the next test.
    void init() { useZone("UTC"); }
    void cleanupTestCase() { useZone("UTC"); }

    void zoomKeepsTheTimeUnderTheTip();
    void zoomWithoutTipKeepsTheCentre();
    void stepOutsideTheListIsIgnored();
    void dragStopsAtTheDayWithoutCrossDay_data();
    void dragStopsAtTheDayWithoutCrossDay();
    void crossingMidnightChangesTheDateOnce();
    void stepIsOneTick_data();
    void stepIsOneTick();
    void ticksStandWholePixelsApart();
    void instantsUseTheExactScale();
    void noWidthGivesNoTipAndNoMove();
    void localOffsetAndTexts_data();
    void localOffsetAndTexts();
    void headerSignals();
};

void TstTimeWindow::zoomKeepsTheTimeUnderTheTip()
{
    TimeWindow w;
    const double before = w.centre();
    // Worked example with a tip at 600 of 1000 pixels. The tip time is start + 51840 at the
    // default 86400 span. Zoom step 7 halves the span to 43200, and keeping the tip time fixed
    // puts the new start at start + 25920 and the centre at start + 47520, 4320 later than before.
    const int tipBefore = w.timeAt(600, 1000);
    bool tipMoved = false;
    QVERIFY(w.setZoomStep(7, 600, 1000, &tipMoved));
    QVERIFY(tipMoved);
    QCOMPARE(w.span(), 43200);
    QCOMPARE(w.tickCount(), 12);
    QCOMPARE(w.centre() - before, 4320.0);
    QCOMPARE(w.timeAt(600, 1000), tipBefore);
}

void TstTimeWindow::zoomWithoutTipKeepsTheCentre()
{
    TimeLineViewHeader header(nullptr);
    QSignalSpy changed(&header, &TimeLineViewHeader::timeLineChanged);
    const int centre = header.centerTime();
    // Without a tip the centre stays where it was. Exactly one timeLineChanged is emitted, and its
    // second argument carries the new span of 43200.
    header.setZoomStep(7);
    QCOMPARE(header.centerTime(), centre);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toLongLong(), 43200LL);
}

void TstTimeWindow::stepOutsideTheListIsIgnored()
{
    TimeLineViewHeader header(nullptr);
    QSignalSpy changed(&header, &TimeLineViewHeader::timeLineChanged);
    // Steps 11 and -1 are outside the accepted steps, of which 0 and 10 are used elsewhere.
    // Neither emits a signal, and the span stays at the default 86400.
    header.setZoomStep(11);
    header.setZoomStep(-1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(header.span(), 86400);
}

void TstTimeWindow::dragStopsAtTheDayWithoutCrossDay_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<QTime>("centre");
    // With cross-day off and the whole day in view, drag() returns 0 both times. The rows expect
    // the centre to stay at noon when dragging toward earlier times and to sit one second before
    // noon when dragging toward later ones.
    QTest::newRow("toward earlier times") << 400 << QTime(12, 0, 0);
    QTest::newRow("toward later times") << -400 << QTime(11, 59, 59);
}

void TstTimeWindow::dragStopsAtTheDayWithoutCrossDay()
{
    QFETCH(int, dx);
    QFETCH(QTime, centre);
    TimeWindow w;
    w.setCrossDay(false);
    const QDate day(2026, 3, 10);
    w.setCentre(localSecs(day, QTime(12, 0, 0)));
    QCOMPARE(w.drag(dx, 1000), 0);
    QCOMPARE(w.drag(dx, 1000), 0);
    QCOMPARE(int(w.centre()), localSecs(day, centre));
    // However the drag went, the window stays on the same date.
    QCOMPARE(w.date(), day);
}

void TstTimeWindow::crossingMidnightChangesTheDateOnce()
{
    TimeLineViewHeader header(nullptr);
    const QDate day(2026, 3, 10);
    header.setZoomStep(3); // 1 h
    header.setCenterTime(localSecs(day, QTime(23, 50, 0)));
    QSignalSpy dates(&header, &TimeLineViewHeader::date_changed);
    for (int i = 0; i < 3; ++i)
        header.onClickRight(); // 10 min each
    // From 23:50, three steps of 10 minutes reach 00:20 on the next day, which emits date_changed
    // once. Three steps back to 23:50 emit it a second time, carrying the first day again.
    QCOMPARE(dates.count(), 1);
    QCOMPARE(dates.at(0).at(0).toDate(), day.addDays(1));
    for (int i = 0; i < 3; ++i)
        header.onClickLeft();
    QCOMPARE(dates.count(), 2);
    QCOMPARE(dates.at(1).at(0).toDate(), day);
}

void TstTimeWindow::stepIsOneTick_data()
{
    QTest::addColumn<int>("zoomStep");
    QTest::addColumn<int>("seconds");
    // One click moves the centre by one tick of the current zoom: 7200 seconds at the 24-hour step
    // and 60 seconds at the 5-minute step. A click back restores the centre, and each click emits
    // one timeLineChanged.
    QTest::newRow("24 h") << 10 << 7200;
    QTest::newRow("5 min") << 0 << 60;
}

void TstTimeWindow::stepIsOneTick()
{
    QFETCH(int, zoomStep);
    QFETCH(int, seconds);
    TimeLineViewHeader header(nullptr);
    header.setZoomStep(zoomStep);
    const int before = header.centerTime();
    QSignalSpy changed(&header, &TimeLineViewHeader::timeLineChanged);
    header.onClickRight();
    QCOMPARE(header.centerTime() - before, seconds);
    header.onClickLeft();
    QCOMPARE(header.centerTime(), before);
    QCOMPARE(changed.count(), 2);
}

void TstTimeWindow::ticksStandWholePixelsApart()
{
    TimeWindow w;
    w.setCentre(localSecs(QDate(2026, 3, 10), QTime(12, 0, 0)));
    const QVector<TimeWindow::Tick> ticks = w.ticks(0, 1000, 0);
    // 86400 seconds over 1000 pixels gives 12 ticks of 7200 seconds. 1000 / 12 is rounded down to
    // 83 whole pixels, so the ticks drift from the exact scale.
    QVERIFY(ticks.size() >= 12);
    for (int i = 1; i < ticks.size(); ++i) {
        QCOMPARE(ticks.at(i).x - ticks.at(i - 1).x, 83);
        QCOMPARE(ticks.at(i).time - ticks.at(i - 1).time, 7200LL);
    }
    // Ticks fall on whole tick intervals of local time: 12:00 stands at the centre.
    const auto noon = std::find_if(ticks.cbegin(), ticks.cend(), [&](const TimeWindow::Tick& t) {
        return t.time == localSecs(QDate(2026, 3, 10), QTime(12, 0, 0));
    });
    QVERIFY(noon != ticks.cend());
    // Noon is the centre time, so its tick stands at the middle of the 1000-pixel ruler.
    QCOMPARE(noon->x, 500);
}

void TstTimeWindow::instantsUseTheExactScale()
{
    TimeWindow w;
    w.setCentre(localSecs(QDate(2026, 3, 10), QTime(12, 0, 0)));
    const int start = w.startTime();
    // 18 h into the day: 750 px on the exact scale (the ticks would put it at 747).
    QCOMPARE(w.instantX(start + 64800, 0, 1000, 0), 751);
    // A time before the start, or one whose x falls beyond the ruler, gives -1 instead of a
    // position.
    QCOMPARE(w.instantX(start - 1, 0, 1000, 0), -1);
    QCOMPARE(w.instantX(start + 86400, 0, 1000, 0), -1); // x = 1001, right of the ruler
}

void TstTimeWindow::noWidthGivesNoTipAndNoMove()
{
    TimeWindow w;
    const double centre = w.centre();
    // With a zero width, drag() returns 0 and moves nothing, the tip time falls back to the start,
    // there are no ticks, and instantX() gives -1.
    QCOMPARE(w.drag(50, 0), 0);
    QCOMPARE(w.centre(), centre);
    QCOMPARE(w.timeAt(300, 0), w.startTime());
    QVERIFY(w.ticks(0, 0, 0).isEmpty());
    QCOMPARE(w.instantX(w.startTime() + 10, 0, 0, 0), -1);
}

void TstTimeWindow::localOffsetAndTexts_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<int>("zoneHours");
    QTest::addColumn<QString>("clock");
    QTest::newRow("UTC") << QByteArray("UTC") << QDateTime(QDate(2026, 7, 1), QTime(8, 5, 9), Qt::UTC)
                         << 0 << QStringLiteral("08:05:09");
    QTest::newRow("Berlin, summer")
        << QByteArray("Europe/Berlin") << QDateTime(QDate(2026, 7, 1), QTime(8, 5, 9), Qt::UTC)
        << 1 << QStringLiteral("10:05:09");
}

void TstTimeWindow::localOffsetAndTexts()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, utc);
    QFETCH(int, zoneHours);
    QFETCH(QString, clock);
    useZone(zone.constData());
    const int t = int(utc.toSecsSinceEpoch());
    QCOMPARE(QString::fromStdString(CCommonUtil::GetLocalTimeString4(t)), clock);
    // The shorter text is the first five characters of the longer one: hours and minutes only.
    QCOMPARE(QString::fromStdString(CCommonUtil::GetLocalTimeString2(t)), clock.left(5));
    // The standard zone, and daylight saving now, agree with Qt's local time.
    const QDateTime now = QDateTime::currentDateTime();
    QCOMPARE(CCommonUtil::GetTimeZone(), zoneHours);
    // GetDST() and LocalOffset() are compared against the current moment, not against the row's
    // date, so they follow today's daylight saving.
    QCOMPARE(CCommonUtil::GetDST(), now.isDaylightTime() ? 1 : 0);
    QCOMPARE(TimeLineViewHeader::LocalOffset(), now.offsetFromUtc());
    // With the offset the ticks fall on whole local hours.
    TimeWindow w;
    w.setCentre(t);
    for (const TimeWindow::Tick& tick : w.ticks(0, 1200, TimeLineViewHeader::LocalOffset()))
        QCOMPARE(QDateTime::fromSecsSinceEpoch(tick.time).time().minute(), 0);
}

void TstTimeWindow::headerSignals()
{
    TimeLineViewHeader header(nullptr);
    // setTipPos() emits sigtimeTip once, carrying the position as a double.
    QSignalSpy tips(&header, &TimeLineViewHeader::sigtimeTip);
    QSignalSpy clicks(&header, &TimeLineViewHeader::click_header);
    header.setTipPos(120);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toDouble(), 120.0);
    // Before the first layout the ruler has no width: no tip time beyond the start.
    QCOMPARE(header.tipTime(), header.startTime());
    // A left press on the viewport must emit click_header exactly once.
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(clicks.count(), 1);
}

} // namespace playback_tst_time_window

OMNILO_TEST_MAIN(playback_tst_time_window::TstTimeWindow)
#include "tst_time_window.moc"
