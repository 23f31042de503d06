// The access control persons and their cards in the service library: the store, the checks
// of each operation, the rights, and the events another client sees.
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"
#include "svc_test_control.h"

#include <QMutex>
#include <QtTest>

#include <algorithm>

namespace svc_tst_svc_acs_persons {

namespace {

// The group-17 events as "type op ids".
class AcsEvents : public IObserver<CEventBean>
{
public:
    // Formats each event as its type, lParam1, lParam2 and the item ids joined by commas, such as
    // "77 0 0 [4]" after person 4 is added. The text is appended under the mutex.
    void Update(CEventBean* e) override
    {
        QStringList ids;
        for (const CEventValueItem& item : e->items)
            ids << QString::number(item.id);
        QMutexLocker lock(&mutex);
        seen << QStringLiteral("%1 %2 %3 [%4]")
                    .arg(e->eventType)
                    .arg(e->lParam1)
                    .arg(e->lParam2)
                    .arg(ids.join(QLatin1Char(',')));
    }
    // FlushEvents runs before the lock is taken, because holding a non-recursive QMutex while
    // Update is called on this thread would deadlock. The list is then copied and cleared, so each
    // call returns only the events since the previous one.
    QStringList Take()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&mutex);
        const QStringList all = seen;
        seen.clear();
        return all;
    }
    // Guards seen between Update and Take.
    QMutex mutex;
    QStringList seen;
};

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The return code is ignored, so a failed listing reads as no persons.
QList<long long> personIds()
{
    std::list<CAcsPerson> persons;
    svc()->GetACSPersonlist(persons);
    QList<long long> ids;
    for (const CAcsPerson& p : persons)
        ids << p.id;
    return ids;
}

// The return code is ignored here too, so an unknown person reads as having no cards.
QStringList cardNumbers(long long person)
{
    std::list<CAcsPersonCard> cards;
    svc()->GetACSPersonCardList(person, cards);
    QStringList numbers;
    for (const CAcsPersonCard& c : cards)
        numbers << QString::fromStdString(c.cardNumber);
    return numbers;
}

// Only the name is set; id and the other texts keep their CAcsPerson defaults.
CAcsPerson named(const char* name)
{
    CAcsPerson p;
    p.name = name;
    return p;
}

} // namespace

class TstAcsPersons : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void demoSiteHoldsVariedPersons();
    void addQueryModify();
    void refusedRecords_data();
    void refusedRecords();
    void batchDeleteTakesCardsAndReportsEachItem();
    void cards();
    void rights_data();
    void rights();

private:
    // QtTest runs every test function on the same object, so this one observer is attached in
    // init, detached in cleanup and drained there.
    AcsEvents m_events;
};

// Each test starts on a fresh fixture site holding persons 1, 2 and 3, with a session and the
// access event group watched.
void TstAcsPersons::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    svc()->AttachServiceEvent(&m_events, EVT_GROUP_ACCESS);
}

void TstAcsPersons::cleanup()
{
    svc()->DetachServiceEvent(&m_events, EVT_GROUP_ACCESS);
    // Draining after detaching empties seen, so events a test left unread do not show up in the
    // next test.
    m_events.Take();
}

