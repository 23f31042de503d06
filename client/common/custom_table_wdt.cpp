/*
 * Reads and sets the check box in column 0 of each row, whether it is the cell widget or sits
 * inside a container, and toggles all rows from a click on the first header section. The
 * constructor connects sectionClicked to CheckAllTableRow, and SetCheckAllEnabled can turn that
 * toggle off.
 */
#include "common/custom_table_wdt.h"

#include "common/no_focus_delegate.h"

#include <QCheckBox>
#include <QHeaderView>

CustomTableWdt::CustomTableWdt(QWidget* parent)
    : QTableWidget(parent)
{
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    // No selection and no focus frame, so the check boxes are the only per-row marking.
    setSelectionMode(QAbstractItemView::NoSelection);
    setShowGrid(false);
    setItemDelegate(new NoFocusDelegate(this));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CustomTableWdt::CheckAllTableRow);
}

// The box of a row: the cell widget itself, or the second child of a container whose first
// child is its layout.
QCheckBox* CustomTableWdt::RowCheckBox(int row) const
{
    QWidget* cell = cellWidget(row, 0);
    if (!cell)
        return nullptr;
    if (auto* box = qobject_cast<QCheckBox*>(cell))
        return box;
    // value(1) gives null when the container has fewer than two children, and the cast then fails.
    if (auto* box = qobject_cast<QCheckBox*>(cell->children().value(1)))
        return box;
    // A centred check keeps its box as its first child.
    return cell->findChild<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
}

bool CustomTableWdt::IsRowChecked(int row) const
{
    const QCheckBox* box = RowCheckBox(row);
    // A row without a box counts as unchecked.
    return box && box->isChecked();
}

void CustomTableWdt::SetRowChecked(int row, bool on)
{
    if (QCheckBox* box = RowCheckBox(row))
        box->setChecked(on);
}

bool CustomTableWdt::AreAllRowsChecked() const
{
    // An empty table counts as all checked.
    for (int row = 0; row < rowCount(); ++row) {
        if (!IsRowChecked(row))
            return false;
    }
    return true;
}

void CustomTableWdt::SetCheckAllEnabled(bool on)
{
    m_checkAllEnabled = on;
}

void CustomTableWdt::CheckAllTableRow(int column)
{
    if (column != 0 || !m_checkAllEnabled)
        return;
    // Clears every row if all are checked, otherwise checks them all; e.g. 2 of 3 checked gives 3
    // checked. A row without a box makes AreAllRowsChecked false, so such a table always checks.
    const bool check = !AreAllRowsChecked();
    for (int row = 0; row < rowCount(); ++row)
        SetRowChecked(row, check);
}
