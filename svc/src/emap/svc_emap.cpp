// Maps: their elements, view states, pictures and the alarms current on their hot spots.
#include "service_manager.h"

#include "common_util.h"
#include "emap/emap_rows.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// The right needed to clear a hot spot's alarms. It is separate from kMapEditRight, which guards
// edits.
constexpr int kEmapAlarmAckRight = 801;

// readEmapElement reads columns 0 to 10 by position, and selectEmapElement reads 11 to 13 as
// h_pos, v_pos and zoom. A column added anywhere but the end shifts those indexes.
const char* const kEmapElementColumns =
    "id, parent_id, name, kind, reserved, target_id, x, y, colour, dev_serial, cloud_account,"
    " h_pos, v_pos, zoom";

// Reads only the first eleven columns. The view-state columns are left to selectEmapElement.
CEmapPointBean readEmapElement(const QSqlQuery& q)
{
    CEmapPointBean e;
    e.id = q.value(0).toLongLong();
    e.parentId = q.value(1).toLongLong();
    e.name = q.value(2).toString().toStdString();
    e.kind = q.value(3).toInt();
    e.reserved = q.value(4).toInt();
    e.targetId = q.value(5).toLongLong();
    e.x = q.value(6).toInt();
    e.y = q.value(7).toInt();
    e.colour = q.value(8).toInt();
    e.devSerial = q.value(9).toString().toStdString();
    e.cloudAccount = q.value(10).toString().toStdString();
    return e;
}

// 0 and the element, 8 when there is none, 1001 when the store fails.
int selectEmapElement(Store& store, long long id, CEmapPointBean& element, CEmapBean* map)
{
    bool found = false;
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT %1 FROM emap_element WHERE id = ?").arg(QLatin1String(kEmapElementColumns)),
        {id}, [&](const QSqlQuery& q) {
            // The id is the key, so the lambda runs at most once; found records whether it ran.
            found = true;
            element = readEmapElement(q);
            // View state is filled only when a map bean is passed, as the map overload of
            // EmapGetElement does.
            if (map) {
                map->hPos = q.value(11).toInt();
                map->vPos = q.value(12).toInt();
                map->zoom = q.value(13).toInt();
            }
        });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    return found ? 0 : SVC_ERR_NOT_FOUND;
}

// kindTest is spliced into the SQL text as is, so callers pass only fixed tests such as "kind <>
// 0" or "1". Rows come ordered by order_no, then id.
int selectEmapChildren(Store& store, long long parentId, const char* kindTest,
                       std::list<CEmapPointBean>& out)
{
    std::list<CEmapPointBean> found;
    const bool ok = SelectRows(store,
                               QStringLiteral("SELECT %1 FROM emap_element WHERE parent_id = ? AND %2"
                                              " ORDER BY order_no, id")
                                   .arg(QLatin1String(kEmapElementColumns), QLatin1String(kindTest)),
                               {parentId},
                               [&found](const QSqlQuery& q) { found.push_back(readEmapElement(q)); });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // out is swapped only on success, so a store failure leaves the caller's list as it was.
    out.swap(found);
    return 0;
}

} // namespace

int CServiceManager::EmapGetHotZone(long long mapId, std::list<CEmapPointBean>& zones)
{
    SVC_ENTER("EmapGetHotZone", mapId);
    // Returns only the maps and zones directly below mapId; hot spots are left out.
    return selectEmapChildren(m_core->store(), mapId, "kind <> 0", zones);
}

int CServiceManager::EmapGetElement(long long id, CEmapPointBean& element)
{
    SVC_ENTER("EmapGetElement", id);
    // Reads into a local so element stays unchanged when the lookup fails.
    CEmapPointBean found;
    if (const int rc = selectEmapElement(m_core->store(), id, found, nullptr))
        return rc;
    element = found;
    return 0;
}

int CServiceManager::EmapGetElement(long long id, CEmapBean& map)
{
    SVC_ENTER("EmapGetElement", id);
    CEmapBean found;
    // The bean is read through its CEmapPointBean part and also passed as the map, so the same
    // lookup fills the view state.
    CEmapPointBean& own = found;
    if (const int rc = selectEmapElement(m_core->store(), id, own, &found))
        return rc;
    // A hot spot is not a map, so asking for it as one is an invalid parameter.
    if (found.kind == 0)
        return SVC_ERR_INVALID_PARAM;
    // The depth: roots 0. A broken chain of parents stops at the depth of the tree's limit.
    long long parent = found.parentId;
    // Counts ancestors until it reaches a root. Demo Floor 2 has parent 2, whose parent is 1,
    // whose parent is 0, so it ends at layer 2. A missing parent stops the count at the ancestors
    // found so far.
    for (int guard = 0; parent != 0 && guard < 16; ++guard) {
        CEmapPointBean up;
        if (selectEmapElement(m_core->store(), parent, up, nullptr) != 0)
            break;
        ++found.layer;
        parent = up.parentId;
    }
    // The test "1" selects every kind, so the elements list holds both child zones and hot spots.
    if (const int rc = selectEmapChildren(m_core->store(), id, "1", found.elements))
        return rc;
    map = std::move(found);
    return 0;
}

