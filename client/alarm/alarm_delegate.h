#pragma once

#include "event_records.h"

#include <QList>
#include <QStyledItemDelegate>

class AlarmRecordViewEx;

// Draws the rows of the latest alarms: a divider line under each cell, the level as its text
// beside a square of its colour, and the play icon of the preview.
class AlarmDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    AlarmDelegate(QObject* parent, AlarmRecordViewEx* view, QList<CAlarmBean>* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The level cell of every alarm table: the level's text left of a square of its colour.
    static void PaintLevel(QPainter* painter, const QRect& cell, int level, const QColor& text);

private:
    AlarmRecordViewEx* m_view;  // not owned
    QList<CAlarmBean>* m_list;  // not owned
};