void TstAcsPersons::demoSiteHoldsVariedPersons()
{
    // After checking the fixture's persons 1 to 3, FreshSite() with no argument loads the default
    // site, and the session is opened again before the listing.
    QCOMPARE(personIds(), (QList<long long>{1, 2, 3}));
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    std::list<CAcsPerson> persons;
    QCOMPARE(svc()->GetACSPersonlist(persons), 0);
    QCOMPARE(int(persons.size()), 25);
    // has reports whether any person passes the given test.
    const auto has = [&persons](const std::function<bool(const CAcsPerson&)>& test) {
        return std::any_of(persons.begin(), persons.end(), test);
    };
    // The site must include a gender of 7, a name with a comma, the name 张伟, and a person with
    // neither an ID number nor remarks.
    QVERIFY(has([](const CAcsPerson& p) { return p.gender == 7; }));
    QVERIFY(has([](const CAcsPerson& p) { return p.name.find(',') != std::string::npos; }));
    QVERIFY(has([](const CAcsPerson& p) { return QString::fromStdString(p.name) == QStringLiteral("张伟"); }));
    QVERIFY(has([](const CAcsPerson& p) { return p.idNumber.empty() && p.remarks.empty(); }));
    // Cards are counted per person. The most any person holds must be 3, and at least one person
    // must hold none.
    int most = 0;
    int without = 0;
    for (const CAcsPerson& p : persons) {
        const int count = cardNumbers(p.id).size();
        most = std::max(most, count);
        without += count == 0;
    }
    QCOMPARE(most, 3);
    QVERIFY(without > 0);
}

void TstAcsPersons::addQueryModify()
{
    // The name has blanks around it and a Chinese character, and the remarks are 40 characters
    // long, one short of the 41 that refusedRecords refuses.
    CAcsPerson added = named("  Bo 博 ");
    added.gender = 0;
    added.remarks = std::string(40, 'r');
    // Adding writes the new id into added: 4, the next after the fixture's 1 to 3.
    QCOMPARE(svc()->ACSPersonCtrl(ACS_PERSON_ADD, added), 0);
    QCOMPARE(added.id, 4LL);
    // lParam2 is 0 for this add, 2 for the modify below and 1 for the batch delete in a later
    // test.
    QCOMPARE(m_events.Take(), QStringList{QStringLiteral("77 0 0 [4]")});

    CAcsPerson queried;
    queried.id = 4;
    QCOMPARE(svc()->ACSPersonCtrl(ACS_PERSON_QUERY, queried), 0);
    // A query by id fills every field, so equality with added shows the blanks and all 40 remarks
    // characters were stored as given.
    QVERIFY(queried == added); // the blanks are kept

    queried.company = "Acme 公司";
    queried.gender = 7;
    // Chinese text in company and a gender of 7 are accepted on modify.
    QCOMPARE(svc()->ACSPersonCtrl(ACS_PERSON_MODIFY, queried), 0);
    QCOMPARE(m_events.Take(), QStringList{QStringLiteral("77 0 2 [4]")});
    CAcsPerson again;
    again.id = 4;
    QCOMPARE(svc()->ACSPersonCtrl(ACS_PERSON_QUERY, again), 0);
    QVERIFY(again == queried);

    CAcsPerson unknown = named("Nobody");
    unknown.id = 99;
    // Id 99 is not stored, so query and modify both give NOT_FOUND.
    QCOMPARE(svc()->ACSPersonCtrl(ACS_PERSON_QUERY, unknown), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->ACSPersonCtrl(ACS_PERSON_MODIFY, unknown), int(SVC_ERR_NOT_FOUND));
    // Type 3 is none of the named operations. It gives INVALID_PARAM even with the unknown id 99,
    // so the type is checked before the id.
    QCOMPARE(svc()->ACSPersonCtrl(tagACSPersonType(3), unknown), int(SVC_ERR_INVALID_PARAM));
    // None of the refused calls raises an event.
    QVERIFY(m_events.Take().isEmpty());
}

void TstAcsPersons::refusedRecords_data()
{
    // field indexes the six text fields in the order the comment below gives; text replaces only
    // that field.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    // field 0 the name, 1-4 ID number, phone, company, department, 5 remarks
    QTest::newRow("empty name") << 0 << QString();
    QTest::newRow("name of blanks") << 0 << QStringLiteral("   ");
    // 21 copies of one non-Latin character, which must be refused like the 21 Latin characters in
    // the other rows.
    QTest::newRow("21 characters of name") << 0 << QString(21, QChar(0x5F20));
    QTest::newRow("21 characters of ID number") << 1 << QString(21, QLatin1Char('1'));
    QTest::newRow("21 characters of phone") << 2 << QString(21, QLatin1Char('1'));
    QTest::newRow("21 characters of company") << 3 << QString(21, QLatin1Char('c'));
    QTest::newRow("21 characters of department") << 4 << QString(21, QLatin1Char('d'));
    QTest::newRow("41 characters of remarks") << 5 << QString(41, QLatin1Char('r'));
}

