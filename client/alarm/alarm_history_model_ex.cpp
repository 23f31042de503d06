/*
 * The history table model reuses the latest alarms' model for its rows, check boxes and first
 * three columns, and adds acknowledgement columns. data answers display text itself for the added
 * columns, forwards the shared ones to the base, and gives the delegate a no-picture flag through
 * UserRole. Roles it does not handle fall to ModelEx.
 */
#include "alarm/alarm_history_model_ex.h"

#include "alarm/alarmrecord_form.h"

// Display data for columns 1 to 3 is forwarded to the base model by column number, so those
// numbers must match.
static_assert(int(ALarmHistoryModelEx::HColTime) == int(ALarmRecordModelEx::ColTime)
                  && int(ALarmHistoryModelEx::HColSource) == int(ALarmRecordModelEx::ColSource)
                  && int(ALarmHistoryModelEx::HColType) == int(ALarmRecordModelEx::ColType),
              "the history's first columns are the latest alarms' columns");

ALarmHistoryModelEx::ALarmHistoryModelEx(QTableView* view, QList<CAlarmBean>* pageRecords)
    : ALarmRecordModelEx(view, pageRecords, nullptr)
{
    // Eleven headers, one per column that columnCount reports.
    m_headerTexts = QStringList{QStringLiteral("√"), tr("Alarm Time"),   tr("Alarm Source"),
                                tr("Alarm Type"),    tr("Alarm Level"),  tr("Remarks"),
                                tr("Alarm Status"),  tr("Acknowledged By"), tr("Acknowledged At"),
                                tr("Remarks"),       tr("Preview")};
}

int ALarmHistoryModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 11;
}

QVariant ALarmHistoryModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CAlarmBean& alarm = m_list->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        // The latest alarms' columns of the same numbers.
        case HColTime:
        case HColSource:
        case HColType: return ALarmRecordModelEx::data(index, role);
        // Any nonzero state counts as acknowledged.
        case HColStatus: return AlarmRecordForm::AckStateText(alarm.state != 0);
        case HColAckUser: return QString::fromUtf8(alarm.ackUser.c_str());
        case HColAckTime: return QString::fromUtf8(alarm.ackTime.c_str());
        case HColRemarks: return QString::fromUtf8(alarm.remarks.c_str());
        // An empty string keeps the check column to its check box alone; level, hidden remarks and
        // preview show no text.
        case HColCheck: return QString();
        default: return {};
        }
    case Qt::UserRole:
        // True when the alarm's id is in m_noPictureIds; other columns fall through to ModelEx.
        if (index.column() == HColPreview)
            return m_noPictureIds.contains(alarm.alarmId);
        break;
    case Qt::CheckStateRole: return ALarmRecordModelEx::data(index, role);
    default: break;
    }
    return ModelEx::data(index, role);
}

// The history has no level filter of its own: the search chose the levels.
void ALarmHistoryModelEx::Filter(const QString& keyword)
{
    // Calling ModelEx directly skips ALarmRecordModelEx::Filter.
    ModelEx::Filter(keyword);
}
