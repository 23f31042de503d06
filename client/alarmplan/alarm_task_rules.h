#pragma once

#include "wall_records.h"

#include <QString>

#include <list>

// What the alarm-to-wall task editor and the wall tab decide without a widget.
namespace AlarmTaskRules {

constexpr int kPlayTimeMin = 30;
constexpr int kPlayTimeMax = 3600;

// The layout a task starts from on a wall, made from the wall's current scene: a wall whose
// windows are free starts empty; on any other the windows stay where they are, emptied of
// panes and sequences. LED windows are never part of a task.
void StartingLayout(CVideoWallScene& scene, const CADUCapability& cap);

// On a DX wall whose windows are not free a task's windows offer the capability's own pane
// layouts, not those the decoder reports.
void UseOwnLayouts(int wallKind, CADUCapability& cap);

// Windows in ascending number, as a task is saved; equal numbers keep their order.
void OrderWndsByNumber(std::list<CVideoWallSceneWndBean>& wnds);

// Seconds of the play time field: an empty or short field gives the minimum, so no task is
// put on a wall for no time at all; a long one the maximum.
int PlayTimeOf(const QString& text);

} // namespace AlarmTaskRules
