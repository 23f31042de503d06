// Face libraries, their members and the custom attributes.
#include "service_manager.h"

#include "face/face_rows.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// Every public method here calls this first and returns SVC_ERR_USER_OFFLINE before touching the
// store; any session status other than 1 counts as logged out.
bool faceLoggedOut(SvcCore& core)
{
    return core.session().status != 1;
}

// The length is passed explicitly, so every byte of the string is converted, including any bytes
// after an embedded NUL.
QString utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

// 0 and the library, 8 when there is none, 1001 when the store fails.
int selectFaceLib(Store& store, long long id, CFaceLibInfo& lib)
{
    // The row callback is the only place that writes lib, so when no row matches, the caller's
    // value is left untouched and found stays false, which selects SVC_ERR_NOT_FOUND below.
    bool found = false;
    const bool ok = SelectRows(store,
                               QStringLiteral("SELECT id, type, name FROM face_lib WHERE id = ?"),
                               {id},
                               [&](const QSqlQuery& q) {
                                   found = true;
                                   lib.nId = q.value(0).toLongLong();
                                   lib.nType = tagFaceLibType(q.value(1).toInt());
                                   lib.strName = q.value(2).toString().toStdString();
                               });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    return found ? 0 : SVC_ERR_NOT_FOUND;
}

// Only the black and white library types are accepted. FaceGetLib and FaceAddLib check a type with
// this; FaceEditLib never takes a type from the caller.
bool validLibType(int type)
{
    return type == FACE_LIB_BLACK || type == FACE_LIB_WHITE;
}

// 7 when another library of the type has the name, 1001 when the store fails.
int faceLibNameFree(QSqlQuery& q, int type, const std::string& name, long long exceptId)
{
    // Names are unique per type only: a black and a white library may share a name. exceptId
    // leaves one row out of the count. FaceAddLib passes 0, and FaceEditLib passes the library's
    // own id, so keeping its current name is not refused.
    if (!RunStatement(
            q,
            QStringLiteral("SELECT COUNT(*) FROM face_lib WHERE type = ? AND name = ? AND id <> ?"),
            {type, utf8(name), exceptId}) ||
        !q.next())
        return SVC_ERR_DB_OPERATE;
    return q.value(0).toLongLong() > 0 ? SVC_ERR_NAME_EXISTS : 0;
}

// The definition an index has before the operator changes it: enabled, and named after its index.
// For example, index 3 gives "Attribute3".
CCustomProperty defaultProperty(long long index)
{
    CCustomProperty p;
    p.nIndex = index;
    p.bEnable = 1;
    p.strName = "Attribute" + std::to_string(index);
    return p;
}

// The five definitions; an index the store lacks (a store of an older version) reads as its
// default.
int readProperties(Store& store,
                   std::map<long long, CCustomProperty>& out,
                   std::map<long long, bool>* renamed)
{
    // Every index from 1 to kFaceCustomPropertyCount is filled with its default first, so a row
    // that is missing from face_property still reads as its default. The stored rows then
    // overwrite those entries.
    for (long long i = 1; i <= kFaceCustomPropertyCount; ++i)
        out[i] = defaultProperty(i);
    const bool ok =
        SelectRows(store,
                   QStringLiteral("SELECT idx, enabled, name, renamed FROM face_property"),
                   {},
                   [&](const QSqlQuery& q) {
                       const long long index = q.value(0).toLongLong();
                       // Rows whose index lies outside the defined range are ignored, so the map
                       // never holds more than the defined indexes.
                       if (index < 1 || index > kFaceCustomPropertyCount)
                           return;
                       CCustomProperty& p = out[index];
                       p.bEnable = q.value(1).toInt() ? 1 : 0;
                       p.strName = q.value(2).toString().toStdString();
                       // renamed gets an entry only for stored rows. Callers read it with
                       // operator[], so an index with no row reads as not renamed.
                       if (renamed)
                           (*renamed)[index] = q.value(3).toInt() != 0;
                   });
    return ok ? 0 : SVC_ERR_DB_OPERATE;
}

// This check also bounds the column name that FaceEditInfo builds as prop<index>, so only the
// defined property columns can ever be named.
bool validPropertyIndex(long long index)
{
    return index >= 1 && index <= kFaceCustomPropertyCount;
}

} // namespace

