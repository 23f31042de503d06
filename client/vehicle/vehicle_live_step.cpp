/*
 * Wrapping steps through a row range: with 5 rows, PreRow takes row 4 to 0 and NextRow takes row 0
 * to 4.
 */
#include "vehicle/vehicle_live_step.h"

namespace VehicleLiveStep {

int PreRow(int row, int count)
{
    if (row < 0 || row >= count)
        return -1;
    return (row + 1) % count;
}

int NextRow(int row, int count)
{
    if (row < 0 || row >= count)
        return -1;
    return (row + count - 1) % count;
}

} // namespace VehicleLiveStep
