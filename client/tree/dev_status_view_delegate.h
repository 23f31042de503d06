#pragma once

#include <QStyledItemDelegate>

// Paints every cell of the device status table: expand arrows, status and recording
// icons, and channel names indented below their device.
class DevStatusViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DevStatusViewDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The text and icon shown for a status, recording or disk value.
    static void StateText(int column, const QVariant& value, QString& text, QString& icon);
};
