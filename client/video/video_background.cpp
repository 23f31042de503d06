/*
 * Runs a pane's blocking stream, sound, intercom, preset and playback requests against Svc() and
 * reports outcomes through the finish signals. Every slot checks Closing() first; once it is set,
 * queued calls only free the heap objects they carry. List playback first checks that at least one
 * record qualifies for the requested day and direction, and otherwise goes through NothingToPlay.
 * It then tries ContinueInPlace, which only seeks when the pane already plays that channel, source
 * and date, before starting a new AvRecordPlay.
 */
#include "video/video_background.h"

#include <QFile>

#include "video/record_play_rules.h"

#include "base/svc.h"

#include "common_util.h"

#include <memory>

namespace {

// True only when IsPlayForward returns exactly 1; any other value counts as reverse.
bool Forward(int speed)
{
    return CCommonUtil::IsPlayForward(speed) == 1;
}

} // namespace

void VideoBackground::OnPlayLive(N_HWND handle, CHN_ID channel, int stream)
{
    if (!Closing())
        Svc()->AvPlayLive(channel, handle, stream);
}

// encodeName gives the path in the local file-system encoding; the temporary byte array lives
// until the call ends, so the pointer stays valid for AvFilePlay.
void VideoBackground::OnPlayFile(N_HWND handle, const QString& path)
{
    if (!Closing())
        Svc()->AvFilePlay(handle, QFile::encodeName(path).constData());
}

void VideoBackground::OnChangeStream(N_HWND handle, int stream)
{
    if (!Closing())
        Svc()->AvRealPlayChangeStream(handle, stream);
}

void VideoBackground::OnStopPlay(N_HWND handle)
{
    if (!Closing())
        Svc()->AvStopPlay(handle);
}

void VideoBackground::OnStartSound(N_HWND handle)
{
    if (!Closing())
        Svc()->AvStartSound(handle);
}

void VideoBackground::OnStopSound()
{
    if (!Closing())
        Svc()->AvStopSound();
}

// Both intercom overloads and the stop report their service result through finish_playsound, so
// the receiver cannot tell start from stop by the signal alone.
void VideoBackground::OnStartIntercom(N_HWND handle)
{
    if (!Closing())
        emit finish_playsound(Svc()->AvStartIntercom(handle));
}

void VideoBackground::OnStartIntercom(CHN_ID channel)
{
    if (!Closing())
        emit finish_playsound(Svc()->AvStartIntercom(channel));
}

void VideoBackground::OnStopIntercom()
{
    if (!Closing())
        emit finish_playsound(Svc()->AvStopIntercom());
}

void VideoBackground::OnGotoPreset(CHN_ID channel, int preset)
{
    if (!Closing())
        Svc()->PtzGotoPreset(channel, preset);
}

void VideoBackground::OnStepBack(N_HWND handle)
{
    if (!Closing())
        Svc()->AvStepBack(handle);
}

void VideoBackground::OnStepForward(N_HWND handle)
{
    if (!Closing())
        Svc()->AvStepForward(handle);
}

void VideoBackground::OnPlayEvent(N_HWND handle, CEventBean* event)
{
    // The event is owned before the Closing check, so it is freed on every path; the service only
    // borrows it through get() and it is deleted when this slot returns.
    std::unique_ptr<CEventBean> owned(event);
    if (!Closing() && owned)
        Svc()->AvOnReportEvent(handle, owned.get());
}

void VideoBackground::OnPlayTrans(
    N_HWND handle, CHN_ID channel, N_TIME_T begin, N_TIME_T end, uint source, uint transcode)
{
    if (Closing())
        return;
    const int result = Svc()->AvPlayTransByTime(handle, channel, begin, end, source, transcode);
    // Emitted with the service result whether or not the transcoded play started.
    emit finish_playback(result, source);
}

void VideoBackground::OnSetPlayPos(N_TIME_T time, N_HWND handle)
{
    if (!Closing())
        Svc()->AvSetPlayTime(handle, time);
}

void VideoBackground::OnPausePlay(N_HWND handle, bool pause)
{
    if (!Closing())
        Svc()->AvPausePlay(handle, pause ? 1 : 0);
}

