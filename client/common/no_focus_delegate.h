#pragma once

#include <QStyledItemDelegate>

// Paints cells without the focus frame, keeps the model's text colour on selected cells and
// separates rows by a thin dark line.
class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit NoFocusDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The option without the focus frame, whose selected text keeps the model's colour.
    static QStyleOptionViewItem CellOption(const QStyleOptionViewItem& option,
                                           const QModelIndex& index);

protected:
    int m_rowHeight = 100;
};
