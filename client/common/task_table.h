#pragma once

#include <QList>
#include <QString>

class QPushButton;
class QTableWidget;
class QWidget;

// A table of switchable entries (monitoring tasks, LED windows): a check box in a column of
// its own, and an operation cell of edit, delete and a state switch that offers the change.
// Callers translate the tips in their own context and connect the buttons.
namespace TaskTable {

struct Tips
{
    QString edit;
    QString remove;
    QString enable;  // on the switch of a row that is not enabled
    QString disable; // on the switch of an enabled row
};

struct Buttons
{
    QWidget* cell = nullptr; // for QTableWidget::setCellWidget
    QPushButton* edit = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* toggle = nullptr;
};

// The switch's three rules: the disable pictures on an enabled row, the enable ones on any
// other, 24 x 24 and without border.
QString SwitchStyle(bool enabled);

// Edit ("ScenebtnEdit"), delete ("ScenebtnDel") and the switch, centred, no margins; the
// style sheet draws the first two by their object names.
Buttons MakeButtons(bool enabled, const Tips& tips);

// Whether every row's check box in the column is checked; true for a table without rows.
bool AllChecked(const QTableWidget* table, int checkColumn);
// The header's check: all rows unchecked when all were checked, else all checked.
void ToggleAll(QTableWidget* table, int checkColumn);
// The int user-role values of keyColumn's items in the checked rows, in row order; rows
// without that item are passed over.
QList<int> CheckedKeys(const QTableWidget* table, int checkColumn, int keyColumn);

} // namespace TaskTable