void VideoBackground::OnSetPlaySpeed(N_HWND handle, int speed)
{
    if (!Closing())
        Svc()->AvSpeedPlay(handle, speed);
}

void VideoBackground::OnGetPlayTime(N_HWND handle)
{
    if (Closing())
        return;
    N_TIME_T time = 0;
    const int result = Svc()->AvGetPlayTime(handle, time);
    // A failed query reports time 0, the same value as a real play time of 0.
    emit finish_get_play_time(result == 0 ? time : 0);
}

void VideoBackground::OnSyncPlayTime(N_HWND handle,
                                     N_TIME_T syncTime,
                                     N_TIME_T threshold,
                                     int speed)
{
    if (Closing())
        return;
    N_TIME_T time = 0;
    // Without a readable play time no correction is made.
    if (Svc()->AvGetPlayTime(handle, time) != 0)
        return;
    // SyncStep compares the pane's time with syncTime against threshold in the play direction.
    // Pause halts this pane, Seek jumps to syncTime and sets the requested speed again, and None
    // leaves it playing.
    switch (RecordPlayRules::SyncStep(time, syncTime, threshold, Forward(speed))) {
    case RecordPlayRules::SyncAction::Pause:
        Svc()->AvPausePlay(handle, 1);
        break;
    case RecordPlayRules::SyncAction::Seek:
        Svc()->AvSetPlayTime(handle, syncTime);
        Svc()->AvSpeedPlay(handle, speed);
        break;
    case RecordPlayRules::SyncAction::None:
        break;
    }
}

void VideoBackground::OnSetSync(bool on)
{
    // Read by NothingToPlay to choose between stopping quietly and emitting sig_norecord.
    m_sync = on;
}

void VideoBackground::OnPlayback(CHN_ID channel,
                                 RECORD_LIST* list,
                                 N_TIME_T playTime,
                                 uint source,
                                 int recordType,
                                 N_HWND handle,
                                 int speed)
{
    // Caller-given source and type, and an existing play of the same channel, source and date is
    // only moved.
    PlayRecordList(handle, list, {channel, playTime, source, recordType, speed, true});
}

void VideoBackground::OnPlayback(
    CHN_ID channel, RECORD_LIST* list, N_TIME_T playTime, N_HWND handle, int speed)
{
    // Device storage, normal records, and always a fresh AvRecordPlay, never a seek in place.
    PlayRecordList(
        handle, list, {channel, playTime, REC_SRC_DEVICE, REC_TYPE_NORMAL, speed, false});
}

void VideoBackground::PlayRecordList(N_HWND handle, RECORD_LIST* list, const ListPlay& play)
{
    // Taken over before any return so the list is freed on every path.
    std::unique_ptr<RECORD_LIST> owned(list);
    if (Closing())
        return;
    // A null list stops whatever the pane was playing.
    if (!owned) {
        Svc()->AvStopPlay(handle);
        return;
    }
    const bool forward = Forward(play.speed);
    const auto day = RecordPlayRules::DayOf(play.playTime);
    bool found = false;
    // Only checks that one qualifying record exists; the whole list, not just that record, is
    // handed to AvRecordPlay.
    for (const CRecordBean& record : *owned) {
        if (RecordPlayRules::Qualifies(
                record.beginTime, record.endTime, day, play.playTime, forward)) {
            found = true;
            break;
        }
    }
    if (!found) {
        NothingToPlay(handle);
        return;
    }
    // Tried only after a qualifying record was found; on success the seek's result has already
    // been emitted.
    if (play.continueInPlace && ContinueInPlace(handle, play.channel, play.playTime, play.source))
        return;

    CVideoRecordParam param;
    param.channel = play.channel;
    param.windowBegin = day.begin;
    param.windowEnd = day.end;
    param.playTime = play.playTime;
    // The records move into param and reset then frees only the emptied container.
    param.recordList = std::move(*owned);
    param.recordSrc = int(play.source);
    param.recordType = play.recordType;
    owned.reset();
    const int result = Svc()->AvRecordPlay(handle, param);
    // Speed is applied only when the play started; finish_playback carries the result either way.
    if (result == 0)
        Svc()->AvSpeedPlay(handle, play.speed);
    emit finish_playback(result, play.source);
}

