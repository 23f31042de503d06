/*
 * Stores door events in the acs_log table, reads them back one page at a time, and seeds the table
 * with generated events. InsertAcsLog binds one event to a prepared INSERT that a caller's query
 * can reuse across many calls. SelectAcsLogs counts the matches of a caller's WHERE clause and
 * then fetches one page of them, newest first. The two seeding entry points gather doors (from the
 * channel table or a fixed list) and persons with their cards, then pass them to a seeded Mersenne
 * Twister, so the same seed and instant always give the same rows. kAcsLogColumns fixes the column
 * order that both the INSERT binds and the SELECT reads depend on.
 */
#include "access/acs_log_rows.h"

#include "core/store.h"

#include "device_records.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <random>
#include <vector>

namespace omnilo::svc {

namespace {

// The INSERT and the SELECT share this list. InsertAcsLog's eleven placeholders and SelectAcsLogs'
// value indexes 0 to 10 follow this order, so any column added or moved here must be added or
// moved in both.
const char kAcsLogColumns[] = "event_code, event_time, door_name, door_no, card_no, person_name,"
                              " phone, department, company, auth_period, auth_locks";

// Passes the size explicitly, so the whole string is converted as UTF-8 even if it holds a zero
// byte.
QString acsLogText(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

// A NULL column reads as an empty string.
std::string acsLogUtf8(const QSqlQuery& q, int column)
{
    return q.value(column).toString().toUtf8().toStdString();
}

// The door sub types of the catalogue and the nameless one, which reads as the group.
const unsigned int kAcsLogCodes[] = {100501, 100502, 100503, 100504, 100505,
                                     100506, 100507, 100508, 100509, 100999};

// One person as the seeder needs it: the person's texts and every card number found for that
// person, possibly none.
struct AcsLogPerson
{
    QString name, phone, department, company;
    std::vector<QString> cards;
};

// A door's display name and its number as text, counted from 1.
struct AcsLogDoor
{
    QString name;
    QString number;
};

// Fills the events from the doors and persons with a fixed sequence, so every seeding of
// the same instant stores the same events.
bool seedAcsLogs(QSqlDatabase& db,
                 const std::vector<AcsLogDoor>& doors,
                 const std::vector<AcsLogPerson>& persons,
                 int count,
                 qint64 first,
                 qint64 span,
                 unsigned int seed)
{
    // With no door or no person there is nothing to pick from. The modulo draws below would also
    // divide by zero. Seeding nothing counts as success.
    if (doors.empty() || persons.empty())
        return true;
    // Each event draws in a fixed order: door, person, code, time, card if any, then
    // authorization. Changing or adding a draw changes every later event of the same seed.
    std::mt19937 rnd(seed);
    QSqlQuery q(db);
    for (int i = 0; i < count; ++i) {
        const AcsLogDoor& door = doors[rnd() % doors.size()];
        const AcsLogPerson& person = persons[rnd() % persons.size()];
        CAcsLog log;
        log.eventCode = kAcsLogCodes[rnd() % (sizeof(kAcsLogCodes) / sizeof(kAcsLogCodes[0]))];
        // The time is first plus an offset in [0, span). With the demo's span of 7,776,000 s,
        // every event falls within the 90 days ending just before now.
        log.eventTime = static_cast<int>(first + static_cast<qint64>(rnd() % span));
        log.doorName = door.name.toStdString();
        log.doorNo = door.number.toStdString();
        log.personName = person.name.toStdString();
        log.telephone = person.phone.toStdString();
        log.department = person.department.toStdString();
        log.company = person.company.toStdString();
        // A person with no card leaves cardNo empty and makes no draw, which shifts the random
        // sequence for every later event.
        if (!person.cards.empty())
            log.cardNo = person.cards[rnd() % person.cards.size()].toStdString();
        // Every third event without an authorization, some with the locks only.
        const unsigned int auth = rnd() % 6;
        // Values 0 and 1 leave both fields empty. Values 2 and 4 give the daily hours with locks
        // A,B. Value 3 gives the date range with locks A,B. Value 5 gives lock A with no period.
        if (auth >= 2) {
            if (auth != 5)
                log.authPeriod = auth % 2 ? "2024-01-01~2026-12-31" : "08:00-18:00";
            log.authLocks = auth == 5 ? "A" : "A,B";
        }
        // Every insert shares q, so the statement is prepared once and then rebound. The first
        // failure stops the run, and rows written earlier in it are not removed here.
        if (!InsertAcsLog(q, log))
            return false;
    }
    return true;
}

// Appends doors to the caller's vector in channel id order. The stored index counts from 0 and is
// shown from 1, so index 0 becomes "1".
bool acsLogDoors(QSqlDatabase& db, std::vector<AcsLogDoor>& doors)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name, chn_index FROM channel WHERE chn_type = %1 ORDER BY id")
                    .arg(int(CHN_DOOR))))
        return false;
    while (q.next())
        doors.push_back({q.value(0).toString(), QString::number(q.value(1).toInt() + 1)});
    return true;
}

