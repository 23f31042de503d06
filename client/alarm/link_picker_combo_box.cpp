/*
 * On each open, the picker rebuilds its items from the subclass's ReadList: first a blank entry
 * with data -1, then one formatted entry per resource, with no item data.
 */
#include "alarm/link_picker_combo_box.h"

#include "alarm/alarm_link_rules.h"

#include <QListView>

LinkPickerComboBox::LinkPickerComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setView(new QListView(this));
}

void LinkPickerComboBox::showPopup()
{
    clear();
    std::list<CResourceBean> list;
    ReadList(list);
    addItem(QStringLiteral(" "), -1);
    for (const CResourceBean& entry : list)
        addItem(AlarmLinkRules::FormatPicked(QString::number(entry.m_nNo),
                                             QString::fromUtf8(entry.m_strName.c_str())));
    QComboBox::showPopup();
}
