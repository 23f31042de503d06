// Searches of the simulated site's recordings, tags, locks, smart hits and pictures.
#include "service_manager.h"

#include "core/config_record.h"
#include "core/op_args.h"
#include "stream/play_channel.h"
#include "record/record_lists.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "recplan/plan_timeline.h"
#include "common_util.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

using namespace omnilo::svc;

namespace {

bool oneStorage(int source)
{
    // The three storages one query may name; REC_SRC_LOCAL, the files on this machine, is not
    // among them, and only AvSearchRecord accepts it as well.
    return source == REC_SRC_CENTER || source == REC_SRC_DEVICE || source == REC_SRC_BACKUP;
}

// The channel a search may read: 0, 2019 unknown, or why its device's disk cannot answer.
int searchableChannel(Store& store, CHN_ID chn, int source, PlayChannel& found)
{
    // A channel the lookup does not find returns its code; the online checks apply only to the
    // device's disk, as the other storages answer for offline cameras.
    if (const int rc = LookUpPlayChannel(store, chn, found))
        return rc;
    if (source != REC_SRC_DEVICE)
        return 0;
    if (!IsOnlineState(found.deviceState))
        return SVC_ERR_DEVICE_OFFLINE;
    if (!IsOnlineState(found.channel.state))
        return SVC_ERR_CAMERA_OFFLINE;
    return 0;
}

CPlaybackTagInfo readTag(const QSqlQuery& q)
{
    CPlaybackTagInfo tag;
    // Columns are read by position, so the SELECT in selectTags must list id, chn_id, tag_time and
    // name in that order.
    tag.tagId = q.value(0).toString().toStdString();
    tag.chnId = q.value(1).toLongLong();
    tag.tagTime = q.value(2).toInt();
    tag.tagName = q.value(3).toString().toStdString();
    return tag;
}

CPlaybackLockInfo readLock(const QSqlQuery& q)
{
    CPlaybackLockInfo lock;
    // Positions follow the SELECT in selectLocks: id, chn_id, source, begin_time, end_time,
    // remarks.
    lock.lockId = q.value(0).toString().toStdString();
    lock.chnId = q.value(1).toLongLong();
    lock.recordSrc = q.value(2).toInt();
    lock.beginTime = q.value(3).toInt();
    lock.endTime = q.value(4).toInt();
    lock.remarks = q.value(5).toString().toStdString();
    return lock;
}

// LIKE with the keyword's own %, _ and \ taken literally.
QString likeKeyword(const std::string& keyword)
{
    QString k = QString::fromStdString(keyword);
    // The backslash is doubled first so the backslashes added for % and _ are not doubled again; a
    // keyword 50%_a becomes %50\%\_a%, and an empty keyword matches every name.
    k.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + k + QLatin1Char('%');
}

int selectTags(Store& store, CHN_ID chn, int source, N_TIME_T begin, N_TIME_T end,
               const std::string& keyword, RECORDTAG_LIST& tags)
{
    RECORDTAG_LIST found;
    // Tags at either end of the window count, as BETWEEN is inclusive; rows come by time, then id,
    // and the caller's list is replaced only when the query succeeds.
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT id, chn_id, tag_time, name FROM record_tag WHERE chn_id = ?"
                       " AND source = ? AND tag_time BETWEEN ? AND ? AND name LIKE ? ESCAPE '\\'"
                       " ORDER BY tag_time, id"),
        {chn, source, begin, end, likeKeyword(keyword)},
        [&found](const QSqlQuery& q) { found.push_back(readTag(q)); });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    tags.swap(found);
    return 0;
}

int selectLocks(Store& store, CHN_ID chn, int source, N_TIME_T begin, N_TIME_T end,
                RECORDLOCK_LIST& locks)
{
    RECORDLOCK_LIST found;
    // A lock counts when it ends at or after begin and starts at or before end, so a lock of 100
    // to 200 is found for a window of 200 to 300.
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT id, chn_id, source, begin_time, end_time, remarks FROM record_lock"
                       " WHERE chn_id = ? AND source = ? AND end_time >= ? AND begin_time <= ?"
                       " ORDER BY begin_time, id"),
        {chn, source, begin, end},
        [&found](const QSqlQuery& q) { found.push_back(readLock(q)); });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    locks.swap(found);
    return 0;
}

