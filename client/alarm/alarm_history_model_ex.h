#pragma once

#include "alarm/alarmrecord_model_ex.h"

// One page of stored alarms: the latest alarms' checks and picture marks over eleven
// columns, every row shown whatever its level.
class ALarmHistoryModelEx : public ALarmRecordModelEx
{
    Q_OBJECT
public:
    // Columns 1 to 3 are those of the latest alarms.
    enum HistoryColumn {
        HColCheck,
        HColTime,
        HColSource,
        HColType,
        HColLevel,
        HColRemarksHidden,
        HColStatus,
        HColAckUser,
        HColAckTime,
        HColRemarks,
        HColPreview
    };

    ALarmHistoryModelEx(QTableView* view, QList<CAlarmBean>* pageRecords);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void Filter(const QString& keyword) override;
};
