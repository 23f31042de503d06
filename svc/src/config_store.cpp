/*
 * Reads and writes configuration records as compact JSON text in the store's config table, keyed
 * by id, each access under the store's mutex.
 */
#include "config_store.h"

#include "store.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

bool ReadConfig(Store& store, int id, QJsonObject& value)
{
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT value FROM config WHERE id = ?"));
    q.addBindValue(id);
    // A failed query, a missing row and stored text that is not a JSON object all return false and
    // leave value untouched.
    if (!q.exec() || !q.next())
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(q.value(0).toString().toUtf8());
    if (!doc.isObject())
        return false;
    value = doc.object();
    return true;
}

bool WriteConfig(Store& store, int id, const QJsonObject& value)
{
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    // Replaces any existing record with the same id.
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO config(id, value) VALUES(?, ?)"));
    q.addBindValue(id);
    q.addBindValue(QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)));
    return q.exec();
}

} // namespace omnilo::svc
