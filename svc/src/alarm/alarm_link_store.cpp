/*
 * Reads alarm linkages, stored as encoded text in alarm_link, and acts on the alarm outputs they
 * name. LoadAlarmLink fetches and decodes the linkage for one source, alarm type and input name.
 * AlarmLinkSources resolves a link key to source ids. linkageOfAlarm picks the linkage an alarm
 * drives, with fallbacks, and TriggerLinkedOutputs collects the outputs from every alarm's linkage
 * before updating them in one transaction.
 */
#include "alarm/alarm_link_store.h"

#include "core/copy_codec.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "svc_errors.h"
#include "svc_types.h"
#include "device_records.h"

#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

bool LoadAlarmLink(Store& store, long long sourceId, int alarmType, const std::string& inputName,
                   CAlarmLinkActCfg& cfg)
{
    // Cleared first, so that a false return always leaves cfg empty, whatever it held before.
    cfg.Clear();
    QString text;
    bool found = false;
    const bool ok = SelectRows(store,
                               QStringLiteral("SELECT cfg FROM alarm_link WHERE src_id = ?"
                                              " AND alarm_type = ? AND input_name = ?"),
                               {sourceId, alarmType, QString::fromUtf8(inputName.c_str())},
                               [&](const QSqlQuery& q) {
                                   // When several rows match, the last one read wins.
                                   text = q.value(0).toString();
                                   found = true;
                               });
    if (!ok || !found)
        return false;
    // Undecodable text counts as no linkage. cfg is cleared again because decoding may have filled
    // part of it.
    if (!DecodeLinkCfg(text, cfg)) {
        cfg.Clear();
        return false;
    }
    return true;
}

int AlarmLinkSources(Store& store, long long id, const std::string& text,
                     std::vector<long long>& sources)
{
    // Returns 0 when sources are found, SVC_ERR_NOT_FOUND when none are, and SVC_ERR_DB_OPERATE
    // when a query fails. Sources is always reset first.
    sources.clear();
    auto collect = [&sources](const QSqlQuery& q) { sources.push_back(q.value(0).toLongLong()); };
    bool ok = true;
    if (text.empty()) {
        if (id <= 0)
            return SVC_ERR_NOT_FOUND;
        // The device row matches only when ChannelIndexOf(id) is 0, and the channel row only when
        // the channel has chn_type 0. At most the first id returned is kept.
        ok = SelectRows(store,
                        QStringLiteral("SELECT id FROM device WHERE id = ? AND ? = 0"
                                       " UNION SELECT id FROM channel WHERE id = ? AND chn_type = 0"),
                        {id, ChannelIndexOf(id), id},
                        collect);
        if (sources.size() > 1)
            sources.resize(1);
    } else {
        const QString key = QString::fromUtf8(text.c_str());
        ok = SelectRows(store, QStringLiteral("SELECT id FROM device WHERE lookup_key = ?"), {key},
                        collect);
        // Suppose text names device D and id is a channel whose DevIdOfChannel is D; then sources
        // becomes just that channel id. Any other id leaves D.
        if (ok && !sources.empty()) {
            // A camera of the named device keeps its own linkage.
            if (id > 0 && DevIdOfChannel(id) == sources.front())
                sources.front() = id;
        } else if (ok) {
            // Runs only when no device has that exact key. It returns children of id with dev_type
            // 36870 whose non-empty key begins with text, in ascending id order.
            ok = SelectRows(store,
                            QStringLiteral("SELECT id FROM device WHERE dev_type = 36870"
                                           " AND parent_id = ? AND lookup_key <> ''"
                                           " AND substr(lookup_key, 1, length(?)) = ? ORDER BY id"),
                            {id, key, key},
                            collect);
        }
    }
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    return sources.empty() ? SVC_ERR_NOT_FOUND : 0;
}

namespace {

// The linkage an alarm drives: its source's own, else its device's; an alarm input's is
// kept under the device with the input's name.
bool linkageOfAlarm(Store& store, const CAlarmBean& alarm, CAlarmLinkActCfg& cfg)
{
    // A failed query leaves inputName empty, so the source is then treated as an ordinary source
    // rather than an alarm input.
    QString inputName;
    SelectRows(store,
               QStringLiteral("SELECT name FROM channel WHERE id = ? AND chn_type = 2"),
               {alarm.sourceId},
               [&inputName](const QSqlQuery& q) { inputName = q.value(0).toString(); });
    const long long device = DevIdOfChannel(alarm.sourceId);
    // An alarm input's linkage is looked up only under its device and its name, with no fallback.
    if (!inputName.isEmpty())
        return LoadAlarmLink(store, device, alarm.alarmType, inputName.toUtf8().toStdString(), cfg);
    // Otherwise the source's own linkage comes first. The device's is tried next, but only when
    // the source is not the device itself.
    return LoadAlarmLink(store, alarm.sourceId, alarm.alarmType, std::string(), cfg)
           || (device != alarm.sourceId
               && LoadAlarmLink(store, device, alarm.alarmType, std::string(), cfg));
}

} // namespace

void TriggerLinkedOutputs(Store& store, const std::vector<CAlarmBean>& alarms)
{
    // A flat list alternating device id and output number, consumed two at a time below.
    QVariantList outputs; // pairs of device and output number
    for (const CAlarmBean& alarm : alarms) {
        CAlarmLinkActCfg cfg;
        if (!linkageOfAlarm(store, alarm, cfg))
            continue;
        for (const auto& entry : cfg.m_mapLinkAct) {
            // A negative output number means the action names no output. The map key is turned
            // into its device id.
            if (entry.second.m_nOutputNo >= 0)
                outputs << DevIdOfChannel(entry.first) << entry.second.m_nOutputNo;
        }
    }
    if (outputs.isEmpty())
        return;
    // Every update runs inside one WriteInTransaction call; any failing statement makes the lambda
    // return false. Output number 0 selects the device's first chn_type 3 channel by chn_index,
    // and 2 selects the third.
    WriteInTransaction(store, [&outputs](QSqlQuery& q) {
        // The output numbered n is the device's n-th alarm output channel.
        if (!q.prepare(QStringLiteral("UPDATE channel SET alarm_out_state = 0 WHERE id ="
                                      " (SELECT id FROM channel WHERE dev_id = ? AND chn_type = 3"
                                      " ORDER BY chn_index LIMIT 1 OFFSET ?)"
                                      " AND state IN (0, 2014, 5095)")))
            return false;
        // The condition i + 1 < size keeps the loop from reading past an odd-length list.
        for (int i = 0; i + 1 < outputs.size(); i += 2) {
            q.addBindValue(outputs.at(i));
            q.addBindValue(outputs.at(i + 1));
            if (!q.exec())
                return false;
        }
        return true;
    });
}

} // namespace omnilo::svc
