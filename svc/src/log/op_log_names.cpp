/*
 * Looks up the names that operation-log entries carry, straight from the store's tables. Each
 * lookup takes the store's mutex for its single query, binds the id, and returns the first column
 * of the matching row. It returns empty text, or 0 for OpLogPaneChannel, when the query fails or
 * no row matches.
 */
#include "log/op_log_names.h"

#include "core/svc_core.h"
#include "svc_types.h"

#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

std::string OpLogColumn(SvcCore& core, const char* table, const char* column, long long id)
{
    Store& store = core.store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    // The table and column are written into the SQL text and only the id is bound, so callers pass
    // fixed names.
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?")
                  .arg(QLatin1String(column), QLatin1String(table)));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return {};
    return q.value(0).toString().toStdString();
}

std::string OpLogName(SvcCore& core, const char* table, long long id)
{
    return OpLogColumn(core, table, "name", id);
}

std::string OpLogDeviceName(SvcCore& core, long long deviceId)
{
    // Only the low 32 bits of the id are looked up in the device table; channelEntry and
    // linkEntries pass channel and source ids here to name their device.
    return OpLogName(core, "device", deviceId & 0xffffffffLL);
}

std::string OpLogChannelName(SvcCore& core, long long channelId)
{
    return OpLogName(core, "channel", channelId);
}

std::string OpLogSourceName(SvcCore& core, long long sourceId)
{
    // A device shares its id with its first channel: that id names the device.
    if (ChannelIndexOf(sourceId) == 0)
        return OpLogDeviceName(core, sourceId);
    // Any source whose channel index is not 0 is named from the channel table.
    return OpLogChannelName(core, sourceId);
}

long long OpLogPaneChannel(SvcCore& core, long long wallId, int wndId, int paneIndex)
{
    Store& store = core.store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    // The join keeps only panes of the wall's current scene, so a binding in another scene gives
    // no row and thus 0.
    q.prepare(QStringLiteral("SELECT p.chn_id FROM video_wall_pane p JOIN video_wall w"
                             " ON w.id = p.wall_id AND p.scene_id = w.cur_scene"
                             " WHERE p.wall_id = ? AND p.wnd_id = ? AND p.pane_idx = ?"));
    q.addBindValue(wallId);
    q.addBindValue(wndId);
    q.addBindValue(paneIndex);
    if (!q.exec() || !q.next())
        return 0;
    return q.value(0).toLongLong();
}

} // namespace omnilo::svc
