/*
 * Drives one pane's playback: it turns the pane's search and play requests into signals carrying
 * heap objects, and takes the answers back in OnFinish slots that own and free the pointers they
 * receive. Per-day records, tags and locks are cached for the current channel; AdoptChannel clears
 * them all when the channel changes, and receivers get copies rather than the caches. The status
 * bean is shared with the pane: play type and speed are read from it, and speed is written back
 * when it changes. m_current's begin and end define the span that OnTimeOut and OnSetPlayPos map
 * to and from the slider while m_sliderMode is set. Local files are opened on a one-thread pool,
 * and only the most recent choice is applied.
 */
#include "video/video_playback_mgr.h"

#include "video/playback_rules.h"
#include "video/video_play_status_bean.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/pop_info.h"

#include <QDateTime>
#include <QFile>
#include <QFutureWatcher>
#include <QtConcurrent>
#include <QTimer>

VideoPlaybackMgr::VideoPlaybackMgr(VideoPlayStatusBean* status,
                                   N_HWND handle,
                                   int paneIndex,
                                   QObject* parent)
    : QObject(parent)
    , m_status(status)
    , m_handle(handle)
    , m_paneIndex(paneIndex)
{
    // One thread makes file opens run one after another, in the order they were requested.
    m_fileOpener.setMaxThreadCount(1);
}

VideoPlaybackMgr::~VideoPlaybackMgr()
{
    if (m_sliderTimer)
        m_sliderTimer->stop();
    // Deleting the child timer removes it from this object's children, so QObject does not delete
    // it a second time.
    delete m_sliderTimer;
}

bool VideoPlaybackMgr::PlayingBack() const
{
    const int type = m_status->playStatus.playType;
    // Record, instant and file play count as playback; any other type, idle included, does not.
    return type == PLAY_TYPE_RECORD || type == PLAY_TYPE_INSTANT || type == PLAY_TYPE_FILE;
}

void VideoPlaybackMgr::AdoptChannel(CHN_ID channel)
{
    // The caches hold one channel's data; a new channel drops all three, while the same channel
    // keeps them.
    if (channel != m_channel) {
        m_records.clear();
        m_tags.clear();
        m_locks.clear();
    }
    m_channel = channel;
}

void VideoPlaybackMgr::RequestPlayTime()
{
    if (m_channel == -1)
        return;
    // With no channel nothing is sent. Outside playback the pane is given a play time of 0
    // directly.
    if (PlayingBack())
        emit get_play_time(m_handle);
    else
        emit refresh_play_time(0, m_paneIndex);
}

void VideoPlaybackMgr::ClosePlayback()
{
    m_channel = -1;
    m_source = REC_SRC_NONE;
    m_records.clear();
    // The date is read after m_channel is reset; in instant play it may still be refreshed from
    // the library.
    QDate day = GetPlayDate();
    DAY_RECORD_MAP noRecords;
    // The empty map lives on the stack, so its pointer is valid only while the signal is being
    // emitted.
    emit refresh_record(day, &noRecords, m_paneIndex);
    m_tags.clear();
    RECORDTAG_LIST noTags;
    emit refresh_recordTags(m_date, noTags, m_paneIndex);
    m_locks.clear();
    RECORDLOCK_LIST noLocks;
    emit refresh_recordLocks(m_date, noLocks, m_paneIndex);
    emit finish_setchannel();
    emit finish_close_playback();
    emit set_err_msg(0);
}

QDate VideoPlaybackMgr::GetPlayDate()
{
    // Only instant play moves the date to the library's current play time, and only for a positive
    // time; otherwise the last date set is returned.
    if (m_status->playStatus.playType == PLAY_TYPE_INSTANT) {
        N_TIME_T t = 0;
        if (Svc()->AvGetPlayTime(m_handle, t) == 0 && t > 0)
            m_date = RecordPlayRules::DateOf(t);
    }
    return m_date;
}

