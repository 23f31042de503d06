#pragma once

#include "netkb_records.h"

#include <list>
#include <set>

class QSqlDatabase;
class QSqlQuery;

namespace omnilo::svc {

class Store;

// The entries in the order added; false when the store fails.
bool SelectNetKBCameras(Store& store, std::list<CNetKBCameraInfo>& cameras);
bool SelectNetKBWalls(Store& store, std::list<CNetKBXWWallInfo>& walls);

// The lowest number from 1 to max that taken lacks, taken then holds it; 0 when none is left.
int TakeLowestFreeNumber(std::set<int>& taken, int max);

// The demo site's numbered cameras and walls; the fixture's one entry of an unknown stream.
bool SeedDemoNetKB(QSqlDatabase& db);
bool SeedFixtureNetKB(QSqlDatabase& db);

} // namespace omnilo::svc
