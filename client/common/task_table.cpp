/*
 * Helpers for task tables whose rows carry check-box cell widgets and a cell of edit, delete and
 * switch buttons. The check helpers look only at QCheckBox cell widgets and skip rows that have
 * none. Keys come from a key column item's user-role data.
 */
#include "common/task_table.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>

namespace {

QCheckBox* boxAt(const QTableWidget* table, int row, int column)
{
    return qobject_cast<QCheckBox*>(table->cellWidget(row, column));
}

} // namespace

namespace TaskTable {

QString SwitchStyle(bool enabled)
{
    // The switch shows the picture of the action it offers: an enabled task gets the "disable"
    // picture.
    const QString picture = enabled ? QStringLiteral("disable") : QStringLiteral("enable");
    // Eight spaces separate the three rules in the sheet.
    const QString gap(8, QLatin1Char(' '));
    return QStringLiteral("QPushButton {max-height:24px;min-height:24px;max-width:24px;"
                          "min-width:24px;background-image:url(:/pic/button/%1_normal.png);"
                          "background-repeat:no-repeat;background-position:center;border:0px;}")
               .arg(picture)
           + gap
           + QStringLiteral("QPushButton:hover {background-color: #5498e6;"
                            "background-image:url(:/pic/button/%1_active.png);}")
                 .arg(picture)
           + gap + QStringLiteral("QPushButton:pressed {background-color: #3c7dc7;}");
}

Buttons MakeButtons(bool enabled, const Tips& tips)
{
    Buttons b;
    // Created without a parent; the widget it is put into must take ownership of it.
    b.cell = new QWidget;
    auto* layout = new QHBoxLayout(b.cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    b.edit = new QPushButton(b.cell);
    b.edit->setObjectName(QStringLiteral("ScenebtnEdit"));
    b.edit->setToolTip(tips.edit);
    b.remove = new QPushButton(b.cell);
    b.remove->setObjectName(QStringLiteral("ScenebtnDel"));
    b.remove->setToolTip(tips.remove);
    b.toggle = new QPushButton(b.cell);
    b.toggle->setToolTip(enabled ? tips.disable : tips.enable);
    b.toggle->setStyleSheet(SwitchStyle(enabled));
    layout->addWidget(b.edit);
    layout->addWidget(b.remove);
    layout->addWidget(b.toggle);
    return b;
}

bool AllChecked(const QTableWidget* table, int checkColumn)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        const QCheckBox* box = boxAt(table, row, checkColumn);
        // Rows without a check box are ignored, so an empty table, or one without boxes, counts as
        // all checked.
        if (box && !box->isChecked())
            return false;
    }
    return true;
}

void ToggleAll(QTableWidget* table, int checkColumn)
{
    // All checked gives all unchecked; anything else checks every box. An empty table has nothing
    // to change.
    const bool check = !AllChecked(table, checkColumn);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QCheckBox* box = boxAt(table, row, checkColumn))
            box->setChecked(check);
    }
}

QList<int> CheckedKeys(const QTableWidget* table, int checkColumn, int keyColumn)
{
    QList<int> keys;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QCheckBox* box = boxAt(table, row, checkColumn);
        const QTableWidgetItem* key = table->item(row, keyColumn);
        // A checked row without a key item is skipped; the key is the item's user-role data as an
        // int.
        if (box && box->isChecked() && key)
            keys << key->data(Qt::UserRole).toInt();
    }
    return keys;
}

} // namespace TaskTable
