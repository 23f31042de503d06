/*
 * Shows blacklist alarm entries as five columns: time, name, ID number, similarity as a
 * percentage, and source. Any other column gives an empty value.
 */
#include "face/face_black_alarm_record_model.h"

FaceBlackAlarmRecordModel::FaceBlackAlarmRecordModel(QTableView* view,
                                                     QList<CFaceBalckAlarmInfo>* records,
                                                     QObject* parent)
    : FaceAlarmRecordModel(view, records, parent)
{
    m_headerTexts = QStringList{tr("Alarm Time"), tr("Name"), tr("ID No."), tr("Similarity"),
                                tr("Alarm Source")};
}

int FaceBlackAlarmRecordModel::columnCount(const QModelIndex& parent) const
{
    // Only the root has columns, which keeps the model a flat table.
    return parent.isValid() ? 0 : 5;
}

QVariant FaceBlackAlarmRecordModel::CellText(const CFaceBalckAlarmInfo& entry, int column) const
{
    switch (column) {
    case 0: return Utf8(entry.strTime);
    case 1: return Utf8(entry.strName);
    case 2: return Utf8(entry.strIdNo);
    // A similarity of 87 shows as "87%".
    case 3: return QStringLiteral("%1%").arg(entry.nSimilarity);
    case 4: return Utf8(entry.strAlarmSrc);
    default: return QVariant();
    }
}
