#pragma once

#include "video/playback_types.h"

#include "service_manager.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>

// A pane's worker: every stream and playback call of the pane that may block runs here, on
// the pane's VideoBackThread, in the order the pane and its playback controller asked for
// them. Heap objects sent here belong to the worker from the moment of the call.
class VideoBackground : public QObject
{
    Q_OBJECT
public:
    VideoBackground() = default;

    // From the moment of this call (any thread), calls still queued only free what they
    // were sent: the pane is going away and stops its handle itself.
    void Shutdown() { m_closing = true; }

public slots:
    void OnPlayLive(N_HWND handle, CHN_ID channel, int stream);
    void OnPlayFile(N_HWND handle, const QString& path);
    void OnChangeStream(N_HWND handle, int stream);
    void OnStopPlay(N_HWND handle);
    void OnStartSound(N_HWND handle);
    void OnStopSound();
    void OnStartIntercom(N_HWND handle);
    void OnStartIntercom(CHN_ID channel);
    void OnStopIntercom();
    void OnGotoPreset(CHN_ID channel, int preset);
    void OnStepBack(N_HWND handle);
    void OnStepForward(N_HWND handle);
    void OnPlayEvent(N_HWND handle, CEventBean* event);
    void OnPlayTrans(
        N_HWND handle, CHN_ID channel, N_TIME_T begin, N_TIME_T end, uint source, uint transcode);
    void OnSetPlayPos(N_TIME_T time, N_HWND handle);
    void OnPausePlay(N_HWND handle, bool pause);
    void OnSetPlaySpeed(N_HWND handle, int speed);
    void OnGetPlayTime(N_HWND handle);
    void OnSyncPlayTime(N_HWND handle, N_TIME_T syncTime, N_TIME_T threshold, int speed);
    void OnSetSync(bool on);
    void OnPlayback(CHN_ID channel,
                    RECORD_LIST* list,
                    N_TIME_T playTime,
                    uint source,
                    int recordType,
                    N_HWND handle,
                    int speed);
    void OnPlayback(CHN_ID channel, RECORD_LIST* list, N_TIME_T playTime, N_HWND handle, int speed);
    void OnPlayback(CRecordBean* record, N_HWND handle, int speed);
    void OnPlaySmartRecord(CHN_ID channel, N_TIME_T playTime, uint source, N_HWND handle);
    void OnPlaybackSmart(
        CHN_ID channel, RECORD_LIST* list, N_TIME_T playTime, uint source, N_HWND handle);

    // Tags and locks; the record travels back in the finish signal.
    void OnAddTag(CPlaybackTagInfo* tag, uint source);
    void OnModifyOrDelTag(CPlaybackTagInfo* tag, bool remove, bool fromTagList);
    void OnAddLock(CPlaybackLockInfo* lock);
    void OnDelLock(CPlaybackLockInfo* lock);

    // Searches (video_background_search.cpp). Each answers with one finish signal whose
    // container the receiver deletes.
    void OnStartSearch(CHN_ID channel, QDate day, uint mask, int recordType);
    void
    OnSearchAndPlayback(CSearchRecordInfo* request, uint mask, QDate day, N_HWND handle, int speed);
    void OnSmartSearchAndPlayback(CHN_ID channel,
                                  QDate day,
                                  uint mask,
                                  N_HWND handle,
                                  const QVector<N_BOOL>& cells,
                                  int sensitivity,
                                  bool smartOnly);
    void OnAlarmRecordSearch(CSearchRecordInfo* request, uint mask);
    void OnStartSearchLocalRec(QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end);
    void OnStartSearchPic(QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end);
    void OnSearchOneChnIdTag(CHN_ID channel, QDate day, uint source);
    void OnSearchRecordTags(
        QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end, uint source, QString keyword);
    void OnSearchOneChnLock(CHN_ID channel, QDate day, uint source);
    void OnSearchRecordLocks(QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end, uint source);
    void OnSearchRecDailyStatus(uint mask, CRecMonthInfo* query);

signals:
    void finish_playback(int result, uint source);
    void finish_fileplayback(CHN_ID channel, int result);
    void finish_playsound(int result);
    void finish_get_play_time(N_TIME_T time);
    void finish_smartplay(int result);
    void sig_norecord();

    void finish_recsearch(CHN_ID channel, int code, QDate day, DAY_RECORD_MAP* records);
    void finish_search(CHN_RECORD_MAP* records);
    void finish_search(CHN_SNAP_MAP* pictures);
    void finish_alarmrec_search(ALARM_RECORD_MAP* records);
    void finish_smartsearch(CHN_ID channel,
                            int code,
                            QDate day,
                            DAY_RECORD_MAP* records,
                            SMART_RESULT* hits,
                            bool smartOnly);
    void finish_tagsearch(int code, QDate day, RECORDTAG_LIST* tags);
    void finish_tagsearch(CHN_TAG_MAP* tags);
    void finish_addtag(int code, QDate day, CPlaybackTagInfo* tag);
    void finish_modify_del(int code, QDate day, CPlaybackTagInfo* tag, bool remove);
    void finish_modify_del(int code, CPlaybackTagInfo* tag, bool remove);
    void finish_rec_dailystatus(CRecMonthResult* result);
    void finish_locksearch(int code, QDate day, RECORDLOCK_LIST* locks);
    void finish_locksearch(CHN_LOCK_MAP* locks);
    void finish_addlock(int code, CPlaybackLockInfo* lock);
    void finish_dellock(int code, CPlaybackLockInfo* lock);

private:
    struct ListPlay
    {
        CHN_ID channel = 0;
        N_TIME_T playTime = 0;
        uint source = 0;
        int recordType = REC_TYPE_NORMAL;
        int speed = PLAY_SPEED_1;
        bool continueInPlace = false;
    };
    void PlayRecordList(N_HWND handle, RECORD_LIST* list, const ListPlay& play);
    // Nothing to play: a pane playing in step with others stops quietly.
    void NothingToPlay(N_HWND handle);
    // A request for the channel, day and source the pane already plays only moves it.
    bool ContinueInPlace(N_HWND handle, CHN_ID channel, N_TIME_T playTime, uint source);
    bool Closing() const { return m_closing; }
    // The day's storages of the mask searched at once; failed tells whether one failed.
    DAY_RECORD_MAP* SearchDay(CHN_ID channel,
                              const QDate& day,
                              uint mask,
                              int recordType,
                              bool& failed,
                              RECORD_SRC_E& first);
    void SearchDayTagsAndLocks(CHN_ID channel, const QDate& day);

    bool m_sync = false;
    std::atomic_bool m_closing{false};
};
