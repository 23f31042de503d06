// PTZ presets of the site's cameras.
#include "service_manager.h"

#include "op_args.h"
#include "svc_core.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// 0 for an online PTZ camera; 8 for no video channel, 2020 offline, 4 without PTZ.
int checkPtzCamera(Store& store, CHN_ID channel)
{
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT chn_type, state, ptz FROM channel WHERE id = ?"));
    q.addBindValue(channel);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    if (!q.next() || q.value(0).toInt() != CHN_VIDEO)
        return SVC_ERR_NOT_FOUND;
    if (!IsOnlineState(q.value(1).toInt()))
        return SVC_ERR_CAMERA_OFFLINE;
    if (q.value(2).toInt() == 0)
        return SVC_ERR_NOT_SUPPORTED;
    return 0;
}

} // namespace

int CServiceManager::PtzGetPresetList(CHN_ID channel, std::list<CResourceBean>& presets)
{
    SVC_ENTER("PtzGetPresetList", channel);
    presets.clear();
    Store& store = m_core->store();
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
    return q.next() ? 0 : SVC_ERR_PRESET_NOT_EXIST;
}
