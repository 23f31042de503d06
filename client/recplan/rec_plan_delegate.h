#pragma once

#include "rec_plan_records.h"

#include <QItemDelegate>

// Paints a row of the week plan table: the name, and the periods as bars on the 24 hours.
class RecPlanDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    static const int kNameIndent = 20; // where a row's name starts in its cell

    explicit RecPlanDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void setCurrentRow(int row) { currentRow = row; }

    CPlanBean* planData = nullptr; // not owned
    int currentRow = -1;
};
