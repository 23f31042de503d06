/*
 * Declares the text-cell delegate's four editing overrides of QItemDelegate; its constructors are
 * inherited unchanged.
 */
#pragma once

#include <QItemDelegate>

// Edits a text cell in a line edit of at most 32 characters.
class EditDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

    // Returns null, so no editing starts, for an index without a model or with a negative row or
    // column.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
