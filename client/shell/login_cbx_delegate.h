#pragma once

#include <QStyledItemDelegate>

// The rows of the remembered-server list: each shows a close icon while the mouse is over
// it, and a press on that icon asks to forget the server.
class LoginCbxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LoginCbxDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the close icon of a row lies; a press inside this square deletes.
    static QPoint IconOrigin(const QRect& row);
    static QRect IconHitArea(const QRect& row);

signals:
    void deleteItem(const QModelIndex& index);
};
