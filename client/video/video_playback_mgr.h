#pragma once

#include "video/playback_types.h"

#include "service_manager.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QVector>

#include <atomic>
#include <deque>
#include <memory>

class QTimer;
class VideoPlayStatusBean;

// A pane's playback controller, on the UI thread: what the pane plays back (channel, day,
// storage, record type), the day searches, tags and locks it has seen, the marks of a clip
// or a lock span, and the pane's own seek bar. Requests go to the pane's worker as queued
// signals with heap copies the worker owns; its answers come back as heap containers this
// controller owns.
class VideoPlaybackMgr : public QObject
{
    Q_OBJECT
public:
    VideoPlaybackMgr(VideoPlayStatusBean* status,
                     N_HWND handle,
                     int paneIndex,
                     QObject* parent = nullptr);
    ~VideoPlaybackMgr() override;

    void SetPaneIndex(int index) { m_paneIndex = index; }
    // The channel played back; -1 for none.
    CHN_ID GetChannel() const { return m_channel; }
    RECORD_SRC_E GetCurrentSource() const { return m_source; }
    int GetRecordType() const { return m_recordType; }
    // Start marks of a clip or a lock in progress; -1 for none.
    N_TIME_T ClipBegin() const { return m_clipBegin; }
    N_TIME_T LockBegin() const { return m_lockBegin; }

    void RequestPlayTime();
    void ClosePlayback();
    QDate GetPlayDate();
    // The page names the day before it searches.
    void SetPlayDate(const QDate& day) { m_date = day; }
    void ApplyPlayType();
    void StopSliderTimer();
    bool GetDayRecords(const QDate& day, DAY_RECORD_MAP& out);
    void SearchRecord(CHN_ID channel, uint mask, int recordType, const QDate& day);
    void GetDayPlaySrc(const QDate& day, RECORD_SRC_E& source);
    bool FindRecordList(const QDate& day, const RECORD_SRC_E& source);
    void SearchLocalRecord(const QList<CHN_ID>& channels, N_TIME_T begin, N_TIME_T end);
    void SearchPicture(const QList<CHN_ID>& channels, N_TIME_T begin, N_TIME_T end);
    void SearchAndPlayback(CHN_ID channel, uint mask, int recordType, const QDate& day);
    void SearchAlarmRecord(
        const QList<CHN_ID>& channels, uint mask, int recordType, N_TIME_T begin, N_TIME_T end);
    void RecordSmartSearch(CHN_ID channel,
                           uint mask,
                           const QDate& day,
                           N_BOOL* cells,
                           int sensitivity,
                           bool smartOnly);
    void PlayRecordList(CHN_ID channel, const RECORD_LIST& list, N_TIME_T begin, N_TIME_T end);
    void PlayByTime(N_TIME_T time, RECORD_SRC_E source, int speed);
    void PlaySmartByTime(N_TIME_T time, RECORD_SRC_E source);
    bool IsDayEmpty() const;
    void SyncPlayTime(RECORD_SRC_E source, N_TIME_T time, N_TIME_T threshold, int speed);
    void SetPlaySpeed(int speed);
    void PlayRecordFile(const CRecordBean& record);
    void PausePlay(bool pause);
    void SetSync(bool on);
    void SearchRecDailyStatus(uint mask, const CRecMonthInfo& query);

