/*
 * Stores one sequence as a header row in patrol plus its ordered entries in patrol_res, and
 * deletes both. Each call works on the caller's QSqlQuery and stops at the first failing
 * statement, returning false with earlier statements already executed.
 */
#include "patrol_rows.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace omnilo::svc {

namespace {

// Prepares, binds the values by position in list order, then executes; a failed prepare skips
// binding.
bool run(QSqlQuery& q, const QString& sql, const QVariantList& binds)
{
    if (!q.prepare(sql))
        return false;
    for (const QVariant& v : binds)
        q.addBindValue(v);
    return q.exec();
}

} // namespace

bool WritePatrolRows(QSqlQuery& q, const CPatrolBean& patrol)
{
    if (!run(q,
             QStringLiteral("INSERT OR REPLACE INTO patrol(id, enable, interval, name, remarks)"
                            " VALUES(?, ?, ?, ?, ?)"),
             {patrol.id,
              patrol.enable,
              patrol.interval,
              QString::fromStdString(patrol.name),
              QString::fromStdString(patrol.remarks)}))
        return false;
    // Old entries are dropped before the new ones go in, so the stored list is exactly resList,
    // even when shorter than before.
    if (!run(q, QStringLiteral("DELETE FROM patrol_res WHERE patrol_id = ?"), {patrol.id}))
        return false;
    // order_no counts from 1 in resList order, so three entries get 1, 2, 3.
    int order = 0;
    for (const CPatrolRes& res : patrol.resList) {
        // The whole 64-bit channel id: the index lives in the high half.
        if (!run(q,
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
    return run(q, QStringLiteral("DELETE FROM patrol_res WHERE patrol_id = ?"), {id}) &&
           run(q, QStringLiteral("DELETE FROM patrol WHERE id = ?"), {id});
}

} // namespace omnilo::svc
