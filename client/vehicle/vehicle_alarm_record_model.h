#pragma once

#include "common/list_record_model.h"

#include "vehicle_records.h"

// The live tab's alarm table over the page's shown alarms: the plate picture's bytes in
// column 0 (the delegate draws them), the plate and vehicle attributes as text after it.
class VehicleAlarmRecordModel : public ListRecordModel<CVehicleRecordLogInfo>
{
    Q_OBJECT
public:
    VehicleAlarmRecordModel(QTableView* view, QList<CVehicleRecordLogInfo>* list,
                            QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

protected:
    QVariant CellText(const CVehicleRecordLogInfo& record, int column) const override;
    QVariant RowId(const CVehicleRecordLogInfo& record) const override;
};
