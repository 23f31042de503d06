// The clip and lock marks and the tag and lock caches of a pane's playback controller.
#include "video/video_playback_mgr.h"

#include "video/playback_rules.h"
#include "video/video_play_status_bean.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

#include <algorithm>
#include <memory>
#include <utility>

// A given time is used as is, even -1. Otherwise the library's current play time for the handle is
// read, and on failure a popup appears and false makes the caller drop the mark.
bool VideoPlaybackMgr::MarkTime(bool useGivenTime, N_TIME_T given, N_TIME_T& time)
{
    if (useGivenTime) {
        time = given;
        return true;
    }
    time = -1;
    if (Svc()->AvGetPlayTime(m_handle, time) == 0)
        return true;
    PopInfo::Show(1, tr("Failed to get playing time."));
    return false;
}

void VideoPlaybackMgr::EndClipMark()
{
    // Closes an open clip: its begin is forgotten, the status flag cleared and the pane told to
    // reset its download state.
    m_clipBegin = -1;
    m_status->SetClipping(false);
    emit resetDownloadStatus(m_paneIndex);
}

void VideoPlaybackMgr::EndLockMark()
{
    // Closes an open lock span the same way, and sends a begin time of -1 so the pane clears its
    // shown start.
    m_status->SetRecordLocking(false);
    emit setBtnLockStatus(false);
    m_lockBegin = -1;
    emit setRecordLockBeginTime(-1, m_paneIndex);
}

void VideoPlaybackMgr::RecordCut(bool start, bool cancel, bool useGivenTime, N_TIME_T time)
{
    Mark(MarkKind::Clip, start, cancel, useGivenTime, time);
}

void VideoPlaybackMgr::RecordLock(bool start, bool cancel, bool useGivenTime, N_TIME_T time)
{
    Mark(MarkKind::Lock, start, cancel, useGivenTime, time);
}

// Clips and lock spans are marked alike; at most one of the two is open at a time.
void VideoPlaybackMgr::Mark(
    MarkKind kind, bool start, bool cancel, bool useGivenTime, N_TIME_T time)
{
    const bool clip = kind == MarkKind::Clip;
    if (cancel) {
        // Cancelling closes the mark without reading any time.
        clip ? EndClipMark() : EndLockMark();
        return;
    }
    N_TIME_T mark = -1;
    if (!MarkTime(useGivenTime, time, mark))
        return;
    // The status flag follows the request: a start shows the mark as open and an end shows it as
    // closed.
    if (clip)
        m_status->SetClipping(start);
    else
        m_status->SetRecordLocking(start);
    N_TIME_T& begin = clip ? m_clipBegin : m_lockBegin;
    if (start) {
        // Opening one kind closes the other first. Starting a clip while a lock span is open runs
        // EndLockMark, so at most one begin is ever set.
        if (clip && m_status->recordLocking)
            EndLockMark();
        else if (!clip && m_status->clipping)
            EndClipMark();
        begin = mark;
        if (clip)
            emit setDownloadBeginTime(mark, m_paneIndex);
        else
            emit setRecordLockBeginTime(mark, m_paneIndex);
        return;
    }
    // The begin is reset before the checks below, so even an end that is rejected leaves no mark
    // open.
    const N_TIME_T from = std::exchange(begin, -1);
    if (clip)
        emit resetDownloadStatus(m_paneIndex);
    else
        emit setRecordLockBeginTime(-1, m_paneIndex);
    // Rejects an end with no matching start, a pane with no channel, or a mark time of -1.
    if (from == -1 || m_status->playStatus.channel == -1 || mark == -1) {
        PopInfo::Show(1, tr("Invalid parameters."));
        return;
    }
    // In backward play the begin mark is the later time: a clip is handed on as marked (the
    // pane orders it), a lock goes to its dialog in time order.
    if (clip)
        emit record_cut(from, mark);
    else
        emit record_Lock(std::min(from, mark), std::max(from, mark));
}

bool VideoPlaybackMgr::Succeeded(int code)
{
    // A non-zero code shows its looked-up error text and reports failure to the finish handlers.
    if (code == 0)
        return true;
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
    return false;
}