// Rows are collected into a local list and swapped in only on success, so libs keeps its old
// contents when the select fails. Libraries come back in id order.
int CServiceManager::FaceGetLib(int type, std::list<CFaceLibInfo>& libs)
{
    SVC_ENTER("FaceGetLib", type);
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    if (!validLibType(type))
        return SVC_ERR_INVALID_PARAM;
    std::list<CFaceLibInfo> found;
    const bool ok =
        SelectRows(m_core->store(),
                   QStringLiteral("SELECT id, type, name FROM face_lib WHERE type = ? ORDER BY id"),
                   {type},
                   [&found](const QSqlQuery& q) {
                       CFaceLibInfo lib;
                       lib.nId = q.value(0).toLongLong();
                       lib.nType = tagFaceLibType(q.value(1).toInt());
                       lib.strName = q.value(2).toString().toStdString();
                       found.push_back(lib);
                   });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    libs.swap(found);
    return 0;
}

int CServiceManager::FaceGetLibInfo(long long id, CFaceLibInfo& lib)
{
    SVC_ENTER("FaceGetLibInfo", id);
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    // The result is copied into lib only after the library is found, so lib is unchanged on any
    // error.
    CFaceLibInfo found;
    if (const int rc = selectFaceLib(m_core->store(), id, found))
        return rc;
    lib = found;
    return 0;
}

int CServiceManager::FaceAddLib(CFaceLibInfo& lib)
{
    SVC_ENTER("FaceAddLib", int(lib.nType), lib.strName);
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    if (!FaceLibNameFits(lib.strName) || !validLibType(lib.nType))
        return SVC_ERR_INVALID_PARAM;
    long long newId = 0;
    // The name check, the limit check and the insert run in one transaction, so the checks see the
    // same rows as the insert. The limit counts libraries of both types together.
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (const int taken = faceLibNameFree(q, lib.nType, lib.strName, 0))
            return taken;
        if (!RunStatement(q, QStringLiteral("SELECT COUNT(*) FROM face_lib"), {}) || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        if (q.value(0).toLongLong() >= kFaceLibLimit)
            return int(SVC_ERR_FACE_LIB_LIMIT);
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO face_lib(type, name) VALUES(?, ?)"),
                          {int(lib.nType), utf8(lib.strName)}))
            return int(SVC_ERR_DB_OPERATE);
        newId = q.lastInsertId().toLongLong();
        return 0;
    });
    if (rc)
        return rc;
    // The new id is written into lib only after the transaction succeeds. The change event goes
    // out only then, too.
    lib.nId = newId;
    RaiseFaceLibChanged(m_core->dispatcher(), newId, FACE_LIB_CHANGED);
    return 0;
}

int CServiceManager::FaceEditLib(CFaceLibInfo& lib)
{
    SVC_ENTER("FaceEditLib", lib.nId, lib.strName);
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    if (!FaceLibNameFits(lib.strName))
        return SVC_ERR_INVALID_PARAM;
    CFaceLibInfo stored;
    // The type and old name come from the stored row. Any type the caller sends is ignored and
    // replaced at the end with the stored one.
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (const int missing = selectFaceLib(m_core->store(), lib.nId, stored))
            return missing;
        // The type stays as it was stored.
        if (const int taken = faceLibNameFree(q, stored.nType, lib.strName, lib.nId))
            return taken;
        return RunStatement(q,
                            QStringLiteral("UPDATE face_lib SET name = ? WHERE id = ?"),
                            {utf8(lib.strName), lib.nId})
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    lib.nType = stored.nType;
    // Renaming a library to the name it already has succeeds without raising an event.
    if (stored.strName != lib.strName)
        RaiseFaceLibChanged(m_core->dispatcher(), lib.nId, FACE_LIB_CHANGED);
    return 0;
}