// Fills a new map with an entry for each channel the site knows (unknown ones get none).
template<class List, class Select>
int eachKnownChannel(Store& store, const std::list<CHN_ID>& channels,
                     std::map<CHN_ID, List>& out, Select select)
{
    // Results gather in a fresh map and replace out only when every channel succeeded; the first
    // failing select returns its code and out keeps its old content. A channel given twice is
    // selected again into the same entry.
    std::map<CHN_ID, List> found;
    for (CHN_ID chn : channels) {
        PlayChannel channel;
        // A lookup error of any kind skips the channel, not only an unknown one.
        if (LookUpPlayChannel(store, chn, channel) != 0)
            continue;
        if (const int rc = select(chn, channel, found[chn]))
            return rc;
    }
    out.swap(found);
    return 0;
}

// Runs one statement that must change a row: 8 when it changes none.
int changeOneRow(Store& store, const QString& sql, const QVariantList& binds)
{
    // A failed exec gives the database error and zero changed rows the not-found code, which
    // callers rely on when an id or storage matches nothing.
    return InTransaction(store, [&](QSqlQuery& q) {
        q.prepare(sql);
        for (const QVariant& value : binds)
            q.addBindValue(value);
        if (!q.exec())
            return int(SVC_ERR_DB_OPERATE);
        return q.numRowsAffected() > 0 ? 0 : int(SVC_ERR_NOT_FOUND);
    });
}

// The folder a configured record names, or its default.
template<class Record> QString mediaFolder(Store& store, int id, const Record& defaults, int& rc)
{
    Record record;
    // rc carries the read's code back while the folder is still built from the record, so callers
    // must check rc first; an empty stored folder falls back to the defaults' folder.
    rc = ReadConfigRecord(store, id, record, defaults);
    return QString::fromStdString(FolderOf(record).empty() ? FolderOf(defaults)
                                                           : FolderOf(record));
}

} // namespace

int CServiceManager::AvSearchRecord(CHN_ID channel, int source, int recordType, N_TIME_T begin,
                                    N_TIME_T end, RECORD_LIST& list)
{
    SVC_ENTER("AvSearchRecord", channel, source, recordType, begin, end);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    // Local files are allowed here besides the three storages; begin equal to end is accepted, and
    // the record type must be one SearchableRecordType allows.
    if ((!oneStorage(source) && source != REC_SRC_LOCAL) || begin > end
        || !SearchableRecordType(recordType))
        return SVC_ERR_INVALID_PARAM;
    PlayChannel found;
    if (const int rc = searchableChannel(m_core->store(), channel, source, found))
        return rc;
    // Its pane reads the record on the UI thread once it plays what was found.
    m_core->channelRecords().warm(*m_core, channel);
    // Local searches read files named after the channel in the configured record folder; a config
    // read error returns before any file is read.
    if (source == REC_SRC_LOCAL) {
        int rc = 0;
        const QString folder =
            mediaFolder(m_core->store(), CFG_RECORD, DefaultRecordParam(), rc);
        if (rc)
            return rc;
        list = LocalRecordFiles(folder, QString::fromStdString(found.channel.name), channel,
                                begin, end);
        return 0;
    }
    // Other storages are computed from the channel's stored plans and the current time, so results
    // depend on both rather than on stored recordings.
    const PlanTimeline plans = PlanTimeline::Load(m_core->store(), channel);
    list = SimulatedRecords(channel, static_cast<tagRecordSrc>(source), recordType, begin, end,
                            QDateTime::fromSecsSinceEpoch(CCommonUtil::GetCurTime()), &plans);
    return 0;
}

int CServiceManager::AvSmartRecordSearch(CHN_ID channel, int source, N_TIME_T begin,
                                         N_TIME_T end, const N_BOOL* cells, int sensitivity,
                                         RECORD_LIST& list)
{
    SVC_ENTER("AvSmartRecordSearch", channel, source, begin, end, sensitivity);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    // cells must be given, and local files are refused, so smart search works only on the three
    // storages.
    if (!oneStorage(source) || begin > end || !cells)
        return SVC_ERR_INVALID_PARAM;
    PlayChannel found;
    if (const int rc = searchableChannel(m_core->store(), channel, source, found))
        return rc;
    const PlanTimeline plans = PlanTimeline::Load(m_core->store(), channel);
    const RECORD_LIST records =
        SimulatedRecords(channel, static_cast<tagRecordSrc>(source), REC_TYPE_NORMAL, begin,
                         end, QDateTime::fromSecsSinceEpoch(CCommonUtil::GetCurTime()), &plans);
    // Only normal recordings are searched, whatever type the caller wants; cells and sensitivity
    // go to SmartHits unchanged.
    RECORD_LIST hits = SmartHits(records, cells, sensitivity);
    // Hits lie inside the asked window.
    hits.remove_if([&](const CRecordBean& r) { return r.endTime < begin || r.beginTime > end; });
    // A hit that only touches an edge of the window is kept, since the test uses strict
    // comparisons.
    list.swap(hits);
    return 0;
}