void VideoBackground::OnPlayback(CRecordBean* record, N_HWND handle, int speed)
{
    // The record is the controller's; it stays alive until this call has run.
    if (Closing() || !record)
        return;
    CVideoRecordParam param;
    param.channel = record->chnId;
    param.windowBegin = record->beginTime;
    param.windowEnd = record->endTime;
    // Forward play starts at the record's begin and reverse at its end, e.g. a 10:00–10:30 record
    // played in reverse starts at 10:30.
    param.playTime = Forward(speed) ? record->beginTime : record->endTime;
    param.recordList = {*record};
    param.recordSrc = record->recordSrc;
    param.recordType = record->recordType;
    const int result = Svc()->AvRecordPlay(handle, param);
    if (result == 0)
        Svc()->AvSpeedPlay(handle, speed);
    // Single-record play answers with finish_fileplayback, not finish_playback.
    emit finish_fileplayback(record->chnId, result);
}

void VideoBackground::OnPlaySmartRecord(CHN_ID channel,
                                        N_TIME_T playTime,
                                        uint source,
                                        N_HWND handle)
{
    // If the pane already plays this channel, source and date, it only seeks and no smart play
    // starts.
    if (Closing() || ContinueInPlace(handle, channel, playTime, source))
        return;
    const auto day = RecordPlayRules::DayOf(playTime);
    CVideoRecordParam param;
    param.channel = channel;
    param.windowBegin = day.begin;
    param.windowEnd = day.end;
    param.playTime = playTime;
    param.recordSrc = int(source);
    param.recordType = REC_TYPE_NORMAL;
    // No record list is set; the service plays the day window in smart mode.
    param.smartPlay = 1;
    const int result = Svc()->AvRecordPlay(handle, param);
    // finish_smartplay is sent only on success, while finish_playback follows in every case.
    if (result == 0)
        emit finish_smartplay(0);
    emit finish_playback(result, source);
}

void VideoBackground::OnPlaybackSmart(
    CHN_ID channel, RECORD_LIST* list, N_TIME_T playTime, uint source, N_HWND handle)
{
    std::unique_ptr<RECORD_LIST> owned(list);
    if (Closing())
        return;
    bool ahead = false;
    if (owned) {
        // True when any record ends after playTime; a null or empty list leaves it false.
        for (const CRecordBean& record : *owned)
            ahead = ahead || record.endTime > playTime;
    }
    // The list is only a check and is freed before the smart play starts.
    owned.reset();
    if (!ahead) {
        NothingToPlay(handle);
        return;
    }
    OnPlaySmartRecord(channel, playTime, source, handle);
}

void VideoBackground::NothingToPlay(N_HWND handle)
{
    // A pane in sync mode stops its play; otherwise the receiver hears that there is no record.
    if (m_sync)
        Svc()->AvStopPlay(handle);
    else
        emit sig_norecord();
}

bool VideoBackground::ContinueInPlace(N_HWND handle, CHN_ID channel, N_TIME_T playTime, uint source)
{
    // The three queries' return codes are not checked; the comparison uses whatever the variables
    // hold afterwards, starting from -1, REC_SRC_NONE and a default status.
    N_TIME_T time = -1;
    tagRecordSrc playing = REC_SRC_NONE;
    CPlayStatusBean status;
    Svc()->AvGetPlayTime(handle, time);
    Svc()->AvGetPlaySrc(handle, playing);
    Svc()->AvPlayGetStatus(handle, status);
    // The channel counts too: another channel on the same day and storage is a new play.
    if (status.channel != channel || uint(playing) != source ||
        !RecordPlayRules::SameDate(time, playTime))
        return false;
    // Returns true after the seek even when AvSetPlayTime fails; the failure travels in the
    // signal's result.
    emit finish_playback(Svc()->AvSetPlayTime(handle, playTime), source);
    return true;
}
