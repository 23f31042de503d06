#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Paints the rows of the record file tree: plain fills by state, centred text, the record
// icon and the playing sign in the first column.
class FileTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 24;

    FileTreeDelegate(QAbstractItemView* view, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QAbstractItemView* m_view; // not owned
};