int CServiceManager::EmapGetRelatedPoint(long long channelId, CEmapPointBean& element)
{
    SVC_ENTER("EmapGetRelatedPoint", channelId);
    // MIN over no rows still yields one NULL row, which leaves id at -1 and gives NOT_FOUND. When
    // a channel has several hot spots, the lowest id wins.
    long long id = -1;
    const bool ok = SelectRows(m_core->store(),
                               QStringLiteral("SELECT MIN(id) FROM emap_element WHERE kind = 0 AND target_id = ?"),
                               {channelId}, [&id](const QSqlQuery& q) {
                                   if (!q.value(0).isNull())
                                       id = q.value(0).toLongLong();
                               });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (id < 0)
        return SVC_ERR_NOT_FOUND;
    return selectEmapElement(m_core->store(), id, element, nullptr);
}

int CServiceManager::doEmapModifyElement(CEmapPointBean& element)
{
    SVC_ENTER("EmapModifyElement", element.id);
    if (const int rc = m_core->requireCatalogueRight(kMapEditRight))
        return rc;
    CEmapPointBean stored;
    if (const int rc = selectEmapElement(m_core->store(), element.id, stored, nullptr))
        return rc;
    // An unchanged element causes no write and no event.
    if (stored == element)
        return 0;
    // Only the descriptive columns change; h_pos, v_pos, zoom and order_no keep their stored
    // values.
    const int rc = WriteInTransaction(m_core->store(), [&element](QSqlQuery& q) {
        return RunStatement(q,
                            QStringLiteral("UPDATE emap_element SET parent_id = ?, name = ?, kind = ?,"
                                           " reserved = ?, target_id = ?, x = ?, y = ?, colour = ?,"
                                           " dev_serial = ?, cloud_account = ? WHERE id = ?"),
                            {element.parentId, QString::fromStdString(element.name), element.kind,
                             element.reserved, element.targetId, element.x, element.y,
                             element.colour, QString::fromStdString(element.devSerial),
                             QString::fromStdString(element.cloudAccount), element.id});
    });
    if (rc)
        return rc;
    // Events go to the new parent, to the element itself when the new kind is a map, and to the
    // old parent when it moved. Moving hot spot 113 from map 8 to map 1 raises events for 1, then
    // 8.
    RaiseEmapEvent(m_core->dispatcher(), EVT_EMAP_CHANGED, element.parentId);
    if (element.kind != 0)
        RaiseEmapEvent(m_core->dispatcher(), EVT_EMAP_CHANGED, element.id);
    if (stored.parentId != element.parentId)
        RaiseEmapEvent(m_core->dispatcher(), EVT_EMAP_CHANGED, stored.parentId);
    return 0;
}

int CServiceManager::EmapModifyMapPos(long long mapId, int hPos, int vPos, int zoom)
{
    SVC_ENTER("EmapModifyMapPos", mapId, hPos, vPos, zoom);
    int changed = 0;
    const int rc = WriteInTransaction(m_core->store(), [&](QSqlQuery& q) {
        // The kind test keeps view state off hot spots.
        if (!RunStatement(q,
                          QStringLiteral("UPDATE emap_element SET h_pos = ?, v_pos = ?, zoom = ?"
                                         " WHERE id = ? AND kind <> 0"),
                          {hPos, vPos, zoom, mapId}))
            return false;
        changed = q.numRowsAffected();
        return true;
    });
    if (rc)
        return rc;
    // SQLite counts a matched row even when its values stay the same, so saving the same position
    // again returns 0. Zero rows means there is no map with that id.
    return changed > 0 ? 0 : SVC_ERR_NOT_FOUND;
}

int CServiceManager::EmapGetRelatedAlarm(long long elementId, std::list<long long>& alarmIds)
{
    SVC_ENTER("EmapGetRelatedAlarm", elementId);
    std::list<long long> found;
    // Returns the highest alarm id first.
    const bool ok = SelectRows(m_core->store(),
                               QStringLiteral("SELECT alarm_id FROM emap_alarm WHERE element_id = ?"
                                              " ORDER BY alarm_id DESC"),
                               {elementId},
                               [&found](const QSqlQuery& q) { found.push_back(q.value(0).toLongLong()); });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    alarmIds.swap(found);
    return 0;
}

int CServiceManager::doEmapClearAlarm(long long elementId)
{
    SVC_ENTER("EmapClearAlarm", elementId);
    // Clearing a map element's alarms acknowledges them.
    if (const int rc = m_core->requireCatalogueRight(kEmapAlarmAckRight))
        return rc;
    int cleared = 0;
    const int rc = WriteInTransaction(m_core->store(), [&](QSqlQuery& q) {
        // Only the links are removed; the alarm rows themselves stay.
        if (!RunStatement(q, QStringLiteral("DELETE FROM emap_alarm WHERE element_id = ?"), {elementId}))
            return false;
        cleared = q.numRowsAffected();
        return true;
    });
    if (rc)
        return rc;
    // The event is raised only when at least one link was removed.
    if (cleared > 0)
        RaiseEmapEvent(m_core->dispatcher(), EVT_EMAP_ALARM);
    return 0;
}

int CServiceManager::PicGetElement(long long picId, CEmapPic& picture)
{
    SVC_ENTER("PicGetElement", picId);
    CEmapPic found;
    bool any = false;
    const bool ok = SelectRows(m_core->store(),
                               QStringLiteral("SELECT id, name, file_name FROM emap_pic WHERE id = ?"),
                               {picId}, [&](const QSqlQuery& q) {
                                   any = true;
                                   found.id = q.value(0).toLongLong();
                                   found.name = q.value(1).toString();
                                   found.fileName = q.value(2).toString();
                               });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!any)
        return SVC_ERR_NOT_FOUND;
    // The local path joins the picture folder and the stored name. Whether the file exists is not
    // checked.
    found.localFileName = QString::fromStdString(CCommonUtil::GetPicTempDir()) + found.fileName;
    picture = found;
    return 0;
}
