#pragma once

#include "video/pane_status_rules.h"

#include "service_manager.h"

#include <QObject>

class ActionManager;
class QMenu;
class VideoPlayCtrl;
class VideoPlayStatus;

// A pane's last known play status, its own flags and what its capability word allows;
// it sets the control bar's buttons, the status strip's indicators and the context menu.
class VideoPlayStatusBean : public QObject
{
    Q_OBJECT
public:
    VideoPlayStatusBean(VideoPlayCtrl* ctrlBar,
                        VideoPlayStatus* statusStrip,
                        QObject* parent = nullptr);

    void SetLocalRecording(bool on);
    void SetClipping(bool on);
    void SetRecordLocking(bool on) { recordLocking = on; }
    void SetAudio(bool on);
    void SetTwoWayAudio(bool on);
    void SetCentralRecording(bool on);
    void SetDigitalZoom(bool on);
    void SetWallPreview(bool on) { wallPreview = on; }

    void UpdateStatus(const CPlayStatusBean& status, bool live);
    void UpdateCapability(unsigned int capability, bool live, int screenId);
    void FillContextMenu(QMenu& menu, ActionManager* actions, bool live);

    bool maximized = false;
    bool fullScreen = false;
    bool clipping = false;
    bool recordLocking = false;
    bool limitedWindow = false;
    bool smartSearchOn = false;
    bool vcaRuleShown = false;
    bool wallPreview = false;
    CPlayStatusBean playStatus;
    VideoAllowedFlags allowed;

signals:
    // Declared for the owners; nothing emits them yet.
    void set_zooming(bool on);
    void set_3DEnable(bool on);

private:
    void Apply(BarButton button, const PaneStatusRules::ButtonState& state);
    void AddStreamMenu(QMenu& menu, ActionManager* actions);

    VideoPlayCtrl* m_ctrlBar;       // not owned
    VideoPlayStatus* m_statusStrip; // not owned
};
