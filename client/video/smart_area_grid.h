#pragma once

#include "svc_types.h"

#include <QPoint>

class VideoPlayStatusBean;

// The smart-search area a page lends to a video window: the window hands it its status and
// handle, its size, and while drawing its mouse presses, moves and releases.
class SmartAreaGrid
{
public:
    virtual ~SmartAreaGrid() = default;

    virtual void setPlayWindow(VideoPlayStatusBean* status, N_HWND handle) = 0;
    virtual void setSmartAreaMode(bool on) = 0;
    // True while the area is being drawn: the window routes its mouse here.
    virtual bool smartAreaMode() const = 0;
    virtual void setPaneRect(const QPoint& topLeft, const QPoint& bottomRight) = 0;
    virtual void openSmartAreaDraw(bool on) = 0;
    virtual void mousePress(const QPoint& p) = 0;
    virtual void mouseMove(const QPoint& p) = 0;
    virtual void mouseRelease(const QPoint& p) = 0;
};
