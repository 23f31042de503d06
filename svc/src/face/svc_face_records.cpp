// Searching the stored face records: counting, paging the counted result, the scene of one
// pass-through record.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/query_where.h"
#include "core/store.h"
#include "core/svc_core.h"
#include "face/face_record_rows.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// Key 2's alarm types, as the alarm list kinds the rows hold.
constexpr int kFaceBlackAlarmType = 909;
constexpr int kFaceWhiteAlarmType = 911;

// The alarm records' keys ("a" the alarm, joined with its capture).
const std::vector<QueryKey>& faceAlarmKeys()
{
    // The numbers are the keys that the caller's condition items name; each one maps to a column
    // of the joined alarm row and says how its value is parsed.
    static const std::vector<QueryKey> keys = {
        {1, "a.time", QueryKeyKind::Seconds},  {2, "a.lib_type", QueryKeyKind::Number},
        {3, "a.alarm_src", QueryKeyKind::Text}, {11, "a.name", QueryKeyKind::Text},
        {12, "a.id_no", QueryKeyKind::Text},    {13, "a.gender", QueryKeyKind::Number},
        {14, "a.birth", QueryKeyKind::Text},
    };
    return keys;
}

// The pass-through records' keys ("c" the capture).
const std::vector<QueryKey>& faceCaptureKeys()
{
    // Pass-through records offer only keys 1 and 3, and key 2 is never rewritten for them.
    static const std::vector<QueryKey> keys = {
        {1, "c.time", QueryKeyKind::Seconds},
        {3, "c.alarm_src", QueryKeyKind::Text},
    };
    return keys;
}

// Key 2 names alarm types; the rows hold the list kind, so the type becomes its kind (an
// unknown type a kind no row has).
std::string faceKindOfType(const std::string& value)
{
    bool ok = false;
    const int type = QString::fromStdString(value).trimmed().toInt(&ok);
    if (!ok)
        return value; // QueryWhere refuses it
    // For example "909" gives "0", " 911 " gives "1" after trimming, and "910" gives "-1", which
    // matches no row.
    return type == kFaceBlackAlarmType ? "0" : type == kFaceWhiteAlarmType ? "1" : "-1";
}

bool faceRecordWhere(const CAlarmQueryCond& cond, int recordType, QString& where,
                     QVariantList& binds)
{
    std::vector<QueryTerm> terms;
    for (const CAlarmQueryCondItem& item : cond.items) {
        QueryTerm term{item.key, item.op, item.value};
        // Only op 0 on key 2 of alarm records is rewritten; any other operator keeps the raw alarm
        // type.
        if (recordType == FACE_RECORD_ALARM && item.key == 2 && item.op == 0)
            term.value = faceKindOfType(item.value);
        terms.push_back(term);
    }
    // Gives false when QueryWhere rejects the terms, and the callers turn that into an
    // invalid-parameter error.
    return QueryWhere(recordType == FACE_RECORD_ALARM ? faceAlarmKeys() : faceCaptureKeys(),
                      terms, where, binds);
}

const char* faceRecordIdColumn(int recordType)
{
    return recordType == FACE_RECORD_ALARM ? "a.id" : "c.id";
}

// Newest first; the id keeps records of one second in a fixed order.
QString faceRecordOrder(int recordType)
{
    return recordType == FACE_RECORD_ALARM ? QStringLiteral(" ORDER BY a.time DESC, a.id DESC")
                                           : QStringLiteral(" ORDER BY c.time DESC, c.id DESC");
}

int faceRecordRows(Store& store, int recordType, const AlarmSearch& search, int offset, int count,
                   std::list<CFaceAlarmLogInfo>& out)
{
    std::vector<std::pair<CFaceAlarmLogInfo, FaceRowFiles>> rows;
    {
        QMutexLocker lock(&store.mutex());
        QSqlQuery q(store.db());
        q.setForwardOnly(true);
        const bool alarm = recordType == FACE_RECORD_ALARM;
        // The window's ids first, from the search's index alone: skipping to a late page
        // then never joins the rows it passes.
        const QString idColumn = QLatin1String(faceRecordIdColumn(recordType));
        // The inner query pages over ids with the search's filter and order. The outer select then
        // fetches the full rows for just those ids and sorts them again, because IN keeps no
        // order.
        const QString ids = QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 LIMIT ? OFFSET ?")
                                .arg(idColumn,
                                     alarm ? QStringLiteral("face_alarm a")
                                           : QStringLiteral("face_capture c"),
                                     search.where, faceRecordOrder(recordType));
        const QString sql = QLatin1String(alarm ? kFaceAlarmSelect : kFaceCaptureSelect)
                            + QStringLiteral("WHERE %1 IN (%2)").arg(idColumn, ids)
                            + faceRecordOrder(recordType);
        // Binds follow the order of the placeholders: first the search's filter values, including
        // the id ceiling, then count for LIMIT and offset for OFFSET.
        if (!q.prepare(sql))
            return SVC_ERR_DB_OPERATE;
        for (const QVariant& v : search.binds)
            q.addBindValue(v);
        q.addBindValue(count);
        q.addBindValue(offset);
        if (!q.exec())
            return SVC_ERR_DB_OPERATE;
        // Rows are read while the lock is held; the file names each row gives are kept in the
        // pair's second part for later.
        while (q.next()) {
            rows.emplace_back();
            if (alarm)
                ReadFaceAlarmRow(q, rows.back().first, rows.back().second);
            else
                ReadFaceCaptureRow(q, rows.back().first, rows.back().second);
        }
    }
    // The files are read without the store's lock.
    for (auto& row : rows) {
        // Each record's pictures come from the file names its own row gave, and the records keep
        // the database's order.
        LoadFacePictures(row.first, row.second);
        out.push_back(std::move(row.first));
    }
    return 0;
}

} // namespace

