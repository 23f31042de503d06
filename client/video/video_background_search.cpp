/*
 * Searches recordings, snapshots, tags, locks and month status, and edits tags and locks, on the
 * pane's worker thread. Searches over several storages build one request per source in the mask,
 * run them in parallel with QtConcurrent::mapped and block until all finish, then merge the
 * results. Each answer goes out in a newly allocated container, or a released input object, that
 * the signal's receiver then owns. Heap inputs are held in unique_ptr from entry, so they are
 * freed even when Closing() is set. A day search whose first source is the center storage also
 * searches that day's tags and locks, and the search-and-play slots hand on to PlayRecordList or
 * OnPlaySmartRecord.
 */
#include "video/video_background.h"

#include "video/playback_rules.h"

#include "base/svc.h"
#include "base/sys_log.h"

#include <QtConcurrent>

#include <memory>

namespace {

// One channel's recordings of one storage, as a per-source step of a day search.
PlaybackRules::SourceResult SearchBgOneSource(const CSearchRecordInfo& request)
{
    PlaybackRules::SourceResult result;
    result.source = RECORD_SRC_E(request.recordSrc);
    // Without a channel the result keeps its default code and an empty list; otherwise only the
    // first channel is searched.
    if (request.chnIds.empty()) {
        OMNILO_LOG(4, QStringLiteral("Channel list is empty, src[%1]").arg(request.recordSrc));
        return result;
    }
    result.code = Svc()->AvSearchRecord(request.chnIds.front(),
                                        request.recordSrc,
                                        request.recordType,
                                        request.beginTime,
                                        request.endTime,
                                        result.list);
    return result;
}

struct SearchBgChannelResult
{
    CHN_ID channel = 0;
    RECORD_SRC_E source = REC_SRC_NONE;
    RECORD_LIST list;
};

// One channel's alarm recordings of one storage; a failure counts as no recordings.
SearchBgChannelResult SearchBgOneChannel(const CSearchRecordInfo& request)
{
    SearchBgChannelResult result;
    result.source = RECORD_SRC_E(request.recordSrc);
    // Anything but one channel yields an empty list filed under channel 0.
    if (request.chnIds.size() != 1) {
        OMNILO_LOG(4,
                   QStringLiteral("Invalid mapped alarm search  channels (%1)")
                       .arg(qulonglong(request.chnIds.size())));
        return result;
    }
    result.channel = request.chnIds.front();
    // A failed search leaves an empty list, so failure looks like a storage without recordings.
    if (Svc()->AvSearchRecord(result.channel,
                              request.recordSrc,
                              request.recordType,
                              request.beginTime,
                              request.endTime,
                              result.list) != 0)
        result.list.clear();
    return result;
}

CRecMonthResult SearchBgOneMonth(const CRecMonthInfo& query)
{
    CRecMonthResult result;
    // The status call's result is not checked; the query's identifying fields are copied
    // afterwards, so they always match the query.
    Svc()->AvQureryRecordMonthStatus(query, result);
    result.chnIds = query.chnIds;
    result.recordSrc = query.recordSrc;
    result.year = query.year;
    result.month = query.month;
    result.requester = query.requester;
    return result;
}

// The service calls take a std::list, not a QList.
std::list<CHN_ID> SearchBgChannels(const QList<CHN_ID>& channels)
{
    return std::list<CHN_ID>(channels.begin(), channels.end());
}

// Every channel asked for gets an entry, an empty one where the library gave none.
template<typename Map> void SearchBgEveryChannel(Map& map, const QList<CHN_ID>& channels)
{
    // operator[] inserts a default entry only for missing channels and leaves existing ones
    // untouched.
    for (CHN_ID channel : channels)
        map[channel];
}

} // namespace

