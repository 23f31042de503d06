/*
 * Shows the alarm view's alarm list as three columns: source name, type text and time, each
 * converted from UTF-8. The list belongs to the caller, so every call reads its current contents.
 */
#include "alarm/alarm_src_dev_model_ex.h"

#include "alarm/alarmrecord_form.h"

AlarmSrcDevModelEx::AlarmSrcDevModelEx(QTableView* view, const QList<CAlarmBean>* list,
                                       QObject* parent)
    : ModelEx(view, parent)
    , m_list(list)
{
    m_headerTexts = QStringList{tr("Alarm Source"), tr("Alarm Type"), tr("Alarm Time")};
    SetCheckable(false);
}

int AlarmSrcDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_list->size();
}

int AlarmSrcDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant AlarmSrcDevModelEx::data(const QModelIndex& index, int role) const
{
    // The row bound keeps at() inside the list as it is now.
    if (!index.isValid() || index.row() >= m_list->size() || index.column() >= 3)
        return {};
    // Other roles go to ModelEx, so only the display text is built here.
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CAlarmBean& alarm = m_list->at(index.row());
    switch (index.column()) {
    case 0: return QString::fromUtf8(alarm.sourceName.c_str());
    case 1: return AlarmRecordForm::AlarmTypeText(false, alarm.alarmType, alarm.alarmSubType);
    default: return QString::fromUtf8(alarm.alarmTime.c_str());
    }
}
