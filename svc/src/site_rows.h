#pragma once

#include "device_records.h"

#include <QString>
#include <QVariantList>

#include <functional>

class QSqlQuery;

namespace omnilo::svc {

class Dispatcher;

// Column lists and readers of the site's org, device, channel and logic_group rows,
// so that every query reads a record the same way.
extern const char kOrgColumns[];     // of table org or logic_group
extern const char kDeviceColumns[];  // of table device as d
extern const char kChannelColumns[]; // of table channel as c
// The same, with the owner key and type from the channel's device joined as d; the audio
// channel is left 0 for the reader to fill in from the device's rows.
extern const char kChannelColumnsOfDevice[];

COrgBean ReadOrg(const QSqlQuery& q);
CDeviceBean ReadDevice(const QSqlQuery& q);
// The channel's columns start at column first.
CChannelBean ReadChannel(const QSqlQuery& q, int first = 0);

class Store;

// Runs a query under the store's lock and hands each row to onRow; false when it fails.
bool SelectRows(Store& store, const QString& sql, const QVariantList& binds,
                const std::function<void(const QSqlQuery&)>& onRow);

// Tells the observers of group 0 that the organisation, device or channel tree changed.
void RaiseDeviceTreeChanged(Dispatcher& dispatcher);

} // namespace omnilo::svc
