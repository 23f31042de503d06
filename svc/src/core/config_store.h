#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QtGlobal>

#include <map>
#include <optional>

namespace omnilo::svc {

class Store;

// Configuration records by id in the store. A read gives 0 with no value for a record never
// written, and SVC_ERR_DB_OPERATE when the store or the stored text cannot be read, so that
// no caller takes a failure for the defaults.
// A record read is kept while the table does not change: the video record is read on the UI
// thread at every pane's status change, and must not wait there for the store's lock.
int ReadConfig(Store& store, int id, std::optional<QJsonObject>& value);
bool WriteConfig(Store& store, int id, const QJsonObject& value);

// The records ReadConfig read, as the store's count of configuration changes stood then.
class ConfigCopies
{
public:
    // The record kept for the id while the count stays: true when there is one.
    bool find(const Store& store, int id, std::optional<QJsonObject>& value);
    // Keeps a record read under the store's lock at its configChanges() `at`.
    void keep(quint64 at, int id, const std::optional<QJsonObject>& value);

private:
    QMutex m_mutex;   // guards the two below; taken alone or after the store's
    quint64 m_at = 0; // configChanges() + 1 when the records were read, 0 none
    std::map<int, std::optional<QJsonObject>> m_records;
};

} // namespace omnilo::svc