int CServiceManager::AvSearchSnap(const std::list<CHN_ID>& channels, N_TIME_T begin,
                                  N_TIME_T end, std::map<CHN_ID, SNAP_LIST>& pictures)
{
    SVC_ENTER("AvSearchSnap", channels, begin, end);
    // Pictures come from files in the configured snapshot folder, one list per known channel,
    // found by its name and filtered to the window.
    if (channels.empty() || begin > end)
        return SVC_ERR_INVALID_PARAM;
    int rc = 0;
    const QString folder = mediaFolder(m_core->store(), CFG_SNAPSHOT, DefaultSnapshotParam(), rc);
    if (rc)
        return rc;
    return eachKnownChannel(m_core->store(), channels, pictures,
                            [&](CHN_ID chn, const PlayChannel& channel, SNAP_LIST& list) {
                                list = SnapshotFiles(
                                    folder, QString::fromStdString(channel.channel.name), chn,
                                    begin, end);
                                return 0;
                            });
}

// ---- tags ----

int CServiceManager::AvSearchRecordTags(CHN_ID channel, int source, N_TIME_T begin,
                                        N_TIME_T end, const std::string& keyword,
                                        RECORDTAG_LIST& tags)
{
    SVC_ENTER("AvSearchRecordTags", channel, source, begin, end, keyword);
    // Only the channel's existence is checked; tags live in the site's own table, so an offline
    // device does not stop the search.
    if (!oneStorage(source) || begin > end)
        return SVC_ERR_INVALID_PARAM;
    PlayChannel found;
    if (const int rc = LookUpPlayChannel(m_core->store(), channel, found))
        return rc;
    return selectTags(m_core->store(), channel, source, begin, end, keyword, tags);
}

int CServiceManager::AvSearchChnsRecTags(const std::list<CHN_ID>& channels, int source,
                                         N_TIME_T begin, N_TIME_T end,
                                         const std::string& keyword,
                                         std::map<CHN_ID, RECORDTAG_LIST>& tags)
{
    SVC_ENTER("AvSearchChnsRecTags", channels, source, begin, end, keyword);
    if (channels.empty() || !oneStorage(source) || begin > end)
        return SVC_ERR_INVALID_PARAM;
    // Unknown channels are skipped, but a database error on any channel fails the whole call.
    return eachKnownChannel(m_core->store(), channels, tags,
                            [&](CHN_ID chn, const PlayChannel&, RECORDTAG_LIST& list) {
                                return selectTags(m_core->store(), chn, source, begin, end,
                                                  keyword, list);
                            });
}

int CServiceManager::AvAddChnTag(CPlaybackTagInfo& tag, int source, std::string& tagId)
{
    SVC_ENTER("AvAddChnTag", tag.chnId, source, tag.tagTime, tag.tagName);
    // A tag needs a name and a time not below 0; the time is not checked against any recording.
    if (!oneStorage(source) || tag.tagName.empty() || tag.tagTime < 0)
        return SVC_ERR_INVALID_PARAM;
    PlayChannel found;
    if (const int rc = LookUpPlayChannel(m_core->store(), tag.chnId, found))
        return rc;
    long long id = 0;
    // The new row id is read inside the transaction from the same query; a false from the lambda
    // comes back as a nonzero rc.
    const int rc = WriteInTransaction(m_core->store(), [&](QSqlQuery& q) {
        q.prepare(QStringLiteral(
            "INSERT INTO record_tag(chn_id, source, tag_time, name) VALUES(?, ?, ?, ?)"));
        q.addBindValue(tag.chnId);
        q.addBindValue(source);
        q.addBindValue(tag.tagTime);
        q.addBindValue(QString::fromStdString(tag.tagName));
        if (!q.exec())
            return false;
        id = q.lastInsertId().toLongLong();
        return true;
    });
    if (rc)
        return rc;
    // tagId may be the tag's own field.
    const std::string given = std::to_string(id);
    tag.tagId = given;
    tagId = given;
    return 0;
}

int CServiceManager::AvModifyTagName(const CPlaybackTagInfo& tag, int source)
{
    SVC_ENTER("AvModifyTagName", tag.tagId, source, tag.tagName);
    if (!oneStorage(source) || tag.tagName.empty())
        return SVC_ERR_INVALID_PARAM;
    // The id is bound as the client's string and the storage must match too; a tag kept under
    // another storage gives the not-found code like a missing one.
    return changeOneRow(
        m_core->store(),
        QStringLiteral("UPDATE record_tag SET name = ? WHERE id = ? AND source = ?"),
        {QString::fromStdString(tag.tagName), QString::fromStdString(tag.tagId), source});
}

