#pragma once

#include "play_records.h"

#include <QWidget>

namespace Ui {
class IntercomPlayCtrl;
}

// The strip of switches, sliders and start buttons under the two-way audio form and the
// broadcast form. It shows the voice state its form hands it and turns clicks into
// signals; it never calls the service library itself.
class IntercomPlayCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit IntercomPlayCtrl(QWidget* parent = nullptr);
    ~IntercomPlayCtrl() override;

    // true under the two-way audio form (the default), false under the broadcast form.
    void SetIntercomMode(bool intercom) { m_intercomMode = intercom; }
    bool IntercomMode() const { return m_intercomMode; }
    void RefreshStatus(const CVoiceStateInfo& state);

signals:
    void ctrl_intercom(bool on, bool byUser);
    void ctrl_broadcast(bool on);
    void set_mute(bool mute);
    void set_silent(bool silent);
    void set_speaker_vol(int volume);
    void set_mic_vol(int volume);

public slots:
    void onMicVolChanged(int value);
    void onSpeakerVolChanged(int value);
    void on_btnSpeakerVol_clicked();
    void on_btnMicVol_clicked();
    void on_btnSpeaker_clicked();
    void on_btnMic_clicked();

private:
    Ui::IntercomPlayCtrl* ui; // owned
    bool m_intercomMode = true;
};
