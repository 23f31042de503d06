// PTZ presets of the site's cameras, PTZ commands, and zoom by mouse on a handle's picture.
#include "service_manager.h"

#include "core/op_args.h"
#include "ptz/ptz_rows.h"
#include "site/ptz_sim.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include "stream/stream_engine.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;


int CServiceManager::PtzGetPresetList(CHN_ID channel, std::list<CResourceBean>& presets)
{
    SVC_ENTER("PtzGetPresetList", channel);
    // Cleared first, so every failure returns the list empty.
    presets.clear();
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    // Presets are listed only for online PTZ video channels; this read checks no channel right,
    // unlike the commands below.
    if (const int rc = CheckPtzCamera(store, channel))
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

int CServiceManager::doPtzGotoPreset(CHN_ID channel, int preset)
{
    SVC_ENTER("PtzGotoPreset", channel, preset);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    // Preset numbers start at 1; 0 and negatives are refused before the store is read.
    if (preset <= 0)
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT pan, tilt, zoom FROM ptz_preset WHERE chn_id = ? AND no = ?"));
    q.addBindValue(channel);
    q.addBindValue(preset);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    // A number with no stored pan, tilt and zoom gives SVC_ERR_PRESET_NOT_EXIST.
    if (!q.next())
        return SVC_ERR_PRESET_NOT_EXIST;
    // EVT_PTZ_CRUISE is posted only when glide reports that it ran; the call returns 0 either way.
    if (m_core->ptz().glide(channel, {q.value(0).toDouble(), q.value(1).toDouble(),
                                      q.value(2).toDouble()}))
        RaisePtzEvent(*m_core, EVT_PTZ_CRUISE, channel);
    return 0;
}

namespace {

// Degrees (or zoom steps) a second at speed 1: speed 9 pans 90 degrees a second.
constexpr double kPtzPanRate = 10.0;
// Tilt and zoom move slower: at speed 9 tilt turns 45 degrees and zoom 4.5 steps a second.
constexpr double kPtzTiltRate = 5.0;
constexpr double kPtzZoomRate = 0.5;

// A command code and the sign of its motion on each axis, +1, -1 or 0, multiplied by the axis rate
// and the channel's speed.
struct PtzDirection
{
    int command;
    int pan;
    int tilt;
    int zoom;
};

// Diagonals move pan and tilt together at their own rates; zoom commands move no other axis.
const PtzDirection kPtzDirections[] = {
    {PTZ_CMD_ZOOM_IN, 0, 0, 1},    {PTZ_CMD_ZOOM_OUT, 0, 0, -1},   {PTZ_CMD_UP, 0, 1, 0},
    {PTZ_CMD_DOWN, 0, -1, 0},      {PTZ_CMD_RIGHT, 1, 0, 0},       {PTZ_CMD_LEFT, -1, 0, 0},
    {PTZ_CMD_LEFT_UP, -1, 1, 0},   {PTZ_CMD_LEFT_DOWN, -1, -1, 0}, {PTZ_CMD_RIGHT_UP, 1, 1, 0},
    {PTZ_CMD_RIGHT_DOWN, 1, -1, 0},
};

// Linear search over the table; nullptr for a code that is no motion.
const PtzDirection* ptzDirectionOf(int command)
{
    for (const PtzDirection& d : kPtzDirections)
        if (d.command == command)
            return &d;
    return nullptr;
}

// The auxiliary switch a code sets (its bit in PtzSim::switches) and to what; 0 for none.
int ptzSwitchBit(int command, bool& on)
{
    // The low byte picks on (1) or off (2) and the higher bits pick the switch: 0x0A01 turns the
    // wiper on, 0x0A02 turns it off, and 0x0A03 gives 0.
    on = (command & 0xff) == 1;
    if ((command & 0xff) != 1 && (command & 0xff) != 2)
        return 0;
    switch (command >> 8) {
    case 0x0A: return PtzSim::kWiper;
    case 0x0B: return PtzSim::kLight;
    case 0x0C: return PtzSim::kHeater;
    case 0x0D: return PtzSim::kInfrared;
    case 0x13: return PtzSim::kSnow;
    default: return 0;
    }
}

// Accepted codes are motions, switch codes, the two stops and the focus codes; any other value
// makes PtzSetCommand return SVC_ERR_INVALID_PARAM.
bool isPtzCommand(int command)
{
    bool on = false;
    return ptzDirectionOf(command) || ptzSwitchBit(command, on) || command == PTZ_CMD_STOP
           || command == PTZ_CMD_ZOOM_STOP || command == PTZ_CMD_FOCUS_STOP
           || command == PTZ_CMD_FOCUS_FAR || command == PTZ_CMD_FOCUS_NEAR;
}

} // namespace

int CServiceManager::PtzSetCommand(CHN_ID channel, int command)
{
    SVC_ENTER("PtzSetCommand", channel, command);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    // The code is checked before the camera, so an unknown code on a missing channel reports
    // SVC_ERR_INVALID_PARAM.
    if (!isPtzCommand(command))
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    PtzSim& sim = m_core->ptz();
    bool ran = false;
    bool on = false;
    if (const PtzDirection* d = ptzDirectionOf(command)) {
        // Only motions read the speed, and a stored speed outside 1..9 fails the command with
        // SVC_ERR_NOT_FOUND; at speed 3, PTZ_CMD_LEFT_UP moves pan by -30 and tilt by 15 a second.
        int speed = 0;
        if (const int rc = PtzSpeedOf(store, channel, speed))
            return rc;
        ran = sim.move(channel, d->pan * kPtzPanRate * speed, d->tilt * kPtzTiltRate * speed,
                       d->zoom * kPtzZoomRate * speed);
    } else if (command == PTZ_CMD_STOP || command == PTZ_CMD_ZOOM_STOP) {
        // The flag is true only for PTZ_CMD_ZOOM_STOP.
        ran = sim.stopMotion(channel, command == PTZ_CMD_ZOOM_STOP);
    } else if (const int bit = ptzSwitchBit(command, on)) {
        // Switch changes leave ran false and raise no event; focus codes match no branch and
        // return 0 with no effect.
        sim.setSwitch(channel, bit, on);
    }
    if (ran)
        RaisePtzEvent(*m_core, EVT_PTZ_CRUISE, channel);
    return 0;
}

int CServiceManager::PtzGetCruiseStatus(CHN_ID channel, CIpcCruiseStatus& status)
{
    SVC_ENTER("PtzGetCruiseStatus", channel);
    // Status is read only for a channel that passes CheckPtzCamera, and the simulator's two fields
    // are copied across one by one.
    if (const int rc = CheckPtzCamera(m_core->store(), channel))
        return rc;
    const CCruiseStatus state = m_core->ptz().status(channel);
    status.cruiseState = state.m_nRunning;
    status.cruiseNo = state.m_nCruiseNo;
    return 0;
}

// ---- zoom by mouse on a handle's picture ----

int CServiceManager::AvGetDigitalStatus(N_HWND handle, int& on)
{
    SVC_ENTER("AvGetDigitalStatus", handle);
    // Each Av call below refuses a null handle with SVC_ERR_INVALID_PARAM before reaching the
    // stream engine.
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().digitalStatus(handle, on);
}

int CServiceManager::AvSetDigitalStatus(N_HWND handle)
{
    SVC_ENTER("AvSetDigitalStatus", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // Each call flips the handle's state through toggleDigital, whose code is returned unchanged.
    return m_core->streams().toggleDigital(handle);
}

int CServiceManager::AvSetDigitalZoom(N_HWND handle, int on)
{
    SVC_ENTER("AvSetDigitalZoom", handle, on);
    // on must be exactly 0 or 1; it reaches setDigitalDraw as a bool.
    if (!handle || (on != 0 && on != 1))
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().setDigitalDraw(handle, on == 1);
}

int CServiceManager::AvDigitalZoom(N_HWND handle, const QRectF& shown, const QRectF& whole)
{
    SVC_ENTER("AvDigitalZoom", handle, shown.x(), shown.y(), shown.width(), shown.height(),
              whole.x(), whole.y(), whole.width(), whole.height());
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // shown and whole are passed to the engine unchanged.
    return m_core->streams().digitalZoom(handle, shown, whole);
}

int CServiceManager::AvGetOpticsStatus(N_HWND handle, int& on)
{
    SVC_ENTER("AvGetOpticsStatus", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().opticsStatus(handle, on);
}

int CServiceManager::AvSet3DPosition(N_HWND handle, int on)
{
    SVC_ENTER("AvSet3DPosition", handle, on);
    if (!handle || (on != 0 && on != 1))
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().set3DPosition(handle, on);
}

int CServiceManager::AvGetGpuDraw(N_HWND handle, int& on)
{
    SVC_ENTER("AvGetGpuDraw", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // The engine's answer goes straight into on, and the call returns 0 for any non-null handle.
    on = m_core->streams().gpuDraw(handle);
    return 0;
}

int CServiceManager::AvSetGpuDraw(N_HWND handle, int on)
{
    SVC_ENTER("AvSetGpuDraw", handle, on);
    if (!handle || (on != 0 && on != 1))
        return SVC_ERR_INVALID_PARAM;
    // setGpuDraw's result is not used, so any non-null handle with on 0 or 1 gets 0.
    m_core->streams().setGpuDraw(handle, on);
    return 0;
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
    // This call and the mouse and area-zoom calls below record their arguments through SVC_ENTER
    // and return 0 for any non-null handle without calling the stream engine.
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
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvGetAreaZoomStatus(N_HWND handle, int& state)
{
    SVC_ENTER("AvGetAreaZoomStatus", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // The state comes from the engine, and the call returns 0 for any non-null handle.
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
    // mode, reserved, delta and point only reach the call log; the result is what checkFisheye
    // returns for the handle, and point is left unchanged.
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
    // ptz and fix are written only when the engine returns 0, its ints cast straight to the enum
    // types.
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
    // The enums reach the engine as plain ints, with no check here.
    return m_core->streams().setFisheyeMode(handle, int(ptz), int(fix));
}