void VideoPlaybackMgr::GetDayTags(const QDate& day, RECORDTAG_LIST& out)
{
    // When ServeCachedDay returns true, a center-source search is sent for the current channel;
    // out holds only what ServeCachedDay wrote.
    if (ServeCachedDay(m_tags, day, out))
        emit search_tags(m_channel, day, uint(REC_SRC_CENTER));
}

void VideoPlaybackMgr::GetDayLocks(const QDate& day, RECORDLOCK_LIST& out)
{
    if (ServeCachedDay(m_locks, day, out))
        emit search_locks(m_channel, day, uint(REC_SRC_CENTER));
}

void VideoPlaybackMgr::SearchDayTags(CHN_ID channel, const QDate& day, uint source)
{
    emit search_tags(channel, day, source);
}

void VideoPlaybackMgr::SearchDayLocks(CHN_ID channel, const QDate& day, uint source)
{
    emit search_locks(channel, day, source);
}

void VideoPlaybackMgr::AddTag(const CPlaybackTagInfo& tag, uint source)
{
    // The signal carries a heap copy, so the caller's tag need not outlive the call; this side
    // does not delete it.
    emit add_tag(new CPlaybackTagInfo(tag), source);
}

void VideoPlaybackMgr::SearchTags(const QList<CHN_ID>& channels,
                                  uint source,
                                  N_TIME_T begin,
                                  N_TIME_T end,
                                  const QString& keyword)
{
    // The channel list is copied to the heap the same way; this side does not delete it.
    emit search_tags(new QList<CHN_ID>(channels), begin, end, source, keyword);
}

void VideoPlaybackMgr::ModifyOrDelTag(const CPlaybackTagInfo& tag, bool remove, bool fromTagList)
{
    emit modify_del_tag(new CPlaybackTagInfo(tag), remove, fromTagList);
}

void VideoPlaybackMgr::SearchLocks(const QList<CHN_ID>& channels,
                                   int source,
                                   N_TIME_T begin,
                                   N_TIME_T end)
{
    emit search_locks(new QList<CHN_ID>(channels), begin, end, uint(source));
}

void VideoPlaybackMgr::AddLock(const CPlaybackLockInfo& lock)
{
    emit add_lock(new CPlaybackLockInfo(lock));
}

void VideoPlaybackMgr::DelLock(const CPlaybackLockInfo& lock)
{
    emit del_lock(new CPlaybackLockInfo(lock));
}

void VideoPlaybackMgr::OnFinishTagSearch(int code, QDate day, RECORDTAG_LIST* tags)
{
    // Taking ownership at once frees the list on every path, including a failed search, which
    // leaves the cache untouched.
    std::unique_ptr<RECORDTAG_LIST> owned(tags);
    if (code != 0 || !owned)
        return;
    RECORDTAG_LIST& cached = m_tags[day];
    // The sorted answer replaces that day's cache, and the day becomes the current date. Receivers
    // get a separate copy, not the cache.
    cached = PlaybackRules::SortedTags(*owned);
    m_date = day;
    RECORDTAG_LIST handed = cached;
    emit refresh_recordTags(day, handed, m_paneIndex);
}

void VideoPlaybackMgr::OnFinishTagsSearch(CHN_TAG_MAP* tags)
{
    std::unique_ptr<CHN_TAG_MAP> owned(tags);
    CHN_TAG_MAP copy;
    if (owned) {
        // Each channel's list is sorted into a new map, and the original is freed before the emit.
        for (const auto& entry : *owned)
            copy[entry.first] = PlaybackRules::SortedTags(entry.second);
    }
    owned.reset();
    emit refresh_recordTags(copy);
}

void VideoPlaybackMgr::OnFinishAddTag(int code, QDate day, CPlaybackTagInfo* tag)
{
    std::unique_ptr<CPlaybackTagInfo> owned(tag);
    if (!Succeeded(code) || !owned)
        return;
    // The day's entry is created if it is missing, and InsertTag places the new tag in that list.
    RECORDTAG_LIST& cached = m_tags[day];
    PlaybackRules::InsertTag(cached, *owned);
    emit add_taginfo(*owned, m_paneIndex);
    RECORDTAG_LIST handed = cached;
    emit refresh_recordTags(day, handed, m_paneIndex);
}