void VideoPlaybackMgr::ApplyPlayType()
{
    // Leaving playback closes any open clip or lock mark and stops the slider updates.
    if (!PlayingBack()) {
        m_clipBegin = -1;
        if (m_status->clipping)
            m_status->SetClipping(false);
        emit resetDownloadStatus(m_paneIndex);
        m_status->SetRecordLocking(false);
        emit setBtnLockStatus(false);
        m_lockBegin = -1;
        emit setRecordLockBeginTime(-1, m_paneIndex);
        StopSliderTimer();
        return;
    }
    // Outside slider mode the timer is neither started nor stopped here.
    if (!m_sliderMode)
        return;
    // Created once on demand; each further call restarts it at one tick per second.
    if (!m_sliderTimer) {
        m_sliderTimer = new QTimer(this);
        connect(m_sliderTimer, &QTimer::timeout, this, &VideoPlaybackMgr::OnTimeOut);
    }
    m_sliderTimer->start(1000);
}

void VideoPlaybackMgr::StopSliderTimer()
{
    if (m_sliderTimer && m_sliderTimer->isActive()) {
        m_sliderTimer->stop();
        // -1 is sent only when a running timer is stopped, so the pane hears about it once.
        emit refresh_slider(-1);
    }
}

bool VideoPlaybackMgr::GetDayRecords(const QDate& day, DAY_RECORD_MAP& out)
{
    // Returns true when ServeCachedDay returns false. Otherwise a search over the center, device
    // and backup sources is sent with the last record type, and false is returned.
    if (!ServeCachedDay(m_records, day, out))
        return true;
    emit search_record(
        m_channel, day, REC_SRC_CENTER | REC_SRC_DEVICE | REC_SRC_BACKUP, m_recordType);
    return false;
}

void VideoPlaybackMgr::SearchRecord(CHN_ID channel, uint mask, int recordType, const QDate& day)
{
    // The record type is kept for later day searches and plays.
    m_recordType = recordType;
    emit search_record(channel, day, mask, recordType);
}

void VideoPlaybackMgr::OnFinishRecSearch(CHN_ID channel,
                                         int code,
                                         QDate day,
                                         DAY_RECORD_MAP* records)
{
    std::unique_ptr<DAY_RECORD_MAP> owned(records);
    // A different channel's answer clears the old caches before this one is stored.
    AdoptChannel(channel);
    m_date = day;
    // A failed search only reports its code, and the cache keeps whatever it held.
    if (code != 0) {
        emit set_err_msg(code);
        return;
    }
    DAY_RECORD_MAP& cached = m_records[day];
    // The answer is merged into the day's existing map, which is created if it is absent.
    if (owned)
        PlaybackRules::MergeDay(cached, *owned);
    DAY_RECORD_MAP handed = cached;
    emit refresh_record(day, &handed, m_paneIndex);
    emit set_err_msg(0);
}

bool VideoPlaybackMgr::IsDayEmpty() const
{
    // A day that is not cached counts as empty.
    const auto it = m_records.constFind(m_date);
    if (it == m_records.constEnd())
        return true;
    return PlaybackRules::DayEmpty(*it, RecordPlayRules::DayOfDate(m_date));
}

void VideoPlaybackMgr::GetDayPlaySrc(const QDate& day, RECORD_SRC_E& source)
{
    // A concrete source from the last finished playback wins. Otherwise the first source found in
    // the cached day is used; if there is none, the caller's value is kept.
    if (m_source == REC_SRC_CENTER || m_source == REC_SRC_DEVICE || m_source == REC_SRC_BACKUP) {
        source = m_source;
        return;
    }
    const auto it = m_records.constFind(day);
    if (it == m_records.constEnd()) {
        OMNILO_LOG(3,
                   QStringLiteral("fail find Chn record [%1]  playSrc[%2]")
                       .arg(day.toString(Qt::TextDate))
                       .arg(int(source)));
        return;
    }
    const RECORD_SRC_E first = PlaybackRules::FirstSource(*it, RecordPlayRules::DayOfDate(day));
    if (first != REC_SRC_NONE)
        source = first;
}

