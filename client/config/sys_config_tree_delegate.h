#pragma once

#include <QStyledItemDelegate>

// Draws the page tree of the configuration dialog: rows 24 pixels high, a filled band over
// the indentation, the fold picture of a group, and the text.
class SysConfigTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SysConfigTreeDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
