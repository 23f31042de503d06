// The keyboard page's rules apart from its widgets: the streams an editor offers, which
// entries ticked numbers mean, and what the camera picker offers and hands over.
#include "keyboard/keyboard_checks.h"
#include "keyboard/keyboard_picks.h"
#include "keyboard/keyboard_streams.h"

#include "svc_errors.h"
#include "test_main.h"

#include <QtTest>

namespace keyboard_tst_keyboard_rules {

class TstKeyboardRules : public QObject
{
    Q_OBJECT
private slots:
    void streamItems_data();
    void streamItems();
    void editTarget_data();
    void editTarget();
    void deletionFollowsTickingOrder();
    void pickerOffersFreeOnlineLocalCameras();
    void handOverOrder();
};

void TstKeyboardRules::streamItems_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("items");
    const QString main = QStringLiteral("Main Stream");
    const QString sub = QStringLiteral("Sub Stream");
    QTest::newRow("3") << 3 << QStringList{main, sub, QStringLiteral("Third Stream")};
    QTest::newRow("2") << 2 << QStringList{main, sub};
    QTest::newRow("1") << 1 << QStringList{main};
    // Counts outside 1 to 3, here 0 and 4, are expected to fall back to the main stream alone, the
    // same list a count of 1 gives.
    QTest::newRow("0") << 0 << QStringList{main};
    QTest::newRow("4") << 4 << QStringList{main};
}

void TstKeyboardRules::streamItems()
{
    QFETCH(int, count);
    QFETCH(QStringList, items);
    QCOMPARE(KeyboardStreams::Items(count), items);
    // These lookups do not depend on the row's count, so every data row checks that stream indexes
    // 5 and -1 both yield an empty text.
    QCOMPARE(KeyboardStreams::Text(5), QString());
    QCOMPARE(KeyboardStreams::Text(-1), QString());
}

void TstKeyboardRules::editTarget_data()
{
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<int>("position");
    // Against the entries {3, 10, 9, 2} in row order, a single tick on 9 yields its position 2,
    // while no tick, two ticks, or a tick on 4 (which is not in the list) all yield -1.
    QTest::newRow("one") << QList<int>{9} << 2;
    QTest::newRow("none") << QList<int>{} << -1;
    QTest::newRow("two") << QList<int>{9, 3} << -1;
    QTest::newRow("one whose entry went in a reload") << QList<int>{4} << -1;
}

void TstKeyboardRules::editTarget()
{
    QFETCH(QList<int>, checked);
    QFETCH(int, position);
    QCOMPARE(KeyboardChecks::EditTarget(checked, {3, 10, 9, 2}), position);
}

// The result holds positions in {3, 10, 9, 2}: 9 sits at 2, 4 is absent and dropped, 3 sits at 0
// and its repeat is dropped, giving {2, 0}.
void TstKeyboardRules::deletionFollowsTickingOrder()
{
    // Ticked 9, then a stale 4, then 3 twice: each entry once, in ticking order.
    QCOMPARE(KeyboardChecks::DeletionOrder({9, 4, 3, 3}, {3, 10, 9, 2}), (QList<int>{2, 0}));
    // With nothing ticked the order is empty, even when entries exist.
    QVERIFY(KeyboardChecks::DeletionOrder({}, {3}).isEmpty());
}

// Group a holds one camera of each kind the lookup below describes, plus (2, 1), which is in the
// numbered set; only the online (1, 0) and the warning-state (2, 3) are expected to remain.
void TstKeyboardRules::pickerOffersFreeOnlineLocalCameras()
{
    const auto member = [](long long dev, int index) {
        return CGroupCamera{MakeChannelId(dev, index), "cam"};
    };
    CGroupBean a;
    a.id = 1;
    a.cameras = {member(1, 0), member(2, 3), member(3, 0), member(4, 0), member(9, 0),
                 member(2, 1)};
    CGroupBean onlyNumbered;
    onlyNumbered.id = 5;
    onlyNumbered.cameras = {member(2, 0)};
    CGroupBean empty;
    empty.id = 6;
    QMap<long long, int> lookups;
    // 1 online, 2 online in a warning state, 3 offline, 4 a cloud camera, 9 unreadable.
    const auto lookup = [&lookups](long long id, CDeviceBean& device) {
        ++lookups[id];
        device.status = id == 2 ? 2014 : id == 3 ? 2005 : 0;
        device.deviceType = id == 4 ? 36870 : 2;
        return id == 9 ? int(SVC_ERR_NOT_FOUND) : 0;
    };
    // Channels in this set are treated as taken, so (2, 1) drops out of group a, and (2, 0) leaves
    // onlyNumbered with nothing to offer.
    const QSet<qint64> numbered{MakeChannelId(2, 0), MakeChannelId(2, 1)};
    const QList<KeyboardPicks::OfferedGroup> offered =
        KeyboardPicks::OfferedCameras({a, onlyNumbered, empty}, numbered, lookup);
    // Groups left with no camera to offer, such as onlyNumbered and the group that never had
    // cameras, are expected to disappear from the result.
    QCOMPARE(offered.size(), 1);
    QCOMPARE(offered.at(0).id, 1LL);
    QList<qint64> ids;
    for (const CGroupCamera& c : offered.at(0).cameras)
        ids << c.id;
    // The surviving cameras keep the order they had in the group.
    QCOMPARE(ids, (QList<qint64>{MakeChannelId(1, 0), MakeChannelId(2, 3)}));
    for (int count : qAsConst(lookups))
        QCOMPARE(count, 1);
}

// The input is ascending, so this case cannot tell a reversal apart from a descending sort; it
// only pins the two outcomes.
void TstKeyboardRules::handOverOrder()
{
    const qlonglong big = MakeChannelId(7, 40);
    QCOMPARE(KeyboardPicks::HandOverOrder({1, 2, big}, true), (QList<qint64>{big, 2, 1}));
    QCOMPARE(KeyboardPicks::HandOverOrder({1, 2, big}, false), (QList<qint64>{1, 2, big}));
}

} // namespace keyboard_tst_keyboard_rules

OMNILO_TEST_MAIN(keyboard_tst_keyboard_rules::TstKeyboardRules)
#include "tst_keyboard_rules.moc"