void TstAcsPersons::refusedRecords()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    // Each bad record is tried both as an add and as a modify. Id 1 is stored, so NOT_FOUND cannot
    // explain the refusal of the modify.
    for (const tagACSPersonType type : {ACS_PERSON_ADD, ACS_PERSON_MODIFY}) {
        CAcsPerson p = named("Valid");
        p.id = 1;
        std::string* fields[] = {&p.name, &p.idNumber, &p.phoneNumber, &p.company,
                                 &p.department, &p.remarks};
        *fields[field] = text.toStdString();
        QCOMPARE(svc()->ACSPersonCtrl(type, p), int(SVC_ERR_INVALID_PARAM));
    }
    // Nothing was added or changed, and no event was raised.
    QCOMPARE(personIds(), (QList<long long>{1, 2, 3}));
    QVERIFY(m_events.Take().isEmpty());
}

void TstAcsPersons::batchDeleteTakesCardsAndReportsEachItem()
{
    // FailItem makes the item for person 2 report 1001 in this call, so person 2 stays.
    SvcTest::FailItem("BatchDeleteACSPerson", 2, 1001);
    std::list<CBatchTaskResult> items;
    for (long long id : {1LL, 2LL, 3LL, 77LL}) {
        CBatchTaskResult item;
        item.m_llId = id;
        items.push_back(item);
    }
    // The call returns 0 even though two items fail. Each item's own result carries its outcome:
    // deleted, forced failure, deleted, and NOT_FOUND for the unknown id 77.
    QCOMPARE(svc()->BatchDeleteACSPerson(items), 0);
    QList<int> results;
    for (const CBatchTaskResult& item : items)
        results << item.m_nResult;
    QCOMPARE(results, (QList<int>{0, 1001, 0, int(SVC_ERR_NOT_FOUND)}));
    QCOMPARE(personIds(), QList<long long>{2});
    // One event lists only the ids actually deleted, 1 and 3.
    QCOMPARE(m_events.Take(), QStringList{QStringLiteral("77 0 1 [1,3]")});
    // Anna's cards went with her: their numbers are free again.
    CAcsPersonCard card;
    card.cardNumber = "C-001";
    // If person 1's cards had survived the delete, this add of C-001 would be refused as a number
    // in use.
    QCOMPARE(svc()->AddACSPersonCardInfo(2, card), 0);
}

