/*
 * Models a task list owned by the task window in eight columns. Display text is always empty; the
 * delegate created here, given the same list, paints the cells. Check marks are task ids in
 * m_checked, not row numbers, so a removed row must drop its mark through DropCheck.
 */
#include "download/download_info_model.h"

#include "download/record_download_delegate.h"

#include <QTableView>

DownloadInfoModel::DownloadInfoModel(QTableView* view, QList<DownloadTaskItem>* tasks)
    : ModelEx(view, nullptr)
    , m_tasks(tasks)
    , m_delegate(new RecordDownloadDelegate(tasks, this))
{
    if (view)
        view->setItemDelegate(m_delegate);
    // Eight empty header texts, one per column.
    for (int i = 0; i < 8; ++i)
        m_headerTexts << QString();
}

int DownloadInfoModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_tasks->size();
}

int DownloadInfoModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 8;
}

QVariant DownloadInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_tasks->size())
        return QVariant();
    if (role == Qt::CheckStateRole) {
        if (index.column() != 0)
            return QVariant();
        return IsChecked(m_tasks->at(index.row()).task.taskId) ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::DisplayRole)
        return QVariant();
    return ModelEx::data(index, role);
}

bool DownloadInfoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_tasks->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const int id = m_tasks->at(index.row()).task.taskId;
        // Unchecking removes every copy of the id; checking adds it only once.
        if (value.toInt() == Qt::Unchecked)
            m_checked.removeAll(id);
        else if (value.toInt() == Qt::Checked && !m_checked.contains(id))
            m_checked.append(id);
        emit dataChanged(index, index);
    }
    // Returns true for any valid index, whatever the role.
    return true;
}

void DownloadInfoModel::ClearChecks()
{
    m_checked.clear();
    Refresh();
}

void DownloadInfoModel::DropCheck(int taskId)
{
    m_checked.removeAll(taskId);
}

void DownloadInfoModel::CheckAll()
{
    // Example: with four visible tasks all checked, a press clears them; with three checked, all
    // four get checked. Hidden rows are never checked.
    const bool checkEvery = m_checked.size() != m_tasks->size();
    m_checked.clear();
    if (checkEvery) {
        for (int row = 0; row < m_tasks->size(); ++row) {
            if (!m_view || !m_view->isRowHidden(row))
                m_checked.append(m_tasks->at(row).task.taskId);
        }
    }
    Refresh();
}
