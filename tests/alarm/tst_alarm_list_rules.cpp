// The logic of the alarm lists apart from widgets: trimming the pop-up list, the play icon,
// the pages of linked pictures and their zoom.
#include "alarm/alarm_list_rules.h"
#include "test_main.h"

#include <QtTest>

namespace alarm_tst_alarm_list_rules {

class TstAlarmListRules : public QObject
{
    Q_OBJECT
private slots:
    void timeSecs_data();
    void timeSecs();
    void trimIndex_data();
    void trimIndex();
    void playIconHit_data();
    void playIconHit();
    void pages_data();
    void pages();
    void zoomSteps();
    void zoomSource();
};

// Only exact "yyyy-MM-dd HH:mm:ss" text with two-digit fields and a real calendar date counts as
// valid. "2023-02-29" and hour 24 fail even though their layout is right.
void TstAlarmListRules::timeSecs_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "2024-05-01 08:00:00" << true;
    QTest::newRow("leap day") << "2024-02-29 23:59:59" << true;
    QTest::newRow("no such day") << "2023-02-29 08:00:00" << false;
    QTest::newRow("hour 24") << "2024-05-01 24:00:00" << false;
    QTest::newRow("letters") << "2024-05-0a 08:00:00" << false;
    QTest::newRow("slashes") << "2024/05/01 08:00:00" << false;
    QTest::newRow("short") << "2024-05-01 8:00:00" << false;
    QTest::newRow("empty") << "" << false;
}

void TstAlarmListRules::timeSecs()
{
    QFETCH(QString, time);
    QFETCH(bool, valid);
    const QDateTime parsed = QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The expectation uses QDateTime parsing of the same format, so both sides read the text in
    // local time. Invalid text must give -1.
    QCOMPARE(AlarmTimeSecs(time.toStdString()), valid ? parsed.toSecsSinceEpoch() : -1);
}

void TstAlarmListRules::trimIndex_data()
{
    // Times newest-received first; "now" is 2024-05-01 12:00:00.
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<int>("removed");
    // Among past times, the earliest, at index 1, is chosen even though a later index exists.
    QTest::newRow("earliest need not be last") << QStringList{"2024-05-01 10:00:00",
                                                              "2024-05-01 08:00:00",
                                                              "2024-05-01 09:00:00"}
                                               << 1;
    // On equal times, the lower index wins: 1, not 2.
    QTest::newRow("equal times: the upper one") << QStringList{"2024-05-01 11:00:00",
                                                               "2024-05-01 07:00:00",
                                                               "2024-05-01 07:00:00"}
                                                << 1;
    // The future entry at index 1 is skipped, leaving index 0 (9:00) as the earliest past time.
    QTest::newRow("future times never chosen") << QStringList{"2024-05-01 09:00:00",
                                                              "2030-01-01 00:00:00",
                                                              "2024-05-01 10:00:00"}
                                               << 0;
    // When no time is in the past, the last index, which was received longest ago, is chosen.
    QTest::newRow("all in the future: received longest ago")
        << QStringList{"2030-01-03 00:00:00", "2030-01-01 00:00:00", "2030-01-02 00:00:00"} << 2;
    // Unparsable text gives -1 and is never picked, so the only valid past time at index 1 is
    // removed.
    QTest::newRow("unparsable never qualifies")
        << QStringList{"garbage", "2024-05-01 11:00:00", ""} << 1;
    // With nothing parsed, the result falls back to the last index, 1.
    QTest::newRow("nothing parses") << QStringList{"", "x"} << 1;
    // An empty list gives -1: there is nothing to remove.
    QTest::newRow("empty") << QStringList{} << -1;
}

void TstAlarmListRules::trimIndex()
{
    QFETCH(QStringList, times);
    QFETCH(int, removed);
    QList<qint64> secs;
    for (const QString& t : times)
        secs.append(AlarmTimeSecs(t.toStdString()));
    // "now" goes through the same parser as the entries, so both use one time basis.
    QCOMPARE(PopAlarmTrimIndex(secs, AlarmTimeSecs("2024-05-01 12:00:00")), removed);
}

void TstAlarmListRules::playIconHit_data()
{
    // Cell left 100, top 50, 120 x 36: the icon is 126 < x < 142 and 50 < y < 85.
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("hit");
    QTest::newRow("inside") << QPoint(130, 60) << true;
    // Both horizontal bounds are exclusive: 126 and 142 miss.
    QTest::newRow("left bound excluded") << QPoint(126, 60) << false;
    QTest::newRow("right bound excluded") << QPoint(142, 60) << false;
    QTest::newRow("last column inside") << QPoint(141, 84) << true;
    QTest::newRow("top excluded") << QPoint(130, 50) << false;
    QTest::newRow("bottom excluded") << QPoint(130, 85) << false;
    // x 117 lies left of the icon's range, which starts above 126.
    QTest::newRow("10 px left of the icon") << QPoint(117, 60) << false;
}