DAY_RECORD_MAP* VideoBackground::SearchDay(
    CHN_ID channel, const QDate& day, uint mask, int recordType, bool& failed, RECORD_SRC_E& first)
{
    const auto window = RecordPlayRules::DayOfDate(day);
    CSearchRecordInfo base;
    base.chnIds = {channel};
    base.recordType = recordType;
    base.beginTime = window.begin;
    base.endTime = window.end;
    QList<CSearchRecordInfo> requests;
    // One request per storage in the mask; a mask without sources gives no requests and an empty
    // merge.
    for (RECORD_SRC_E source : PlaybackRules::SourcesOfMask(mask)) {
        requests.append(base);
        requests.last().recordSrc = source;
    }
    // The storages answer at once; the results come back in request order.
    QFuture<PlaybackRules::SourceResult> future = QtConcurrent::mapped(requests, SearchBgOneSource);
    // Blocks the worker until every storage has answered.
    future.waitForFinished();
    // MergeSourceResults sets failed; the new map belongs to the caller.
    auto* map = new DAY_RECORD_MAP(PlaybackRules::MergeSourceResults(future.results(), failed));
    // REC_SRC_NONE here means no storage had recordings for the window.
    first = PlaybackRules::FirstSource(*map, window);
    return map;
}

void VideoBackground::SearchDayTagsAndLocks(CHN_ID channel, const QDate& day)
{
    // Both searches run synchronously on this thread and each sends its own finish signal.
    OnSearchOneChnIdTag(channel, day, REC_SRC_CENTER);
    OnSearchOneChnLock(channel, day, REC_SRC_CENTER);
}

void VideoBackground::OnStartSearch(CHN_ID channel, QDate day, uint mask, int recordType)
{
    if (Closing())
        return;
    bool failed = false;
    RECORD_SRC_E first = REC_SRC_NONE;
    DAY_RECORD_MAP* map = SearchDay(channel, day, mask, recordType, failed, first);
    // With no source found, the code is 1 when some storage failed and 0 when the day was simply
    // empty; no tag or lock search follows.
    if (first == REC_SRC_NONE) {
        emit finish_recsearch(channel, failed ? 1 : 0, day, map);
        return;
    }
    emit finish_recsearch(channel, 0, day, map);
    // Tags and locks are searched only when the first source is the center storage.
    if (first == REC_SRC_CENTER)
        SearchDayTagsAndLocks(channel, day);
}

void VideoBackground::OnSearchAndPlayback(
    CSearchRecordInfo* request, uint mask, QDate day, N_HWND handle, int speed)
{
    std::unique_ptr<CSearchRecordInfo> owned(request);
    // Requests naming anything but exactly one channel are dropped without a signal.
    if (Closing() || !owned || owned->chnIds.size() != 1)
        return;
    const CHN_ID channel = owned->chnIds.front();
    const int recordType = owned->recordType;
    // Only the channel and record type are used; the search window comes from day, not from the
    // request's times.
    owned.reset();

    bool failed = false;
    RECORD_SRC_E first = REC_SRC_NONE;
    DAY_RECORD_MAP* map = SearchDay(channel, day, mask, recordType, failed, first);
    if (first == REC_SRC_NONE) {
        emit finish_recsearch(channel, failed ? 1 : 0, day, map);
        return;
    }
    // Copied before the emit, since the map belongs to the receiver from then on.
    auto* list = new RECORD_LIST(map->value(first));
    emit finish_recsearch(channel, 0, day, map);
    if (first == REC_SRC_CENTER)
        SearchDayTagsAndLocks(channel, day);
    const N_TIME_T dayBegin = RecordPlayRules::DayOfDate(day).begin;
    // Playback starts at the day's beginning, and PlayRecordList takes over list.
    PlayRecordList(handle, list, {channel, dayBegin, uint(first), recordType, speed, true});
}

