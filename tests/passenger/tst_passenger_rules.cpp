// The real-time counting rules without widgets: one device's ticks, the calendar day and its
// roll across a daylight-saving change, rows to a sample, the chart's top, the pop-up's place
// and the charts' automatic tick step.
#include "passenger/passenger_rules.h"
#include "passenger/plot_axis_compat.h"
#include "test_main.h"

#include <QDateTime>
#include <QtTest>

#include <ctime>

namespace passenger_tst_passenger_rules {

namespace {

// Every local-time expectation depends on TZ plus tzset; todayWindowAndRoll switches the zone per
// row, and cleanupTestCase puts it back to UTC.
void usePassengerZone(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Epoch seconds of a local wall-clock time in the zone set last.
qint64 localAt(const QDate& date, const QTime& time = QTime(0, 0))
{
    return QDateTime(date, time).toSecsSinceEpoch();
}

// Lobby 1 and warehouse 10 at the top level (parent 0), hall 35 and stairs 36 below 12.
qint64 parentOf(qint64 channel)
{
    // Every channel other than 35 and 36 counts as top level.
    return channel == 35 || channel == 36 ? 12 : 0;
}

QList<qint64> subDevicesOf(qint64 device)
{
    // Device 12 lists 36 before 35, and the refused row below expects its ticks in this order
    // rather than in tick order.
    if (device == 12)
        return {36, 35};
    if (device == 0)
        return {1, 4, 10, 12};
    return {};
}

// Only the leading slots are set from the lists; the others keep their default values.
CTrafficStatisticsData row(std::initializer_list<unsigned> enter,
                           std::initializer_list<unsigned> leave)
{
    CTrafficStatisticsData r;
    int i = 0;
    for (unsigned v : enter)
        r.enter[i++] = v;
    i = 0;
    for (unsigned v : leave)
        r.leave[i++] = v;
    return r;
}

} // namespace

class TstPassengerRules : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { usePassengerZone("UTC"); }
    void ticks_data();
    void ticks();
    void todayWindowAndRoll_data();
    void todayWindowAndRoll();
    void rowsToSample();
    void chartMax_data();
    void chartMax();
    void popupAboveButton();
    void autoTickStep_data();
    void autoTickStep();
};

// A current of -1 means no device is chosen yet; when ticks span two parents the choice is refused
// and only the kept device's ticks remain.
void TstPassengerRules::ticks_data()
{
    QTest::addColumn<QList<qint64>>("ticked");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<qint64>("device");
    QTest::addColumn<QList<qint64>>("ticks");
    using L = QList<qint64>;
    QTest::newRow("first tick takes its parent")
        << L{35} << qint64(-1) << false << qint64(12) << L{35};
    QTest::newRow("one tick moves to its parent")
        << L{1} << qint64(12) << false << qint64(0) << L{1};
    QTest::newRow("two of the top level")
        << L{1, 10} << qint64(0) << false << qint64(0) << L{1, 10};
    QTest::newRow("two below the recorder")
        << L{35, 36} << qint64(12) << false << qint64(12) << L{35, 36};
    QTest::newRow("a recorder's camera added to the top level")
        << L{1, 10, 35} << qint64(0) << true << qint64(0) << L{1, 10};
    QTest::newRow("a top-level camera added below the recorder, in sub-device order")
        << L{1, 35, 36} << qint64(12) << true << qint64(12) << L{36, 35};
    // With no current device the first tick's parent, 0, wins, and 35 is dropped.
    QTest::newRow("two devices at once with nothing counted: the first one's stays")
        << L{1, 35, 10} << qint64(-1) << true << qint64(0) << L{1, 10};
    QTest::newRow("nothing ticked") << L{} << qint64(12) << false << qint64(-1) << L{};
}

void TstPassengerRules::ticks()
{
    QFETCH(QList<qint64>, ticked);
    QFETCH(qint64, current);
    QFETCH(bool, refused);
    QFETCH(qint64, device);
    QFETCH(QList<qint64>, ticks);
    // The parent and sub-device lookups are passed in as callbacks.
    const auto choice = PassengerRules::ApplyTicks(ticked, current, parentOf, subDevicesOf);
    QCOMPARE(choice.refused, refused);
    QCOMPARE(choice.device, device);
    QCOMPARE(choice.ticks, ticks);
}

void TstPassengerRules::todayWindowAndRoll_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("hours");
    // 2026 changes in Berlin: 29 March has 23 hours and 25 October 25, while UTC keeps 24 on the
    // same date.
    QTest::newRow("spring forward") << QByteArray("Europe/Berlin") << QDate(2026, 3, 29) << 23;
    QTest::newRow("fall back") << QByteArray("Europe/Berlin") << QDate(2026, 10, 25) << 25;
    QTest::newRow("plain day") << QByteArray("Europe/Berlin") << QDate(2026, 6, 1) << 24;
    QTest::newRow("no daylight saving") << QByteArray("UTC") << QDate(2026, 3, 29) << 24;
}

