// The persons of the access control system and their cards.
#include "service_manager.h"

#include "access/person_rows.h"
#include "core/batch_delete.h"
#include "core/op_args.h"
#include "core/store.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <climits>

using namespace omnilo::svc;

namespace {

// Every person and card call below checks this single right.
constexpr int kPersonManageRight = 18;

QString personField(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

// The bounds of the person dialog's edits, in characters.
bool personFieldsValid(const CAcsPerson& p)
{
    // The name needs at least one non-blank character. Limits count QString UTF-16 units, so a
    // character outside the basic plane counts as two.
    const QString name = personField(p.name);
    if (name.trimmed().isEmpty() || name.size() > kAcsPersonTextMax)
        return false;
    for (const std::string* text : {&p.idNumber, &p.phoneNumber, &p.company, &p.department}) {
        if (personField(*text).size() > kAcsPersonTextMax)
            return false;
    }
    // The remarks have a separate, own limit.
    return personField(p.remarks).size() <= kAcsPersonRemarksMax;
}

QVariantList personValues(const CAcsPerson& p)
{
    // The order matches the INSERT's columns after the id and the UPDATE's columns before the id.
    return {personField(p.name),
            p.gender,
            personField(p.idNumber),
            personField(p.phoneNumber),
            personField(p.company),
            personField(p.department),
            personField(p.remarks)};
}

// 0 when the person exists, 8 when not, -1 when the store fails.
int personExists(QSqlQuery& q, long long id)
{
    // A count always returns exactly one row, so a missing row here means a store failure rather
    // than a missing person.
    if (!RunStatement(q, QStringLiteral("SELECT COUNT(*) FROM acs_person WHERE id = ?"), {id})
        || !q.next())
        return -1;
    const bool found = q.value(0).toLongLong() > 0;
    q.finish();
    return found ? 0 : int(SVC_ERR_NOT_FOUND);
}

// The next id of a table, kept below 2^31.
long long nextAcsId(QSqlQuery& q, const char* table)
{
    // COALESCE gives 1 for an empty table. Since the id is the max plus one, an id freed at the
    // top is handed out again.
    if (!RunStatement(q,
                      QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM %1")
                          .arg(QLatin1String(table)),
                      {})
        || !q.next())
        return -1;
    const long long id = q.value(0).toLongLong();
    q.finish();
    // Beyond INT_MAX it reports failure like a store error, so a max of 2147483647 yields -1.
    return id > INT_MAX ? -1 : id;
}

} // namespace

int CServiceManager::GetACSPersonlist(std::list<CAcsPerson>& persons)
{
    SVC_ENTER("GetACSPersonlist");
    // Cleared before the right check, so a refused call returns an empty list.
    persons.clear();
    if (const int rc = m_core->requireRight(kPersonManageRight))
        return rc;
    return SelectAcsPersons(m_core->store(), -1, persons) ? 0 : int(SVC_ERR_DB_OPERATE);
}

int CServiceManager::ACSPersonCtrl(tagACSPersonType type, CAcsPerson& person)
{
    SVC_ENTER("ACSPersonCtrl", int(type), person.id, person.name, person.gender);
    if (const int rc = m_core->requireRight(kPersonManageRight))
        return rc;
    // The query reads by person.id and overwrites person in place. A negative id selects everyone
    // and returns the lowest id.
    if (type == ACS_PERSON_QUERY) {
        std::list<CAcsPerson> found;
        if (!SelectAcsPersons(m_core->store(), person.id, found))
            return SVC_ERR_DB_OPERATE;
        if (found.empty())
            return SVC_ERR_NOT_FOUND;
        person = found.front();
        return 0;
    }
    if (type != ACS_PERSON_ADD && type != ACS_PERSON_MODIFY)
        return SVC_ERR_INVALID_PARAM;
    // This also applies to modify, so a modify must carry every field.
    if (!personFieldsValid(person))
        return SVC_ERR_INVALID_PARAM;
    const bool adding = type == ACS_PERSON_ADD;
    long long id = person.id;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        QVariantList values = personValues(person);
        if (adding) {
            id = nextAcsId(q, "acs_person");
            if (id < 0)
                return int(SVC_ERR_DB_OPERATE);
            // The new id goes first, matching the INSERT's column order.
            values.prepend(id);
            return RunStatement(q,
                                QStringLiteral("INSERT INTO acs_person(id, name, gender, id_no,"
                                               " phone, company, department, remarks)"
                                               " VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
                                values)
                       ? 0
                       : int(SVC_ERR_DB_OPERATE);
        }
        // Modify checks the row first, so an unknown id gives SVC_ERR_NOT_FOUND rather than an
        // update of nothing.
        const int exists = personExists(q, id);
        if (exists != 0)
            return exists < 0 ? int(SVC_ERR_DB_OPERATE) : exists;
        // The id goes last, for the WHERE placeholder.
        values << id;
        return RunStatement(q,
                            QStringLiteral("UPDATE acs_person SET name = ?, gender = ?, id_no = ?,"
                                           " phone = ?, company = ?, department = ?, remarks = ?"
                                           " WHERE id = ?"),
                            values)
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    // Written back only after success. On an add, this is the newly drawn id.
    person.id = id;
    RaiseAcsPersonsChanged(m_core->dispatcher(), adding ? WALL_OP_ADDED : WALL_OP_MODIFIED, {id});
    return 0;
}

int CServiceManager::BatchDeleteACSPerson(std::list<CBatchTaskResult>& items)
{
    std::list<long long> ids;
    // The ids are collected first so that the call's log entry can show them.
    for (const CBatchTaskResult& item : items)
        ids.push_back(item.m_llId);
    SVC_ENTER("BatchDeleteACSPerson", ids);
    if (const int rc = m_core->requireRight(kPersonManageRight))
        return rc;
    std::list<long long> removed;
    const int rc = DeleteRowsById(*m_core, "BatchDeleteACSPerson", items,
                                  QStringLiteral("acs_person"),
                                  {QStringLiteral("DELETE FROM acs_card WHERE person_id = ?")},
                                  removed);
    // A whole-call failure overwrites every item's result with the same code, including results
    // already set per item.
    if (rc) {
        for (CBatchTaskResult& item : items)
            item.m_nResult = rc;
        return rc;
    }
    // No event is posted when nothing was removed.
    if (!removed.empty())
        RaiseAcsPersonsChanged(m_core->dispatcher(), WALL_OP_DELETED, removed);
    return 0;
}

int CServiceManager::GetACSPersonCardList(long long personId, std::list<CAcsPersonCard>& cards)
{
    SVC_ENTER("GetACSPersonCardList", personId);
    cards.clear();
    if (const int rc = m_core->requireRight(kPersonManageRight))
        return rc;
    // The person is checked first because SelectAcsCards succeeds with an empty list for an
    // unknown person.
    std::list<CAcsPerson> person;
    if (!SelectAcsPersons(m_core->store(), personId, person))
        return SVC_ERR_DB_OPERATE;
    if (person.empty())
        return SVC_ERR_NOT_FOUND;
    return SelectAcsCards(m_core->store(), personId, cards) ? 0 : int(SVC_ERR_DB_OPERATE);
}

int CServiceManager::AddACSPersonCardInfo(long long personId, CAcsPersonCard& card)
{
    SVC_ENTER("AddACSPersonCardInfo", personId, card.cardNumber);
    if (const int rc = m_core->requireRight(kPersonManageRight))
        return rc;
    const QString number = personField(card.cardNumber);
    // Only an all-blank number is refused. The number is stored untrimmed.
    if (number.trimmed().isEmpty() || number.size() > kAcsPersonTextMax)
        return SVC_ERR_INVALID_PARAM;
    long long id = -1;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        const int exists = personExists(q, personId);
        if (exists != 0)
            return exists < 0 ? int(SVC_ERR_DB_OPERATE) : exists;
        // Card numbers are unique across all persons, because the check looks at the number alone.
        if (!RunStatement(
                q, QStringLiteral("SELECT COUNT(*) FROM acs_card WHERE card_no = ?"), {number})
            || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        const bool taken = q.value(0).toLongLong() > 0;
        q.finish();
        if (taken)
            return int(SVC_ERR_NAME_IN_USE);
        // Drawn after the uniqueness check, within the same transaction as the insert.
        id = nextAcsId(q, "acs_card");
        if (id < 0)
            return int(SVC_ERR_DB_OPERATE);
        return RunStatement(q,
                            QStringLiteral("INSERT INTO acs_card(id, person_id, card_no)"
                                           " VALUES(?, ?, ?)"),
                            {id, personId, number})
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    card.id = id;
    RaiseAcsCardsChanged(m_core->dispatcher(), personId);
    return 0;
}

int CServiceManager::DeleteACSPersonCardInfo(long long cardId)
{
    SVC_ENTER("DeleteACSPersonCardInfo", cardId);
    if (const int rc = m_core->requireRight(kPersonManageRight))
        return rc;
    // The card's owner is read before the delete, so the event can name the person afterwards.
    long long personId = -1;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (!RunStatement(
                q, QStringLiteral("SELECT person_id FROM acs_card WHERE id = ?"), {cardId}))
            return int(SVC_ERR_DB_OPERATE);
        // An unknown card gives SVC_ERR_NOT_FOUND and posts no event.
        if (!q.next())
            return int(SVC_ERR_NOT_FOUND);
        personId = q.value(0).toLongLong();
        q.finish();
        return RunStatement(q, QStringLiteral("DELETE FROM acs_card WHERE id = ?"), {cardId})
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    RaiseAcsCardsChanged(m_core->dispatcher(), personId);
    return 0;
}
