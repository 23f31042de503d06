#pragma once

// What the door, zone and partition tests share: the login, choosing a tree node, the rows'
// cells and the commands the library received.
#include "../tree/panel_probe.h"
#include "test_support.h"
#include "tree/device_panel.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "service_manager.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>

namespace AccessFixture {

// The one login of these tests.
inline void LogIn()
{
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"),
             0);
}

inline TreeItem* Node(DevicePanel* panel, qlonglong id, int type)
{
    QList<TreeItem*> all;
    panel->GetModel()->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id && item->bean.nodeType == type)
            return item;
    }
    return nullptr;
}

// The node made current as a click makes it, then the panel's choice signal.
inline bool Choose(DevicePanel* panel, qlonglong id, int type)
{
    TreeItem* item = Node(panel, id, type);
    if (!item)
        return false;
    panel->GetTreeView()->setCurrentIndex(panel->GetModel()->IndexOfItem(item));
    emit panel->sel_changed();
    return true;
}

// The device nodes of the panel's tree.
inline QList<qlonglong> DeviceIds(DevicePanel* panel)
{
    QList<TreeItem*> all;
    panel->GetModel()->GetAllItems(nullptr, all);
    QList<qlonglong> ids;
    for (const TreeItem* item : all) {
        if (item->bean.nodeType == 4)
            ids << item->bean.IdValue();
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

inline QString CellText(QTableWidget* table, int row, int column)
{
    auto* button = qobject_cast<QPushButton*>(table->cellWidget(row, column));
    return button ? button->text() : QStringLiteral("<none>");
}

// A row button by its object name, null when the row has none.
inline QPushButton* RowButton(QTableWidget* table, int row, const char* name)
{
    QWidget* cell = table->cellWidget(row, 5);
    return cell ? cell->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

// The shown row buttons, in order.
inline QStringList ShownButtons(QTableWidget* table, int row)
{
    QStringList names;
    QWidget* cell = table->cellWidget(row, 5);
    if (!cell)
        return names;
    const QList<QPushButton*> buttons = cell->findChildren<QPushButton*>();
    for (const QPushButton* b : buttons) {
        if (!b->isHidden())
            names << b->objectName();
    }
    return names;
}

inline void Tick(QTableWidget* table, int row, bool on = true)
{
    auto* box = table->cellWidget(row, 0)->findChild<QCheckBox*>();
    box->setChecked(on);
}

inline bool Ticked(QTableWidget* table, int row)
{
    return table->cellWidget(row, 0)->findChild<QCheckBox*>()->isChecked();
}

// The calls of one operation as "args".
inline QStringList CallsOf(const char* op)
{
    QStringList out;
    for (const SvcTest::Call& c : SvcTest::Calls()) {
        if (c.op == op)
            out << QString::fromStdString(c.args);
    }
    return out;
}

inline CChannelBean Channel(CHN_ID id, int type)
{
    std::list<CChannelBean> channels;
    CServiceManager::GetInstance()->DevGetChannelList(
        DevIdOfChannel(id), tagChannelType(type), 0, channels);
    for (const CChannelBean& c : channels) {
        if (c.id == id)
            return c;
    }
    return CChannelBean();
}

} // namespace AccessFixture
