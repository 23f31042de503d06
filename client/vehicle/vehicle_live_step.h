#pragma once

// The steps of the live details' "Previous" and "Next" through a list shown newest first,
// wrapping at either end. Both give -1, nothing to do, for an empty list or no current row
// (a row outside the list).
namespace VehicleLiveStep {

// "Previous": the row after the current one, the next older record.
int PreRow(int row, int count);
// "Next": the row before the current one, the next newer record.
int NextRow(int row, int count);

} // namespace VehicleLiveStep
