/*
 * A combo box whose pop-up is a QTreeWidget and whose model is that tree's model, so the tree's
 * rows are the combo's entries. fillTypes rebuilds the tree from the service's type lists, one
 * group row with its type rows under it. setAllItemVisible rebuilds it with or without the "All"
 * row and the end-of-alarm types.
 */
#include "common/alarm_type_combo_box.h"

#include "common/alarm_texts.h"
#include "base/svc.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {
const int kFirstTypeGroup = 5000;
const int kLastTypeGroup = 5008;
// The external alarms are never offered for a filter.
const int kHiddenTypeGroup = 5007;
} // namespace

AlarmTypeComboBox::AlarmTypeComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_tree(new QTreeWidget(this))
{
    setModel(m_tree->model());
    setView(m_tree);
    fillTypes();
}

void AlarmTypeComboBox::setAllItemVisible(bool visible)
{
    m_allItemVisible = visible;
    fillTypes();
}

void AlarmTypeComboBox::fillTypes()
{
    // Cleared first, so each rebuild replaces the rows instead of adding to them.
    m_tree->clear();
    m_tree->header()->hide();
    m_tree->setRootIsDecorated(false);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    if (m_allItemVisible) {
        auto* all = new QTreeWidgetItem(m_tree, QStringList(tr("All")));
        all->setData(0, Qt::UserRole, kAllTypes);
    }
    for (int group = kFirstTypeGroup; group <= kLastTypeGroup; ++group) {
        if (group == kHiddenTypeGroup)
            continue;
        std::list<long long> types;
        Svc()->GetAlarmType(group, types);
        // A group for which the service returns no types gets no row at all.
        if (types.empty())
            continue;
        auto* groupItem =
            new QTreeWidgetItem(m_tree, QStringList(AlarmTexts::GroupText(group)));
        groupItem->setData(0, Qt::UserRole, group);
        for (long long type : types) {
            // End-of-alarm types are skipped only when "All" is shown.
            if (m_allItemVisible && Svc()->IsRecoverAlarm(static_cast<int>(type)))
                continue;
            auto* typeItem = new QTreeWidgetItem(
                groupItem,
                QStringList(AlarmTexts::TypeText(false, static_cast<int>(type), -1)));
            typeItem->setData(0, Qt::UserRole, static_cast<qlonglong>(type));
        }
    }
    // Expanded so that every type row is visible without opening its group.
    m_tree->expandAll();
}