void TstPassengerRules::todayWindowAndRoll()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(int, hours);
    usePassengerZone(zone.constData());
    unsigned begin = 0;
    unsigned end = 0;
    // Noon lies inside the day; the window runs from its local midnight to the next one.
    PassengerRules::TodayWindow(localAt(day, QTime(12, 0)), begin, end);
    QCOMPARE(qint64(begin), localAt(day));
    QCOMPARE(qint64(end), localAt(day.addDays(1)));
    QCOMPARE(int(end - begin), hours * 3600);

    // The day before ends at this day's 00:00; the window rolls once now passes it.
    PassengerRules::TodayWindow(localAt(day.addDays(-1), QTime(23, 59, 50)), begin, end);
    // Exactly at the window's end nothing rolls; 30 seconds later it rolls once, and the new
    // window has this day's own length.
    QVERIFY(!PassengerRules::RollDay(localAt(day), begin, end));
    QVERIFY(PassengerRules::RollDay(localAt(day, QTime(0, 0, 30)), begin, end));
    QCOMPARE(qint64(begin), localAt(day));
    QCOMPARE(int(end - begin), hours * 3600);
}

void TstPassengerRules::rowsToSample()
{
    // Entered 5 and left 7 show 5, 5, 0; 7 and 5 show 7, 5, 2.
    CPassengerRealData s = PassengerRules::SumRows({row({5}, {7})});
    QCOMPARE(s.enter, 5u);
    QCOMPARE(s.leave, 5u);
    QCOMPARE(s.remain, 0u);
    // 3 + 4 = 7 entered, 1 + 4 = 5 left, so 2 remain.
    s = PassengerRules::SumRows({row({3}, {1}), row({0, 4}, {0, 4})});
    QCOMPARE(s.enter, 7u);
    QCOMPARE(s.leave, 5u);
    QCOMPARE(s.remain, 2u);

    // Only slots 0 to 23 count, whatever the slot count says.
    CTrafficStatisticsData wide = row({1}, {1});
    wide.count = 2;
    wide.enter[23] = 10;
    wide.leave[23] = 2;
    wide.enter[24] = 100;
    wide.leave[59] = 100;
    // Slots 0 and 23 give 1 + 10 and 1 + 2; slots 24 and 59 are ignored even though count says 2.
    s = PassengerRules::SumRows({wide});
    QCOMPARE(s.enter, 11u);
    QCOMPARE(s.leave, 3u);
    QCOMPARE(s.remain, 8u);
    QCOMPARE(PassengerRules::SumRows({}).enter, 0u);
}

void TstPassengerRules::chartMax_data()
{
    QTest::addColumn<unsigned>("largest");
    QTest::addColumn<unsigned>("expected");
    // The rows agree with 1.2 times the largest rounded down, with a floor of 10: 11 gives 13.2,
    // so 13.
    QTest::newRow("0") << 0u << 10u;
    QTest::newRow("8") << 8u << 10u;
    QTest::newRow("9") << 9u << 10u;
    QTest::newRow("11") << 11u << 13u;
    QTest::newRow("100") << 100u << 120u;
}

void TstPassengerRules::chartMax()
{
    QFETCH(unsigned, largest);
    QFETCH(unsigned, expected);
    CPassengerRealData byEnter;
    byEnter.enter = largest;
    byEnter.remain = 1000; // the remaining counts play no part
    CPassengerRealData byLeave;
    byLeave.leave = largest;
    QCOMPARE(PassengerRules::ChartMaxValue({byEnter}), expected);
    // Leave alone also sets the top, and the largest over all samples is taken, here alongside a
    // default sample.
    QCOMPARE(PassengerRules::ChartMaxValue({CPassengerRealData(), byLeave}), expected);
}

void TstPassengerRules::popupAboveButton()
{
    // 700 − 120 − 5 = 575, so the pop-up's rows run from 575 to 694.
    const QPoint place = PassengerRules::PopupAboveButton(QPoint(300, 700), 120);
    QCOMPARE(place, QPoint(300, 575));
    // The pop-up's last row stands 6 pixels above the button's top row.
    QCOMPARE(700 - (place.y() + 120 - 1), 6);
}

void TstPassengerRules::autoTickStep_data()
{
    QTest::addColumn<double>("range");
    QTest::addColumn<double>("step");
    // Each row starts from the range divided by 6 before the step is brought down as the trailing
    // notes say; a range of 0 or below gives 1.
    QTest::newRow("10") << 10.0 << 1.5;  // 1.67: a half below
    QTest::newRow("60") << 60.0 << 10.0; // 10
    QTest::newRow("42") << 42.0 << 6.0;  // 7: an even digit below
    QTest::newRow("120") << 120.0 << 20.0;
    QTest::newRow("0.5") << 0.5 << 0.08; // 0.0833: an even digit below 8.3
    QTest::newRow("empty") << 0.0 << 1.0;
    QTest::newRow("inverted") << -5.0 << 1.0;
}

void TstPassengerRules::autoTickStep()
{
    QFETCH(double, range);
    QFETCH(double, step);
    // Steps are doubles, so they are compared within 1e-9.
    QVERIFY(qAbs(PlotAxisCompat::AutoTickStep(range) - step) < 1e-9);
}

} // namespace passenger_tst_passenger_rules

OMNILO_TEST_GUILESS_MAIN(passenger_tst_passenger_rules::TstPassengerRules)
#include "tst_passenger_rules.moc"
