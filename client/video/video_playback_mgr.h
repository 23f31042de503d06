#pragma once

#include "service_manager.h"

#include <QObject>

class VideoPlayStatusBean;

// A pane's playback controller. So far it holds what the pane and its worker reach: the
// channel played back, the requests the worker serves and the answers it gives.
class VideoPlaybackMgr : public QObject
{
    Q_OBJECT
public:
    VideoPlaybackMgr(VideoPlayStatusBean* status,
                     N_HWND handle,
                     int paneIndex,
                     QObject* parent = nullptr);

    void SetPaneIndex(int index) { m_paneIndex = index; }
    // The channel played back; -1 for none.
    CHN_ID GetChannel() const { return m_channel; }
    void ClosePlayback();
    void ApplyPlayType() {}
    void StopSliderTimer() {}
    // No day has been searched yet, so every day counts as empty.
    bool IsDayEmpty() const { return true; }

signals:
    // To the pane.
    void set_err_msg(int code);
    void reset_panel();
    void sig_norecord();
    void refresh_slider(int position);
    void smartplay_success();
    void finish_setchannel();
    // To the pages.
    void refresh_play_time(N_TIME_T time, int paneIndex);
    void finish_playback(RECORD_SRC_E source, int paneIndex);
    void finish_playback();
    void finish_close_playback();
    // To the worker.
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

public slots:
    void OnSetPlayPos(int position);
    void OnFinishPlayback(int result, uint source);
    void OnFinishRecFilePlayback(CHN_ID channel, int result);
    void OnFinishGetPlayTime(N_TIME_T time);
    void OnFinishSmartPlay(int result);

private:
    VideoPlayStatusBean* m_status; // not owned
    N_HWND m_handle;
    int m_paneIndex;
    CHN_ID m_channel = -1;
    RECORD_SRC_E m_source = REC_SRC_NONE;
    int m_recordType = REC_TYPE_NORMAL;
    CRecordBean m_current; // the slider's range
    bool m_sliderMode = false;
};
