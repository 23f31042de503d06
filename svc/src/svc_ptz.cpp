// PTZ presets of the site's cameras, PTZ commands, and zoom by mouse on a handle's picture.
#include "service_manager.h"

#include "op_args.h"
#include "svc_core.h"

#include "stream_engine.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// 0 for an online PTZ camera; 8 for no video channel, 2020 offline, 4 without PTZ.
int checkPtzCamera(Store& store, CHN_ID channel)
{
    // The function takes no lock; every caller in this file holds the store mutex, either itself
    // or through checkPtzCameraLocked. The tests run in order and the first failure wins, so an
    // offline camera without PTZ reports offline.
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT chn_type, state, ptz FROM channel WHERE id = ?"));
    q.addBindValue(channel);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    // A missing row and a channel of another type give the same code, so callers cannot tell them
    // apart.
    if (!q.next() || q.value(0).toInt() != CHN_VIDEO)
        return SVC_ERR_NOT_FOUND;
    if (!IsOnlineState(q.value(1).toInt()))
        return SVC_ERR_CAMERA_OFFLINE;
    // Only zero in the ptz column means no PTZ; any other value passes.
    if (q.value(2).toInt() == 0)
        return SVC_ERR_NOT_SUPPORTED;
    return 0;
}

} // namespace

int CServiceManager::PtzGetPresetList(CHN_ID channel, std::list<CResourceBean>& presets)
{
    SVC_ENTER("PtzGetPresetList", channel);
    // Cleared first, so presets is empty on every error return.
    presets.clear();
    Store& store = m_core->store();
    // One lock covers the camera check and the preset select, so both read the same state of the
    // store.
    QMutexLocker lock(&store.mutex());
    if (const int rc = checkPtzCamera(store, channel))
        return rc;
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT no, name FROM ptz_preset WHERE chn_id = ? ORDER BY no"));
    q.addBindValue(channel);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    while (q.next())
        presets.push_back({q.value(0).toLongLong(), q.value(1).toString().toStdString()});
    return 0;
}

int CServiceManager::PtzGotoPreset(CHN_ID channel, int preset)
{
    SVC_ENTER("PtzGotoPreset", channel, preset);
    // Zero and negative numbers are refused before the store is locked or read.
    if (preset <= 0)
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    if (const int rc = checkPtzCamera(store, channel))
        return rc;
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT 1 FROM ptz_preset WHERE chn_id = ? AND no = ?"));
    q.addBindValue(channel);
    q.addBindValue(preset);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    // Success only when the channel has a stored preset of that number.
    return q.next() ? 0 : SVC_ERR_PRESET_NOT_EXIST;
}

namespace {

// Exactly these twelve commands pass; PtzSetCommand refuses any other value as an invalid
// parameter.
bool isPtzCommand(int command)
{
    switch (command) {
    case PTZ_CMD_ZOOM_IN:
    case PTZ_CMD_ZOOM_OUT:
    case PTZ_CMD_UP:
    case PTZ_CMD_DOWN:
    case PTZ_CMD_RIGHT:
    case PTZ_CMD_LEFT:
    case PTZ_CMD_LEFT_UP:
    case PTZ_CMD_LEFT_DOWN:
    case PTZ_CMD_RIGHT_UP:
    case PTZ_CMD_RIGHT_DOWN:
    case PTZ_CMD_STOP:
    case PTZ_CMD_ZOOM_STOP:
        return true;
    default:
        return false;
    }
}

int checkPtzCameraLocked(Store& store, CHN_ID channel)
{
    // The lock is held for the check alone and released on return.
    QMutexLocker lock(&store.mutex());
    return checkPtzCamera(store, channel);
}

} // namespace

int CServiceManager::PtzSetCommand(CHN_ID channel, int command)
{
    SVC_ENTER("PtzSetCommand", channel, command);
    // The command is checked before the camera, so a bad command on an offline camera reports an
    // invalid parameter.
    if (!isPtzCommand(command))
        return SVC_ERR_INVALID_PARAM;
    return checkPtzCameraLocked(m_core->store(), channel);
}

int CServiceManager::PtzGetCruiseStatus(CHN_ID channel, CIpcCruiseStatus& status)
{
    SVC_ENTER("PtzGetCruiseStatus", channel);
    if (const int rc = checkPtzCameraLocked(m_core->store(), channel))
        return rc;
    // The cruise state is read from the stream engine after the store lock has been released.
    status.cruiseState = m_core->streams().cruiseState(channel);
    return 0;
}

// ---- zoom by mouse on a handle's picture ----

