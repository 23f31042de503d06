#pragma once

#include "svc_types.h"

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <functional>

class QTimer;
class VideoPlayStatusBean;

// Turns a pane's mouse input into control of the picture the library renders: PTZ by the
// picture's border sectors and the lens zoom by the wheel, digital zoom (select, pan,
// wheel), 3D positioning onto a drawn rectangle, and fisheye moves. It paints nothing and
// calls the library on the UI thread.
class VideoPtzManager : public QObject
{
    Q_OBJECT
public:
    // Milliseconds of a steady clock; tests replace it.
    using Clock = std::function<qint64()>;

    VideoPtzManager(VideoPlayStatusBean* status,
                    N_HWND handle,
                    int paneIndex,
                    QObject* parent = nullptr);
    ~VideoPtzManager() override;

    void SetPaneIndex(int index) { m_paneIndex = index; }
    int PaneIndex() const { return m_paneIndex; }
    void SetPaneSize(int width, int height);
    void SetVideoRect(const QPoint& topLeft, const QPoint& bottomRight);
    void SyncZoomState();
    void UpdatePtzMode();
    void DisablePtz() { m_ptzByMouse = false; }
    void CloseDigitalZoom();
    void CloseOptics();

    void MousePress(const QPoint& point);
    bool MouseMove(const QPoint& point);
    void MouseRelease(const QPoint& point);
    void MouseDoubleClick();
    void Wheel(const QPoint& point, int delta);
    void Enter();
    void Leave();
    QCursor CursorAt(const QPoint& point) const;

    QRect GetVideoRect() const { return m_videoRect; }
    QPoint PressPoint() const { return m_pressPoint; }
    QPoint LastMovePoint() const { return m_lastMovePoint; }
    QPoint ReleasePoint() const { return m_releasePoint; }
    QRectF ZoomWindow() const { return m_zoomWindow; }
    float ZoomFactor() const { return m_zoomFactor; }
    bool IsPtzByMouse() const { return m_ptzByMouse; }
    bool IsZoomSelecting() const { return m_zoomSelecting; }
    bool IsTicking() const;
    bool Is3DPending() const;
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    bool SendDirection(const QPoint& point);
    void SendFisheyeEvent(const QPoint& point, int delta, int mode);
    QPoint ToFisheyePoint(const QPoint& point) const;
    int DirectionAtPoint(const QPoint& point) const;

public slots:
    void OnTimeOut();
    void do3DAction();
    void ptzOpenedSlot() { m_ptzPanelOpen = true; }
    void ptzClosedSlot() { m_ptzPanelOpen = false; }

private:
    bool FisheyeActive() const;
    bool DrawingRectangle() const;
    void ZoomDrag(const QPoint& point);
    void ShowZoomWindow();
    void ResetZoomToWhole();
    QRectF WholeArea() const;
    static void ShowError(int code);

    VideoPlayStatusBean* m_status; // not owned
    N_HWND m_handle;
    int m_paneIndex;
    QTimer* m_tick = nullptr;    // owned, child
    QTimer* m_3dTimer = nullptr; // owned, child
    Clock m_clock;
    qint64 m_lastWheelMs = -1;
    QRect m_videoRect;
    QRectF m_zoomWindow;
    float m_zoomFactor = 1;
    QPoint m_pressPoint;
    QPoint m_releasePoint;
    QPoint m_lastMovePoint;
    QSize m_paneSize{0, 0};
    bool m_ptzByMouse = false;
    bool m_ptzPanelOpen = false;
    bool m_zoomSelecting = false;
    bool m_wheelZoomActive = false;
    bool m_doubleClicked = false;
};
