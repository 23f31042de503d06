#pragma once

#include "video/pane_status_rules.h"

#include "svc_types.h"

#include <QWidget>

class QPushButton;
class QTimer;
class VideoSpeed;
class VideoVolume;

namespace Ui {
class VideoPlayCtrl;
}

// The bar of buttons over the bottom of a pane's picture while the pointer is over it,
// with the stream's bit rate and size at its right end. The status record decides which
// buttons show; the bar itself runs the speed and volume pop-ups.
class VideoPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    VideoPlayCtrl(N_HWND handle, QWidget* parent);
    ~VideoPlayCtrl() override;

    void ShowBar();
    void HideBar();
    // True from construction and after HideBar: the bar takes no room over the picture.
    bool IsBarHidden() const { return m_barHidden; }
    // A volume or speed popup of the bar is open.
    bool PopupShown() const;
    // A play speed value 3 to 7 on the speed button and in its pop-up; others change nothing.
    void ShowPlaySpeed(int speed);
    QPushButton* Button(BarButton button) const;

    // The volume pop-ups, made on first use.
    VideoVolume* SpeakerPopup();
    VideoVolume* MicPopup();
    VideoSpeed* SpeedPopup() const { return m_speedPopup; }

    Ui::VideoPlayCtrl* ui; // owned

signals:
    void set_sound(bool on);
    void set_intercom(bool on);
    void setPlaySpeed(int speed);
    // Every cam-info tick while the bar is shown.
    void bar_tick();

public slots:
    void OnSoundClicked(bool on);
    void OnIntercomClicked(bool on);
    void OnUpdateCamInfo();

private slots:
    void on_btnSpeed_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RenameButtons();
    void ShowVolume(VideoVolume* popup, QPushButton* over, bool withMic);
    void HidePopups();
    VideoVolume* MakeVolume(bool withMic);

    N_HWND m_handle;
    VideoVolume* m_speakerPopup = nullptr; // owned; null until first opened
    VideoVolume* m_micPopup = nullptr;     // owned; null until first opened
    VideoSpeed* m_speedPopup;    // owned
    QTimer* m_camInfoTimer;      // owned
    bool m_barHidden = true;
};
