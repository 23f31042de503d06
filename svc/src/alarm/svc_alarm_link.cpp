// Alarm linkages by source, alarm type and input; the alarm inputs' settings and the alarm
// outputs' states of the devices.
#include "service_manager.h"

#include "alarm/alarm_link_store.h"
#include "core/copy_codec.h"
#include "core/dispatcher.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

#include <memory>

using namespace omnilo::svc;

namespace {

// The right checked for each source, device or output before a link, an input setting or an output
// state is written.
constexpr int kAlarmConfigRight = 800;

// 0 when the device of the id's low 32 bits is online, else its code.
int onlineLinkDevice(CServiceManager& svc, long long id)
{
    CDeviceBean device;
    if (const int rc = svc.DevGetElement(DevIdOfChannel(id), device))
        return rc;
    return IsOnlineState(device.status) ? 0 : int(SVC_ERR_DEVICE_OFFLINE);
}

// Reads a device's switches of one channel type in chn_index order, taking only their names from
// the rows. Example: three alarm inputs get numbers 0, 1 and 2, whatever their chn_index values.
int readSwitchList(Store& store, long long deviceId, int chnType, std::list<CResourceBean>& out)
{
    out.clear();
    // A switch's number counts the device's switches of its kind from 0.
    const bool ok = SelectRows(store,
                               QStringLiteral("SELECT name FROM channel WHERE dev_id = ?"
                                              " AND chn_type = ? ORDER BY chn_index"),
                               {DevIdOfChannel(deviceId), chnType},
                               [&out](const QSqlQuery& q) {
                                   CResourceBean r;
                                   r.m_nNo = static_cast<long long>(out.size());
                                   r.m_strName = q.value(0).toString().toUtf8().toStdString();
                                   out.push_back(r);
                               });
    return ok ? 0 : int(SVC_ERR_DB_OPERATE);
}

} // namespace

// Reads the link of the first source AlarmLinkSources resolves from id and text. LoadAlarmLink's
// result is not looked at, so whatever it leaves in stored is returned with 0; cfg is left
// unchanged only when the sources fail to resolve.
int CServiceManager::AlarmGetLink(long long id, std::string text, int alarmType,
                                  std::string alarmInputName, CAlarmLinkActCfg& cfg)
{
    SVC_ENTER("AlarmGetLink", id, text, alarmType, alarmInputName);
    std::vector<long long> sources;
    if (const int rc = AlarmLinkSources(m_core->store(), id, text, sources))
        return rc;
    CAlarmLinkActCfg stored;
    LoadAlarmLink(m_core->store(), sources.front(), alarmType, alarmInputName, stored);
    cfg = stored;
    return 0;
}

// Writes one link for each resolved source. Rights for all of the sources are checked before
// anything is written, so a single missing right leaves every link as it was.
int CServiceManager::doAlarmSetLink(long long id, std::string text, int alarmType,
                                  std::string alarmInputName, CAlarmLinkActCfg& cfg)
{
    SVC_ENTER("AlarmSetLink", id, text, alarmType, alarmInputName);
    Store& store = m_core->store();
    std::vector<long long> sources;
    if (const int rc = AlarmLinkSources(store, id, text, sources))
        return rc;
    for (long long source : sources) {
        if (const int rc = m_core->requireSourceRight(kAlarmConfigRight, source))
            return rc;
    }
    // The configuration is encoded once, and the same text is stored for every source.
    const QString encoded = EncodeLinkCfg(cfg);
    const QString input = QString::fromUtf8(alarmInputName.c_str());
    // All rows go into one transaction; INSERT OR REPLACE replaces a row it conflicts with instead
    // of failing.
    const int rc = WriteInTransaction(store, [&](QSqlQuery& q) {
        for (long long source : sources) {
            if (!RunStatement(q,
                              QStringLiteral("INSERT OR REPLACE INTO alarm_link(src_id, alarm_type,"
                                             " input_name, cfg) VALUES(?, ?, ?, ?)"),
                              {source, alarmType, input, encoded}))
                return false;
        }
        return true;
    });
    if (rc)
        return rc;
    // Change events go out only after the write has succeeded: one per source, with the source id
    // in lParam1, on the device group.
    for (long long source : sources) {
        auto event = std::make_shared<CEventBean>();
        event->eventType = EVT_ALARM_LINK_CHANGED;
        event->lParam1 = source;
        m_core->dispatcher().post(EVT_GROUP_DEVICE, event);
    }
    return 0;
}

