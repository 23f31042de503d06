#pragma once

#include "video/ptz_panel_port.h"

#include <memory>

class VideoPtz;

// The grid's view of a VideoPtz, which it owns: the grids know the port only, the panel
// knows nothing of the grids.
class VideoPtzPort : public PtzPanelPort
{
public:
    VideoPtzPort();
    ~VideoPtzPort() override;

    QWidget* Widget() override;
    void SetPtzChannel(const QString& title, CHN_ID channel, int pane, N_HWND window) override;
    bool IsOpened() const override;
    void SetOpened(bool opened) override;
    int BoundPane() const override { return m_pane; }

private:
    std::unique_ptr<VideoPtz> m_panel;
    int m_pane = -1;
};
