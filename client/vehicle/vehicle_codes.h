#pragma once

#include <QList>
#include <QString>

// The display texts of the codes a vehicle record carries, translated in the "VehicleForm"
// context; no widgets, so the export's worker thread reads them too.
namespace VehicleCodes {

QString ColorText(int code); // plate and vehicle colours
QString PlateTypeText(int code);
QString VehicleTypeText(int code);
QString CauseText(int code);
QString SpeedUnitText(int code);
// "%1%2": the unsigned number and the unit's text, no blank between them.
QString SpeedText(unsigned int speed, int unit);

// The codes the record filters offer, in their order.
QList<int> ColorCodes();       // 0 to 12, then 99
QList<int> VehicleTypeCodes(); // 0, 1, 999
QList<int> CauseCodes();       // 5 "ALL", then 0 to 4

} // namespace VehicleCodes
