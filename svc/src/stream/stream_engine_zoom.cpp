// Digital zoom, the 3D positioning mode and the PTZ states a pane reads while the mouse
// steers a camera.
#include "stream/stream_engine.h"

#include "svc_errors.h"

namespace omnilo::svc {

namespace {

// Fractions of the whole picture; the whole itself (or nothing valid) gives an empty part.
QRectF ZoomPartOf(const QRectF& shown, const QRectF& whole)
{
    // Any rectangle with no positive width or height gives an empty part, which means no zoom.
    if (whole.width() <= 0 || whole.height() <= 0 || shown.width() <= 0 || shown.height() <= 0)
        return QRectF();
    // Whole (0,0,200,100) and shown (50,25,100,50) give a part of (0.25,0.25,0.5,0.5).
    const QRectF part((shown.x() - whole.x()) / whole.width(),
                      (shown.y() - whole.y()) / whole.height(),
                      shown.width() / whole.width(),
                      shown.height() / whole.height());
    // Clipping keeps the part inside the picture. A part that covers the whole picture is reported
    // as empty.
    const QRectF clipped = part.intersected(QRectF(0, 0, 1, 1));
    if (clipped == QRectF(0, 0, 1, 1))
        return QRectF();
    return clipped;
}

} // namespace

int StreamEngine::digitalStatus(N_HWND handle, int& on) const
{
    QMutexLocker lock(&m_mutex);
    const Session* s = find(handle);
    if (!s)
        return SVC_ERR_NOT_FOUND;
    on = s->status.digitalZoom;
    return 0;
}

// Shared by the digital and optics toggles. Any nonzero value flips to 0 and 0 flips to 1.
// Whenever digital zoom ends up off, the zoom part is dropped, even after an optics toggle.
int StreamEngine::toggleStatusFlag(N_HWND handle, int CPlayStatusBean::*flag)
{
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    if (!s)
        return SVC_ERR_NOT_FOUND;
    const CPlayStatusBean before = s->status;
    s->status.*flag = s->status.*flag ? 0 : 1;
    if (!s->status.digitalZoom)
        s->zoomPart = QRectF();
    changed(handle, before);
    return 0;
}

int StreamEngine::toggleDigital(N_HWND handle)
{
    return toggleStatusFlag(handle, &CPlayStatusBean::digitalZoom);
}

int StreamEngine::setDigitalDraw(N_HWND handle, bool on)
{
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    if (!s)
        return SVC_ERR_NOT_FOUND;
    // zoomDraw and zoomPart are outside status, so no changed call is made.
    s->zoomDraw = on;
    if (!on)
        s->zoomPart = QRectF();
    return 0;
}

int StreamEngine::digitalZoom(N_HWND handle, const QRectF& shown, const QRectF& whole)
{
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    if (!s)
        return SVC_ERR_NOT_FOUND;
    // The part is stored whether or not digital zoom is on.
    s->zoomPart = ZoomPartOf(shown, whole);
    return 0;
}

int StreamEngine::toggleOptics(N_HWND handle)
{
    return toggleStatusFlag(handle, &CPlayStatusBean::opticsZoom);
}

int StreamEngine::areaZoomStatus(N_HWND handle) const
{
    QMutexLocker lock(&m_mutex);
    const auto settings = m_settings.find(handle);
    // A handle with no settings entry reads 0, and no session is required.
    return settings == m_settings.end() ? 0 : settings->second.areaZoomStatus;
}

int StreamEngine::checkFisheye(N_HWND handle) const
{
    QMutexLocker lock(&m_mutex);
    if (!find(handle))
        return SVC_ERR_NOT_FOUND;
    // 0 means the handle's capability includes fisheye.
    return (capabilityLocked(handle) & PLAY_CAP_FISHEYE) ? 0 : SVC_ERR_NOT_SUPPORTED;
}

int StreamEngine::fisheyeMode(N_HWND handle, int& ptz, int& fix) const
{
    QMutexLocker lock(&m_mutex);
    const Session* s = find(handle);
    if (!s)
        return SVC_ERR_NOT_FOUND;
    if (!(capabilityLocked(handle) & PLAY_CAP_FISHEYE))
        return SVC_ERR_NOT_SUPPORTED;
    ptz = s->fisheyePtz;
    fix = s->fisheyeFix;
    return 0;
}

int StreamEngine::setFisheyeMode(N_HWND handle, int ptz, int fix)
{
    // ptz must be 0 to 12 and fix 0 to 2. Both are checked before the lock.
    if (ptz < 0 || ptz > 12 || fix < 0 || fix > 2)
        return SVC_ERR_INVALID_PARAM;
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    if (!s)
        return SVC_ERR_NOT_FOUND;
    if (!(capabilityLocked(handle) & PLAY_CAP_FISHEYE))
        return SVC_ERR_NOT_SUPPORTED;
    s->fisheyePtz = ptz;
    s->fisheyeFix = fix;
    return 0;
}

void StreamEngine::setPictureSettings(CHN_ID channel, int brightness, int contrast,
                                      int saturation)
{
    QMutexLocker lock(&m_mutex);
    // Every session on the channel takes the values. Status is untouched, so nobody is notified
    // through changed.
    for (auto& entry : m_sessions) {
        Session& s = entry.second;
        if (s.status.channel != channel)
            continue;
        s.brightness = brightness;
        s.contrast = contrast;
        s.saturation = saturation;
    }
}

int StreamEngine::opticsStatus(N_HWND handle, int& on) const
{
    QMutexLocker lock(&m_mutex);
    const Session* s = find(handle);
    if (!s)
        return SVC_ERR_NOT_FOUND;
    on = s->status.opticsZoom;
    return 0;
}

int StreamEngine::set3DPosition(N_HWND handle, int on)
{
    QMutexLocker lock(&m_mutex);
    if (!find(handle))
        return SVC_ERR_NOT_FOUND;
    // operator[] creates the settings entry on first use.
    m_settings[handle].position3D = on;
    return 0;
}

int StreamEngine::gpuDraw(N_HWND handle) const
{
    QMutexLocker lock(&m_mutex);
    const auto settings = m_settings.find(handle);
    // With no settings entry, GPU drawing counts as on (1).
    return settings == m_settings.end() ? 1 : settings->second.gpuDraw;
}

void StreamEngine::setGpuDraw(N_HWND handle, int on)
{
    QMutexLocker lock(&m_mutex);
    // Like setAreaZoomStatus, this creates an entry without checking for a session, so settings
    // can exist for handles that have none.
    m_settings[handle].gpuDraw = on;
}

void StreamEngine::setAreaZoomStatus(N_HWND handle, int state)
{
    QMutexLocker lock(&m_mutex);
    m_settings[handle].areaZoomStatus = state;
}

} // namespace omnilo::svc
