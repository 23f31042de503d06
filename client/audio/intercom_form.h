#pragma once

#include "device_records.h"
#include "play_records.h"

#include <QWidget>

#include <atomic>

class IntercomDevice;
class IntercomPanel;
class IntercomPlayCtrl;
class IntercomStatus;
class VideoPlay;

namespace Ui {
class IntercomForm;
}

// Two-way audio with one audio channel, beside the live video of the channel's camera. The
// talk lives in the service library: the form asks the pane to start and stop it and draws
// itself again from every voice state the audio page hands it.
class IntercomForm : public QWidget
{
    Q_OBJECT

public:
    explicit IntercomForm(QWidget* parent = nullptr);
    ~IntercomForm() override;

    // After every login: no talk goes on into the next session, and the tree starts afresh.
    void ResetIntercom();
    // The page left the tab bar: the talk ends unless the library keeps it running.
    void OnPageClosed();
    // On the library's thread, before the UI thread learns of the state: stops the pane's
    // video when the state leaves it nothing to show. Reads only the atomic flag.
    void StopPaneForStatus(const CVoiceStateInfo* state);
    // On the UI thread, for every reported state; the caller keeps ownership.
    void SetVoiceStatus(const CVoiceStateInfo* state);

    IntercomPanel* Panel() const;
    IntercomStatus* Status() const;
    IntercomPlayCtrl* Bar() const;
    VideoPlay* Pane() const { return m_pane; }
    IntercomDevice* Placeholder() const { return m_placeholder; }
    const CVoiceStateInfo& VoiceState() const { return m_voice; }
    const CChannelBean& Channel() const { return m_channel; }
    bool IsVideoLess() const { return m_videoLess.load(); }

public slots:
    void OnSetMute(bool mute);
    void OnSetSilent(bool silent);
    void OnCtrlIntercom(bool start, bool force);
    void OnSetMicVol(int volume);
    void OnSetSpeakerVol(int volume);
    void OnPlayAudio(CHN_ID channel);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool ConfirmBroadcastStop();
    void StopIntercom();
    void RefreshView();

    Ui::IntercomForm* ui;          // owned
    IntercomDevice* m_placeholder; // child
    VideoPlay* m_pane;             // child
    CAudioChannel m_channel;       // the talking channel; id -1 for none
    // Written on the UI thread, read on the library's thread by StopPaneForStatus.
    std::atomic<bool> m_videoLess{false};
    CVoiceStateInfo m_voice;
};
