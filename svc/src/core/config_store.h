#pragma once

#include <QJsonObject>

#include <optional>

namespace omnilo::svc {

class Store;

// Configuration records by id in the store. A read gives 0 with no value for a record never
// written, and SVC_ERR_DB_OPERATE when the store or the stored text cannot be read, so that
// no caller takes a failure for the defaults.
int ReadConfig(Store& store, int id, std::optional<QJsonObject>& value);
bool WriteConfig(Store& store, int id, const QJsonObject& value);

} // namespace omnilo::svc
