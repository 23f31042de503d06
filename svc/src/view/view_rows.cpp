/*
 * Writes and deletes the stored rows of saved views through a query the caller passes in, so each
 * call runs inside the caller's transaction. A view is one view_def row plus one view_pane row per
 * bound pane, keyed by the view id. Both functions return false at the first failing statement and
 * leave the earlier statements applied for the caller to commit or abandon.
 */
#include "view/view_rows.h"

#include "core/store_transaction.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace omnilo::svc {

// The view_def row is replaced whole by INSERT OR REPLACE. Then every pane row of the id is
// deleted and the panes are inserted again, so a pane missing from view.panes disappears from the
// store.
bool WriteViewRows(QSqlQuery& q, const CViewBean& view)
{
    if (!RunStatement(q,
                      QStringLiteral("INSERT OR REPLACE INTO view_def(id, kind, layout, name, remarks)"
                                     " VALUES(?, ?, ?, ?, ?)"),
                      {view.id,
                       view.kind,
                       view.layout,
                       QString::fromStdString(view.name),
                       QString::fromStdString(view.remarks)}))
        return false;
    // Without this delete, panes dropped from the view would survive next to the new ones.
    if (!RunStatement(q, QStringLiteral("DELETE FROM view_pane WHERE view_id = ?"), {view.id}))
        return false;
    for (const auto& pane : view.panes) {
        const CViewRes& res = pane.second;
        // The whole 64-bit channel id: a recorder's cameras differ in the high half.
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO view_pane(view_id, pane, res_type, seq_id,"
                                         " chn_id, stream, preset, dev_key)"
                                         " VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
                          {view.id,
                           pane.first,
                           res.resType,
                           res.seqId,
                           qlonglong(res.channel),
                           res.stream,
                           res.preset,
                           QString::fromStdString(res.devKey)}))
            return false;
    }
    return true;
}

// Pane rows go first, then the definition; the && stops at the first failure.
bool DeleteViewRows(QSqlQuery& q, long long id)
{
    return RunStatement(q, QStringLiteral("DELETE FROM view_pane WHERE view_id = ?"), {id}) &&
           RunStatement(q, QStringLiteral("DELETE FROM view_def WHERE id = ?"), {id});
}

} // namespace omnilo::svc