void VideoBackground::OnSmartSearchAndPlayback(CHN_ID channel,
                                               QDate day,
                                               uint mask,
                                               N_HWND handle,
                                               const QVector<N_BOOL>& cells,
                                               int sensitivity,
                                               bool smartOnly)
{
    if (Closing())
        return;
    DAY_RECORD_MAP* map = nullptr;
    // In smart-only mode the mask itself serves as the source; otherwise SearchDay replaces it
    // with the first source found.
    RECORD_SRC_E source = RECORD_SRC_E(mask);
    if (smartOnly) {
        // Smart-only skips the day search and sends an empty map.
        map = new DAY_RECORD_MAP;
    } else {
        bool failed = false;
        map = SearchDay(channel, day, mask, REC_TYPE_NORMAL, failed, source);
        if (source == REC_SRC_NONE) {
            emit finish_recsearch(channel, failed ? 1 : 0, day, map);
            return;
        }
    }
    const auto window = RecordPlayRules::DayOfDate(day);
    auto* hits = new SMART_RESULT(source, RECORD_LIST());
    // An empty cell list passes a null grid to the smart search.
    const N_BOOL* grid = cells.isEmpty() ? nullptr : cells.constData();
    const int code = Svc()->AvSmartRecordSearch(
        channel, source, window.begin, window.end, grid, sensitivity, hits->second);
    // The receiver gets both map and hits whatever the code.
    emit finish_smartsearch(channel, code, day, map, hits, smartOnly);
    if (code == 0)
        OnPlaySmartRecord(channel, window.begin, uint(source), handle);
}

void VideoBackground::OnAlarmRecordSearch(CSearchRecordInfo* request, uint mask)
{
    std::unique_ptr<CSearchRecordInfo> owned(request);
    if (Closing() || !owned || owned->chnIds.empty())
        return;
    QList<CSearchRecordInfo> requests;
    // One request per channel and source, each a copy of the original with a single channel, so
    // times and type carry over.
    for (CHN_ID channel : owned->chnIds) {
        for (RECORD_SRC_E source : PlaybackRules::SourcesOfMask(mask)) {
            CSearchRecordInfo one = *owned;
            one.chnIds = {channel};
            one.recordSrc = source;
            requests.append(one);
        }
    }
    owned.reset();
    QFuture<SearchBgChannelResult> future = QtConcurrent::mapped(requests, SearchBgOneChannel);
    future.waitForFinished();
    auto* map = new ALARM_RECORD_MAP;
    // Results are filed by channel then source; failed searches add empty lists, and invalid ones
    // add them under channel 0.
    for (const SearchBgChannelResult& result : future.results())
        (*map)[result.channel].insert(result.source, result.list);
    emit finish_alarmrec_search(map);
}

void VideoBackground::OnStartSearchLocalRec(QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end)
{
    std::unique_ptr<QList<CHN_ID>> owned(channels);
    if (Closing() || !owned)
        return;
    auto* map = new CHN_RECORD_MAP;
    for (CHN_ID channel : *owned) {
        // A repeated channel is searched once; the search code is not kept, so each channel gets
        // whatever list came back.
        if (map->count(channel))
            continue;
        RECORD_LIST list;
        Svc()->AvSearchRecord(channel, REC_SRC_LOCAL, REC_TYPE_NORMAL, begin, end, list);
        map->emplace(channel, std::move(list));
    }
    emit finish_search(map);
}

void VideoBackground::OnStartSearchPic(QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end)
{
    std::unique_ptr<QList<CHN_ID>> owned(channels);
    if (Closing() || !owned)
        return;
    auto* map = new CHN_SNAP_MAP;
    // One service call covers all channels.
    Svc()->AvSearchSnap(SearchBgChannels(*owned), begin, end, *map);
    emit finish_search(map);
}

void VideoBackground::OnSearchOneChnIdTag(CHN_ID channel, QDate day, uint source)
{
    // Only the center storage carries tags; any other source returns without a signal.
    if (Closing() || source != REC_SRC_CENTER)
        return;
    // The whole calendar day, also on days of a daylight-saving change.
    const auto window = RecordPlayRules::DayOfDate(day);
    auto* tags = new RECORDTAG_LIST;
    const int code = Svc()->AvSearchRecordTags(
        channel, REC_SRC_CENTER, window.begin, window.end, std::string(), *tags);
    emit finish_tagsearch(code, day, tags);
}

void VideoBackground::OnSearchRecordTags(
    QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end, uint source, QString keyword)
{
    std::unique_ptr<QList<CHN_ID>> owned(channels);
    if (Closing() || !owned)
        return;
    auto* map = new CHN_TAG_MAP;
    Svc()->AvSearchChnsRecTags(
        SearchBgChannels(*owned), int(source), begin, end, keyword.toUtf8().toStdString(), *map);
    // Channels the service left out still appear, with empty tag lists.
    SearchBgEveryChannel(*map, *owned);
    emit finish_tagsearch(map);
}