int CServiceManager::FaceDeleteLib(long long id)
{
    SVC_ENTER("FaceDeleteLib", id);
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    // A library that any face task still refers to cannot be deleted. Its member rows are removed
    // before the library row, inside the same transaction.
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        CFaceLibInfo stored;
        if (const int missing = selectFaceLib(m_core->store(), id, stored))
            return missing;
        if (!RunStatement(
                q, QStringLiteral("SELECT COUNT(*) FROM face_task WHERE lib_id = ?"), {id}) ||
            !q.next())
            return int(SVC_ERR_DB_OPERATE);
        if (q.value(0).toLongLong() > 0)
            return int(SVC_ERR_FACE_LIB_IN_USE);
        return RunStatement(q, QStringLiteral("DELETE FROM face_member WHERE lib_id = ?"), {id}) &&
                       RunStatement(q, QStringLiteral("DELETE FROM face_lib WHERE id = ?"), {id})
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    // The photo folder is removed only after the commit, so a delete that fails or rolls back
    // keeps every photo on disk.
    RemoveFaceLibraryDir(id);
    RaiseFaceLibChanged(m_core->dispatcher(), id, FACE_LIB_REMOVED);
    return 0;
}

int CServiceManager::isFaceLibMonitor(long long id)
{
    SVC_ENTER("isFaceLibMonitor", id);
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    // count starts at 0 and the select's result is not checked, so any outcome that yields no row
    // answers 0. The method answers 1 or 0, or SVC_ERR_USER_OFFLINE when logged out.
    long long count = 0;
    SelectRows(m_core->store(),
               QStringLiteral("SELECT COUNT(*) FROM face_task WHERE lib_id = ?"),
               {id},
               [&count](const QSqlQuery& q) { count = q.value(0).toLongLong(); });
    return count > 0 ? 1 : 0;
}

int CServiceManager::isFaceChnMonitor(long long chnId)
{
    SVC_ENTER("isFaceChnMonitor", chnId);
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    // This is the channel form of isFaceLibMonitor: 1 when any face_task_chn row names the
    // channel, else 0.
    long long count = 0;
    SelectRows(m_core->store(),
               QStringLiteral("SELECT COUNT(*) FROM face_task_chn WHERE chn_id = ?"),
               {chnId},
               [&count](const QSqlQuery& q) { count = q.value(0).toLongLong(); });
    return count > 0 ? 1 : 0;
}

int CServiceManager::FaceQueryLib(long long libId,
                                  const CFaceMemberQueryCond& cond,
                                  int& total,
                                  std::list<CFaceInfo>& members)
{
    SVC_ENTER("FaceQueryLib", libId, cond.nPageSize, cond.nOffset);
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    // A page needs a positive size and a non-negative offset. For example, nPageSize 20 with
    // nOffset 40 returns the 41st to 60th members in id order, while total is the count of the
    // library's members.
    if (cond.nPageSize <= 0 || cond.nOffset < 0)
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    // The store's mutex is held across the library check, the count and the page. Any change that
    // takes the same mutex therefore cannot land between them and make total disagree with the
    // page.
    QMutexLocker lock(&store.mutex());
    CFaceLibInfo lib;
    if (const int rc = selectFaceLib(store, libId, lib))
        return rc;
    long long count = 0;
    std::list<CFaceInfo> found;
    const bool ok =
        SelectRows(store,
                   QStringLiteral("SELECT COUNT(*) FROM face_member WHERE lib_id = ?"),
                   {libId},
                   [&count](const QSqlQuery& q) { count = q.value(0).toLongLong(); }) &&
        SelectRows(store,
                   QStringLiteral(
                       "SELECT %1 FROM face_member WHERE lib_id = ? ORDER BY id LIMIT ? OFFSET ?")
                       .arg(QLatin1String(kFaceMemberColumns)),
                   {libId, cond.nPageSize, cond.nOffset},
                   [&found](const QSqlQuery& q) { found.push_back(ReadFaceMember(q)); });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // The 64-bit count is narrowed to int for the caller.
    total = int(count);
    members.swap(found);
    return 0;
}

