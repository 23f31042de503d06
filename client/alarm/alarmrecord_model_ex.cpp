#include "alarm/alarmrecord_model_ex.h"

#include "alarm/alarm_list_rules.h"
#include "alarm/alarmrecord_form.h"

#include <QTableView>

ALarmRecordModelEx::ALarmRecordModelEx(QTableView* view, QList<CAlarmBean>* list, QObject* parent)
    : ModelEx(view, parent)
    , m_list(list)
{
    m_headerTexts = QStringList{tr("√"),           tr("Alarm Time"), tr("Alarm Source"), tr("Alarm Type"),
                     tr("Alarm Level"), tr("Remarks"),    tr("Preview")};
    connect(this, &ModelEx::changePos, this, &ALarmRecordModelEx::OnChangePos);
}

int ALarmRecordModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_list ? 0 : m_list->size();
}

int ALarmRecordModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 7;
}

QVariant ALarmRecordModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CAlarmBean& alarm = m_list->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColTime: return QString::fromUtf8(alarm.alarmTime.c_str());
        case ColSource: return QString::fromUtf8(alarm.sourceName.c_str());
        case ColType:
            return AlarmRecordForm::AlarmTypeText(false, alarm.alarmType, alarm.alarmSubType);
        default: return {};
        }
    case Qt::UserRole:
        if (index.column() == ColPreview)
            return m_noPictureIds.contains(alarm.alarmId);
        break;
    case Qt::CheckStateRole:
        if (index.column() == ColCheck)
            return m_checkIds.contains(alarm.alarmId) ? Qt::Checked : Qt::Unchecked;
        break;
    default: break;
    }
    return ModelEx::data(index, role);
}

bool ALarmRecordModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == ColCheck) {
        const qint64 id = m_list->at(index.row()).alarmId;
        const int state = value.toInt();
        if (state == Qt::Unchecked)
            m_checkIds.removeOne(id);
        else if (state == Qt::Checked)
            m_checkIds.append(id);
        if (state == Qt::Unchecked || state == Qt::Checked)
            emit dataChanged(index, index);
    }
    return true;
}

void ALarmRecordModelEx::Filter(const QString&)
{
    if (!m_view)
        return;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        m_view->setRowHidden(row, !m_levels.contains(m_list->at(row).level));
}

void ALarmRecordModelEx::sort(int column, Qt::SortOrder order)
{
    if (column != ColCheck)
        ModelEx::sort(column, order);
}

void ALarmRecordModelEx::toggleAllChecks()
{
    const int rows = rowCount();
    if (m_checkIds.size() != rows) {
        m_checkIds.clear();
        for (int row = 0; row < rows; ++row) {
            if (!m_view || !m_view->isRowHidden(row))
                m_checkIds.append(m_list->at(row).alarmId);
        }
    } else {
        m_checkIds.clear();
    }
    Refresh();
}

void ALarmRecordModelEx::OnChangePos(int a, int b)
{
    if (m_list && a >= 0 && b >= 0 && a < m_list->size() && b < m_list->size())
        m_list->swapItemsAt(a, b);
}

void ALarmRecordModelEx::getAlarmInfoSlot(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const CAlarmBean& alarm = m_list->at(row);
    emit openPictureSignal(static_cast<int>(alarm.sourceId),
                           static_cast<N_TIME_T>(AlarmTimeSecs(alarm.alarmTime)), alarm.alarmType);
}

void ALarmRecordModelEx::openPictureResultSlot(int sourceId, N_TIME_T time, ALARM_TYPE_E type,
                                               bool found)
{
    for (const CAlarmBean& alarm : qAsConst(*m_list)) {
        if (alarm.sourceId != static_cast<qint64>(sourceId) || alarm.alarmType != type
            || AlarmTimeSecs(alarm.alarmTime) != time)
            continue;
        if (found)
            m_noPictureIds.removeOne(alarm.alarmId);
        else
            m_noPictureIds.append(alarm.alarmId);
    }
    Refresh();
}

void ALarmRecordModelEx::openPreviewSlot(int)
{
}

void ALarmRecordModelEx::hideViewSlot()
{
}

void ALarmRecordModelEx::closePlayView()
{
}