void VideoBackground::OnSearchOneChnLock(CHN_ID channel, QDate day, uint source)
{
    if (Closing() || source != REC_SRC_CENTER)
        return;
    const auto window = RecordPlayRules::DayOfDate(day);
    auto* locks = new RECORDLOCK_LIST;
    // This overload takes the source after the window, unlike the tag search.
    const int code =
        Svc()->AvSearchLockedRecord(channel, window.begin, window.end, REC_SRC_CENTER, *locks);
    emit finish_locksearch(code, day, locks);
}

void VideoBackground::OnSearchRecordLocks(QList<CHN_ID>* channels,
                                          N_TIME_T begin,
                                          N_TIME_T end,
                                          uint source)
{
    std::unique_ptr<QList<CHN_ID>> owned(channels);
    if (Closing() || !owned)
        return;
    auto* map = new CHN_LOCK_MAP;
    Svc()->AvSearchLockedRecord(SearchBgChannels(*owned), begin, end, int(source), *map);
    // Channels the service left out still appear, with empty lock lists.
    SearchBgEveryChannel(*map, *owned);
    emit finish_locksearch(map);
}

void VideoBackground::OnSearchRecDailyStatus(uint mask, CRecMonthInfo* query)
{
    std::unique_ptr<CRecMonthInfo> owned(query);
    if (Closing() || !owned)
        return;
    QList<CRecMonthInfo> requests;
    // One month query per storage, merged against the original query once all have answered.
    for (RECORD_SRC_E source : PlaybackRules::SourcesOfMask(mask)) {
        requests.append(*owned);
        requests.last().recordSrc = source;
    }
    QFuture<CRecMonthResult> future = QtConcurrent::mapped(requests, SearchBgOneMonth);
    future.waitForFinished();
    emit finish_rec_dailystatus(
        new CRecMonthResult(PlaybackRules::MergeMonthResults(future.results(), *owned)));
}

void VideoBackground::OnAddTag(CPlaybackTagInfo* tag, uint source)
{
    std::unique_ptr<CPlaybackTagInfo> owned(tag);
    if (Closing() || !owned)
        return;
    std::string id;
    const int code = Svc()->AvAddChnTag(*owned, int(source), id);
    // The new id is stored only on success; the tag is returned either way.
    if (code == 0)
        owned->tagId = id;
    // The day of the tag's time tells the receiver which day's tag list to update.
    const QDate day = RecordPlayRules::DateOf(owned->tagTime);
    emit finish_addtag(code, day, owned.release());
}

void VideoBackground::OnModifyOrDelTag(CPlaybackTagInfo* tag, bool remove, bool fromTagList)
{
    std::unique_ptr<CPlaybackTagInfo> owned(tag);
    if (Closing() || !owned)
        return;
    const int code = remove ? Svc()->AvDeleteTag(*owned, REC_SRC_CENTER)
                            : Svc()->AvModifyTagName(*owned, REC_SRC_CENTER);
    // Edits from the tag list answer with the overload that carries no day.
    if (fromTagList) {
        emit finish_modify_del(code, owned.release(), remove);
        return;
    }
    const QDate day = RecordPlayRules::DateOf(owned->tagTime);
    emit finish_modify_del(code, day, owned.release(), remove);
}

void VideoBackground::OnAddLock(CPlaybackLockInfo* lock)
{
    std::unique_ptr<CPlaybackLockInfo> owned(lock);
    if (Closing() || !owned)
        return;
    const int code = Svc()->AvAddRecordLock(*owned);
    // The lock goes back to the receiver with the code, also when adding failed.
    emit finish_addlock(code, owned.release());
}

void VideoBackground::OnDelLock(CPlaybackLockInfo* lock)
{
    std::unique_ptr<CPlaybackLockInfo> owned(lock);
    if (Closing() || !owned)
        return;
    const int code = Svc()->AvDeleteReordLock(*owned);
    emit finish_dellock(code, owned.release());
}
