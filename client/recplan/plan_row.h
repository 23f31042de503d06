#pragma once

#include <QString>

// One row of the week plan table: its name, and the empty text of the bar column.
struct PlanRow
{
    QString name;
    QString bar;
};
