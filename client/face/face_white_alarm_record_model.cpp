/*
 * Gives the live whitelist alarm table its two columns: the headers are set here in column order,
 * and each record's time and source are the text of columns 0 and 1.
 */
#include "face/face_white_alarm_record_model.h"

FaceWhiteAlarmRecordModel::FaceWhiteAlarmRecordModel(QTableView* view,
                                                     QList<CFaceWhiteAlarmInfo>* records,
                                                     QObject* parent)
    : FaceAlarmRecordModel(view, records, parent)
{
    m_headerTexts = QStringList{tr("Alarm Time"), tr("Alarm Source")};
}

int FaceWhiteAlarmRecordModel::columnCount(const QModelIndex& parent) const
{
    // Only the root has columns; a child index gets none.
    return parent.isValid() ? 0 : 2;
}

QVariant FaceWhiteAlarmRecordModel::CellText(const CFaceWhiteAlarmInfo& entry, int column) const
{
    switch (column) {
    case 0: return Utf8(entry.strTime);
    case 1: return Utf8(entry.strAlarmSrc);
    default: return QVariant();
    }
}