// Only the member's texts, codes and the custom attributes it sends are updated. The photo and its
// format stay as stored.
int CServiceManager::FaceEditInfo(long long libId, const CFaceInfo& member)
{
    SVC_ENTER("FaceEditInfo", libId, member.nId, member.strName, member.strIdNo);
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    if (member.strName.empty())
        return SVC_ERR_INVALID_PARAM;
    if (member.strIdNo.empty())
        return SVC_ERR_FACE_EMPTY_ID_NO;
    if (const int refused = CheckFaceMemberTexts(member))
        return refused;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (!RunStatement(
                q,
                QStringLiteral("SELECT COUNT(*) FROM face_member WHERE id = ? AND lib_id = ?"),
                {member.nId, libId}) ||
            !q.next())
            return int(SVC_ERR_DB_OPERATE);
        // The member must belong to libId; a member of another library is reported as not found.
        if (q.value(0).toLongLong() == 0)
            return int(SVC_ERR_NOT_FOUND);
        // An ID number must be unique within the library. The member's own row is left out of the
        // count, so keeping its current number is allowed.
        if (!RunStatement(
                q,
                QStringLiteral("SELECT COUNT(*) FROM face_member WHERE lib_id = ? AND id_no = ?"
                               " AND id <> ?"),
                {libId, utf8(member.strIdNo), member.nId}) ||
            !q.next())
            return int(SVC_ERR_DB_OPERATE);
        if (q.value(0).toLongLong() > 0)
            return int(SVC_ERR_FACE_ID_NO_EXISTS);
        if (!RunStatement(
                q,
                QStringLiteral("UPDATE face_member SET name = ?, gender = ?, birth = ?,"
                               " country = ?, province = ?, city = ?, id_type = ?, id_no = ?"
                               " WHERE id = ?"),
                {utf8(member.strName),
                 member.nGender,
                 utf8(member.strBirth),
                 utf8(member.strCountry),
                 utf8(member.strProvince),
                 utf8(member.strCity),
                 member.nIdType,
                 utf8(member.strIdNo),
                 member.nId}))
            return int(SVC_ERR_DB_OPERATE);
        // Only the attributes sent change: a value of an attribute the dialog hides is kept.
        for (const auto& value : member.mapCustomProperty) {
            // Attribute indexes outside the defined range are skipped rather than refused, so they
            // neither fail the edit nor name a column.
            if (!validPropertyIndex(value.first))
                continue;
            if (!RunStatement(q,
                              QStringLiteral("UPDATE face_member SET prop%1 = ? WHERE id = ?")
                                  .arg(value.first),
                              {utf8(value.second), member.nId}))
                return int(SVC_ERR_DB_OPERATE);
        }
        return 0;
    });
    if (rc)
        return rc;
    RaiseFaceMembersChanged(m_core->dispatcher(), {libId});
    return 0;
}

int CServiceManager::FaceDelete(long long libId, std::list<CBatchTaskResult>& items)
{
    // The ids are gathered only for the entry trace; each item's own result is written into items
    // in place.
    std::list<long long> ids;
    for (const CBatchTaskResult& item : items)
        ids.push_back(item.m_llId);
    SVC_ENTER("FaceDelete", libId, ids);
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    std::vector<std::pair<long long, QString>> removed; // member, photo format
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        CFaceLibInfo lib;
        // A missing library fails the whole call before any item is touched.
        if (const int missing = selectFaceLib(m_core->store(), libId, lib))
            return missing;
        for (CBatchTaskResult& item : items) {
            // When itemFault returns a nonzero code for an item, that code becomes the item's
            // result and the item is skipped without touching the store.
            if (const int forced = m_core->itemFault("FaceDelete", item.m_llId)) {
                item.m_nResult = forced;
                continue;
            }
            if (!RunStatement(q,
                              QStringLiteral(
                                  "SELECT pic_format FROM face_member WHERE id = ? AND lib_id = ?"),
                              {item.m_llId, libId}))
                return int(SVC_ERR_DB_OPERATE);
            // An id that is not a member of this library gets SVC_ERR_NOT_FOUND, and the remaining
            // items still go on.
            if (!q.next()) {
                item.m_nResult = SVC_ERR_NOT_FOUND;
                continue;
            }
            // The format is kept because the photo's file name is built from the library, the
            // member and the format.
            const QString format = q.value(0).toString();
            if (!RunStatement(
                    q, QStringLiteral("DELETE FROM face_member WHERE id = ?"), {item.m_llId}))
                return int(SVC_ERR_DB_OPERATE);
            item.m_nResult = 0;
            removed.emplace_back(item.m_llId, format);
        }
        return 0;
    });
    if (rc)
        return rc;
    // Photo files are removed only after the commit, so a rolled-back delete leaves every member's
    // photo in place.
    for (const auto& member : removed)
        RemoveFacePhoto(libId, member.first, member.second);
    // The event is raised only when at least one member was removed.
    if (!removed.empty())
        RaiseFaceMembersChanged(m_core->dispatcher(), {libId});
    return 0;
}

