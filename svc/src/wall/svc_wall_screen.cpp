// Video walls: the screens' power over the wall's serial line, and their daily switching.
#include "service_manager.h"

#include "core/op_args.h"
#include "wall/screen_power.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QTime>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// 0, 8 for an unknown wall, 1001.
int screenWallKnown(Store& store, WALL_ID wallId)
{
    // Stays 0 when no row is read, so only a failed query is told apart from an unknown wall.
    // Callers use `if (const int rc = ...)`, so the zero of a known wall lets them go on.
    int count = 0;
    if (!SelectRows(store,
                    QStringLiteral("SELECT COUNT(*) FROM video_wall WHERE id = ?"),
                    {wallId},
                    [&count](const QSqlQuery& q) { count = q.value(0).toInt(); }))
        return SVC_ERR_DB_OPERATE;
    return count > 0 ? 0 : SVC_ERR_NOT_FOUND;
}

// Parses only the fixed format "hh:mm:ss": "07:30:00" is valid, while "7:30:00" (one hour digit)
// and "24:00:00" (hour out of range) are not.
bool screenTimeValid(const std::string& text)
{
    return QTime::fromString(QString::fromUtf8(text.c_str()), QStringLiteral("hh:mm:ss")).isValid();
}

} // namespace

// The wall is checked first, so an unknown id gives SVC_ERR_NOT_FOUND rather than an empty list.
// Only portId is filled on each entry, in order_no order.
int CServiceManager::VideoWallGetComInfoList(WALL_ID wallId, std::list<CVideoWallComCfgInfo>& ports)
{
    SVC_ENTER("VideoWallGetComInfoList", wallId);
    Store& store = m_core->store();
    if (const int rc = screenWallKnown(store, wallId))
        return rc;
    std::list<CVideoWallComCfgInfo> found;
    if (!SelectRows(store,
                    QStringLiteral("SELECT port_id FROM video_wall_com WHERE wall_id = ?"
                                   " ORDER BY order_no"),
                    {wallId},
                    [&found](const QSqlQuery& q) {
                        CVideoWallComCfgInfo port;
                        port.portId = q.value(0).toUInt();
                        found.push_back(port);
                    }))
        return SVC_ERR_DB_OPERATE;
    // The rows are gathered in a local list and swapped in only after the query succeeds, so on a
    // store error the caller's list is left as it was.
    ports.swap(found);
    return 0;
}

int CServiceManager::VideoWallGetScreenCtrlInfo(WALL_ID wallId, CVideoWallScreenCtrlInfo& info)
{
    SVC_ENTER("VideoWallGetScreenCtrlInfo", wallId);
    Store& store = m_core->store();
    if (const int rc = screenWallKnown(store, wallId))
        return rc;
    // A failed read of the control row maps to SVC_ERR_DB_OPERATE; an unknown wall has already
    // returned its own code.
    return ReadScreenCtrl(store, wallId, info) ? 0 : SVC_ERR_DB_OPERATE;
}

int CServiceManager::VideoWallSetScreenCtrlInfo(WALL_ID wallId, CVideoWallScreenCtrlInfo& info)
{
    SVC_ENTER("VideoWallSetScreenCtrlInfo", wallId, info.protocol, info.portId);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    Store& store = m_core->store();
    if (const int rc = screenWallKnown(store, wallId))
        return rc;
    // The stored row is read first so that its address is written back unchanged; the caller's
    // info supplies only protocol and portId.
    CVideoWallScreenCtrlInfo stored;
    if (!ReadScreenCtrl(store, wallId, stored))
        return SVC_ERR_DB_OPERATE;
    stored.protocol = info.protocol;
    stored.portId = info.portId;
    // INSERT OR REPLACE writes the row whether or not the wall had one, so setting works the first
    // time and every later time alike.
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        return RunStatement(q,
                            QStringLiteral("INSERT OR REPLACE INTO video_wall_screen_ctrl(wall_id,"
                                           " protocol, port_id, address) VALUES(?, ?, ?, ?)"),
                            {wallId, stored.protocol, stored.portId, stored.address});
    });
}

