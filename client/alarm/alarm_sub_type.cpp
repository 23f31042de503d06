/*
 * Runs the sub type picker. The tree offers every sub type the service lists that is not yet
 * chosen, under two group nodes, and the table model reads m_selected in place. Add moves the
 * ticked tree ids into m_selected, up to kMaxSubTypes. Delete removes the ids ticked in the table.
 * Both then refresh the table and rebuild the tree, so a chosen sub type leaves the tree and a
 * removed one comes back. Callers set the list with SetSelected and read it back with GetSelected.
 */
#include "alarm/alarm_sub_type.h"
#include "ui_alarm_sub_type.h"

#include "alarm/alarm_sub_type_model.h"
#include "common/alarm_sub_type_group.h"
#include "common/narrow_columns.h"
#include "base/svc.h"
#include "common/pop_info.h"
#include "common/search_edit.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"

#include <QHeaderView>

namespace {
// The group nodes carry the one node type, the sub types the other.
const int kSubTypeGroupNode = TREE_NODE_ALARM_SUB_TYPE;
const int kSubTypeNode = TREE_NODE_ALARM_TYPE;
} // namespace

AlarmSubType::AlarmSubType(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmSubType)
    , m_treeModel(nullptr)
    , m_tableModel(nullptr)
{
    ui->setupUi(this);
    ui->btnAlarmType->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnAdd->setObjectName(QStringLiteral("btnStep1"));
    ui->btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmSubType::on_FilterAlarm);
    connect(ui->oListSearch, &SearchEdit::input_changed, this, &AlarmSubType::on_FilterList);
    m_treeModel = new TreeModel(ui->oAlarmTypeTree, true, false, false, false, 0, nullptr);
    ui->oAlarmTypeTree->setModel(m_treeModel);
    BuildTree(false);
    // The table model holds m_selected's address: changes made here show on its next Refresh, and
    // sorting the table swaps the entries of m_selected itself.
    m_tableModel = new AlarmSubTypeModel(ui->oAlarmList, &m_selected, nullptr);
    ui->oAlarmList->setModel(m_tableModel);
    SetColumnWidth(ui->oAlarmList, 0, 20);
    SetColumnWidth(ui->oAlarmList, 1, 150);
    ui->btnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    ui->label->setText(tr("Note: Up to %1 alarm sub types are allowed.").arg(kMaxSubTypes));
    // A press on a header section reaches onTableViewHeaderClicked, which acts only on the tick
    // column.
    connect(ui->oAlarmList->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmSubType::onTableViewHeaderClicked);
}

AlarmSubType::~AlarmSubType()
{
    // Both models were made without a parent, so the dialog deletes them itself.
    delete m_tableModel;
    delete m_treeModel;
    delete ui;
}

void AlarmSubType::SetSelected(const QList<qint64>& ids)
{
    m_selected = ids;
    m_tableModel->Refresh();
    // The tree must be rebuilt after the list changes, because BuildTree leaves out every id
    // already chosen.
    BuildTree(true);
}

void AlarmSubType::GetSelected(QList<qint64>& ids) const
{
    ids = m_selected;
}

