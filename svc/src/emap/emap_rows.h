#pragma once

#include "event_records.h"

#include <vector>

class QSqlDatabase;
class QString;

namespace omnilo::svc {

class Dispatcher;
class Store;

// Marks the alarms of placed channels current on their hot spots; true when any was placed.
bool LinkAlarmsToMaps(Store& store, const std::vector<CAlarmBean>& alarms);
// Tells the observers of group 9 of a change: 53 with the map, 54 or 58.
void RaiseEmapEvent(Dispatcher& dispatcher, int type, long long mapId = 0, long long reset = 0);
// The demo maps: a campus with zones seven layers deep, a parking lot and a warehouse; their
// pictures are drawn into the picture folder.
bool SeedDemoMaps(QSqlDatabase& db);
// A root map, a zone on it, and hot spots on the cameras of both.
bool SeedFixtureMaps(QSqlDatabase& db);
// Draws a map picture of the size into the picture folder under the file name.
bool DrawEmapPicture(const QString& fileName, int width, int height, unsigned int rgb);

} // namespace omnilo::svc
