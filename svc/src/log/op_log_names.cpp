#include "log/op_log_names.h"

#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

std::string OpLogColumn(SvcCore& core, const char* table, const char* column, long long id)
{
    Store& store = core.store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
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
    return OpLogName(core, "device", deviceId & 0xffffffffLL);
}

std::string OpLogChannelName(SvcCore& core, long long channelId)
{
    return OpLogName(core, "channel", channelId);
}

} // namespace omnilo::svc
