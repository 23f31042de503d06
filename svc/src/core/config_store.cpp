/*
 * Reads and writes configuration records as compact JSON text in the config table. A read first
 * asks the store's ConfigCopies at the current configChanges(). On a miss it queries under the
 * store's mutex and keeps what it found under the count noted before the query, including the
 * absence of a row.
 */
#include "core/config_store.h"

#include "core/store.h"
#include "svc_errors.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

int ReadConfig(Store& store, int id, std::optional<QJsonObject>& value)
{
    ConfigCopies& copies = store.configCopies();
    if (copies.find(store.configChanges(), id, value))
        return 0;
    QMutexLocker lock(&store.mutex());
    const quint64 at = store.configChanges();
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT value FROM config WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    if (!q.next()) {
        // No row gives an empty optional, and it is kept like a value, so repeated reads of a
        // never-written id skip the query too.
        value.reset();
        copies.keep(at, id, value);
        return 0;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(q.value(0).toString().toUtf8());
    if (!doc.isObject())
        return SVC_ERR_DB_OPERATE;
    value = doc.object();
    copies.keep(at, id, value);
    return 0;
}

bool WriteConfig(Store& store, int id, const QJsonObject& value)
{
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO config(id, value) VALUES(?, ?)"));
    q.addBindValue(id);
    q.addBindValue(QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)));
    return q.exec();
}

} // namespace omnilo::svc