int CServiceManager::AvGetDigitalStatus(N_HWND handle, int& on)
{
    SVC_ENTER("AvGetDigitalStatus", handle);
    // As in the other handle methods here, a null handle is refused before the stream engine is
    // asked.
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().digitalStatus(handle, on);
}

int CServiceManager::AvSetDigitalStatus(N_HWND handle)
{
    SVC_ENTER("AvSetDigitalStatus", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().toggleDigital(handle);
}

int CServiceManager::AvSetDigitalZoom(N_HWND handle, int on)
{
    SVC_ENTER("AvSetDigitalZoom", handle, on);
    // on must be exactly 0 or 1, so 2 is refused here, whereas AvSet3DPosition takes any non-zero
    // value as on.
    if (!handle || (on != 0 && on != 1))
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().setDigitalDraw(handle, on == 1);
}

int CServiceManager::AvDigitalZoom(N_HWND handle, const QRectF& shown, const QRectF& whole)
{
    SVC_ENTER("AvDigitalZoom", handle, shown.x(), shown.y(), shown.width(), shown.height(),
              whole.x(), whole.y(), whole.width(), whole.height());
    // The two rectangles are only logged and passed on; their sizes are not checked here.
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().digitalZoom(handle, shown, whole);
}

int CServiceManager::AvSetOpticsStatus(N_HWND handle)
{
    SVC_ENTER("AvSetOpticsStatus", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().toggleOptics(handle);
}

int CServiceManager::AvRefreshDisplay(N_HWND handle, int width, int height)
{
    SVC_ENTER("AvRefreshDisplay", handle, width, height);
    // Sizes and points in these handle methods reach only the log; the result depends on the
    // handle alone.
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvMouseLBtnDown(N_HWND handle, const QPointF& point)
{
    SVC_ENTER("AvMouseLBtnDown", handle, point.x(), point.y());
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvMouseMove(N_HWND handle, const QPointF& point)
{
    SVC_ENTER("AvMouseMove", handle, point.x(), point.y());
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvMouseLBtnUp(N_HWND handle, const QPointF& point)
{
    SVC_ENTER("AvMouseLBtnUp", handle, point.x(), point.y());
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvAreaZoom(N_HWND handle, int direction, const CZoomAreaBean& area)
{
    SVC_ENTER("AvAreaZoom", handle, direction, area.centerX, area.centerY, area.width,
              area.height, area.areaWidth, area.areaHeight);
    // The zoom area and direction are only logged.
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvGetAreaZoomStatus(N_HWND handle, int& state)
{
    SVC_ENTER("AvGetAreaZoomStatus", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // For a non-null handle the call always succeeds and state takes the engine's value.
    state = m_core->streams().areaZoomStatus(handle);
    return 0;
}

int CServiceManager::AvFishEyeOnMouseEvent(N_HWND handle, tagFisheyeMouseMoveMode mode,
                                           int reserved, int delta, QPoint& point)
{
    SVC_ENTER("AvFishEyeOnMouseEvent", handle, static_cast<int>(mode), reserved, delta,
              point.x(), point.y());
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // Mode, delta and point only go to the log; the result is checkFisheye's for the handle, and
    // point is not written.
    return m_core->streams().checkFisheye(handle);
}

int CServiceManager::AvGetFishEyePtzFixMode(N_HWND handle, tagFisheyePlayerPtzMode& ptz,
                                            tagFisheyePlayerfFixMode& fix)
{
    SVC_ENTER("AvGetFishEyePtzFixMode", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    int p = 0;
    int f = 0;
    // ptz and fix are written only after the engine succeeds, so on failure they keep their old
    // values.
    if (const int rc = m_core->streams().fisheyeMode(handle, p, f))
        return rc;
    ptz = static_cast<tagFisheyePlayerPtzMode>(p);
    fix = static_cast<tagFisheyePlayerfFixMode>(f);
    return 0;
}

int CServiceManager::AvSetFishEyePtzFixMode(N_HWND handle, tagFisheyePlayerPtzMode ptz,
                                            tagFisheyePlayerfFixMode fix)
{
    SVC_ENTER("AvSetFishEyePtzFixMode", handle, int(ptz), int(fix));
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().setFisheyeMode(handle, int(ptz), int(fix));
}

int CServiceManager::AvSet3DPosition(N_HWND handle, int on)
{
    SVC_ENTER("AvSet3DPosition", handle, on);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // Any non-zero on enables and goes to setOptics, while AvSetOpticsStatus flips the handle
    // through toggleOptics.
    return m_core->streams().setOptics(handle, on != 0);
}
