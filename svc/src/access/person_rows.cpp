/*
 * Reads access-control persons and their cards from the store, posts change events for them, and
 * inserts fixed sets of persons and cards for a demo site or a fixture. Both selects go through
 * SelectRows with a row callback that fills a local list. That list replaces the caller's list
 * only when the read succeeded. The raise functions build a shared event and post it to the
 * dispatcher's access group without touching any table. seedPersons writes each person and then
 * that person's cards, giving card ids from 1 upward across the whole call.
 */
#include "access/person_rows.h"

#include "core/dispatcher.h"
#include "site/site_rows.h"

#include "event_records.h"
#include "service_manager.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>
#include <memory>

namespace omnilo::svc {

namespace {

QString personText(const QSqlQuery& q, int column)
{
    return q.value(column).toString();
}

// UTF-8 bytes of a column. A NULL column gives an empty string.
std::string personUtf8(const QSqlQuery& q, int column)
{
    return personText(q, column).toUtf8().toStdString();
}

// One seeded person. The id is written as given, and cards lists the person's card numbers, which
// may be empty.
struct PersonSeed
{
    long long id;
    const char* name;
    int gender;
    const char* idNumber;
    const char* phone;
    const char* company;
    const char* department;
    const char* remarks;
    std::initializer_list<const char*> cards;
};

// Stops at the first failed insert and returns false. Rows already written stay.
bool seedPersons(QSqlDatabase& db, std::initializer_list<PersonSeed> persons)
{
    QSqlQuery q(db);
    // Card ids run across all persons of one call. For example, the fixture's three persons with
    // two, one and no cards get card ids 1 and 2, then 3, then none.
    long long cardId = 0;
    for (const PersonSeed& p : persons) {
        // Prepared again for each person because the card insert below replaces the statement on
        // the same query.
        q.prepare(QStringLiteral("INSERT INTO acs_person(id, name, gender, id_no, phone, company,"
                                 " department, remarks) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"));
        const QVariantList values{p.id,
                                  QString::fromUtf8(p.name),
                                  p.gender,
                                  QString::fromUtf8(p.idNumber),
                                  QString::fromUtf8(p.phone),
                                  QString::fromUtf8(p.company),
                                  QString::fromUtf8(p.department),
                                  QString::fromUtf8(p.remarks)};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        if (!q.exec())
            return false;
        for (const char* card : p.cards) {
            q.prepare(QStringLiteral(
                "INSERT INTO acs_card(id, person_id, card_no) VALUES(?, ?, ?)"));
            // Pre-increment, so the first card gets id 1.
            q.bindValue(0, ++cardId);
            q.bindValue(1, p.id);
            q.bindValue(2, QString::fromUtf8(card));
            if (!q.exec())
                return false;
        }
    }
    return true;
}

} // namespace

// A negative onlyId lists everyone by id. Zero or more selects by that id, so an unknown id
// succeeds with an empty list.
bool SelectAcsPersons(Store& store, long long onlyId, std::list<CAcsPerson>& persons)
{
    std::list<CAcsPerson> found;
    const QString columns = QStringLiteral(
        "SELECT id, name, gender, id_no, phone, company, department, remarks FROM acs_person");
    const bool ok = SelectRows(
        store,
        onlyId < 0 ? columns + QStringLiteral(" ORDER BY id")
                   : columns + QStringLiteral(" WHERE id = ?"),
        onlyId < 0 ? QVariantList() : QVariantList{onlyId},
        [&found](const QSqlQuery& q) {
            CAcsPerson p;
            p.id = q.value(0).toLongLong();
            p.name = personUtf8(q, 1);
            p.gender = q.value(2).toInt();
            p.idNumber = personUtf8(q, 3);
            p.phoneNumber = personUtf8(q, 4);
            p.company = personUtf8(q, 5);
            p.department = personUtf8(q, 6);
            p.remarks = personUtf8(q, 7);
            found.push_back(p);
        });
    // On failure, persons keeps its previous content.
    if (ok)
        persons.swap(found);
    return ok;
}

// The person is not checked here, so an unknown person succeeds with an empty list.
bool SelectAcsCards(Store& store, long long personId, std::list<CAcsPersonCard>& cards)
{
    std::list<CAcsPersonCard> found;
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT id, card_no FROM acs_card WHERE person_id = ? ORDER BY id"),
        {personId},
        [&found](const QSqlQuery& q) {
            CAcsPersonCard c;
            c.id = q.value(0).toLongLong();
            c.cardNumber = personUtf8(q, 1);
            found.push_back(c);
        });
    if (ok)
        cards.swap(found);
    return ok;
}