void TstAlarmListRules::playIconHit()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, hit);
    QCOMPARE(AlarmPlayIconHit(QRect(100, 50, 120, 36), pos), hit);
    // An empty cell rectangle never counts as a hit, whatever the point.
    QVERIFY(!AlarmPlayIconHit(QRect(), pos));
}

void TstAlarmListRules::pages_data()
{
    // The pictures of each page, as "first-last" of the panels in use.
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("pages");
    // Three panels make a page. With no pictures there is still one page, and it shows nothing.
    QTest::newRow("none") << 0 << QStringList{"-"};
    QTest::newRow("one") << 1 << QStringList{"0"};
    // Panels past the last picture give a negative index: four pictures leave page 2 with only
    // picture 3.
    QTest::newRow("four") << 4 << QStringList{"0 1 2", "3"};
    QTest::newRow("six") << 6 << QStringList{"0 1 2", "3 4 5"};
    QTest::newRow("seven") << 7 << QStringList{"0 1 2", "3 4 5", "6"};
}

void TstAlarmListRules::pages()
{
    QFETCH(int, count);
    QFETCH(QStringList, pages);
    // reset sets the picture count and starts on page 1.
    AlarmPicturePager pager;
    pager.reset(count);
    // Joins the non-negative picture index of each of the three panels, or gives "-" when none is
    // in use.
    auto shown = [&pager] {
        QStringList shown;
        for (int panel = 0; panel < 3; ++panel) {
            if (pager.pictureAt(panel) >= 0)
                shown << QString::number(pager.pictureAt(panel));
        }
        return shown.isEmpty() ? QStringLiteral("-") : shown.join(QLatin1Char(' '));
    };
    // On the first page, prev returns false.
    QVERIFY(!pager.prev());
    for (int p = 0; p < pages.size(); ++p) {
        QCOMPARE(pager.page(), p + 1);
        QCOMPARE(shown(), pages.at(p));
        // next returns true while a further page exists; on the last page it returns false and
        // stays put.
        QCOMPARE(pager.next(), p + 1 < pages.size());
    }
    // Past the last page nothing moves; back to the first page by page.
    QCOMPARE(pager.page(), pages.size());
    // Walks back one page at a time, checking each page's pictures again.
    for (int p = pages.size() - 1; p > 0; --p) {
        QVERIFY(pager.prev());
        QCOMPARE(shown(), pages.at(p - 1));
    }
    QVERIFY(!pager.prev());
    QCOMPARE(pager.page(), 1);
}

void TstAlarmListRules::zoomSteps()
{
    double z = 1.0;
    QList<double> steps;
    for (int i = 0; i < 9; ++i)
        steps << (z = AlarmZoomIn(z));
    // Each zoom-in step adds 0.5 up to a cap of 5.0, which holds on the ninth step. Multiples of
    // 0.5 are exact doubles, so exact comparison works.
    QCOMPARE(steps, (QList<double>{1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.0}));
    // Zooming out subtracts 0.5 and stops at 1.0.
    QCOMPARE(AlarmZoomOut(1.5), 1.0);
    QCOMPARE(AlarmZoomOut(1.0), 1.0);
    QCOMPARE(AlarmZoomOut(5.0), 4.5);
}

void TstAlarmListRules::zoomSource()
{
    // The source rectangle keeps the image size, and its top-left is size × (zoom − 1) / 2: 1000 ×
    // 1 / 2 = 500 and 500 × 1 / 2 = 250.
    QCOMPARE(AlarmZoomSource(QSize(1000, 500), 2.0), QRect(500, 250, 1000, 500));
    QCOMPARE(AlarmZoomSource(QSize(1000, 500), 1.0), QRect(0, 0, 1000, 500));
    // Fractions are dropped: 333 × 0.5 / 2 = 83.25 gives 83, and 101 × 0.25 = 25.25 gives 25.
    QCOMPARE(AlarmZoomSource(QSize(333, 101), 1.5), QRect(83, 25, 333, 101));
    // A zero-size image gives a zero rectangle at any zoom.
    QCOMPARE(AlarmZoomSource(QSize(0, 0), 3.0), QRect(0, 0, 0, 0));
}

} // namespace alarm_tst_alarm_list_rules

OMNILO_TEST_MAIN(alarm_tst_alarm_list_rules::TstAlarmListRules)
#include "tst_alarm_list_rules.moc"