// The list is cleared first, so a device that is offline or cannot be read leaves it empty, and
// its code is returned.
int CServiceManager::DevGetSwitchInList(long long deviceId, std::list<CResourceBean>& inputs)
{
    SVC_ENTER("DevGetSwitchInList", deviceId);
    inputs.clear();
    if (const int rc = onlineLinkDevice(*this, deviceId))
        return rc;
    return readSwitchList(m_core->store(), deviceId, CHN_ALARM_IN, inputs);
}

int CServiceManager::DevGetSwitchOutList(long long deviceId, std::list<CResourceBean>& outputs)
{
    SVC_ENTER("DevGetSwitchOutList", deviceId);
    outputs.clear();
    if (const int rc = onlineLinkDevice(*this, deviceId))
        return rc;
    return readSwitchList(m_core->store(), deviceId, CHN_ALARM_OUT, outputs);
}

// Rows come straight from alarm_input_cfg in switch_id order, once the device is online.
int CServiceManager::DevGetAlarmInputConfig(long long deviceId,
                                            std::list<tagAlarmInputParam>& params)
{
    SVC_ENTER("DevGetAlarmInputConfig", deviceId);
    params.clear();
    if (const int rc = onlineLinkDevice(*this, deviceId))
        return rc;
    const bool ok = SelectRows(
        m_core->store(),
        QStringLiteral("SELECT switch_id, enable, reserve, status, name, alarm_id"
                       " FROM alarm_input_cfg WHERE dev_id = ? ORDER BY switch_id"),
        {DevIdOfChannel(deviceId)},
        [&params](const QSqlQuery& q) {
            tagAlarmInputParam p;
            p.llSwitchId = q.value(0).toLongLong();
            p.nEnable = q.value(1).toInt();
            p.nReserve = q.value(2).toInt();
            p.nStatus = q.value(3).toInt();
            p.strName = q.value(4).toString().toUtf8().toStdString();
            p.strAlarmId = q.value(5).toString().toUtf8().toStdString();
            params.push_back(p);
        });
    return ok ? 0 : int(SVC_ERR_DB_OPERATE);
}

// Checks run in this order: the device right, a status of 1 or 2, the device online, then the
// switch number among the device's inputs. Example: with four alarm inputs, llSwitchId 0 to 3 is
// written and 4 gives SVC_ERR_NOT_FOUND. Every field of param is stored through INSERT OR REPLACE.
int CServiceManager::DevSetAlarmInputConfig(long long deviceId, tagAlarmInputParam& param)
{
    SVC_ENTER("DevSetAlarmInputConfig", deviceId, param.llSwitchId, param.nStatus);
    if (const int rc = m_core->requireDeviceRight(kAlarmConfigRight, DevIdOfChannel(deviceId)))
        return rc;
    if (param.nStatus != 1 && param.nStatus != 2)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = onlineLinkDevice(*this, deviceId))
        return rc;
    std::list<CResourceBean> inputs;
    if (const int rc = readSwitchList(m_core->store(), deviceId, CHN_ALARM_IN, inputs))
        return rc;
    const bool known = std::any_of(inputs.begin(), inputs.end(), [&param](const CResourceBean& r) {
        return r.m_nNo == param.llSwitchId;
    });
    if (!known)
        return SVC_ERR_NOT_FOUND;
    return WriteInTransaction(m_core->store(), [&](QSqlQuery& q) {
        return RunStatement(q,
                            QStringLiteral("INSERT OR REPLACE INTO alarm_input_cfg(dev_id, switch_id,"
                                           " enable, reserve, status, name, alarm_id)"
                                           " VALUES(?, ?, ?, ?, ?, ?, ?)"),
                            {DevIdOfChannel(deviceId), param.llSwitchId, param.nEnable,
                             param.nReserve, param.nStatus, QString::fromUtf8(param.strName.c_str()),
                             QString::fromUtf8(param.strAlarmId.c_str())});
    });
}

