// Saved views.
#include "service_manager.h"

#include "event_records.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "view/view_rows.h"

#include <QMap>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <memory>

using namespace omnilo::svc;

namespace {

// Counted in QString units, so the accepted name length is 1 to 64.
const int kViewMaxNameLength = 64;
// checkViewRecord accepts layouts from 0 to this value, and pane keys from 0 to kViewMaxPane.
const int kViewMaxLayout = 20;
const int kViewMaxPane = 63;
// ViewAddElement stores every new view with this kind. checkViewNameFree only compares names among
// views of this kind, so views of any other kind never block a name.
const int kViewCustomKind = 1;

// ViewModifyElement and ViewDelElements refuse ids 1 to 5 with SVC_ERR_NOT_SUPPORTED, and
// ViewQueryElement lists them before all other views.
bool isBuiltInView(long long id)
{
    return id >= 1 && id <= 5;
}

// Returns 0 or SVC_ERR_INVALID_PARAM. It checks only the name length, the layout and each pane
// key; the contents of a pane are not checked. Example: a 65-character name, a layout of 21 or a
// pane key of 64 each fail.
int checkViewRecord(const CViewBean& view)
{
    const int nameLength = QString::fromStdString(view.name).size();
    if (nameLength < 1 || nameLength > kViewMaxNameLength)
        return SVC_ERR_INVALID_PARAM;
    if (view.layout < 0 || view.layout > kViewMaxLayout)
        return SVC_ERR_INVALID_PARAM;
    for (const auto& pane : view.panes) {
        if (pane.first < 0 || pane.first > kViewMaxPane)
            return SVC_ERR_INVALID_PARAM;
    }
    return 0;
}

// -1 when the store fails, else whether the view exists.
int viewExists(QSqlQuery& q, long long id)
{
    if (!RunStatement(q, QStringLiteral("SELECT id FROM view_def WHERE id = ?"), {id}))
        return -1;
    return q.next() ? 1 : 0;
}

// 0 when no other custom view than `self` carries the name.
int checkViewNameFree(QSqlQuery& q, const CViewBean& view, long long self)
{
    if (!RunStatement(q,
                      QStringLiteral("SELECT id FROM view_def WHERE name = ? AND kind = ? AND id <> ?"),
                      {QString::fromStdString(view.name), kViewCustomKind, self}))
        return SVC_ERR_DB_OPERATE;
    return q.next() ? int(SVC_ERR_NAME_IN_USE) : 0;
}

// Reads the columns by position, so kViewColumns must keep the order id, kind, layout, name,
// remarks.
CViewBean viewFromRow(const QSqlQuery& q)
{
    CViewBean view;
    view.id = q.value(0).toLongLong();
    view.kind = q.value(1).toInt();
    view.layout = q.value(2).toInt();
    view.name = q.value(3).toString().toStdString();
    view.remarks = q.value(4).toString().toStdString();
    return view;
}

// Columns follow kViewPaneColumns. Column 0, the view id, is used by the caller to pick the view.
// operator[] creates the pane entry, so a second row with the same pane key overwrites the first.
void readViewPane(const QSqlQuery& q, CViewBean& view)
{
    CViewRes& res = view.panes[q.value(1).toInt()];
    res.resType = q.value(2).toInt();
    res.seqId = q.value(3).toInt();
    res.channel = q.value(4).toLongLong();
    res.stream = q.value(5).toInt();
    res.preset = q.value(6).toInt();
    res.devKey = q.value(7).toString().toStdString();
}

const char kViewColumns[] = "id, kind, layout, name, remarks";
const char kViewPaneColumns[] = "view_id, pane, res_type, seq_id, chn_id, stream, preset, dev_key";

// The event carries no view id, so listeners must read the views again.
void raiseViewChanged(SvcCore& core)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_VIEW_CHANGED;
    core.dispatcher().post(EVT_GROUP_VIEW, event);
}

} // namespace

// Reads every view definition and, when withPanes is nonzero, attaches all pane rows through byId.
// The pointers point into a std::list, which keeps them valid while more views are pushed. Pane
// rows whose view id matches no definition are skipped. Ids 1 to 5 come first, then the rest by
// id.
int CServiceManager::ViewQueryElement(std::list<CViewBean>& views, int withPanes)
{
    SVC_ENTER("ViewQueryElement", withPanes);
    std::list<CViewBean> found;
    QMap<long long, CViewBean*> byId;
    Store& store = m_core->store();
    bool ok = SelectRows(store,
                         QStringLiteral("SELECT %1 FROM view_def ORDER BY"
                                        " CASE WHEN id BETWEEN 1 AND 5 THEN 0 ELSE 1 END, id")
                             .arg(QLatin1String(kViewColumns)),
                         {},
                         [&](const QSqlQuery& q) {
                             found.push_back(viewFromRow(q));
                             byId.insert(found.back().id, &found.back());
                         });
    if (ok && withPanes) {
        ok = SelectRows(store,
                        QStringLiteral("SELECT %1 FROM view_pane").arg(QLatin1String(kViewPaneColumns)),
                        {},
                        [&](const QSqlQuery& q) {
                            CViewBean* view = byId.value(q.value(0).toLongLong());
                            if (view)
                                readViewPane(q, *view);
                        });
    }
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // The caller's list is replaced only after both queries succeed; on a failure it stays as it
    // was.
    views.swap(found);
    return 0;
}