void VideoPlaybackMgr::OnFinishModifyDelTag(int code, QDate day, CPlaybackTagInfo* tag, bool remove)
{
    std::unique_ptr<CPlaybackTagInfo> owned(tag);
    if (!Succeeded(code))
        return;
    // An unknown day or a missing tag is only logged, and no refresh is sent.
    const auto cached = m_tags.find(day);
    if (cached == m_tags.end() || !owned) {
        OMNILO_LOG(3, QStringLiteral("modify del tag not find in map"));
        return;
    }
    RECORDTAG_LIST& list = *cached;
    // The tag is matched by tagId only. Removal erases the first match and a modification
    // overwrites it; a tag that is not found leaves the list unchanged but it is still refreshed.
    const auto it = std::find_if(list.begin(), list.end(), [&](const CPlaybackTagInfo& t) {
        return t.tagId == owned->tagId;
    });
    if (it != list.end()) {
        if (remove)
            list.erase(it);
        else
            *it = *owned;
    }
    RECORDTAG_LIST handed = list;
    emit refresh_recordTags(day, handed, m_paneIndex);
}

void VideoPlaybackMgr::OnFinishModifyDelTag(int code, CPlaybackTagInfo* tag, bool remove)
{
    std::unique_ptr<CPlaybackTagInfo> owned(tag);
    if (!Succeeded(code))
        return;
    // Without a day there is no cache to touch, so a successful modification is only passed on.
    if (owned)
        emit finish_tag_modify(*owned, remove);
}

void VideoPlaybackMgr::OnFinishLockSearch(int code, QDate day, RECORDLOCK_LIST* locks)
{
    // A null answer becomes an empty list, so a refresh for the day is always sent.
    std::unique_ptr<RECORDLOCK_LIST> owned(locks ? locks : new RECORDLOCK_LIST);
    m_date = day;
    if (code == 0) {
        *owned = PlaybackRules::SortedLocks(*owned);
        // On success the sorted list replaces the day's cache. On failure the pane gets an empty
        // list while the cached one is kept.
        m_locks[day] = *owned;
    } else {
        owned->clear();
    }
    emit refresh_recordLocks(day, *owned, m_paneIndex);
}

void VideoPlaybackMgr::OnFinishLockSearch(CHN_LOCK_MAP* locks)
{
    std::unique_ptr<CHN_LOCK_MAP> owned(locks);
    CHN_LOCK_MAP copy;
    if (owned) {
        for (const auto& entry : *owned)
            copy[entry.first] = PlaybackRules::SortedLocks(entry.second);
    }
    owned.reset();
    emit refresh_recordLocks(copy);
}

void VideoPlaybackMgr::OnFinishAddLock(int code, CPlaybackLockInfo* lock)
{
    std::unique_ptr<CPlaybackLockInfo> owned(lock);
    if (!Succeeded(code) || !owned)
        return;
    // A span marked in backward play ends before it begins: its days run the other way.
    for (const QDate& day : PlaybackRules::DatesOfSpan(owned->beginTime, owned->endTime)) {
        RECORDLOCK_LIST& cached = m_locks[day];
        PlaybackRules::InsertLock(cached, *owned);
        RECORDLOCK_LIST handed = cached;
        emit refresh_recordLocks(day, handed, m_paneIndex);
    }
    emit add_lockinfo(*owned, m_paneIndex);
}

void VideoPlaybackMgr::OnFinishDelLock(int code, CPlaybackLockInfo* lock)
{
    std::unique_ptr<CPlaybackLockInfo> owned(lock);
    if (!Succeeded(code) || !owned)
        return;
    for (const QDate& day : PlaybackRules::DatesOfSpan(owned->beginTime, owned->endTime)) {
        const auto cached = m_locks.find(day);
        if (cached != m_locks.end()) {
            // A match uses the lock type's equality. Days that are not cached are skipped, but
            // finish_del_lock is still emitted once for every day of the span.
            const auto it = std::find(cached->begin(), cached->end(), *owned);
            if (it != cached->end())
                cached->erase(it);
        }
        emit finish_del_lock(m_paneIndex, *owned);
    }
}
