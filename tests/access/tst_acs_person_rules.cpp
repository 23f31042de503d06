// The person list's rules without widgets: events of other clients and the tick set.
#include "access/acs_person_rules.h"
#include "access/acs_person_ticks.h"
#include "test_main.h"

#include <QtTest>

namespace access_tst_acs_person_rules {

namespace {

// Builds a person with only the id and name set; every other field keeps its default, so the
// equality test below changes each field away from those defaults.
CAcsPerson person(long long id, const char* name)
{
    CAcsPerson p;
    p.id = id;
    p.name = name;
    return p;
}

// Renders each person as "id:name" in list order, so one QCOMPARE checks both the contents and the
// order of the list.
QStringList names(const std::list<CAcsPerson>& persons)
{
    QStringList out;
    for (const CAcsPerson& p : persons)
        out << QStringLiteral("%1:%2").arg(p.id).arg(QString::fromStdString(p.name));
    return out;
}

} // namespace

class TstAcsPersonRules : public QObject
{
    Q_OBJECT
private slots:
    void equalityCoversEveryField();
    void addedOnceAndAtTheEnd();
    void modifiedTakesFirstOfItsId();
    void deletedByIdAlone();
    void ticksKeepOrderAndNoDuplicates();
    void toggleAllFollowsVisibleRows();
};

void TstAcsPersonRules::equalityCoversEveryField()
{
    const CAcsPerson base = person(1, "A");
    QVERIFY(base == person(1, "A"));
    // Each lambda alters exactly one field of a copy of base. The loop then expects operator== to
    // see that change, so all eight listed fields must take part in the comparison. The gender
    // case passes only while a default-built person's gender is not 0.
    const std::function<void(CAcsPerson&)> changes[] = {
        [](CAcsPerson& p) { p.id = 2; },
        [](CAcsPerson& p) { p.name = "B"; },
        [](CAcsPerson& p) { p.gender = 0; },
        [](CAcsPerson& p) { p.idNumber = "x"; },
        [](CAcsPerson& p) { p.phoneNumber = "x"; },
        [](CAcsPerson& p) { p.company = "x"; },
        [](CAcsPerson& p) { p.department = "x"; },
        [](CAcsPerson& p) { p.remarks = "x"; },
    };
    for (const auto& change : changes) {
        CAcsPerson other = base;
        change(other);
        QVERIFY(!(other == base));
    }
}

void TstAcsPersonRules::addedOnceAndAtTheEnd()
{
    std::list<CAcsPerson> list{person(2, "B"), person(1, "A")};
    // ApplyAdded returns true only when the list changed. A new id is appended after the existing
    // rows, not sorted in: {2,1} plus 3 gives 2,1,3. Adding the identical person again returns
    // false and adds no row.
    QVERIFY(AcsPersonRules::ApplyAdded(list, person(3, "C")));
    QVERIFY(!AcsPersonRules::ApplyAdded(list, person(3, "C")));
    QCOMPARE(names(list), (QStringList{"2:B", "1:A", "3:C"}));
    // Changed again before the event came: one row, the latest fields.
    QVERIFY(AcsPersonRules::ApplyAdded(list, person(3, "C2")));
    // A repeated id with different fields replaces that row in place, so the list still has three
    // rows.
    QCOMPARE(names(list), (QStringList{"2:B", "1:A", "3:C2"}));
}

void TstAcsPersonRules::modifiedTakesFirstOfItsId()
{
    // Id 2 appears twice on purpose. An unchanged record (1,"A") and an unknown id 9 both return
    // false. For id 2, only the first match is rewritten, so the second row stays "2:B".
    std::list<CAcsPerson> list{person(1, "A"), person(2, "B"), person(2, "B")};
    QVERIFY(!AcsPersonRules::ApplyModified(list, person(1, "A")));
    QVERIFY(!AcsPersonRules::ApplyModified(list, person(9, "Z")));
    QVERIFY(AcsPersonRules::ApplyModified(list, person(2, "B2")));
    QCOMPARE(names(list), (QStringList{"1:A", "2:B2", "2:B"}));
}

void TstAcsPersonRules::deletedByIdAlone()
{
    std::list<CAcsPerson> list{person(1, "A"), person(2, "B")};
    // ApplyDeleted looks at the id alone. An unknown id returns false and leaves the list as it
    // was.
    QVERIFY(!AcsPersonRules::ApplyDeleted(list, 9));
    QVERIFY(AcsPersonRules::ApplyDeleted(list, 1));
    QCOMPARE(names(list), QStringList{"2:B"});
}

void TstAcsPersonRules::ticksKeepOrderAndNoDuplicates()
{
    // Ids keep the order in which they were first ticked. Ticking 5 again neither moves it nor
    // duplicates it. The value 1<<40 checks that ids wider than 32 bits come back unchanged.
    AcsPersonTicks ticks;
    ticks.Tick(5);
    ticks.Tick(3);
    ticks.Tick(5);
    ticks.Tick(qint64(1) << 40);
    QCOMPARE(ticks.Ids(), (QList<qint64>{5, 3, qint64(1) << 40}));
    ticks.Untick(3);
    // Unticking an id that is not ticked, such as 7, changes nothing.
    ticks.Untick(7);
    QCOMPARE(ticks.Ids(), (QList<qint64>{5, qint64(1) << 40}));
    ticks.Tick(3);
    // KeepOnly drops ticked ids that are missing from the set, here 1<<40, and never adds ids from
    // it, here 6. The survivors keep their tick order, 5 then 3, not the order of the set.
    ticks.KeepOnly({3, 5, 6});
    QCOMPARE(ticks.Ids(), (QList<qint64>{5, 3}));
}

void TstAcsPersonRules::toggleAllFollowsVisibleRows()
{
    AcsPersonTicks ticks;
    ticks.Tick(9);
    // The id 9 is ticked but not among the ids passed. After the press only 1, 2 and 3 are ticked,
    // so 9 is dropped. The second identical press clears them all.
    ticks.ToggleAll(3, {1, 2, 3});
    QCOMPARE(ticks.Ids(), (QList<qint64>{1, 2, 3}));
    ticks.ToggleAll(3, {1, 2, 3});
    QCOMPARE(ticks.Count(), 0);
    // Hidden persons are never ticked: each press ticks the visible ones again.
    ticks.ToggleAll(3, {1, 3});
    // With only 1 and 3 passed against the count 3, the second press yields {1,3} again instead of
    // clearing them.
    ticks.ToggleAll(3, {1, 3});
    QCOMPARE(ticks.Ids(), (QList<qint64>{1, 3}));
}

} // namespace access_tst_acs_person_rules

OMNILO_TEST_GUILESS_MAIN(access_tst_acs_person_rules::TstAcsPersonRules)
#include "tst_acs_person_rules.moc"
