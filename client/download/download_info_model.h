#pragma once

#include "common/model_ex.h"
#include "download/download_task_item.h"

#include <QList>

class RecordDownloadDelegate;

// The download table's model: eight columns drawn by its delegate from the task window's
// rows, check marks kept as task ids.
class DownloadInfoModel : public ModelEx
{
    Q_OBJECT
public:
    DownloadInfoModel(QTableView* view, QList<DownloadTaskItem>* tasks);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const QList<int>& CheckedIds() const { return m_checked; }
    bool IsChecked(int taskId) const { return m_checked.contains(taskId); }
    void ClearChecks();
    // A removed row's mark goes with it.
    void DropCheck(int taskId);

public slots:
    void CheckAll();

private:
    QList<DownloadTaskItem>* m_tasks; // not owned: the task window's rows
    RecordDownloadDelegate* m_delegate; // child
    QList<int> m_checked;
};