// The operation goes in lParam2, followed by one item per id in the given order. An empty id list
// still posts an event, just with no items.
void RaiseAcsPersonsChanged(Dispatcher& dispatcher,
                            long long operation,
                            const std::list<long long>& personIds)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_ACS_PERSON_CHANGED;
    event->lParam2 = operation;
    for (long long id : personIds) {
        CEventValueItem item;
        item.id = id;
        event->items.push_back(item);
    }
    dispatcher.post(EVT_GROUP_ACCESS, event);
}

// The person id goes both in lParam1 and as the single item.
void RaiseAcsCardsChanged(Dispatcher& dispatcher, long long personId)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_ACS_PERSON_CARD_CHANGED;
    event->lParam1 = personId;
    CEventValueItem item;
    item.id = personId;
    event->items.push_back(item);
    dispatcher.post(EVT_GROUP_ACCESS, event);
}

// 25 persons, some with no cards and some with empty texts, and one with a gender value other than
// 0 or 1. Card numbers rise across persons in the listed order, and card ids follow that same
// order from 1.
bool SeedDemoPersons(QSqlDatabase& db)
{
    return seedPersons(
        db,
        {{1, "Alice Walker", 0, "110101199001011234", "13800000001", "Omnilo Security", "Front Desk", "Morning shift", {"10000001", "10000002"}},
         {2, "张伟", 1, "110101198502023456", "13900000002", "星光物业", "保安部", "夜班", {"10000003"}},
         {3, "Brown, Robert", 1, "", "13700000003", "Omnilo Security", "Patrol", "", {"10000004", "10000005", "10000006"}},
         {4, "李娜", 0, "310101199203034567", "", "星光物业", "财务部", "", {}},
         {5, "Carlos Diaz", 7, "", "", "", "", "Gender left as the old system stored it", {"10000007"}},
         {6, "王芳", 0, "440101198804045678", "13600000006", "华南科技", "研发部", "访客陪同", {"10000008", "10000009"}},
         {7, "David Chen", 1, "A1234567", "+86 21 5555 0107", "Harbour Logistics", "Warehouse", "", {"10000010"}},
         {8, "刘洋", 1, "", "13500000008", "华南科技", "", "", {}},
         {9, "Emma Schmidt", 0, "", "", "Harbour Logistics", "Office", "Contractor until June", {"10000011"}},
         {10, "陈静", 0, "320101199505056789", "13400000010", "星光物业", "前台", "", {"10000012", "10000013", "10000014"}},
         {11, "Frank Miller", 1, "B7654321", "", "", "Maintenance", "", {"10000015"}},
         {12, "杨磊", 1, "510101198706067890", "13300000012", "华南科技", "测试部", "", {}},
         {13, "Grace Lee", 0, "", "13200000013", "Omnilo Security", "Control Room", "Shift lead", {"10000016", "10000017"}},
         {14, "赵敏", 0, "", "", "", "", "", {"10000018"}},
         {15, "Henry Ford", 1, "C1122334", "13100000015", "Harbour Logistics", "Drivers", "", {}},
         {16, "黄晓明", 1, "220101199107078901", "13000000016", "星光物业", "工程部", "电工", {"10000019"}},
         {17, "Isabel Costa", 0, "", "", "Harbour Logistics", "Customs", "", {"10000020", "10000021"}},
         {18, "周杰", 1, "", "18900000018", "华南科技", "运维部", "", {"10000022"}},
         {19, "James O'Neil", 1, "D9988776", "", "Omnilo Security", "Patrol", "", {}},
         {20, "吴婷", 0, "330101199308089012", "18800000020", "", "人事部", "", {"10000023", "10000024", "10000025"}},
         {21, "Karen Novak", 0, "", "18700000021", "", "", "Cleaning staff", {"10000026"}},
         {22, "孙浩", 1, "", "", "华南科技", "研发部", "", {}},
         {23, "Liam Murphy", 1, "E5566778", "18600000023", "Harbour Logistics", "Warehouse", "", {"10000027"}},
         {24, "郑丽", 0, "", "18500000024", "星光物业", "保洁部", "", {"10000028", "10000029"}},
         {25, "Maria Rossi", 0, "", "", "", "Visitors", "Visitor badge", {"10000030"}}});
}

// Three persons, with two cards, one card and no cards.
bool SeedFixturePersons(QSqlDatabase& db)
{
    return seedPersons(db,
                       {{1, "Anna", 0, "ID-1", "555-0101", "Acme", "Gate", "Day shift", {"C-001", "C-002"}},
                        {2, "王强", 1, "", "", "", "", "", {"C-003"}},
                        {3, "Zed", 1, "", "555-0103", "Acme", "", "", {}}});
}

} // namespace omnilo::svc
