#pragma once

#include <QWidget>

namespace Ui {
class VideoVolume;
}

// The control bar's volume pop-up: the speaker row, and the microphone row for two-way
// audio; it talks to the library's voice functions itself.
class VideoVolume : public QWidget
{
    Q_OBJECT
public:
    VideoVolume(bool showSpeaker, bool showMic, QWidget* parent);
    ~VideoVolume() override;

    void SetVoiceState(bool speakerOn, int speakerVolume, bool micOn, int micVolume);
    void RefreshTips();

    Ui::VideoVolume* ui; // owned

private slots:
    void on_btnSpeaker_clicked(bool on);
    void on_btnMic_clicked(bool on);
    void OnSldSpeakerValueChanged(int);
    void OnSldMicValueChanged(int);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