bool VideoPlaybackMgr::FindRecordList(const QDate& day, const RECORD_SRC_E& source)
{
    const auto it = m_records.constFind(day);
    // An uncached day returns false silently. sig_norecord is emitted only when the day is cached
    // but the source has no records.
    if (it == m_records.constEnd())
        return false;
    const auto list = it->constFind(source);
    if (list == it->constEnd() || list->empty()) {
        emit sig_norecord();
        return false;
    }
    return true;
}

void VideoPlaybackMgr::SearchLocalRecord(const QList<CHN_ID>& channels,
                                         N_TIME_T begin,
                                         N_TIME_T end)
{
    emit search_record_local(new QList<CHN_ID>(channels), begin, end);
}

void VideoPlaybackMgr::SearchPicture(const QList<CHN_ID>& channels, N_TIME_T begin, N_TIME_T end)
{
    emit search_picture(new QList<CHN_ID>(channels), begin, end);
}

void VideoPlaybackMgr::EmitSearchAndPlayback(CHN_ID channel, uint mask, const QDate& day, int speed)
{
    // Checked before anything is allocated, so a refused channel sends nothing.
    if (!MayPlayBack(channel))
        return;
    auto* request = new CSearchRecordInfo;
    // The request names one channel and the last record type; the mask and speed pass through
    // unchanged.
    request->chnIds = {channel};
    request->recordType = m_recordType;
    emit search_and_playback(request, mask, day, m_handle, speed);
}

// Every playback of a channel's recordings passes here: searched and played (also from the
// timeline), played from a list, or searched by motion. The library plays whatever it is
// asked to, so the right is checked on this side.
bool VideoPlaybackMgr::MayPlayBack(CHN_ID channel) const
{
    CChannelBean info;
    if (Svc()->GetChnInfo(channel, info) != 0 || (info.capFlags & CHN_RIGHT_PLAYBACK) != 0)
        return true;
    PopInfo::Show(1, tr("You do not have permission for this operation."));
    OMNILO_LOG(3, QStringLiteral("playback of channel %1 refused: no playback right").arg(channel));
    return false;
}

void VideoPlaybackMgr::SearchAndPlayback(CHN_ID channel,
                                         uint mask,
                                         int recordType,
                                         const QDate& day)
{
    // Searched playback places the slider by absolute time, not by a record span.
    m_sliderMode = false;
    m_recordType = recordType;
    EmitSearchAndPlayback(channel, mask, day, m_status->playStatus.playSpeed);
}

void VideoPlaybackMgr::SearchAlarmRecord(
    const QList<CHN_ID>& channels, uint mask, int recordType, N_TIME_T begin, N_TIME_T end)
{
    // The request carries every given channel together with the time span.
    auto* request = new CSearchRecordInfo;
    request->chnIds.assign(channels.begin(), channels.end());
    request->recordType = recordType;
    request->beginTime = begin;
    request->endTime = end;
    emit search_alarmrec(request, mask);
}

void VideoPlaybackMgr::RecordSmartSearch(
    CHN_ID channel, uint mask, const QDate& day, N_BOOL* cells, int sensitivity, bool smartOnly)
{
    if (!MayPlayBack(channel))
        return;
    m_sliderMode = false;
    m_recordType = REC_TYPE_SMART;
    QVector<N_BOOL> grid;
    // Exactly kSmartGridColumns*kSmartGridRows cells are copied; null cells send an empty grid.
    if (cells)
        grid = QVector<N_BOOL>(cells, cells + kSmartGridColumns * kSmartGridRows);
    emit record_smartsearch(channel, day, mask, m_handle, grid, sensitivity, smartOnly);
}

