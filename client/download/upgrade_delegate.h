#pragma once

#include <QStyledItemDelegate>

class QTreeView;

// Paints the configuration task tree: task rows with their title, progress or counts and
// button, device rows with their name and status. Every row is 30 pixels high.
class UpgradeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    UpgradeDelegate(QTreeView* view, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
