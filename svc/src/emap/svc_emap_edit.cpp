// Maps: adding and deleting elements, the picture library, and the cameras dropped by group.
#include "service_manager.h"

#include "common_util.h"
#include "emap/emap_rows.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "site/tree_change.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlQuery>
#include <QVariant>

#include <set>
#include <sstream>

using namespace omnilo::svc;

namespace {

// Largest source file accepted into the picture library, checked before any decoding.
const qint64 kEmapPicMaxBytes = 20971520;
// Largest decoded size accepted, in pixels. At four bytes a pixel, 64 million pixels is 256 MB.
const qint64 kEmapPicMaxPixels = 64LL * 1000 * 1000;

// Builds the space-separated ids for the entry log; ids 3 and 7 give "3 7". tellp is 0 only before
// the first id is written.
std::string emapBatchIds(const std::list<CBatchTaskResult>& items)
{
    std::ostringstream ids;
    for (const CBatchTaskResult& item : items)
        ids << (ids.tellp() > 0 ? " " : "") << item.m_llId;
    return ids.str();
}

// The element and every element below it, parents first.
bool collectEmapSubtree(QSqlQuery& q, long long id, std::vector<long long>& out)
{
    out.push_back(id);
    // Uses out as a breadth-first queue, starting at the element just pushed. Each pass appends
    // that element's children, and the loop ends once no appended element has children. Demo zone
    // 5 gives 5, 6, 7.
    for (size_t i = out.size() - 1; i < out.size(); ++i) {
        if (!RunStatement(q, QStringLiteral("SELECT id FROM emap_element WHERE parent_id = ?"), {out[i]}))
            return false;
        // Children are copied out before appending because the next RunStatement reuses q.
        std::vector<long long> children;
        while (q.next())
            children.push_back(q.value(0).toLongLong());
        out.insert(out.end(), children.begin(), children.end());
    }
    return true;
}

bool deleteEmapSubtree(QSqlQuery& q, long long id)
{
    std::vector<long long> ids;
    if (!collectEmapSubtree(q, id, ids))
        return false;
    for (long long one : ids) {
        // Each element's alarm links go with it.
        if (!RunStatement(q, QStringLiteral("DELETE FROM emap_alarm WHERE element_id = ?"), {one})
            || !RunStatement(q, QStringLiteral("DELETE FROM emap_element WHERE id = ?"), {one}))
            return false;
    }
    return true;
}

// The parent of an element of the kind test, or -1 when there is none.
long long emapParentOf(QSqlQuery& q, long long id, const char* kindTest)
{
    // A failed query also returns -1, so a store error here reads as "not found".
    if (!RunStatement(q,
                      QStringLiteral("SELECT parent_id FROM emap_element WHERE id = ? AND %1")
                          .arg(QLatin1String(kindTest)),
                      {id})
        || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

// Deletes the listed elements of a kind; the parents of those deleted get event 53.
int deleteEmapElements(SvcCore& core, std::list<CBatchTaskResult>& items, const char* kindTest,
                       bool withSubtree)
{
    // An empty batch is rejected before any transaction starts.
    if (items.empty())
        return SVC_ERR_INVALID_PARAM;
    std::set<long long> parents;
    const int rc = InTransaction(core.store(), [&](QSqlQuery& q) {
        // Cleared on entry so the set reflects only this run of the body.
        parents.clear();
        for (CBatchTaskResult& item : items) {
            const long long parent = emapParentOf(q, item.m_llId, kindTest);
            // A missing element or one of the wrong kind is marked NOT_FOUND and skipped, and the
            // rest of the batch goes on.
            if (parent < 0) {
                item.m_nResult = SVC_ERR_NOT_FOUND;
                continue;
            }
            // Zones take their whole subtree with them; hot spots go alone.
            const bool ok = withSubtree
                                ? deleteEmapSubtree(q, item.m_llId)
                                : RunStatement(q, QStringLiteral("DELETE FROM emap_alarm WHERE element_id = ?"),
                                               {item.m_llId})
                                      && RunStatement(q, QStringLiteral("DELETE FROM emap_element WHERE id = ?"),
                                                      {item.m_llId});
            if (!ok)
                return int(SVC_ERR_DB_OPERATE);
            item.m_nResult = 0;
            // Kept in a set so a parent that lost several items gets one event.
            parents.insert(parent);
        }
        return 0;
    });
    if (rc)
        return rc;
    // Events are raised only after the transaction succeeded.
    for (long long parent : parents)
        RaiseEmapEvent(core.dispatcher(), EVT_EMAP_CHANGED, parent);
    return 0;
}

QString emapPicFolder()
{
    return QString::fromStdString(CCommonUtil::GetPicTempDir());
}

} // namespace

int CServiceManager::doEmapAddElement(CEmapPointBean& element)
{
    SVC_ENTER("EmapAddElement", element.parentId, element.kind, element.targetId, element.x,
              element.y);
    if (const int rc = m_core->requireCatalogueRight(kMapEditRight))
        return rc;
    // A hot spot must sit on a map.
    if (element.kind == 0 && element.parentId == 0)
        return SVC_ERR_INVALID_PARAM;
    long long newId = 0;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (element.parentId == 0) {
            // Only one root map may exist.
            if (QueryFlag(q, QStringLiteral("SELECT COUNT(*) FROM emap_element WHERE parent_id = 0"), {}) > 0)
                return int(SVC_ERR_ROOT_MAP_EXISTS);
        } else if (QueryFlag(q, QStringLiteral("SELECT COUNT(*) FROM emap_element WHERE id = ? AND kind <> 0"),
                             {element.parentId})
                   == 0) {
            return int(SVC_ERR_NOT_FOUND);
        }
        // The new id is the current maximum plus one: with demo ids up to 115 it is 116. Ids of
        // deleted elements at the top are handed out again.
        if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM emap_element")) || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        newId = q.value(0).toLongLong();
        // INSERT … SELECT with an aggregate yields one row even when the parent has no children.
        // The first child gets order_no 1; later ones get one past the largest sibling.
        const bool ok = RunStatement(
            q,
            QStringLiteral("INSERT INTO emap_element(id, parent_id, name, kind, reserved, target_id, x, y,"
                           " colour, dev_serial, cloud_account, order_no) SELECT ?, ?, ?, ?, ?, ?, ?, ?,"
                           " ?, ?, ?, COALESCE(MAX(order_no), 0) + 1 FROM emap_element WHERE parent_id = ?"),
            {newId, element.parentId, QString::fromUtf8(element.name.c_str()), element.kind,
             element.reserved, element.targetId, element.x, element.y, element.colour,
             QString::fromUtf8(element.devSerial.c_str()),
             QString::fromUtf8(element.cloudAccount.c_str()), element.parentId});
        return ok ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    // The new id is written back only after the transaction succeeded.
    element.id = newId;
    RaiseEmapEvent(m_core->dispatcher(), EVT_EMAP_CHANGED, element.parentId);
    return 0;
}

int CServiceManager::doEmapDelHotZones(std::list<CBatchTaskResult>& zones)
{
    SVC_ENTER("EmapDelHotZones", emapBatchIds(zones));
    if (const int rc = m_core->requireCatalogueRight(kMapEditRight))
        return rc;
    // Zones are deleted with their subtrees.
    return deleteEmapElements(*m_core, zones, "kind <> 0", true);
}

int CServiceManager::doEmapDelHotPoints(std::list<CBatchTaskResult>& spots)
{
    SVC_ENTER("EmapDelHotPoints", emapBatchIds(spots));
    if (const int rc = m_core->requireCatalogueRight(kMapEditRight))
        return rc;
    // Only hot spots match, and each is deleted without a subtree.
    return deleteEmapElements(*m_core, spots, "kind = 0", false);
}

int CServiceManager::PicQueryElement(std::list<CEmapPic>& pictures)
{
    SVC_ENTER("PicQueryElement");
    std::list<CEmapPic> found;
    // The folder is read once for every row.
    const QString folder = emapPicFolder();
    const bool ok = SelectRows(m_core->store(),
                               QStringLiteral("SELECT id, name, file_name FROM emap_pic ORDER BY id"), {},
                               [&](const QSqlQuery& q) {
                                   CEmapPic p;
                                   p.id = q.value(0).toLongLong();
                                   p.name = q.value(1).toString();
                                   p.fileName = q.value(2).toString();
                                   p.localFileName = folder + p.fileName;
                                   found.push_back(p);
                               });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    pictures.swap(found);
    return 0;
}

int CServiceManager::PicAddElement(CEmapPic& picture)
{
    SVC_ENTER("PicAddElement", picture.name.toStdString(), picture.localFileName.toStdString());
    if (const int rc = m_core->requireCatalogueRight(kMapEditRight))
        return rc;
    const QFileInfo source(picture.localFileName);
    if (!source.isFile())
        return SVC_ERR_FILE_NOT_EXIST;
    if (source.size() > kEmapPicMaxBytes)
        return SVC_ERR_IMAGE_TOO_LARGE;
    QImageReader reader(picture.localFileName);
    // canRead checks the format from the header, and size comes from the header without a full
    // decode.
    if (!reader.canRead() || reader.size().isEmpty())
        return SVC_ERR_IMAGE_OPEN;
    // Four bytes a pixel once decoded: a larger picture could never be shown.
    if (qint64(reader.size().width()) * reader.size().height() > kEmapPicMaxPixels)
        return SVC_ERR_IMAGE_TOO_LARGE;
    // The suffix is lowercased, so "Plan.PNG" is stored as "png".
    const QString suffix = source.suffix().toLower();
    const QString folder = emapPicFolder();
    // Copied under a temporary name first, so a half-written file never bears a stored name.
    const QString temp = folder + QStringLiteral("emap_pic_adding.tmp");
    // A stale temp file is removed first because QFile::copy fails when the target exists.
    QFile::remove(temp);
    if (!QFile::copy(picture.localFileName, temp))
        return SVC_ERR_FILE_WRITE;
    long long newId = 0;
    QString fileName;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM emap_pic")) || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        newId = q.value(0).toLongLong();
        // Picture 9 from a png becomes "emap_pic_9.png". Any stale file under that name is removed
        // first because QFile::rename will not overwrite.
        fileName = QStringLiteral("emap_pic_%1.%2").arg(newId).arg(suffix);
        QFile::remove(folder + fileName);
        if (!QFile::rename(temp, folder + fileName))
            return int(SVC_ERR_FILE_WRITE);
        if (!RunStatement(q, QStringLiteral("INSERT INTO emap_pic(id, name, file_name) VALUES(?, ?, ?)"),
                          {newId, picture.name, fileName}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
    // On failure both the temp file and any renamed file are removed, so no file outlives a
    // missing row.
    if (rc) {
        QFile::remove(temp);
        if (!fileName.isEmpty())
            QFile::remove(folder + fileName);
        return rc;
    }
    picture.id = newId;
    picture.fileName = fileName;
    picture.localFileName = folder + fileName;
    return 0;
}

int CServiceManager::PicDelElements(std::list<CBatchTaskResult>& pictures)
{
    SVC_ENTER("PicDelElements", emapBatchIds(pictures));
    if (const int rc = m_core->requireCatalogueRight(kMapEditRight))
        return rc;
    // An empty batch is rejected before any transaction starts.
    if (pictures.empty())
        return SVC_ERR_INVALID_PARAM;
    QStringList files;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        // Cleared on entry so the list reflects only this run of the body.
        files.clear();
        for (CBatchTaskResult& item : pictures) {
            if (!RunStatement(q, QStringLiteral("SELECT file_name FROM emap_pic WHERE id = ?"), {item.m_llId}))
                return int(SVC_ERR_DB_OPERATE);
            // An unknown picture is marked NOT_FOUND and skipped.
            if (!q.next()) {
                item.m_nResult = SVC_ERR_NOT_FOUND;
                continue;
            }
            // The file name is kept so the file can be removed after the commit.
            files << q.value(0).toString();
            // Maps that use the picture as their background are deleted with their subtrees. Their
            // ids are gathered first because deleteEmapSubtree reuses q.
            if (!RunStatement(q, QStringLiteral("SELECT id FROM emap_element WHERE kind <> 0 AND target_id = ?"),
                              {item.m_llId}))
                return int(SVC_ERR_DB_OPERATE);
            std::vector<long long> maps;
            while (q.next())
                maps.push_back(q.value(0).toLongLong());
            for (long long map : maps) {
                // A map below another map of the picture may be gone already.
                if (!deleteEmapSubtree(q, map))
                    return int(SVC_ERR_DB_OPERATE);
            }
            if (!RunStatement(q, QStringLiteral("DELETE FROM emap_pic WHERE id = ?"), {item.m_llId}))
                return int(SVC_ERR_DB_OPERATE);
            item.m_nResult = 0;
        }
        return 0;
    });
    if (rc)
        return rc;
    // Files are removed only after the commit, so a rollback leaves every file in place.
    for (const QString& file : files)
        QFile::remove(emapPicFolder() + file);
    // The list-changed event is raised only when at least one picture was found.
    if (!files.isEmpty())
        RaiseEmapEvent(m_core->dispatcher(), EVT_EMAP_LIST_CHANGED);
    return 0;
}

int CServiceManager::GroupGetCameraList(long long id, std::list<CCameraBean>& cameras, int kind)
{
    SVC_ENTER("GroupGetCameraList", id, kind);
    // The kind picks between a logic group and an organisation, each with its own existence check
    // and camera query.
    const bool group = kind == ORG_LOGIC_GROUP;
    const QString exists = group ? QStringLiteral("SELECT COUNT(*) FROM logic_group WHERE id = ?")
                                 : QStringLiteral("SELECT COUNT(*) FROM org WHERE id = ?");
    const QString select =
        group ? QStringLiteral("SELECT c.id, c.name FROM logic_group_channel g JOIN channel c ON c.id = g.chn_id"
                               " WHERE g.group_id = ? AND c.chn_type = 0 ORDER BY g.order_no, c.id")
              : QStringLiteral("SELECT c.id, c.name FROM device d JOIN channel c ON c.dev_id = d.id"
                               " WHERE d.org_id = ? AND c.chn_type = 0"
                               " ORDER BY d.order_no, d.id, c.chn_index");
    bool known = false;
    std::list<CCameraBean> found;
    bool ok = SelectRows(m_core->store(), exists, {id},
                         [&known](const QSqlQuery& q) { known = q.value(0).toInt() > 0; });
    // Both queries run, and existence is checked afterwards. An existing group with no cameras
    // returns an empty list with 0; an unknown id returns NOT_FOUND.
    ok = ok && SelectRows(m_core->store(), select, {id}, [&found](const QSqlQuery& q) {
             CCameraBean camera;
             camera.chnId = q.value(0).toLongLong();
             camera.name = q.value(1).toString().toUtf8().toStdString();
             found.push_back(camera);
         });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!known)
        return SVC_ERR_NOT_FOUND;
    // The caller's list is replaced only on success.
    cameras.swap(found);
    return 0;
}
