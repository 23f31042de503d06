#pragma once

#include "download/download_task_item.h"

#include <QList>
#include <QStyledItemDelegate>

// Draws a download row from its task: channel and file name, times, progress and state,
// and the picture buttons of the state.
class RecordDownloadDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    RecordDownloadDelegate(QList<DownloadTaskItem>* tasks, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void PaintProgress(QPainter* painter, const QRect& cell, const CDownloadTaskBean& task) const;
    void PaintButton(QPainter* painter, const QStyleOptionViewItem& option, int column,
                     int state) const;

    QList<DownloadTaskItem>* m_tasks; // not owned
};
