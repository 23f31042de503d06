// The quick ranges of the record pages count calendar days back from a fixed today.
#include "common/time_presets.h"
#include "test_main.h"

#include <QtTest>

namespace common_tst_time_presets {

class TstTimePresets : public QObject
{
    Q_OBJECT
private slots:
    void ranges_data();
    void ranges();
};

void TstTimePresets::ranges_data()
{
    // The range travels as an int and is cast back in ranges(), so the enum needs no metatype of
    // its own.
    QTest::addColumn<int>("range");
    QTest::addColumn<QDateTime>("startBefore");
    QTest::addColumn<QDateTime>("start");
    const QDate today(2024, 3, 10);
    // Only the time of day of startBefore is expected to survive; its 2020 date is replaced by the
    // start day.
    const QDateTime at830(QDate(2020, 1, 1), QTime(8, 30, 15));
    QTest::newRow("today") << int(TimePresets::Range::Today) << at830
                           << QDateTime(today, QTime(8, 30, 15));
    // Seven days ending on March 10 start on March 4; thirty days go back over February 29 to
    // February 10.
    QTest::newRow("7 days, over February 29") << int(TimePresets::Range::Last7Days) << at830
                                              << QDateTime(QDate(2024, 3, 4), QTime(8, 30, 15));
    QTest::newRow("30 days") << int(TimePresets::Range::Last30Days) << at830
                             << QDateTime(QDate(2024, 2, 10), QTime(8, 30, 15));
    // Without a start time the range is expected to start at midnight.
    QTest::newRow("no start yet") << int(TimePresets::Range::Today) << QDateTime()
                                  << QDateTime(today, QTime(0, 0));
}

void TstTimePresets::ranges()
{
    QFETCH(int, range);
    QFETCH(QDateTime, startBefore);
    QFETCH(QDateTime, start);
    QDateTime s = startBefore, e;
    // Today is passed in rather than read from the clock, and e is expected to become the last
    // second of that day.
    TimePresets::Apply(TimePresets::Range(range), QDate(2024, 3, 10), s, e);
    QCOMPARE(s, start);
    QCOMPARE(e, QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59)));
}

} // namespace common_tst_time_presets

OMNILO_TEST_APPLESS_MAIN(common_tst_time_presets::TstTimePresets)
#include "tst_time_presets.moc"