int CServiceManager::FaceAlarmQueryElement(const CAlarmQueryCond& cond,
                                           const tagFaceRecordType& type,
                                           int& count)
{
    SVC_ENTER("FaceAlarmQueryElement", int(type), cond.offset, cond.count);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    if (type != FACE_RECORD_PASS && type != FACE_RECORD_ALARM)
        return SVC_ERR_INVALID_PARAM;
    AlarmSearch search;
    if (!faceRecordWhere(cond, type, search.where, search.binds))
        return SVC_ERR_INVALID_PARAM;
    const bool alarm = type == FACE_RECORD_ALARM;
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    // COALESCE turns the NULL maximum of an empty table into 0.
    if (!q.exec(alarm ? QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM face_alarm")
                      : QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM face_capture"))
        || !q.next())
        return SVC_ERR_DB_OPERATE;
    // Fixed at the newest record now: later records never shift the pages.
    search.maxId = q.value(0).toLongLong();
    // The caller's filter is put in parentheses before the id ceiling is ANDed on, so an OR inside
    // it cannot escape the ceiling. With maxId 500, a where of "x OR y" becomes "(x OR y) AND a.id
    // <= ?", bound to 500.
    search.where = QStringLiteral("(%1) AND %2 <= ?")
                       .arg(search.where, QLatin1String(faceRecordIdColumn(type)));
    search.binds << search.maxId;
    const QString from = alarm ? QStringLiteral("SELECT COUNT(*) FROM face_alarm a WHERE ")
                               : QStringLiteral("SELECT COUNT(*) FROM face_capture c WHERE ");
    if (!q.prepare(from + search.where))
        return SVC_ERR_DB_OPERATE;
    for (const QVariant& v : qAsConst(search.binds))
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return SVC_ERR_DB_OPERATE;
    count = q.value(0).toInt();
    // The search is stored per record type only after a successful count, so a failed call leaves
    // the previous search in place for FaceAlarmGetElement.
    search.valid = true;
    m_core->setFaceSearch(type, search);
    return 0;
}

int CServiceManager::FaceAlarmGetElement(int offset,
                                         int count,
                                         const tagFaceRecordType& type,
                                         std::list<CFaceAlarmLogInfo>& list)
{
    // The list is cleared before any check, so every failure hands back an empty list.
    list.clear();
    SVC_ENTER("FaceAlarmGetElement", offset, count, int(type));
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    if (type != FACE_RECORD_PASS && type != FACE_RECORD_ALARM)
        return SVC_ERR_INVALID_PARAM;
    if (offset < 0 || count < 0)
        return SVC_ERR_INVALID_PARAM;
    // Uses the last search that FaceAlarmQueryElement counted for this record type; its where and
    // binds already carry the id ceiling.
    const AlarmSearch search = m_core->faceSearch(type);
    // Nothing counted yet: nothing to page through.
    if (!search.valid || count == 0)
        return 0;
    // Offset and count index into the counted result; paging past its end gives fewer rows or
    // none, not an error.
    return faceRecordRows(m_core->store(), type, search, offset, count, list);
}

int CServiceManager::FaceGetBigPicSingle(CFaceAlarmLogInfo& record)
{
    SVC_ENTER("FaceGetBigPicSingle", record.nId);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    QString file;
    bool found = false;
    {
        Store& store = m_core->store();
        QMutexLocker lock(&store.mutex());
        QSqlQuery q(store.db());
        // Looks only in face_capture, so the id must be a pass-through record's id.
        q.prepare(QStringLiteral("SELECT snap_file FROM face_capture WHERE id = ?"));
        q.addBindValue(record.nId);
        if (!q.exec())
            return SVC_ERR_DB_OPERATE;
        if (q.next()) {
            found = true;
            file = q.value(0).toString();
        }
    }
    if (!found)
        return SVC_ERR_NOT_FOUND;
    // The file is read after the lock is released, and only bySnapPic of the record is changed.
    record.bySnapPic = ReadFaceFile(file);
    return 0;
}