    // Clips, locks and tags.
    void RecordCut(bool start, bool cancel, bool useGivenTime, N_TIME_T time);
    void RecordLock(bool start, bool cancel, bool useGivenTime, N_TIME_T time);
    void GetDayTags(const QDate& day, RECORDTAG_LIST& out);
    void GetDayLocks(const QDate& day, RECORDLOCK_LIST& out);
    void SearchDayTags(CHN_ID channel, const QDate& day, uint source);
    void SearchDayLocks(CHN_ID channel, const QDate& day, uint source);
    void AddTag(const CPlaybackTagInfo& tag, uint source);
    void SearchTags(const QList<CHN_ID>& channels,
                    uint source,
                    N_TIME_T begin,
                    N_TIME_T end,
                    const QString& keyword);
    void ModifyOrDelTag(const CPlaybackTagInfo& tag, bool remove, bool fromTagList);
    void SearchLocks(const QList<CHN_ID>& channels, int source, N_TIME_T begin, N_TIME_T end);
    void AddLock(const CPlaybackLockInfo& lock);
    void DelLock(const CPlaybackLockInfo& lock);

signals:
    // A file chosen to play was opened and plays.
    void file_opened();
    // To the pane.
    void set_err_msg(int code);
    void reset_panel();
    void sig_norecord();
    void refresh_slider(int position);
    void smartplay_success();
    void finish_setchannel();
    void record_cut(N_TIME_T begin, N_TIME_T end);
    // To the pages; containers handed by pointer or reference live during the emission only.
    void refresh_play_time(N_TIME_T time, int paneIndex);
    void finish_playback(RECORD_SRC_E source, int paneIndex);
    void finish_playback();
    void refresh_record(QDate& day, DAY_RECORD_MAP* records, int paneIndex);
    void refresh_record(CHN_RECORD_MAP& records);
    void refresh_picture(CHN_SNAP_MAP& pictures);
    void refresh_alarmrecord(ALARM_RECORD_MAP* records);
    void refresh_dailyrecresult(CRecMonthResult& result);
    void finish_close_playback();
    void setDownloadBeginTime(N_TIME_T time, int paneIndex);
    void resetDownloadStatus(int paneIndex);
    void setRecordLockBeginTime(N_TIME_T time, int paneIndex);
    void setBtnLockStatus(bool on);
    void record_Lock(N_TIME_T begin, N_TIME_T end);
    void refresh_recordTags(QDate day, RECORDTAG_LIST& tags, int paneIndex);
    void refresh_recordTags(CHN_TAG_MAP& tags);
    void add_taginfo(CPlaybackTagInfo& tag, int paneIndex);
    void finish_tag_modify(CPlaybackTagInfo& tag, bool removed);
    void refresh_recordLocks(QDate day, RECORDLOCK_LIST& locks, int paneIndex);
    void refresh_recordLocks(CHN_LOCK_MAP& locks);
    void add_lockinfo(CPlaybackLockInfo& lock, int paneIndex);
    void finish_del_lock(int paneIndex, CPlaybackLockInfo& lock);
    // To the worker, queued; heap objects belong to the worker.
    void
    search_and_playback(CSearchRecordInfo* request, uint mask, QDate day, N_HWND handle, int speed);
    void search_record(CHN_ID channel, QDate day, uint mask, int recordType);
    void search_record_local(QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end);
    void search_picture(QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end);
    void search_alarmrec(CSearchRecordInfo* request, uint mask);
    void set_play_pos(N_TIME_T time, N_HWND handle);
    void pause_play(N_HWND handle, bool pause);
    void set_play_speed(N_HWND handle, int speed);
    void get_play_time(N_HWND handle);
    void sync_play_time(N_HWND handle, N_TIME_T syncTime, N_TIME_T threshold, int speed);
    void sig_setsync(bool on);
    void play_record(CHN_ID channel,
                     RECORD_LIST* list,
                     N_TIME_T playTime,
                     uint source,
                     int recordType,
                     N_HWND handle,
                     int speed);
    void
    play_record(CHN_ID channel, RECORD_LIST* list, N_TIME_T playTime, N_HWND handle, int speed);
    void play_record(CRecordBean* record, N_HWND handle, int speed);
    void play_smartrecord(CHN_ID channel, N_TIME_T playTime, uint source, N_HWND handle);
    // The grid travels as a copy: the page's area may be gone before the worker reads it.
    void record_smartsearch(CHN_ID channel,
                            QDate day,
                            uint mask,
                            N_HWND handle,
                            QVector<N_BOOL> cells,
                            int sensitivity,
                            bool smartOnly);
    void searchrec_dailystatus(uint mask, CRecMonthInfo* query);
    void add_tag(CPlaybackTagInfo* tag, uint source);
    void search_tags(CHN_ID channel, QDate day, uint source);
    void search_tags(
        QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end, uint source, QString keyword);
    void modify_del_tag(CPlaybackTagInfo* tag, bool remove, bool fromTagList);
    void search_locks(CHN_ID channel, QDate day, uint source);
    void search_locks(QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end, uint source);
    void add_lock(CPlaybackLockInfo* lock);
    void del_lock(CPlaybackLockInfo* lock);

public slots:
    void OnFinishRecSearch(CHN_ID channel, int code, QDate day, DAY_RECORD_MAP* records);
    void OnFinishSearch(CHN_RECORD_MAP* records);
    void OnFinishSearch(CHN_SNAP_MAP* pictures);
    void OnFinishAlarmSearch(ALARM_RECORD_MAP* records);
    void OnFinishSmartSearch(CHN_ID channel,
                             int code,
                             QDate day,
                             DAY_RECORD_MAP* records,
                             SMART_RESULT* hits,
                             bool smartOnly);
    void OnFinishPlayback(int result, uint source);
    void OnFinishRecFilePlayback(CHN_ID channel, int result);
    void OnFinishSmartPlay(int result);
    void OnFinishGetPlayTime(N_TIME_T time);
    void OnFinshRecDailyStatus(CRecMonthResult* result);
    void OnTimeOut();
    void OnSetPlayPos(int position);
    void OnPlayFile(N_HWND handle, QString path);
    void OnFinishTagSearch(int code, QDate day, RECORDTAG_LIST* tags);
    void OnFinishTagsSearch(CHN_TAG_MAP* tags);
    void OnFinishAddTag(int code, QDate day, CPlaybackTagInfo* tag);
    void OnFinishModifyDelTag(int code, QDate day, CPlaybackTagInfo* tag, bool remove);
    void OnFinishModifyDelTag(int code, CPlaybackTagInfo* tag, bool remove);
    void OnFinishLockSearch(int code, QDate day, RECORDLOCK_LIST* locks);
    void OnFinishLockSearch(CHN_LOCK_MAP* locks);
    void OnFinishAddLock(int code, CPlaybackLockInfo* lock);
    void OnFinishDelLock(int code, CPlaybackLockInfo* lock);

private:
    bool PlayingBack() const;
    // The day becomes the current date and out is emptied; a cached day is copied into out
    // with reset_panel. True when the day must be searched for the channel.
    template<typename List>
    bool ServeCachedDay(const QMap<QDate, List>& cache, const QDate& day, List& out)
    {
        m_date = day;
        out.clear();
        if (m_channel == -1)
            return false;
        const auto it = cache.constFind(day);
        if (it == cache.constEnd())
            return true;
        out = *it;
        emit reset_panel();
        return false;
    }
    // The answer's channel becomes the one played back; another channel's days are dropped,
    // so that its lists are never served or merged for this one.
    void AdoptChannel(CHN_ID channel);
    void EmitSearchAndPlayback(CHN_ID channel, uint mask, const QDate& day, int speed);
    bool MayPlayBack(CHN_ID channel) const;
    // The time a mark is set at: the given one, or the pane's play time (false when that
    // cannot be read, with a message).
    bool MarkTime(bool useGivenTime, N_TIME_T given, N_TIME_T& time);
    enum class MarkKind { Clip, Lock };
    void Mark(MarkKind kind, bool start, bool cancel, bool useGivenTime, N_TIME_T time);
    void EndClipMark();
    void EndLockMark();
    // A failed tag or lock change shows the code's text.
    bool Succeeded(int code);

    VideoPlayStatusBean* m_status; // not owned
    N_HWND m_handle;
    int m_paneIndex;
    CHN_ID m_channel = -1;
    RECORD_SRC_E m_source = REC_SRC_NONE;
    int m_recordType = REC_TYPE_NORMAL;
    QDate m_date = QDate::currentDate();
    N_TIME_T m_clipBegin = -1;
    N_TIME_T m_lockBegin = -1;
    QMap<QDate, DAY_RECORD_MAP> m_records;
    QMap<QDate, RECORDTAG_LIST> m_tags;
    QMap<QDate, RECORDLOCK_LIST> m_locks;
    QTimer* m_sliderTimer = nullptr; // owned, child
    CRecordBean m_current;           // the seek bar's range
    // The records sent for one-file plays, until the worker answers: the worker reads them
    // while m_current may already follow the next play.
    std::deque<std::unique_ptr<CRecordBean>> m_sentRecords;
    bool m_sliderMode = false;
    // The latest file chosen to play, shared with the opens on m_fileOpener's one thread.
    std::shared_ptr<std::atomic<int>> m_latestFile = std::make_shared<std::atomic<int>>(0);
    QThreadPool m_fileOpener;
};