int CServiceManager::AvDeleteTag(const CPlaybackTagInfo& tag, int source)
{
    SVC_ENTER("AvDeleteTag", tag.tagId, source);
    if (!oneStorage(source))
        return SVC_ERR_INVALID_PARAM;
    // Deleting checks the storage the same way, so the same id under another source is never
    // removed.
    return changeOneRow(m_core->store(),
                        QStringLiteral("DELETE FROM record_tag WHERE id = ? AND source = ?"),
                        {QString::fromStdString(tag.tagId), source});
}

// ---- locks ----

int CServiceManager::AvSearchLockedRecord(CHN_ID channel, N_TIME_T begin, N_TIME_T end,
                                          int source, RECORDLOCK_LIST& locks)
{
    SVC_ENTER("AvSearchLockedRecord", channel, begin, end, source);
    // Locks, like tags, need only a known channel, not an online device.
    if (!oneStorage(source) || begin > end)
        return SVC_ERR_INVALID_PARAM;
    PlayChannel found;
    if (const int rc = LookUpPlayChannel(m_core->store(), channel, found))
        return rc;
    return selectLocks(m_core->store(), channel, source, begin, end, locks);
}

int CServiceManager::AvSearchLockedRecord(const std::list<CHN_ID>& channels, N_TIME_T begin,
                                          N_TIME_T end, int source,
                                          std::map<CHN_ID, RECORDLOCK_LIST>& locks)
{
    SVC_ENTER("AvSearchLockedRecord", channels, begin, end, source);
    if (channels.empty() || !oneStorage(source) || begin > end)
        return SVC_ERR_INVALID_PARAM;
    return eachKnownChannel(m_core->store(), channels, locks,
                            [&](CHN_ID chn, const PlayChannel&, RECORDLOCK_LIST& list) {
                                return selectLocks(m_core->store(), chn, source, begin, end,
                                                   list);
                            });
}

int CServiceManager::AvAddRecordLock(CPlaybackLockInfo& lock)
{
    SVC_ENTER("AvAddRecordLock", lock.chnId, lock.recordSrc, lock.beginTime, lock.endTime);
    // A zero-length lock is refused; reversed ends are accepted and put in order below.
    if (!oneStorage(lock.recordSrc) || lock.beginTime == lock.endTime)
        return SVC_ERR_INVALID_PARAM;
    PlayChannel found;
    if (const int rc = LookUpPlayChannel(m_core->store(), lock.chnId, found))
        return rc;
    // A span marked in backward play comes end first; it is kept in time order.
    const N_TIME_T first = std::min(lock.beginTime, lock.endTime);
    // A begin of 500 and end of 300 are stored as 300 to 500.
    const N_TIME_T last = std::max(lock.beginTime, lock.endTime);
    long long id = 0;
    const int rc = WriteInTransaction(m_core->store(), [&](QSqlQuery& q) {
        q.prepare(QStringLiteral("INSERT INTO record_lock(chn_id, source, begin_time, end_time,"
                                 " remarks) VALUES(?, ?, ?, ?, ?)"));
        q.addBindValue(lock.chnId);
        q.addBindValue(lock.recordSrc);
        q.addBindValue(first);
        q.addBindValue(last);
        q.addBindValue(QString::fromStdString(lock.remarks));
        if (!q.exec())
            return false;
        id = q.lastInsertId().toLongLong();
        return true;
    });
    if (rc)
        return rc;
    // Only the lock's own field gets the id, unlike AvAddChnTag's two outputs.
    lock.lockId = std::to_string(id);
    return 0;
}

int CServiceManager::AvDeleteReordLock(const CPlaybackLockInfo& lock)
{
    SVC_ENTER("AvDeleteReordLock", lock.lockId, lock.chnId, lock.beginTime, lock.endTime);
    // The span is ordered as when the lock was added, so a reversed span still finds the stored
    // row.
    const N_TIME_T first = std::min(lock.beginTime, lock.endTime);
    const N_TIME_T last = std::max(lock.beginTime, lock.endTime);
    // A lock is known by its id; one without an id by its channel, storage and span.
    if (!lock.lockId.empty())
        return changeOneRow(m_core->store(), QStringLiteral("DELETE FROM record_lock WHERE id = ?"),
                            {QString::fromStdString(lock.lockId)});
    // Without an id only the lowest-id row matching channel, storage and span goes, so of two
    // identical locks one call removes one.
    return changeOneRow(
        m_core->store(),
        QStringLiteral("DELETE FROM record_lock WHERE id = (SELECT id FROM record_lock"
                       " WHERE chn_id = ? AND source = ? AND begin_time = ? AND end_time = ?"
                       " ORDER BY id LIMIT 1)"),
        {lock.chnId, lock.recordSrc, first, last});
}
