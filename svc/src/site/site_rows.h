#pragma once

#include "device_records.h"

#include <QString>
#include <QVariantList>

#include <functional>

class QSqlQuery;

namespace omnilo::svc {

class Dispatcher;
class Store;

// Column lists and readers of the site's org, device, channel and logic_group rows,
// so that every query reads a record the same way.
extern const char kOrgColumns[];     // of table org or logic_group
extern const char kDeviceColumns[];  // of table device as d
extern const char kChannelColumns[]; // of table channel as c
// The same from the channel's own row alone: the owner key, the stream count and the audio
// channel are left 0 for the reader to fill in from the device's rows.
extern const char kChannelColumnsOwn[];
// The stream count of a channel of the type on a device of the type (video channels have
// three streams, two on recorders, one on thermal cameras), as kChannelColumns reads it.
int ChannelStreamCount(int chnType, int devType);

COrgBean ReadOrg(const QSqlQuery& q);
CDeviceBean ReadDevice(const QSqlQuery& q);
// The channel's columns start at column first.
CChannelBean ReadChannel(const QSqlQuery& q, int first = 0);
// The PTZ speed and track capability of a PTZ camera; other channels keep 0.
int FillPtzSettings(Store& store, CChannelBean& channel);

// The same from any row that answers integer(column) and text(column), UTF-8, into a
// record in place: the record has no move, so a whole site read copies no names twice.
template<class Row>
void ReadChannelInto(const Row& row, int first, CChannelBean& c)
{
    c.id = row.integer(first);
    c.chnType = int(row.integer(first + 1));
    c.state = int(row.integer(first + 2));
    c.name = row.text(first + 3);
    c.ptz = int(row.integer(first + 4));
    c.audioKind = int(row.integer(first + 5));
    c.orderNo = int(row.integer(first + 6));
    c.smartSearch = int(row.integer(first + 7));
    c.capFlags = int(row.integer(first + 8));
    c.ownerKey = row.integer(first + 9);
    c.streamCount = int(row.integer(first + 10));
    c.audioChannel = row.integer(first + 11);
    c.frameStep = int(row.integer(first + 12));
    c.linkedVideo = row.integer(first + 13);
    c.doorState = int(row.integer(first + 14));
    c.alarmPointKind = int(row.integer(first + 15));
    c.alarmPointState = int(row.integer(first + 16));
    c.peopleCount = int(row.integer(first + 17));
    c.bellKind = int(row.integer(first + 18));
}

class Store;

// Runs a query under the store's lock and hands each row to onRow; false when it fails.
bool SelectRows(Store& store, const QString& sql, const QVariantList& binds,
                const std::function<void(const QSqlQuery&)>& onRow);

// Tells the observers of group 0 that the organisation, device or channel tree changed.
void RaiseDeviceTreeChanged(Dispatcher& dispatcher);

} // namespace omnilo::svc
