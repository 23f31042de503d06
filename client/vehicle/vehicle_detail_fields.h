#pragma once

#include "vehicle_records.h"

class QGridLayout;
class QLabel;

// The value labels of a record's details, shared by the record panels and the live dialogs.
namespace VehicleDetailFields {

struct Labels
{
    QLabel* time;
    QLabel* name;
    QLabel* reason; // null where the cause is not shown
    QLabel* num;
    QLabel* plateColor;
    QLabel* plateType;
    QLabel* vehicleType;
    QLabel* vehicleColor;
    QLabel* speed;
};

void Fill(const Labels& labels, const CVehicleRecordLogInfo& record);
void Clear(const Labels& labels);
// The style names of a field grid: captions (column 0) "OptionLabel", values "OptionValueLabel".
void StyleGrid(QGridLayout* grid);

} // namespace VehicleDetailFields