// Returns the channels of chnType on the device that owns channelId, and the device must exist.
// Column 0 holds the alarm output state, so ReadChannel starts at column 1.
int CServiceManager::GetRelatedChnList(long long channelId, int chnType,
                                       std::list<CChannelBean>& channels)
{
    SVC_ENTER("GetRelatedChnList", channelId, chnType);
    channels.clear();
    CDeviceBean device;
    if (const int rc = DevGetElement(DevIdOfChannel(channelId), device))
        return rc;
    const bool ok = SelectRows(m_core->store(),
                               QStringLiteral("SELECT c.alarm_out_state, %1 FROM channel c"
                                              " WHERE c.dev_id = ? AND c.chn_type = ?"
                                              " ORDER BY c.chn_index")
                                   .arg(QLatin1String(kChannelColumns)),
                               {device.id, chnType},
                               [&channels](const QSqlQuery& q) {
                                   CChannelBean c = ReadChannel(q, 1);
                                   c.alarmOutState = q.value(0).toInt();
                                   channels.push_back(c);
                               });
    return ok ? 0 : int(SVC_ERR_DB_OPERATE);
}

// Rights for every item are checked first, so one missing right changes nothing. Each item then
// gets its own result, while the call's code reports only a database failure; such a failure stops
// the loop and leaves the later items untouched.
int CServiceManager::AlarmOutTrigger(tagAlarmOutAction action, std::list<CBatchTaskResult>& items)
{
    SVC_ENTER("AlarmOutTrigger", int(action), items.size());
    if (action != ALARM_OUT_TRIGGER && action != ALARM_OUT_CLEAR)
        return SVC_ERR_INVALID_PARAM;
    for (const CBatchTaskResult& item : items) {
        if (const int rc = m_core->requireDeviceRight(kAlarmConfigRight, DevIdOfChannel(item.m_llId)))
            return rc;
    }
    return InTransaction(m_core->store(), [&](QSqlQuery& q) {
        for (CBatchTaskResult& item : items) {
            if (!RunStatement(q,
                              QStringLiteral("SELECT c.state, d.state FROM channel c"
                                             " JOIN device d ON d.id = c.dev_id"
                                             " WHERE c.id = ? AND c.chn_type = 3"),
                              {item.m_llId}))
                return int(SVC_ERR_DB_OPERATE);
            if (!q.next()) {
                item.m_nResult = SVC_ERR_NOT_FOUND;
                continue;
            }
            // An offline device answers for none of its outputs.
            const int deviceState = q.value(1).toInt();
            // Example: with an online device the output channel's state decides; with a device
            // that is not online, the device's state is taken. Any state that is not online
            // becomes the item's result code.
            const int state = IsOnlineState(deviceState) ? q.value(0).toInt() : deviceState;
            // Closes the SELECT before the same query object runs the UPDATE.
            q.finish();
            if (!IsOnlineState(state)) {
                item.m_nResult = state;
                continue;
            }
            // The action's own value is stored as alarm_out_state.
            if (!RunStatement(q,
                              QStringLiteral("UPDATE channel SET alarm_out_state = ? WHERE id = ?"),
                              {int(action), item.m_llId}))
                return int(SVC_ERR_DB_OPERATE);
            item.m_nResult = 0;
        }
        return 0;
    });
}