int CServiceManager::VideoWallGetTimingSwitchInfo(WALL_ID wallId, CVideoWallTimingSwitchInfo& info)
{
    SVC_ENTER("VideoWallGetTimingSwitchInfo", wallId);
    Store& store = m_core->store();
    if (const int rc = screenWallKnown(store, wallId))
        return rc;
    // Left at its defaults when the wall has no timing row, and copied into info whole only after
    // the query succeeds.
    CVideoWallTimingSwitchInfo found;
    if (!SelectRows(store,
                    QStringLiteral("SELECT on_enable, off_enable, on_time, off_time FROM"
                                   " video_wall_timing WHERE wall_id = ?"),
                    {wallId},
                    [&found](const QSqlQuery& q) {
                        found.onEnable = q.value(0).toInt();
                        found.offEnable = q.value(1).toInt();
                        found.onTime = q.value(2).toString().toUtf8().toStdString();
                        found.offTime = q.value(3).toString().toUtf8().toStdString();
                    }))
        return SVC_ERR_DB_OPERATE;
    info = found;
    return 0;
}

int CServiceManager::VideoWallSetTimingSwitchInfo(WALL_ID wallId, CVideoWallTimingSwitchInfo& info)
{
    SVC_ENTER("VideoWallSetTimingSwitchInfo",
              wallId,
              info.onEnable,
              info.offEnable,
              info.onTime,
              info.offTime);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    // A time is checked only when its switch is enabled. With onEnable 0, an onTime of "abc" is
    // accepted, and the statement below stores '' in its place.
    if ((info.onEnable && !screenTimeValid(info.onTime)) ||
        (info.offEnable && !screenTimeValid(info.offTime)))
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    if (const int rc = screenWallKnown(store, wallId))
        return rc;
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        return RunStatement(
            q,
            QStringLiteral("INSERT OR REPLACE INTO video_wall_timing(wall_id, on_enable,"
                           " off_enable, on_time, off_time) VALUES(?, ?, ?, ?, ?)"),
            {wallId,
             info.onEnable ? 1 : 0,
             info.offEnable ? 1 : 0,
             info.onEnable ? QString::fromUtf8(info.onTime.c_str()) : QString(QLatin1String("")),
             info.offEnable ? QString::fromUtf8(info.offTime.c_str())
                            : QString(QLatin1String(""))});
    });
}

int CServiceManager::VideoWallManualSwitchPower(WALL_ID wallId, tagScreenSwitchType type)
{
    SVC_ENTER("VideoWallManualSwitchPower", wallId, int(type));
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    // Only the two switch values are accepted; any other enum value is rejected before the wall
    // lookup.
    if (type != SCREEN_SWITCH_ON && type != SCREEN_SWITCH_OFF)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = screenWallKnown(m_core->store(), wallId))
        return rc;
    // Whatever switchPower returns is passed to the caller unchanged.
    return m_core->screenPower().switchPower(wallId, type == SCREEN_SWITCH_ON);
}

int CServiceManager::VideoWallDelaySwitchPower(WALL_ID wallId, CVideoWallDelaySwitchInfo& info)
{
    SVC_ENTER("VideoWallDelaySwitchPower", wallId, info.flag, info.delay);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    // The delay must lie in 1..720 inclusive: 1 and 720 pass, while 0 and 721 are rejected. After
    // startDelay the call returns 0 whatever happens next.
    if (info.delay < 1 || info.delay > 720)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = screenWallKnown(m_core->store(), wallId))
        return rc;
    m_core->screenPower().startDelay(wallId, info.delay);
    return 0;
}

int CServiceManager::VideoWallDelDelaySwitchPower(WALL_ID wallId)
{
    SVC_ENTER("VideoWallDelDelaySwitchPower", wallId);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    // No wall lookup is made here; cancelDelay returning false is reported as SVC_ERR_NOT_FOUND.
    return m_core->screenPower().cancelDelay(wallId) ? 0 : SVC_ERR_NOT_FOUND;
}
