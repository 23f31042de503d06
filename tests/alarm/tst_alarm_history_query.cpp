// The alarm history's search condition, without widgets.
#include "alarm/alarm_history_query.h"
#include "test_main.h"

#include <QtTest>

namespace alarm_tst_alarm_history_query {

using Items = std::list<CAlarmQueryCondItem>;

} // namespace alarm_tst_alarm_history_query

// QTest data columns and QFETCH can only carry types registered with Q_DECLARE_METATYPE. The alias
// is declared in the namespace first so this global-scope macro can name it.
Q_DECLARE_METATYPE(alarm_tst_alarm_history_query::Items)

Q_DECLARE_METATYPE(AlarmHistoryFilter)

namespace alarm_tst_alarm_history_query {

namespace {

// Start and end of the time window used by the "time" and "together" rows. Both fall on the same
// day, with the end at the day's last second.
const QDateTime kHistStart(QDate(2024, 5, 1), QTime(0, 0));
const QDateTime kHistEnd(QDate(2024, 5, 1), QTime(23, 59, 59));

// Turns a time into the decimal text of its seconds since the epoch. The expected time items hold
// this same text, so building it here avoids hard-coding numbers that depend on the time zone.
std::string HistSecs(const QDateTime& t)
{
    return std::to_string(t.toSecsSinceEpoch());
}

} // namespace

class TstAlarmHistoryQuery : public QObject
{
    Q_OBJECT
private slots:
    void buildCond_data();
    void buildCond();
};

void TstAlarmHistoryQuery::buildCond_data()
{
    QTest::addColumn<AlarmHistoryFilter>("filter");
    QTest::addColumn<Items>("items");
    // Every row ends with this item, even when no condition is enabled.
    const CAlarmQueryCondItem order{1, 7, ""};

    AlarmHistoryFilter none;
    // A default filter yields only the trailing item, so the default leaves every box off and all
    // levels selected.
    QTest::newRow("nothing on") << none << Items{order};

    AlarmHistoryFilter off = none;
    off.source = "Gate";
    off.typeData = 501;
    off.state = 1;
    off.user = "admin";
    // Values set while their boxes stay off add no items.
    QTest::newRow("values but boxes off") << off << Items{order};

    AlarmHistoryFilter source = none;
    source.sourceOn = true;
    // The source text is expected back unchanged, including non-ASCII characters and the percent
    // sign.
    source.source = QStringLiteral("大门 50%");
    QTest::newRow("source") << source << Items{{3, 5, "大门 50%"}, order};

    AlarmHistoryFilter emptySource = none;
    emptySource.sourceOn = true;
    // An enabled source with empty text adds nothing.
    QTest::newRow("source empty") << emptySource << Items{order};

    AlarmHistoryFilter type = none;
    type.typeOn = true;
    type.typeData = 501;
    QTest::newRow("single type") << type << Items{{2, 9, "501"}, order};

    AlarmHistoryFilter group = type;
    group.typeData = 5001;
    group.groupTypes = {501, 502, 503};
    // With group types present, the item holds them joined by commas, and typeData 5001 does not
    // appear.
    QTest::newRow("group") << group << Items{{2, 9, "501,502,503"}, order};

    AlarmHistoryFilter emptyGroup = group;
    emptyGroup.groupTypes.clear();
    // An empty group list still adds a type item, with empty text rather than "5001", unlike the
    // single-type row.
    QTest::newRow("group without types") << emptyGroup << Items{{2, 9, ""}, order};

    AlarmHistoryFilter noEntry = none;
    noEntry.typeOn = noEntry.stateOn = noEntry.userOn = true;
    // Turning on type, state and user with their default values adds no items.
    QTest::newRow("boxes on, nothing chosen") << noEntry << Items{order};

    AlarmHistoryFilter sub = none;
    sub.subTypeOn = true;
    sub.subTypes = {100402, 100401};
    // Sub types are joined in the order given, not sorted.
    QTest::newRow("sub types") << sub << Items{{10, 9, "100402,100401"}, order};

    AlarmHistoryFilter state = none;
    state.stateOn = true;
    state.state = 0;
    // State 0 counts as chosen and is written as "0".
    QTest::newRow("state") << state << Items{{5, 0, "0"}, order};

    AlarmHistoryFilter levels = none;
    levels.allLevels = false;
    levels.levels = {3, 0, 1};
    // Unlike sub types, levels come out sorted: {3, 0, 1} becomes "0,1,3".
    QTest::newRow("levels") << levels << Items{{4, 9, "0,1,3"}, order};

    AlarmHistoryFilter noLevel = none;
    noLevel.allLevels = false;
    // Turning off "all levels" with nothing picked still adds a level item, with empty text.
    QTest::newRow("no level") << noLevel << Items{{4, 9, ""}, order};

    AlarmHistoryFilter time = none;
    time.timeOn = true;
    time.start = kHistStart;
    time.end = kHistEnd;
    // The time condition gives two items, start first and then end.
    QTest::newRow("time")
        << time << Items{{1, 3, HistSecs(kHistStart)}, {1, 4, HistSecs(kHistEnd)}, order};

    AlarmHistoryFilter user = none;
    user.userOn = true;
    user.user = QStringLiteral("张三");
    QTest::newRow("user") << user << Items{{6, 0, "张三"}, order};

    AlarmHistoryFilter all = group;
    all.sourceOn = true;
    all.source = "Gate";
    all.subTypeOn = true;
    all.subTypes = {100401};
    all.stateOn = true;
    all.state = 1;
    all.allLevels = false;
    all.levels = {4};
    all.timeOn = true;
    all.start = kHistStart;
    all.end = kHistEnd;
    all.userOn = true;
    all.user = "admin";
    // This row fixes the relative order of all items: source, type, sub type, state, level, start,
    // end, user, then the trailing item.
    QTest::newRow("together") << all
                              << Items{{3, 5, "Gate"},
                                       {2, 9, "501,502,503"},
                                       {10, 9, "100401"},
                                       {5, 0, "1"},
                                       {4, 9, "4"},
                                       {1, 3, HistSecs(kHistStart)},
                                       {1, 4, HistSecs(kHistEnd)},
                                       {6, 0, "admin"},
                                       order};
}

void TstAlarmHistoryQuery::buildCond()
{
    QFETCH(AlarmHistoryFilter, filter);
    QFETCH(Items, items);
    // The second argument comes back as the condition's count, and the offset starts at 0.
    const CAlarmQueryCond cond = AlarmHistoryQuery::BuildCond(filter, 30);
    QCOMPARE(cond.count, 30);
    QCOMPARE(cond.offset, 0);
    // The lists are compared with ==, so both the order and the number of items must match.
    QVERIFY(cond.items == items);
}

} // namespace alarm_tst_alarm_history_query

OMNILO_TEST_GUILESS_MAIN(alarm_tst_alarm_history_query::TstAlarmHistoryQuery)
#include "tst_alarm_history_query.moc"
