#pragma once

#include <QWidget>

// The window of the video linked to alarms. Empty until its subsystem is built: it has no
// alarms or panes yet, so it never asks to be shown.
class AlarmViewWidget : public QWidget
{
    Q_OBJECT
public:
    AlarmViewWidget(int screen, QWidget* parent)
        : QWidget(parent)
        , nScreenId(screen)
    {
    }

    // Clears the alarms and the linked videos; there are none yet.
    void resetView() {}

    int nScreenId;
    bool bLinkVideo = true;   // a new alarm refreshes the linked video
    bool bFullScreen = false; // the window is in its own full-screen mode

signals:
    void show_alarm_view();
    void show_alarm_record();
    void locate_chn_on_map(qint64 channel);
};
