/*
 * Record table view that tracks the mouse even with no button pressed.
 */
#include "access/rcd_view_ex.h"

RcdViewEx::RcdViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
}