int CServiceManager::GetAllCustomProperty(std::list<CCustomProperty>& props)
{
    SVC_ENTER("GetAllCustomProperty");
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    std::map<long long, CCustomProperty> found;
    if (const int rc = readProperties(m_core->store(), found, nullptr))
        return rc;
    props.clear();
    // The map is ordered by index, so the list holds every defined attribute once, from 1 upward,
    // including defaults for indexes that have no stored row.
    for (const auto& p : found)
        props.push_back(p.second);
    return 0;
}

int CServiceManager::FaceGetPropertyInfo(long long index, CCustomProperty& prop)
{
    SVC_ENTER("FaceGetPropertyInfo", index);
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    if (!validPropertyIndex(index))
        return SVC_ERR_NOT_FOUND;
    std::map<long long, CCustomProperty> found;
    if (const int rc = readProperties(m_core->store(), found, nullptr))
        return rc;
    // readProperties has filled every valid index, and the index was checked above, so this lookup
    // never adds an entry.
    prop = found[index];
    return 0;
}

// Writes the attribute's enabled flag and name as given. The renamed flag is sticky: it becomes 1
// when the name differs from the stored one and is never cleared here. For example, a stored
// "Attribute2" with renamed 0, edited to "Height", gets renamed 1; editing it back to "Attribute2"
// still keeps renamed 1.
int CServiceManager::FaceEditProperty(CCustomProperty& prop)
{
    SVC_ENTER("FaceEditProperty", prop.nIndex, prop.bEnable, prop.strName);
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    if (!validPropertyIndex(prop.nIndex))
        return SVC_ERR_NOT_FOUND;
    if (prop.strName.empty())
        return SVC_ERR_INVALID_PARAM;
    std::map<long long, CCustomProperty> stored;
    std::map<long long, bool> renamed;
    // The stored definition and flag are read before the write's transaction starts, and
    // nameChanged compares against that read.
    if (const int rc = readProperties(m_core->store(), stored, &renamed))
        return rc;
    const CCustomProperty& before = stored[prop.nIndex];
    const bool nameChanged = before.strName != prop.strName;
    const int rc = WriteInTransaction(m_core->store(), [&](QSqlQuery& q) {
        return RunStatement(
            q,
            QStringLiteral("INSERT OR REPLACE INTO face_property(idx, enabled, name, renamed)"
                           " VALUES(?, ?, ?, ?)"),
            {prop.nIndex,
             prop.bEnable ? 1 : 0,
             utf8(prop.strName),
             (renamed[prop.nIndex] || nameChanged) ? 1 : 0});
    });
    if (rc)
        return rc;
    RaiseFacePropertyChanged(m_core->dispatcher());
    return 0;
}

// Sets names for attributes from a supplied list without overriding what the operator chose.
// Indexes the operator has renamed are skipped, and the stored enabled flag is kept, so only names
// change here.
int CServiceManager::InitCustomProperty(const std::list<CCustomProperty>& props)
{
    SVC_ENTER("InitCustomProperty", int(props.size()));
    if (faceLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    std::map<long long, CCustomProperty> stored;
    std::map<long long, bool> renamed;
    if (const int rc = readProperties(m_core->store(), stored, &renamed))
        return rc;
    bool changed = false;
    const int rc = WriteInTransaction(m_core->store(), [&](QSqlQuery& q) {
        for (const CCustomProperty& p : props) {
            // The operator's names stay; so does every flag.
            if (!validPropertyIndex(p.nIndex) || p.strName.empty() || renamed[p.nIndex] ||
                stored[p.nIndex].strName == p.strName)
                continue;
            if (!RunStatement(
                    q,
                    QStringLiteral(
                        "INSERT OR REPLACE INTO face_property(idx, enabled, name, renamed)"
                        " VALUES(?, ?, ?, 0)"),
                    {p.nIndex, stored[p.nIndex].bEnable, utf8(p.strName)}))
                return false;
            // The event is raised only when at least one row was written, so a list that changes
            // nothing stays silent.
            changed = true;
        }
        return true;
    });
    if (rc)
        return rc;
    if (changed)
        RaiseFacePropertyChanged(m_core->dispatcher());
    return 0;
}
