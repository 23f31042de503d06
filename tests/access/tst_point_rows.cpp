// What a door, zone or partition row shows for its online state and state, and which ticked
// rows a command takes.
#include "access/point_rows.h"
#include "test_main.h"

#include <QtTest>

namespace access_tst_point_rows {

namespace {

// Door texts: state 0 reads "Open" and state 1 reads "Closed".
const PointRows::StateTexts kDoor{0, "Open", 1, "Closed"};

} // namespace

class TstPointRows : public QObject
{
    Q_OBJECT
private slots:
    void looks_data();
    void looks();
    void checkedIds();
};

void TstPointRows::looks_data()
{
    QTest::addColumn<int>("channelState");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("stateText");
    QTest::addColumn<QString>("stateIcon");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    const QString open = QStringLiteral(":/pic/status/status_open.png");
    const QString close = QStringLiteral(":/pic/status/status_close.png");
    // Channel states 0, 2014 and 5095 count as online, and 2020 counts as offline. State 0 hides
    // the first button and state 1 hides the second. Any other state, including -1, shows "--"
    // with no icon and both buttons.
    QTest::newRow("open") << 0 << 0 << "Online"
                          << "Open" << open << false << true;
    QTest::newRow("closed, online 2014") << 2014 << 1 << "Online"
                                         << "Closed" << close << true << false;
    QTest::newRow("undetermined, online 5095") << 5095 << 2 << "Online"
                                               << "--" << QString() << true << true;
    QTest::newRow("negative state") << 0 << -1 << "Online"
                                    << "--" << QString() << true << true;
    // An offline row has an empty state text and icon, and both buttons are flagged visible.
    QTest::newRow("offline") << 2020 << 0 << "Offline" << QString() << QString() << true << true;
}

void TstPointRows::looks()
{
    QFETCH(int, channelState);
    QFETCH(int, state);
    QFETCH(QString, status);
    QFETCH(QString, stateText);
    QFETCH(QString, stateIcon);
    QFETCH(bool, first);
    QFETCH(bool, second);
    const PointRows::Look look = PointRows::LookOf(kDoor, channelState, state);
    QCOMPARE(look.statusText, status);
    // The status icon follows the online flag: the online picture when online, the offline picture
    // otherwise.
    QCOMPARE(look.statusIcon,
             status == QLatin1String("Online") ? QStringLiteral(":/pic/status/status_online.png")
                                               : QStringLiteral(":/pic/status/status_offline.png"));
    QCOMPARE(look.online, status == QLatin1String("Online"));
    QCOMPARE(look.stateText, stateText);
    QCOMPARE(look.stateIcon, stateIcon);
    QCOMPARE(look.firstVisible, first);
    QCOMPARE(look.secondVisible, second);
}

void TstPointRows::checkedIds()
{
    // This is 11·2^32 + 51 = 47244640307, which checks that 64-bit channel ids pass through
    // CheckedIds unchanged.
    const qint64 high = (qint64(11) << 32) | 51;
    // Only rows with both flags true are taken, here rows 0 and 3, in row order. An empty vector
    // gives an empty list.
    const QVector<PointRows::Tick> rows{
        {true, true, high}, {false, true, 2}, {true, false, 3}, {true, true, 4}};
    QCOMPARE(PointRows::CheckedIds(rows), (QList<qint64>{high, 4}));
    QCOMPARE(PointRows::CheckedIds({}), QList<qint64>());
}

} // namespace access_tst_point_rows

OMNILO_TEST_MAIN(access_tst_point_rows::TstPointRows)
#include "tst_point_rows.moc"
