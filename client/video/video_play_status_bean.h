#pragma once

#include "service_manager.h"

#include <QObject>

class VideoPlayCtrl;
class VideoPlayStatus;

// What a pane may offer, derived from the library's capability word; PTZ first, as the
// grids read it.
struct VideoAllowedFlags
{
    bool ptzAllowed = false;
    bool zoomAllowed = false;
    bool snapAllowed = false;
    bool localRecAllowed = false;
    bool clipAllowed = false;
    bool twoWayAllowed = false;
    bool alarmOutAllowed = false;
    bool audioAllowed = false;
    bool instantAllowed = false;
    bool fisheyeAllowed = false;
    bool fisheyeMode = false;
    bool centralRecAllowed = false;
    bool videoSettingsAllowed = false;
    bool snapAllAllowed = false;
};

// A pane's last known play status and its own flags. So far it keeps what the pane itself
// reads; the bar, strip and menu follow it once they are built.
class VideoPlayStatusBean : public QObject
{
    Q_OBJECT
public:
    VideoPlayStatusBean(VideoPlayCtrl* ctrlBar,
                        VideoPlayStatus* statusStrip,
                        QObject* parent = nullptr);

    void UpdateStatus(const CPlayStatusBean& status, bool live);
    void UpdateCapability(unsigned int capability, bool live, int screenId);
    void SetTwoWayAudio(bool on);
    void SetWallPreview(bool on) { wallPreview = on; }

    bool maximized = false;
    bool fullScreen = false;
    bool recordLocking = false;
    bool limitedWindow = false;
    bool wallPreview = false;
    CPlayStatusBean playStatus;
    VideoAllowedFlags allowed;

private:
    VideoPlayCtrl* m_ctrlBar;       // not owned
    VideoPlayStatus* m_statusStrip; // not owned
};
