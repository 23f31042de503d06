#pragma once

#include "wall_records.h"

#include <vector>

namespace omnilo::svc {

class Dispatcher;
class Store;

// The store's row that holds a wall's limits: an ADU's own for a DX wall, the wall's for the
// other kinds.
struct WallCapKey
{
    DEV_ID dev = 0;
    WALL_ID wall = 0;
};
WallCapKey WallCapKeyOf(const CVideoWallInfo& wall);
// The stored limits under the key, or those of the kind when none are stored; false when the
// store cannot be read.
bool ReadWallCap(Store& store, const WallCapKey& key, int kind, CADUCapability& capability);

// Tells the observers of group 2 that a wall changed (event 44 with the operation).
void RaiseWallChanged(Dispatcher& dispatcher, WALL_ID wallId, long long operation);

// Tells group 7 that windows (47) or LEDs (48) of a wall changed, one item per id.
void RaiseWallItemsChanged(Dispatcher& dispatcher,
                           int eventType,
                           WALL_ID wallId,
                           long long operation,
                           const std::vector<long long>& ids);

} // namespace omnilo::svc
