#pragma once

#include "video/strip_layout.h"

#include <QWidget>

class QMovie;

namespace Ui {
class VideoPlayStatus;
}

// The strip of 16-pixel indicators in a pane's top right corner: recording, paused,
// instant playback and two-way audio, and the close button while the pointer is over the
// pane. It sizes itself to what shows and hides itself when nothing does.
class VideoPlayStatus : public QWidget
{
    Q_OBJECT
public:
    explicit VideoPlayStatus(QWidget* parent);
    ~VideoPlayStatus() override;

    void SetHover(bool hover);
    bool IsHover() const { return m_hover; }
    void SetLocalRecording(bool on);
    void SetCentralRecording(bool on);
    void SetPaused(bool on);
    void SetInstantPlayback(bool on);
    void SetTwoWayAudio(bool on);
    void Relayout();

    Ui::VideoPlayStatus* ui; // owned

signals:
    void size_changed();
    void setCtrlPanel();

public slots:
    void OnTimeOut();

protected:
    void enterEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateMovies();

    bool m_hover = false;
    StripLayout::Flags m_flags;
    QMovie* m_recording; // owned
    QMovie* m_pausing;   // owned
    QMovie* m_intercom;  // owned
};