void VideoPlaybackMgr::PlayRecordList(CHN_ID channel,
                                      const RECORD_LIST& list,
                                      N_TIME_T begin,
                                      N_TIME_T end)
{
    if (!MayPlayBack(channel))
        return;
    // The copy is made before the channel is adopted; m_current then covers begin to end so the
    // slider follows this list.
    auto* copy = new RECORD_LIST(list);
    AdoptChannel(channel);
    m_sliderMode = true;
    m_current = CRecordBean();
    m_current.chnId = channel;
    m_current.beginTime = begin;
    m_current.endTime = end;
    emit play_record(channel, copy, begin, m_handle, PLAY_SPEED_1);
}

void VideoPlaybackMgr::PlayByTime(N_TIME_T time, RECORD_SRC_E source, int speed)
{
    // No channel, no source or a source of 65535 plays nothing.
    if (m_channel == -1 || source == REC_SRC_NONE || int(source) == 65535)
        return;
    m_sliderMode = false;
    // The speed is stored in the status before any request is sent.
    m_status->playStatus.playSpeed = speed;
    const QDate day = RecordPlayRules::DateOf(time);
    const auto cached = m_records.constFind(day);
    // A day or source that is not cached is searched and played in one request; a cached list is
    // played from the given time without a search.
    if (cached == m_records.constEnd()) {
        EmitSearchAndPlayback(m_channel, uint(source), day, speed);
        return;
    }
    const auto list = cached->constFind(source);
    if (list == cached->constEnd()) {
        OMNILO_LOG(3,
                   QStringLiteral("chn[%1] of src [%2] no record").arg(m_channel).arg(int(source)));
        EmitSearchAndPlayback(m_channel, uint(source), day, speed);
        return;
    }
    emit play_record(
        m_channel, new RECORD_LIST(*list), time, uint(source), m_recordType, m_handle, speed);
}

void VideoPlaybackMgr::OnFinishSmartSearch(CHN_ID channel,
                                           int code,
                                           QDate day,
                                           DAY_RECORD_MAP* records,
                                           SMART_RESULT* hits,
                                           bool smartOnly)
{
    // Null answers become empty objects, so the code below never checks for null.
    std::unique_ptr<DAY_RECORD_MAP> common(records ? records : new DAY_RECORD_MAP);
    std::unique_ptr<SMART_RESULT> smart(hits ? hits : new SMART_RESULT(REC_SRC_NONE, {}));
    AdoptChannel(channel);
    m_date = day;
    if (code != 0) {
        emit set_err_msg(code);
        return;
    }
    const QString dayText = day.toString(QStringLiteral("dd.MM.yyyy"));
    // A smart-only search takes the day's plain records from the cache. Otherwise the whole cache
    // is replaced by this day alone.
    if (smartOnly) {
        const auto it = m_records.constFind(day);
        if (it != m_records.constEnd())
            *common = *it;
        else
            OMNILO_LOG(4, QStringLiteral("fail find common record(date: %1)").arg(dayText));
    } else {
        m_records.clear();
        m_records.insert(day, *common);
    }
    const auto source = common->find(smart->first);
    if (source != common->end()) {
        // The smart hits are appended to the list of their own source. If that source has no list,
        // the hits are only logged.
        source->insert(source->end(), smart->second.begin(), smart->second.end());
    } else {
        OMNILO_LOG(4,
                   QStringLiteral("fail find related src record(date: %1, src: %2)")
                       .arg(dayText)
                       .arg(int(smart->first)));
    }
    // The map is owned here and freed on return, so the pointer is valid only while the signal is
    // being emitted.
    emit refresh_record(day, common.get(), m_paneIndex);
}

void VideoPlaybackMgr::OnFinishSmartPlay(int result)
{
    // Reported only when the last request was a smart one.
    if (result == 0 && m_recordType == REC_TYPE_SMART)
        emit smartplay_success();
}

