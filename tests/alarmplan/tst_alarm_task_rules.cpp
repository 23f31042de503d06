// What the task editor and the wall tab decide without widgets: a wall's starting layout,
// the saved window order, the play time and the one-task-a-wall choice.
#include "alarmplan/alarm_task_rules.h"
#include "alarmplan/wall_task_choice.h"
#include "test_main.h"

#include <QtTest>

namespace alarmplan_tst_alarm_task_rules {

namespace {

// Builds a window with each per-window setting nonzero: layout 4, sequence 7 paused, and pane 0 on
// channel 11 with play state 2. The StartingLayout test can then see each one reset to zero or
// empty.
CVideoWallSceneWndBean Wnd(int id, int no)
{
    CVideoWallSceneWndBean w;
    w.wndId = id;
    w.wndNo = no;
    w.layout = 4;
    w.seqId = 7;
    w.seqPaused = 1;
    w.panes[0].chnId = 11;
    w.panes[0].playState = 2;
    return w;
}

// Only the scene id and the wall id are set, since these two are all the choice rules read in the
// cases below.
CVideoWallSceneInfo Task(qint64 id, qint64 wall)
{
    CVideoWallSceneInfo t;
    t.sceneId = id;
    t.wallId = wall;
    return t;
}

// Tasks 10 and 11 on wall 3, 20 on wall 1, 30 on wall 2.
std::list<CVideoWallSceneInfo> Tasks()
{
    // Wall 3 is the only wall holding two tasks, so the cases use it to check that a wall keeps a
    // single choice.
    return {Task(10, 3), Task(11, 3), Task(20, 1), Task(30, 2)};
}

} // namespace

} // namespace alarmplan_tst_alarm_task_rules

// QTest::addColumn and QFETCH only accept registered types, and the macro must stand at global
// scope, so the namespace is closed around it.
Q_DECLARE_METATYPE(QList<qint64>)

namespace alarmplan_tst_alarm_task_rules {

class TstAlarmTaskRules : public QObject
{
    Q_OBJECT
private slots:
    void startingLayout();
    void windowsSavedByNumber();
    void playTime_data();
    void playTime();
    void choiceFromIds_data();
    void choiceFromIds();
    void pressesMoveAndClear();
    void pruneDropsTasksNoLongerListed();
};

void TstAlarmTaskRules::startingLayout()
{
    CVideoWallScene scene;
    scene.leds.resize(2);
    // A copy is taken before the first call so that the untouched scene can be run again with the
    // free-window capability.
    scene.wnds = {Wnd(5, 2), Wnd(6, 1)};
    // A default capability keeps the windows themselves; only what plays in them is cleared, and
    // the leds go in both cases.
    CADUCapability fixed;
    CVideoWallScene kept = scene;
    AlarmTaskRules::StartingLayout(kept, fixed);
    QVERIFY(kept.leds.empty());
    QCOMPARE(int(kept.wnds.size()), 2);
    for (const CVideoWallSceneWndBean& w : kept.wnds) {
        QCOMPARE(w.layout, 0);
        QVERIFY(w.panes.empty());
        QCOMPARE(w.seqId, 0LL);
        QCOMPARE(w.seqPaused, 0);
    }
    QCOMPARE(kept.wnds.front().wndId, 5); // ids, numbers and places stay
    QCOMPARE(kept.wnds.front().wndNo, 2);

    CADUCapability free;
    // With freeWnd set, StartingLayout drops the windows as well, so the wall starts with nothing
    // on it.
    free.freeWnd = 1;
    AlarmTaskRules::StartingLayout(scene, free);
    QVERIFY(scene.wnds.empty());
    QVERIFY(scene.leds.empty());
}

void TstAlarmTaskRules::windowsSavedByNumber()
{
    // Numbers 3, 1, 2, 1 sort to 1, 1, 2, 3, so ids -1 and -2, both number 1, come first in their
    // given order, then -7 and -3.
    std::list<CVideoWallSceneWndBean> wnds = {Wnd(-3, 3), Wnd(-1, 1), Wnd(-7, 2), Wnd(-2, 1)};
    AlarmTaskRules::OrderWndsByNumber(wnds);
    QList<int> ids;
    for (const CVideoWallSceneWndBean& w : wnds)
        ids << w.wndId;
    QCOMPARE(ids, (QList<int>{-1, -2, -7, -3})); // equal numbers keep their order
}

void TstAlarmTaskRules::playTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    // The rows show PlayTimeOf clamping to 30 through 3600 seconds: empty text, 0 and 29 all give
    // 30, and 9999 gives 3600.
    QTest::newRow("empty gives the minimum") << QString() << 30;
    QTest::newRow("zero") << QStringLiteral("0") << 30;
    QTest::newRow("below") << QStringLiteral("29") << 30;
    QTest::newRow("in range") << QStringLiteral("60") << 60;
    QTest::newRow("maximum") << QStringLiteral("3600") << 3600;
    QTest::newRow("above") << QStringLiteral("9999") << 3600;
}

