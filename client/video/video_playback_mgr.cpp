#include "video/video_playback_mgr.h"

VideoPlaybackMgr::VideoPlaybackMgr(VideoPlayStatusBean* status,
                                   N_HWND handle,
                                   int paneIndex,
                                   QObject* parent)
    : QObject(parent)
    , m_status(status)
    , m_handle(handle)
    , m_paneIndex(paneIndex)
{
}

void VideoPlaybackMgr::ClosePlayback()
{
    m_channel = -1;
    m_source = REC_SRC_NONE;
    emit finish_setchannel();
    emit finish_close_playback();
    emit set_err_msg(0);
}

void VideoPlaybackMgr::OnSetPlayPos(int position)
{
    const N_TIME_T begin = m_current.beginTime;
    const N_TIME_T end = m_current.endTime;
    emit set_play_pos(N_TIME_T(begin + (qint64(end) - begin) * position / 1000), m_handle);
}

void VideoPlaybackMgr::OnFinishPlayback(int result, uint source)
{
    m_source = RECORD_SRC_E(source);
    emit set_err_msg(result);
    emit finish_playback(m_source, m_paneIndex);
    emit finish_playback();
    if (result == 0 && m_sliderMode)
        emit refresh_slider(0);
}

void VideoPlaybackMgr::OnFinishRecFilePlayback(CHN_ID channel, int result)
{
    m_channel = channel;
    if (result == 0)
        emit refresh_slider(0);
    emit set_err_msg(result);
}

void VideoPlaybackMgr::OnFinishGetPlayTime(N_TIME_T time)
{
    emit refresh_play_time(time, m_paneIndex);
}

void VideoPlaybackMgr::OnFinishSmartPlay(int result)
{
    if (result == 0 && m_recordType == REC_TYPE_SMART)
        emit smartplay_success();
}