void VideoPlaybackMgr::PlaySmartByTime(N_TIME_T time, RECORD_SRC_E source)
{
    if (m_channel == -1) {
        OMNILO_LOG(3, QStringLiteral("Invalid Chn [%1]").arg(m_channel));
        return;
    }
    const auto day = m_records.constFind(RecordPlayRules::DateOf(time));
    if (day == m_records.constEnd()) {
        OMNILO_LOG(3,
                   QStringLiteral("smart record can't find (date = %1).")
                       .arg(QDateTime::fromSecsSinceEpoch(time).toString(Qt::TextDate)));
        return;
    }
    const auto list = day->constFind(source);
    if (list == day->constEnd()) {
        OMNILO_LOG(3, QStringLiteral("smart record can't find (src = %1).").arg(int(source)));
        return;
    }
    // Plays only if some record of that source ends after the time. For example, with records
    // ending at 10:00 and 12:00, a request for 11:00 plays.
    for (const CRecordBean& record : *list) {
        if (record.endTime > time) {
            emit play_smartrecord(m_channel, time, uint(source), m_handle);
            return;
        }
    }
    emit sig_norecord();
}

void VideoPlaybackMgr::SyncPlayTime(RECORD_SRC_E source,
                                    N_TIME_T time,
                                    N_TIME_T threshold,
                                    int speed)
{
    N_TIME_T t = 0;
    // Within the same date as the current playback, the library is only told to jump; any other
    // target is played anew and the panel is reset.
    if (PlayingBack() && Svc()->AvGetPlayTime(m_handle, t) == 0 &&
        RecordPlayRules::SameDate(t, time)) {
        emit sync_play_time(m_handle, time, threshold, speed);
        return;
    }
    m_date = RecordPlayRules::DateOf(time);
    PlayByTime(time, source, speed);
    emit reset_panel();
}

void VideoPlaybackMgr::SetPlaySpeed(int speed)
{
    // The same speed, or an idle pane, sends nothing.
    if (speed == m_status->playStatus.playSpeed || m_status->playStatus.playType == PLAY_TYPE_IDLE)
        return;
    m_status->playStatus.playSpeed = speed;
    emit set_play_speed(m_handle, speed);
}

void VideoPlaybackMgr::PlayRecordFile(const CRecordBean& record)
{
    m_sliderMode = true;
    m_current = record;
    // The signal carries a raw pointer, so the record is kept here until its answer arrives.
    m_sentRecords.push_back(std::make_unique<CRecordBean>(record));
    emit play_record(m_sentRecords.back().get(), m_handle, m_status->playStatus.playSpeed);
}

void VideoPlaybackMgr::OnFinishRecFilePlayback(CHN_ID channel, int result)
{
    // The worker answers in the order it was asked: the oldest record has been read.
    if (!m_sentRecords.empty())
        m_sentRecords.pop_front();
    // The slider is reset only after a successful play; the result code is reported either way.
    AdoptChannel(channel);
    if (result == 0)
        emit refresh_slider(0);
    emit set_err_msg(result);
}

void VideoPlaybackMgr::PausePlay(bool pause)
{
    emit pause_play(m_handle, pause);
}

void VideoPlaybackMgr::SetSync(bool on)
{
    emit sig_setsync(on);
}

void VideoPlaybackMgr::SearchRecDailyStatus(uint mask, const CRecMonthInfo& query)
{
    emit searchrec_dailystatus(mask, new CRecMonthInfo(query));
}

void VideoPlaybackMgr::OnFinishPlayback(int result, uint source)
{
    // The source reported here is the one GetDayPlaySrc prefers afterwards.
    m_source = RECORD_SRC_E(source);
    emit set_err_msg(result);
    emit finish_playback(m_source, m_paneIndex);
    emit finish_playback();
    if (result == 0 && m_sliderMode)
        emit refresh_slider(0);
}

