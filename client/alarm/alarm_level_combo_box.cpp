/*
 * Turns a combo box into a multi-select list: each row of its own list widget hosts a check
 * widget, a read-only line edit shows the checked levels, and the two slots keep "Select All" and
 * the five level checks in step, rewriting the text after each change.
 */
#include "alarm/alarm_level_combo_box.h"

#include "alarm/alarm_level_check.h"

#include "common/custom_check.h"

#include <QLineEdit>
#include <QListWidget>

AlarmLevelComboBox::AlarmLevelComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_selectAll(nullptr)
    , m_list(new QListWidget(this))
    , m_edit(new QLineEdit(this))
{
    // Model and view come from the same list widget, so the rows added to m_list are the combo's
    // items.
    setModel(m_list->model());
    setView(m_list);
    m_edit->setReadOnly(true);
    setLineEdit(m_edit);

    m_selectAll = new CustomCheck(m_list);
    m_selectAll->setText(tr("Select All"));
    QList<QWidget*> checks{m_selectAll};
    for (int level = 0; level <= 4; ++level) {
        auto* check = new AlarmLevelCheck(level, m_list);
        connect(check, &AlarmLevelCheck::clicked, this, &AlarmLevelComboBox::OnCheckStateChanged);
        checks.append(check);
    }
    for (int row = 0; row < checks.size(); ++row) {
        auto* item = new QListWidgetItem(m_list);
        // Row 0 is "Select All" with data -1; each level row carries its level, e.g. row 3 holds
        // level 2.
        item->setData(Qt::UserRole, row - 1);
        m_list->setItemWidget(item, checks.at(row));
        checks.at(row)->setContentsMargins(9, 0, 9, 0);
    }
    m_selectAll->setChecked(true);
    // All levels start checked to agree with "Select All".
    forEachLevel([](AlarmLevelCheck* check) { check->setChecked(true); });
    connect(m_selectAll, qOverload<bool>(&CustomCheck::clicked), this,
            &AlarmLevelComboBox::OncheckAll);
    UpdateText();
}

template<class Fn>
void AlarmLevelComboBox::forEachLevel(Fn fn) const
{
    for (int row = 0; row < m_list->count(); ++row) {
        // qobject_cast skips the "Select All" row, so only the five level checks are visited, in
        // row order.
        if (auto* check = qobject_cast<AlarmLevelCheck*>(m_list->itemWidget(m_list->item(row))))
            fn(check);
    }
}

void AlarmLevelComboBox::OncheckAll(bool checked)
{
    forEachLevel([checked](AlarmLevelCheck* check) { check->setChecked(checked); });
    UpdateText();
}

void AlarmLevelComboBox::OnCheckStateChanged()
{
    bool all = true;
    forEachLevel([&all](AlarmLevelCheck* check) { all = all && check->isChecked(); });
    // "Select All" follows the levels: one unchecked level clears it, checking the last one sets
    // it.
    m_selectAll->setChecked(all);
    UpdateText();
}

void AlarmLevelComboBox::GetCheckedLevels(QList<int>& levels) const
{
    levels.clear();
    forEachLevel([&levels](AlarmLevelCheck* check) {
        if (check->isChecked())
            levels.append(check->level);
    });
}

void AlarmLevelComboBox::UpdateText()
{
    QString text;
    forEachLevel([&text](AlarmLevelCheck* check) {
        if (check->isChecked())
            text += QString::number(check->level + 1) + QStringLiteral("; ");
    });
    m_edit->setText(text);
}
