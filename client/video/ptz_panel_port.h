#pragma once

#include "svc_types.h"

#include <QString>

#include <functional>

class QWidget;

// What a pane grid needs of the PTZ panel, which its own page builds: the grid creates one
// through the factory set here, binds it to the selected pane, places it and reads its flags.
// The panel's widget emits ptzClosed(), setDigitalOffSig(int) and sizeChanged().
class PtzPanelPort
{
public:
    virtual ~PtzPanelPort() = default;

    virtual QWidget* Widget() = 0;
    virtual void SetPtzChannel(const QString& title, CHN_ID channel, int pane, N_HWND window) = 0;
    // The operator asked for the panel; its own close button clears it.
    virtual bool IsOpened() const = 0;
    virtual void SetOpened(bool opened) = 0;
    // The pane it was last bound to; -1 before the first binding.
    virtual int BoundPane() const = 0;

    // Null until the page that builds the panel sets it: the grids then have no PTZ panel.
    using Factory = std::function<PtzPanelPort*()>;
    static void SetFactory(Factory factory);
    static PtzPanelPort* Create();
};