void AlarmSubType::BuildTree(bool rebuild)
{
    m_treeModel->BeginUpdate(false);
    // The groups are added first so that each sub type can be put under one: index 1 holds the
    // door access ones, index 0 all others.
    TreeItem* groups[2] = {nullptr, nullptr};
    const QString groupNames[2] = {tr("Alarm Control Panel"), tr("Door Access Control")};
    for (int g = 0; g < 2; ++g) {
        TreeItem node(nullptr);
        CTreeItemBean bean;
        // Group ids 0 and 1 are told apart from sub type ids by their node type, which
        // on_btnAdd_clicked filters on.
        bean.id = g;
        bean.name = groupNames[g];
        bean.nodeType = kSubTypeGroupNode;
        node.SetBean(bean);
        node.icon = QStringLiteral(":/pic/widget/folder_expand.png");
        groups[g] = m_treeModel->AddItem(&node, nullptr);
    }
    std::list<long long> all;
    Svc()->AlarmGetSubTypeList(all);
    for (long long id : all) {
        // Chosen ids stay out of the tree. An id whose name lookup returns nonzero is left out of
        // both the tree and the list.
        if (m_selected.contains(id))
            continue;
        std::string name;
        if (Svc()->AlarmGetSubTypeName(id, name) != 0)
            continue;
        TreeItem node(nullptr);
        CTreeItemBean bean;
        bean.id = static_cast<int>(id);
        bean.name = QString::fromUtf8(name.c_str());
        bean.nodeType = kSubTypeNode;
        node.SetBean(bean);
        m_treeModel->AddItem(&node, groups[AlarmSubTypeGroup::IsDoorAccess(id) ? 1 : 0]);
    }
    m_treeModel->EndUpdate(true, false);
    // Applies the last tree keyword again, so the rebuilt items stay filtered the same way.
    if (rebuild && !m_treeKeyword.isEmpty())
        m_treeModel->Filter(m_treeKeyword);
}

void AlarmSubType::on_btnAdd_clicked()
{
    const QString full = tr("The number of selected alarm sub types reached the upper limit.");
    // Checked before the tree is read, so a full list is reported at once.
    if (m_selected.size() >= kMaxSubTypes) {
        PopInfo::Show(1, full);
        return;
    }
    QList<qlonglong> ticked;
    // Only sub type nodes are taken; ticking a group node adds nothing by itself.
    m_treeModel->GetCheckedIds(ticked, kSubTypeNode, true, false);
    if (ticked.isEmpty()) {
        PopInfo::Show(1, tr("Please select at least one item."));
        return;
    }
    // Example: with 14 chosen and 3 ticked, the first two are appended, the third reaches the
    // limit, the message shows and the rest are dropped.
    for (qlonglong id : qAsConst(ticked)) {
        if (m_selected.size() >= kMaxSubTypes) {
            PopInfo::Show(1, full);
            break;
        }
        m_selected.append(id);
    }
    m_tableModel->Refresh();
    BuildTree(true);
}

void AlarmSubType::on_btnDel_clicked()
{
    if (m_tableModel->m_tickedIds.isEmpty()) {
        PopInfo::Show(0, tr("Please select at least one item."));
        return;
    }
    for (qint64 id : qAsConst(m_tableModel->m_tickedIds))
        m_selected.removeOne(id);
    // The ticks are cleared because they name ids that are no longer in the table.
    m_tableModel->m_tickedIds.clear();
    m_tableModel->Refresh();
    BuildTree(true);
}

void AlarmSubType::on_FilterAlarm(const QString& text)
{
    m_treeModel->Filter(text);
    // Kept so that BuildTree can filter the rebuilt tree with it again.
    m_treeKeyword = text;
}

void AlarmSubType::on_FilterList(const QString& text)
{
    // The table has its own filter, separate from the tree keyword.
    m_tableModel->Filter(text);
}

void AlarmSubType::onTableViewHeaderClicked(int column)
{
    if (column != 0)
        return;
    QList<qint64>& ticked = m_tableModel->m_tickedIds;
    // Toggle: unless every chosen id is ticked, the ticks are replaced by the rows not hidden by
    // the list filter; when the counts match, all ticks are removed.
    if (ticked.size() != m_selected.size()) {
        ticked.clear();
        // Row i of the table is m_selected[i], because the model reads the list in place.
        for (int row = 0; row < m_selected.size(); ++row) {
            if (!ui->oAlarmList->isRowHidden(row))
                ticked.append(m_selected.at(row));
        }
    } else {
        ticked.clear();
    }
    m_tableModel->Refresh();
}

void AlarmSubType::on_btnOK_clicked()
{
    accept();
}

void AlarmSubType::on_btnCancel_clicked()
{
    reject();
}