void TstAcsPersons::cards()
{
    // In the fixture, person 1 holds two cards and person 3 holds none.
    QCOMPARE(cardNumbers(1), (QStringList{"C-001", "C-002"}));
    QCOMPARE(cardNumbers(3), QStringList());
    std::list<CAcsPersonCard> cards;
    QCOMPARE(svc()->GetACSPersonCardList(99, cards), int(SVC_ERR_NOT_FOUND));

    CAcsPersonCard card;
    // The blanks around the number are kept, as the list read back shows.
    card.cardNumber = " C-9 ";
    QCOMPARE(svc()->AddACSPersonCardInfo(3, card), 0);
    // The new card id is written back into card and stays between 0 and 2^31.
    QVERIFY(card.id > 0 && card.id < (1LL << 31));
    QCOMPARE(cardNumbers(3), QStringList{" C-9 "});
    // The card delete below produces exactly the same event text.
    QCOMPARE(m_events.Take(), QStringList{QStringLiteral("78 3 0 [3]")});

    // Refused adds: an empty number, a number of blanks, a 21-character number, C-003, and person
    // 99. C-003 must belong to person 2, since persons 1 and 3 hold other cards or none.
    const struct
    {
        long long person;
        const char* number;
        int rc;
    } refused[] = {{3, "", SVC_ERR_INVALID_PARAM},
                   {3, "   ", SVC_ERR_INVALID_PARAM},
                   {3, "123456789012345678901", SVC_ERR_INVALID_PARAM},
                   {3, "C-003", SVC_ERR_NAME_IN_USE},
                   {99, "C-100", SVC_ERR_NOT_FOUND}};
    for (const auto& r : refused) {
        CAcsPersonCard other;
        other.cardNumber = r.number;
        QCOMPARE(svc()->AddACSPersonCardInfo(r.person, other), r.rc);
    }
    // No refused add raises an event.
    QVERIFY(m_events.Take().isEmpty());

    QCOMPARE(svc()->DeleteACSPersonCardInfo(card.id), 0);
    QCOMPARE(cardNumbers(3), QStringList());
    QCOMPARE(m_events.Take(), QStringList{QStringLiteral("78 3 0 [3]")});
    // A second delete of the same card finds nothing.
    QCOMPARE(svc()->DeleteACSPersonCardInfo(card.id), int(SVC_ERR_NOT_FOUND));
}

void TstAcsPersons::rights_data()
{
    QTest::addColumn<QString>("op");
    // One row per operation name; rights runs the same sequence for each.
    for (const char* op : {"GetACSPersonlist", "ACSPersonCtrl", "BatchDeleteACSPerson",
                           "GetACSPersonCardList", "AddACSPersonCardInfo",
                           "DeleteACSPersonCardInfo"})
        QTest::newRow(op) << QString::fromLatin1(op);
}

void TstAcsPersons::rights()
{
    QFETCH(QString, op);
    // Builds inputs for every operation and runs the one the row names. Any name not listed falls
    // through to DeleteACSPersonCardInfo(1).
    const auto call = [&op]() {
        CAcsPerson person = named("Ray");
        person.id = 1;
        CAcsPersonCard card;
        card.cardNumber = "C-500";
        std::list<CBatchTaskResult> items(1);
        items.front().m_llId = 1;
        std::list<CAcsPerson> persons;
        std::list<CAcsPersonCard> cards;
        if (op == QLatin1String("GetACSPersonlist"))
            return svc()->GetACSPersonlist(persons);
        if (op == QLatin1String("ACSPersonCtrl"))
            return svc()->ACSPersonCtrl(ACS_PERSON_MODIFY, person);
        if (op == QLatin1String("BatchDeleteACSPerson"))
            return svc()->BatchDeleteACSPerson(items);
        if (op == QLatin1String("GetACSPersonCardList"))
            return svc()->GetACSPersonCardList(1, cards);
        if (op == QLatin1String("AddACSPersonCardInfo"))
            return svc()->AddACSPersonCardInfo(1, card);
        return svc()->DeleteACSPersonCardInfo(1);
    };
    // With right 18 switched off, the call is refused with NO_PERMISSION while a session is open.
    SvcTest::SetPermission(18, false);
    QCOMPARE(call(), int(SVC_ERR_NO_PERMISSION));
    // Overrides are cleared before logging out, so the USER_OFFLINE that follows comes from the
    // missing session alone.
    SvcTest::ClearOverrides();
    svc()->SessionLogout();
    QCOMPARE(call(), int(SVC_ERR_USER_OFFLINE));
    // Right 18 stands for no catalogue right: the operator holds it too.
    QCOMPARE(TestSupport::LogIn("operator"), 0);
    // With the operator's session every operation returns 0, including deleting person 1 and card
    // 1, because init rebuilds the fixture before each row.
    QCOMPARE(call(), 0);
}

} // namespace svc_tst_svc_acs_persons

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_acs_persons::TstAcsPersons)
#include "tst_svc_acs_persons.moc"