void TstAlarmTaskRules::playTime()
{
    QFETCH(QString, text);
    QFETCH(int, seconds);
    QCOMPARE(AlarmTaskRules::PlayTimeOf(text), seconds);
}

void TstAlarmTaskRules::choiceFromIds_data()
{
    QTest::addColumn<QList<qint64>>("given");
    QTest::addColumn<QList<qint64>>("chosen");
    // Tasks come back ordered by wall id, not by the order given: 20 on wall 1, 30 on wall 2, then
    // 10 on wall 3.
    QTest::newRow("one a wall, by wall id") << QList<qint64>{10, 30, 20} << QList<qint64>{20, 30, 10};
    // Both tasks sit on wall 3, and the first one given is the one kept.
    QTest::newRow("a wall's second task dropped") << QList<qint64>{11, 10} << QList<qint64>{11};
    // Task 99 is not in Tasks(), so it has no wall and is left out.
    QTest::newRow("an unknown task dropped") << QList<qint64>{99, 30} << QList<qint64>{30};
    QTest::newRow("none") << QList<qint64>{} << QList<qint64>{};
}

void TstAlarmTaskRules::choiceFromIds()
{
    QFETCH(QList<qint64>, given);
    QFETCH(QList<qint64>, chosen);
    WallTaskChoice choice;
    // The earlier choice of 20 gives each row something to replace; in the "none" row it has to
    // vanish completely.
    choice.Set({20}, Tasks());
    choice.Set(given, Tasks()); // replaces, never adds
    QCOMPARE(choice.Tasks(), chosen);
}

void TstAlarmTaskRules::pressesMoveAndClear()
{
    WallTaskChoice choice;
    choice.Press(3, 10);
    QVERIFY(choice.IsChosen(3, 10));
    // Press is keyed by wall: pressing a different task of wall 3 moves the choice rather than
    // adding a second one.
    choice.Press(3, 11); // another task of the wall takes the choice
    QCOMPARE(choice.Tasks(), QList<qint64>{11});
    choice.Press(1, 20);
    // The list follows wall order, 1 then 3, not the order of the presses.
    QCOMPARE(choice.Tasks(), (QList<qint64>{20, 11}));
    choice.Press(3, 11); // the chosen one clears its wall
    QCOMPARE(choice.Tasks(), QList<qint64>{20});
    QVERIFY(!choice.IsChosen(3, 11));
}

void TstAlarmTaskRules::pruneDropsTasksNoLongerListed()
{
    WallTaskChoice choice;
    // All three are kept, one each on walls 3, 1 and 2.
    choice.Set({10, 20, 30}, Tasks());
    std::list<CVideoWallSceneInfo> now = {Task(10, 3), Task(30, 1)}; // 20 deleted, 30 moved
    // A choice survives only if its task is still listed on the same wall. 10 stays on wall 3, 20
    // is gone, and 30 now sits on wall 1, so it is dropped.
    choice.Prune(now);
    QCOMPARE(choice.Tasks(), QList<qint64>{10});
}

} // namespace alarmplan_tst_alarm_task_rules

OMNILO_TEST_APPLESS_MAIN(alarmplan_tst_alarm_task_rules::TstAlarmTaskRules)
#include "tst_alarm_task_rules.moc"
