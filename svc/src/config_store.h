#pragma once

#include <QJsonObject>

namespace omnilo::svc {

class Store;

// Configuration records by id in the store; false when there is none or the store failed.
bool ReadConfig(Store& store, int id, QJsonObject& value);
bool WriteConfig(Store& store, int id, const QJsonObject& value);

} // namespace omnilo::svc
