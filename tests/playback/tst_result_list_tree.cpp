// The local time texts of the result lists agree with the zone's own answer on ordinary days,
// across midnight and on the days the clocks change.
#include "playback/result_list_tree.h"

#include "../video/playback_fixture.h"
#include "test_main.h"

#include <QDateTime>
#include <QtTest>

namespace playback_tst_result_list_tree {

class TestResultListTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void timeTextsFollowTheZone();
};

void TestResultListTree::initTestCase()
{
    PlaybackFixture::UseZone("Europe/Berlin");
}

void TestResultListTree::cleanupTestCase()
{
    PlaybackFixture::UseZone("UTC");
}

void TestResultListTree::timeTextsFollowTheZone()
{
    ResultTimeText texts; // one formatter for all, as a rebuild uses it
    const QDate days[] = {QDate(2024, 5, 1), QDate(2024, 3, 31), QDate(2024, 10, 27),
                          QDate(2024, 12, 31)};
    for (const QDate& day : days) {
        const qint64 begin = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
        for (qint64 t = begin - 7200; t < begin + 30 * 3600; t += 1799) {
            const QString expected = QDateTime::fromSecsSinceEpoch(t).toString(
                QStringLiteral("yyyy/MM/dd  hh:mm:ss"));
            QCOMPARE(texts.Time(N_TIME_T(t)), expected);
        }
    }
    QCOMPARE(texts.Range(N_TIME_T(QDateTime(QDate(2024, 5, 1), QTime(8, 0)).toSecsSinceEpoch()),
                         N_TIME_T(QDateTime(QDate(2024, 5, 2), QTime(9, 5, 7)).toSecsSinceEpoch())),
             QStringLiteral("2024/05/01  08:00:00~2024/05/02  09:05:07"));
}

} // namespace playback_tst_result_list_tree

OMNILO_TEST_MAIN(playback_tst_result_list_tree::TestResultListTree)
#include "tst_result_list_tree.moc"
