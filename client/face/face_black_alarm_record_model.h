#pragma once

#include "face/face_alarm_record_model.h"

#include "face_records.h"

// The live blacklist alarm table: time, member, ID number, similarity, source.
class FaceBlackAlarmRecordModel : public FaceAlarmRecordModel<CFaceBalckAlarmInfo>
{
    Q_OBJECT
public:
    FaceBlackAlarmRecordModel(QTableView* view, QList<CFaceBalckAlarmInfo>* records,
                              QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

protected:
    QVariant CellText(const CFaceBalckAlarmInfo& entry, int column) const override;
};
