/*
 * One OSD table row: the text its content combo last accepted lives in m_strContent, and a press
 * on any of its three widgets emits signalSelectRow with the row number fixed at construction. A
 * picked listed type is accepted in slotContentChanged. The entry of data 1 instead reopens free
 * text, which onContentEdited accepts when editing finishes.
 */
#include "devcfg/table_row_data_osd.h"

#include "devcfg/custom_combo_box.h"
#include "devcfg/custom_line_edit.h"
#include "devcfg/encode_cfg_rules.h"

#include <QCoreApplication>
#include <QListView>
#include <QTableWidgetItem>

TableRowDataOsd::TableRowDataOsd(int row)
    : m_nRow(row)
{
    m_pItem = new QTableWidgetItem(0);
    m_pContentCombo = new CustomComboBox;
    m_pContentEdit = new CustomLineEdit;
    m_pAreaCombo = new CustomComboBox;
    m_pContentCombo->setEditable(true);
    m_pContentCombo->setInsertPolicy(QComboBox::NoInsert);
    // Before the combo's own handler, which selects an item whose text was typed: a typed
    // free text equal to "<Custom>" is accepted as free text first.
    connect(m_pContentEdit, &QLineEdit::editingFinished, this, &TableRowDataOsd::onContentEdited);
    m_pContentCombo->setLineEdit(m_pContentEdit);
    m_pContentCombo->setView(new QListView);
    m_pAreaCombo->setView(new QListView);
    connect(m_pAreaCombo, &CustomComboBox::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(m_pContentEdit, &CustomLineEdit::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(m_pContentCombo, &CustomComboBox::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(m_pContentCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TableRowDataOsd::slotContentChanged);
}

void TableRowDataOsd::SetAreaCount(int count)
{
    m_pAreaCombo->clear();
    // An empty entry with data -1 comes first and stands for no area; a count of 3 then adds Area1
    // (0), Area2 (1) and Area3 (2).
    m_pAreaCombo->addItem(QString(), -1);
    for (int i = 0; i < count; ++i)
        m_pAreaCombo->addItem(tr("Area%1").arg(i + 1), uint(i));
}

void TableRowDataOsd::SetContentTypes(const int* codes, int count)
{
    // Disconnected while refilling, because clear() and the first addItem move the current index,
    // and the handler would then overwrite m_strContent and emit signalContentChanged.
    disconnect(m_pContentCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &TableRowDataOsd::slotContentChanged);
    m_pContentCombo->clear();
    for (int i = 0; i < count; ++i) {
        if (const char* text = EncodeCfgRules::ContentTypeText(codes[i]))
            m_pContentCombo->addItem(QCoreApplication::translate("TableRowDataOsd", text), codes[i]);
    }
    connect(m_pContentCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TableRowDataOsd::slotContentChanged);
}

void TableRowDataOsd::Clear()
{
    m_pAreaCombo->clear();
    m_pContentCombo->clear();
    m_pContentCombo->setCurrentIndex(-1);
}

void TableRowDataOsd::onRowPressed()
{
    emit signalSelectRow(m_nRow);
}

void TableRowDataOsd::slotContentChanged()
{
    const int index = m_pContentCombo->currentIndex();
    // Index -1 comes from clear() and from the reset just below, which re-enters this slot.
    if (index == -1)
        return;
    if (m_pContentCombo->findData(1) == index) {
        // "<Custom>": the operator types the text now; onContentEdited accepts it.
        m_pContentCombo->setCurrentIndex(-1);
        // Only a previously accepted free text is put back into the edit; a previously accepted
        // listed text is not.
        if (m_pContentCombo->findText(m_strContent) < 0)
            m_pContentCombo->setCurrentText(m_strContent);
        return;
    }
    m_strContent = m_pContentCombo->currentText();
    emit signalContentChanged();
}

void TableRowDataOsd::onContentEdited()
{
    const QString text = m_pContentCombo->currentText();
    // An unchanged text emits nothing, so a second editingFinished for the same text stays silent.
    if (text == m_strContent)
        return;
    m_strContent = text;
    const bool listed = m_pContentCombo->findText(m_strContent) >= 0;
    // The combo is left to its own handler, which then selects the matching item, only when the
    // text is listed and the entry of data 1 is first; otherwise no item is current and the text
    // stays free text.
    if (!(listed && m_pContentCombo->findData(1) == 0)) {
        m_pContentCombo->setCurrentIndex(-1);
        m_pContentCombo->setCurrentText(m_strContent);
    }
    emit signalContentChanged();
}
