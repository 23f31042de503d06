/*
 * Adapts a VideoPtz panel, created and owned here, to PtzPanelPort: each call passes through to
 * it, and BoundPane reports the pane given to the last SetPtzChannel.
 */
#include "ptz/video_ptz_port.h"

#include "ptz/video_ptz.h"

VideoPtzPort::VideoPtzPort()
    : m_panel(std::make_unique<VideoPtz>())
{
}

VideoPtzPort::~VideoPtzPort() = default;

QWidget* VideoPtzPort::Widget()
{
    return m_panel.get();
}

void VideoPtzPort::SetPtzChannel(const QString& title, CHN_ID channel, int pane, N_HWND window)
{
    m_pane = pane;
    m_panel->SetPtzChannel(title, channel, pane, window);
}

bool VideoPtzPort::IsOpened() const
{
    return m_panel->bShow;
}

void VideoPtzPort::SetOpened(bool opened)
{
    m_panel->bShow = opened;
}
