#pragma once

#include "svc_types.h"

#include <QObject>
#include <QSize>

class VideoPlayStatusBean;

// PTZ and zoom by mouse inside a pane. So far it keeps what the pane hands it: the pane's
// index and size, and the refresh calls that later arm it.
class VideoPtzManager : public QObject
{
    Q_OBJECT
public:
    VideoPtzManager(VideoPlayStatusBean* status,
                    N_HWND handle,
                    int paneIndex,
                    QObject* parent = nullptr);

    void SetPaneIndex(int index) { m_paneIndex = index; }
    void SetPaneSize(int width, int height);
    void SyncZoomState() {}
    void UpdatePtzMode() {}

private:
    VideoPlayStatusBean* m_status; // not owned
    N_HWND m_handle;
    int m_paneIndex;
    QSize m_paneSize;
};
