#pragma once

#include "wall_records.h"

#include <list>
#include <vector>

namespace omnilo::svc {

class Dispatcher;
class Store;
class SvcCore;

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

// 0 when the windows fit on the wall's current scene beside its stored ones (all but the
// window `exceptWnd`): within the pane limit of a DX wall and, unless its decoder lets windows
// overlap, over no other window; else 2094 (or 8 for an unknown wall, 16 a store failure).
int CheckSceneWndsFit(Store& store,
                      WALL_ID wallId,
                      const std::list<CVideoWallSceneWndInfo>& wnds,
                      int exceptWnd);

// Adds windows to the wall's current scene after CheckSceneWndsFit, writing their new ids;
// event 47 (added).
int AddSceneWndRows(SvcCore& core, WALL_ID wallId, std::list<CVideoWallSceneWndInfo>& wnds);

// The sequence over a wall's current scene (resource type 1, the scene's group id): start,
// and pause (1), resume (0) or stop (-1). 2093 on a scene without windows; event 46.
int WallGroupSeqStart(SvcCore& core, WALL_ID wallId, long long groupId, long long seqId);
int WallGroupSeqControl(SvcCore& core, WALL_ID wallId, long long groupId, int action);

} // namespace omnilo::svc
