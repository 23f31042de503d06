#include "video/video_ptz_manager.h"

VideoPtzManager::VideoPtzManager(VideoPlayStatusBean* status,
                                 N_HWND handle,
                                 int paneIndex,
                                 QObject* parent)
    : QObject(parent)
    , m_status(status)
    , m_handle(handle)
    , m_paneIndex(paneIndex)
{
}

void VideoPtzManager::SetPaneSize(int width, int height)
{
    m_paneSize = QSize(width, height);
}
