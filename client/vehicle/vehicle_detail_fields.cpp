/*
 * Fills, clears and styles the value labels of one vehicle record's details. Fill turns the
 * record's codes into texts through VehicleCodes and reads its strings as UTF-8. Clear empties
 * each label the form has, and StyleGrid names a grid's captions and values by their column.
 */
#include "vehicle/vehicle_detail_fields.h"

#include "vehicle/vehicle_codes.h"

#include "common_util.h"

#include <QGridLayout>
#include <QLabel>

namespace VehicleDetailFields {

void Fill(const Labels& l, const CVehicleRecordLogInfo& r)
{
    // Camera name and plate number come as UTF-8 bytes; the time shown is snapTime formatted as
    // local time.
    l.name->setText(QString::fromUtf8(r.cameraName.c_str()));
    l.num->setText(QString::fromUtf8(r.plateNo.c_str()));
    l.plateColor->setText(VehicleCodes::ColorText(r.plateColor));
    l.plateType->setText(VehicleCodes::PlateTypeText(r.plateType));
    l.speed->setText(VehicleCodes::SpeedText(r.speed, r.speedUnit));
    l.vehicleColor->setText(VehicleCodes::ColorText(r.vehicleColor));
    l.time->setText(QString::fromUtf8(CCommonUtil::GetLocalTimeString(r.snapTime).c_str()));
    l.vehicleType->setText(VehicleCodes::VehicleTypeText(r.vehicleType));
    if (l.reason)
        l.reason->setText(VehicleCodes::CauseText(r.cause));
}

void Clear(const Labels& l)
{
    // Every label gets the same null check, so a form may leave any field out and still be
    // cleared.
    for (QLabel* label : {l.time, l.name, l.reason, l.num, l.plateColor, l.plateType,
                          l.vehicleType, l.vehicleColor, l.speed}) {
        if (label)
            label->clear();
    }
}

void StyleGrid(QGridLayout* grid)
{
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        // Items without a widget, such as spacers or nested layouts, get no name; only the item's
        // column decides caption or value, whatever its span.
        if (QWidget* widget = grid->itemAt(i)->widget())
            widget->setObjectName(column == 0 ? QStringLiteral("OptionLabel")
                                              : QStringLiteral("OptionValueLabel"));
    }
}

} // namespace VehicleDetailFields