void VideoPlaybackMgr::OnPlayFile(N_HWND handle, QString path)
{
    // Opening probes the file, which may be large or slow: on a pool thread, and only the
    // latest choice goes on to play.
    struct Opened
    {
        int rc = 0;
        // length and speed keep these defaults if the library does not fill them in.
        int length = 1;
        int speed = PLAY_SPEED_1;
    };
    // The counter is shared with the worker lambda through its own copy of m_latestFile. For
    // example, choosing A and then B gives generations 1 and 2: A either returns -1 before opening
    // or is dropped here when it finishes, so only B is applied.
    const int generation = ++*m_latestFile;
    auto* watcher = new QFutureWatcher<Opened>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        const Opened opened = watcher->result();
        if (generation != *m_latestFile || opened.rc != 0)
            return;
        // A file spans 0 to its length, so the slider maps over the whole file.
        m_current = CRecordBean();
        m_current.beginTime = 0;
        m_current.endTime = opened.length;
        // A speed read from the library is taken only when it differs and the pane is not idle.
        if (opened.speed != m_status->playStatus.playSpeed
            && m_status->playStatus.playType != PLAY_TYPE_IDLE) {
            m_status->playStatus.playSpeed = opened.speed;
            emit set_play_speed(m_handle, opened.speed);
        }
        m_sliderMode = true;
        // The slider timer is started through the usual play-type check.
        ApplyPlayType();
        emit file_opened();
    });
    // One open at a time, in the order chosen; one overtaken before it starts is skipped.
    watcher->setFuture(QtConcurrent::run(&m_fileOpener, [handle, path, generation,
                                                          latest = m_latestFile] {
        Opened opened;
        if (generation != *latest) {
            opened.rc = -1;
            return opened;
        }
        // encodeName gives the path in the local 8-bit encoding the library call takes.
        opened.rc = Svc()->AvFilePlay(handle, QFile::encodeName(path).constData());
        if (opened.rc == 0) {
            Svc()->AvGetFileTime(handle, &opened.length);
            Svc()->AvGetPlaySpeed(handle, opened.speed);
        }
        return opened;
    }));
}

void VideoPlaybackMgr::OnTimeOut()
{
    N_TIME_T t = 0;
    if (Svc()->AvGetPlayTime(m_handle, t) != 0)
        return;
    // A record with no span has no slider position, so nothing is sent.
    if (m_current.beginTime != m_current.endTime)
        emit refresh_slider(
            PlaybackRules::SliderPosition(t, m_current.beginTime, m_current.endTime));
}

void VideoPlaybackMgr::OnSetPlayPos(int position)
{
    // The inverse of OnTimeOut: maps a slider position back to a time within the current span.
    emit set_play_pos(PlaybackRules::SliderTime(position, m_current.beginTime, m_current.endTime),
                      m_handle);
}

void VideoPlaybackMgr::OnFinishSearch(CHN_RECORD_MAP* records)
{
    std::unique_ptr<CHN_RECORD_MAP> owned(records);
    // The answer is copied and the original freed before the emit.
    CHN_RECORD_MAP copy = owned ? *owned : CHN_RECORD_MAP();
    owned.reset();
    emit refresh_record(copy);
}

void VideoPlaybackMgr::OnFinishSearch(CHN_SNAP_MAP* pictures)
{
    std::unique_ptr<CHN_SNAP_MAP> owned(pictures);
    CHN_SNAP_MAP copy = owned ? *owned : CHN_SNAP_MAP();
    owned.reset();
    emit refresh_picture(copy);
}

void VideoPlaybackMgr::OnFinishAlarmSearch(ALARM_RECORD_MAP* records)
{
    std::unique_ptr<ALARM_RECORD_MAP> owned(records);
    // The map is freed on return, so its pointer is valid only during the emission.
    emit refresh_alarmrecord(owned.get());
}

void VideoPlaybackMgr::OnFinishGetPlayTime(N_TIME_T time)
{
    emit refresh_play_time(time, m_paneIndex);
}

void VideoPlaybackMgr::OnFinshRecDailyStatus(CRecMonthResult* result)
{
    std::unique_ptr<CRecMonthResult> owned(result);
    // The result is copied and the original freed before the emit; a null answer sends a default
    // result.
    CRecMonthResult copy = owned ? *owned : CRecMonthResult();
    owned.reset();
    emit refresh_dailyrecresult(copy);
}
