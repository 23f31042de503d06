#pragma once

#include "core/counted_copies.h"

#include <QJsonObject>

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

// The records ReadConfig read, by id, as the store's configChanges() stood then.
class ConfigCopies : public CountedCopies<int, std::optional<QJsonObject>>
{
};

} // namespace omnilo::svc