// Returns SVC_ERR_DB_OPERATE before SVC_ERR_NOT_FOUND: a read failure wins over a missing view.
int CServiceManager::ViewGetElement(long long id, CViewBean& view)
{
    SVC_ENTER("ViewGetElement", id);
    CViewBean found;
    bool any = false;
    Store& store = m_core->store();
    bool ok = SelectRows(store,
                         QStringLiteral("SELECT %1 FROM view_def WHERE id = ?")
                             .arg(QLatin1String(kViewColumns)),
                         {id},
                         [&](const QSqlQuery& q) {
                             any = true;
                             found = viewFromRow(q);
                         });
    // The pane query runs even when no definition matched; the result is then thrown away because
    // any stays false.
    ok = ok && SelectRows(store,
                          QStringLiteral("SELECT %1 FROM view_pane WHERE view_id = ?")
                              .arg(QLatin1String(kViewPaneColumns)),
                          {id},
                          [&](const QSqlQuery& q) { readViewPane(q, found); });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!any)
        return SVC_ERR_NOT_FOUND;
    view = found;
    return 0;
}

// Validates the view, forces the custom kind, then checks the name and picks the id in one
// transaction, so two adds cannot take the same name or id. The caller's view receives the new id
// and kind only after the transaction succeeds.
int CServiceManager::ViewAddElement(CViewBean& view)
{
    SVC_ENTER("ViewAddElement", view.name, view.layout, view.panes.size());
    if (const int rc = checkViewRecord(view))
        return rc;
    CViewBean stored = view;
    stored.kind = kViewCustomKind;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        // -1 excludes no id that this function assigns, since new ids are at least 6.
        if (const int taken = checkViewNameFree(q, stored, -1))
            return taken;
        if (!RunStatement(q, QStringLiteral("SELECT COALESCE(MAX(id), 5) + 1 FROM view_def"), {}) ||
            !q.next())
            return int(SVC_ERR_DB_OPERATE);
        // Example: ids 1 to 5 and 9 give MAX 9, so the id is 10. An empty table gives COALESCE 5 +
        // 1 = 6. If only id 2 exists, MAX + 1 = 3 is raised to 6, which keeps new views off the
        // built-in range.
        stored.id = qMax<long long>(q.value(0).toLongLong(), 6);
        return WriteViewRows(q, stored) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc != 0)
        return rc;
    view.id = stored.id;
    view.kind = stored.kind;
    raiseViewChanged(*m_core);
    return 0;
}

// Built-in ids are refused before validation. The kind is written as the caller gives it, not
// forced to custom as in ViewAddElement. Existence, the name check and the rewrite share one
// transaction.
int CServiceManager::ViewModifyElement(CViewBean& view)
{
    SVC_ENTER("ViewModifyElement", view.id, view.name, view.layout, view.panes.size());
    if (isBuiltInView(view.id))
        return SVC_ERR_NOT_SUPPORTED;
    if (const int rc = checkViewRecord(view))
        return rc;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        const int exists = viewExists(q, view.id);
        if (exists < 0)
            return int(SVC_ERR_DB_OPERATE);
        if (!exists)
            return int(SVC_ERR_NOT_FOUND);
        if (const int taken = checkViewNameFree(q, view, view.id))
            return taken;
        return WriteViewRows(q, view) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc == 0)
        raiseViewChanged(*m_core);
    return rc;
}

// Each item gets its own result: SVC_ERR_NOT_SUPPORTED for a built-in id, SVC_ERR_NOT_FOUND for a
// missing one, 0 when deleted. A store failure ends the loop and the whole call returns
// SVC_ERR_DB_OPERATE. A duplicate id in the list finds the first delete in the same transaction
// and reports SVC_ERR_NOT_FOUND.
int CServiceManager::ViewDelElements(std::list<CBatchTaskResult>& items)
{
    SVC_ENTER("ViewDelElements", items.size());
    bool changed = false;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        for (CBatchTaskResult& item : items) {
            if (isBuiltInView(item.m_llId)) {
                item.m_nResult = SVC_ERR_NOT_SUPPORTED;
                continue;
            }
            const int exists = viewExists(q, item.m_llId);
            if (exists < 0)
                return int(SVC_ERR_DB_OPERATE);
            if (!exists) {
                item.m_nResult = SVC_ERR_NOT_FOUND;
                continue;
            }
            if (!DeleteViewRows(q, item.m_llId))
                return int(SVC_ERR_DB_OPERATE);
            item.m_nResult = 0;
            changed = true;
        }
        return 0;
    });
    // One event for the whole batch, and only when at least one view was deleted.
    if (rc == 0 && changed)
        raiseViewChanged(*m_core);
    return rc;
}