// The LEFT JOIN returns one row per person and card, ordered by person and then card. Consecutive
// rows with the same name are folded into one entry.
bool acsLogPersons(QSqlDatabase& db, std::vector<AcsLogPerson>& persons)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT p.name, p.phone, p.department, p.company, c.card_no"
                               " FROM acs_person p LEFT JOIN acs_card c ON c.person_id = p.id"
                               " ORDER BY p.id, c.id")))
        return false;
    QString last;
    while (q.next()) {
        const QString name = q.value(0).toString();
        // A new entry starts on the first row or whenever the name changes. The ORDER BY keeps one
        // person's rows next to each other.
        if (persons.empty() || name != last) {
            persons.push_back({name, q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString(), {}});
            last = name;
        }
        // A person with no cards yields a single row whose card column is NULL, so the person is
        // kept with an empty card list.
        if (!q.value(4).isNull())
            persons.back().cards.push_back(q.value(4).toString());
    }
    return true;
}

} // namespace

bool InsertAcsLog(QSqlQuery& q, const CAcsLog& log)
{
    // Built once. The lastQuery comparison below depends on this exact text.
    static const QString insert =
        QStringLiteral("INSERT INTO acs_log(%1) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(QLatin1String(kAcsLogColumns));
    // A run of entries goes through one prepared statement.
    if (q.lastQuery() != insert && !q.prepare(insert))
        return false;
    // eventCode is widened to qint64 so the unsigned value binds without turning negative. The
    // order matches kAcsLogColumns.
    const QVariantList values{qint64(log.eventCode),    log.eventTime,
                              acsLogText(log.doorName),   acsLogText(log.doorNo),
                              acsLogText(log.cardNo),     acsLogText(log.personName),
                              acsLogText(log.telephone),  acsLogText(log.department),
                              acsLogText(log.company),    acsLogText(log.authPeriod),
                              acsLogText(log.authLocks)};
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    return q.exec();
}

bool SelectAcsLogs(Store& store,
                   const QString& where,
                   const QVariantList& binds,
                   int start,
                   int count,
                   std::list<CAcsLog>& logs,
                   int& total)
{
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.setForwardOnly(true);
    // where is spliced in as text and its values travel as positional binds. Preparing clears the
    // binds, so they are added again after the second prepare.
    if (!q.prepare(QStringLiteral("SELECT COUNT(*) FROM acs_log WHERE ") + where))
        return false;
    for (const QVariant& v : binds)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return false;
    const int found = q.value(0).toInt();
    // Releases the count's result set before q is prepared again.
    q.finish();
    if (!q.prepare(QStringLiteral("SELECT %1 FROM acs_log WHERE %2"
                                  " ORDER BY event_time DESC, id DESC LIMIT ? OFFSET ?")
                       .arg(QLatin1String(kAcsLogColumns), where)))
        return false;
    for (const QVariant& v : binds)
        q.addBindValue(v);
    // LIMIT and OFFSET come after the WHERE binds because their placeholders come last. For
    // example, start 20 and count 10 return matches 21 to 30.
    q.addBindValue(count);
    q.addBindValue(start);
    if (!q.exec())
        return false;
    // Rows collect in a local list and are swapped in only after a successful run, so any failure
    // leaves logs and total untouched.
    std::list<CAcsLog> rows;
    while (q.next()) {
        CAcsLog log;
        // Read as 64-bit and then narrowed, which mirrors the widened bind in InsertAcsLog.
        log.eventCode = static_cast<unsigned int>(q.value(0).toLongLong());
        log.eventTime = q.value(1).toInt();
        log.doorName = acsLogUtf8(q, 2);
        log.doorNo = acsLogUtf8(q, 3);
        log.cardNo = acsLogUtf8(q, 4);
        log.personName = acsLogUtf8(q, 5);
        log.telephone = acsLogUtf8(q, 6);
        log.department = acsLogUtf8(q, 7);
        log.company = acsLogUtf8(q, 8);
        log.authPeriod = acsLogUtf8(q, 9);
        log.authLocks = acsLogUtf8(q, 10);
        rows.push_back(std::move(log));
    }
    logs.swap(rows);
    total = found;
    return true;
}

bool SeedDemoAcsLogs(QSqlDatabase& db, qint64 now)
{
    std::vector<AcsLogDoor> doors;
    std::vector<AcsLogPerson> persons;
    if (!acsLogDoors(db, doors) || !acsLogPersons(db, persons))
        return false;
    // 90 days in seconds: 90 × 86,400 = 7,776,000.
    const qint64 span = 90LL * 24 * 3600;
    // Seed 71 and 450 events. If the site has no doors or no persons, this still returns true with
    // no events.
    return seedAcsLogs(db, doors, persons, 450, now - span, span, 71);
}

bool SeedFixtureAcsLogs(QSqlDatabase& db)
{
    std::vector<AcsLogPerson> persons;
    if (!acsLogPersons(db, persons))
        return false;
    // The fixture has no door controller: its events name doors of their own.
    const std::vector<AcsLogDoor> doors = {{QStringLiteral("Front Door"), QStringLiteral("1")},
                                           {QStringLiteral("后门 Back"), QStringLiteral("2")},
                                           {QStringLiteral("Lab, East"), QStringLiteral("3")}};
    // Built in UTC so the stored times do not depend on the machine's time zone.
    const qint64 first = QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    // Ten days is 864,000 s. Seed 36 with 36 events gives the same rows on every run.
    return seedAcsLogs(db, doors, persons, 36, first, 10LL * 24 * 3600, 36);
}

} // namespace omnilo::svc
