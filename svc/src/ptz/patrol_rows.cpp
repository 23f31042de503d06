/*
 * Writes a sequence's header row into patrol with INSERT OR REPLACE keyed by id, then replaces its
 * patrol_res entries, or deletes both; every statement runs through RunStatement on the caller's
 * query and the first failure returns false.
 */
#include "ptz/patrol_rows.h"

#include "core/store_transaction.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace omnilo::svc {

bool WritePatrolRows(QSqlQuery& q, const CPatrolBean& patrol)
{
    if (!RunStatement(q,
             QStringLiteral("INSERT OR REPLACE INTO patrol(id, enable, interval, name, remarks)"
                            " VALUES(?, ?, ?, ?, ?)"),
             {patrol.id,
              patrol.enable,
              patrol.interval,
              QString::fromStdString(patrol.name),
              QString::fromStdString(patrol.remarks)}))
        return false;
    // Clearing old entries first keeps the stored list equal to resList; an empty resList leaves
    // the sequence with no entries.
    if (!RunStatement(q, QStringLiteral("DELETE FROM patrol_res WHERE patrol_id = ?"), {patrol.id}))
        return false;
    // order_no is 1-based in resList order, the order the readers sort by.
    int order = 0;
    for (const CPatrolRes& res : patrol.resList) {
        // The whole 64-bit channel id: the index lives in the high half.
        if (!RunStatement(q,
                 QStringLiteral("INSERT INTO patrol_res(patrol_id, order_no, chn_id, stream,"
                                " preset, dev_key) VALUES(?, ?, ?, ?, ?, ?)"),
                 {patrol.id,
                  ++order,
                  qlonglong(res.channel),
                  res.stream,
                  res.preset,
                  QString::fromStdString(res.devKey)}))
            return false;
    }
    return true;
}

bool DeletePatrolRows(QSqlQuery& q, long long id)
{
    // Entries go first, then the header; && stops at the first failure.
    return RunStatement(q, QStringLiteral("DELETE FROM patrol_res WHERE patrol_id = ?"), {id}) &&
           RunStatement(q, QStringLiteral("DELETE FROM patrol WHERE id = ?"), {id});
}

} // namespace omnilo::svc
