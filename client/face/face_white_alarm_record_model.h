/*
 * Declares the live whitelist alarm table's model. It reads a list of CFaceWhiteAlarmInfo through
 * a pointer and adds its column count and cell texts to the shared alarm model.
 */
#pragma once

#include "face/face_alarm_record_model.h"

#include "face_records.h"

// The live whitelist alarm table: time and source.
class FaceWhiteAlarmRecordModel : public FaceAlarmRecordModel<CFaceWhiteAlarmInfo>
{
    Q_OBJECT
public:
    FaceWhiteAlarmRecordModel(QTableView* view, QList<CFaceWhiteAlarmInfo>* records,
                              QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

protected:
    QVariant CellText(const CFaceWhiteAlarmInfo& entry, int column) const override;
};
