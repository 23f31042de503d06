/*
 * Supplies a fixed-height QLineEdit of at most 32 characters for a cell. It fills the editor from
 * the cell's display text and writes the text back through the model's EditRole. Each step first
 * checks that the index has a model and a non-negative row and column, so an invalid index gets no
 * editor and no data moves.
 */
#include "wall/config/edit_delegate.h"

#include <QLineEdit>

namespace {

bool editDelegateValid(const QModelIndex& index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

} // namespace

QWidget* EditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const
{
    if (!editDelegateValid(index))
        return nullptr;
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(32);
    edit->setFixedHeight(30);
    return edit;
}

void EditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (edit && editDelegateValid(index))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void EditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (edit && model && editDelegateValid(index))
        model->setData(index, edit->text(), Qt::EditRole);
}

void EditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const
{
    // The editor fills exactly the cell rectangle the view passes in.
    editor->setGeometry(option.rect);
}
