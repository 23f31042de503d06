/*
 * Runs the group-choosing dialog. The constructor fills a flat tree with the groups the service
 * returns, and the filter edit narrows that tree. The add button creates a group through
 * DeviceGroups and rebuilds the tree. OK copies the current item's id into m_lGroupId before
 * accepting; Cancel leaves the default group there.
 */
#include "devices/dev_select_group_dlg.h"
#include "ui_dev_select_group_dlg.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "devices/device_groups.h"
#include "tree/treemodel.h"

#include <QIcon>

DevSelectGroupDlg::DevSelectGroupDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevSelectGroupDlg)
{
    ui->setupUi(this);
    // Drops the title bar's context-help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    ui->addBtn->setIcon(QIcon(QStringLiteral(":/pic/button/add_normal.png")));
    ui->frame->setFrameShape(QFrame::NoFrame);
    m_pGroupModel = new TreeModel(ui->oGroupTree, false, false, false, false, 0, nullptr);
    ui->oGroupTree->setModel(m_pGroupModel);
    BuildGroupTree();
    // Set after the tree is built, so a dialog closed without OK reports the default group.
    m_lGroupId = DeviceGroups::kDefaultGroup;
    connect(ui->oGroupFilter, &SearchEdit::input_changed, this, &DevSelectGroupDlg::onFilterGroup);
}

DevSelectGroupDlg::~DevSelectGroupDlg()
{
    delete m_pGroupModel;
    delete ui;
}

void DevSelectGroupDlg::BuildGroupTree()
{
    // No state kept: after a rebuild no group is current.
    m_pGroupModel->BeginUpdate(false);
    std::list<CGroupBean> groups;
    // On a nonzero result the tree stays empty and no message is shown.
    if (Svc()->GroupQueryElement(groups, 1) == 0) {
        for (const CGroupBean& group : groups) {
            TreeItem node(nullptr);
            DeviceGroups::FillGroupNode(group, node);
            // A null parent makes each group a top-level node.
            m_pGroupModel->AddItem(&node, nullptr);
        }
    }
    m_pGroupModel->EndUpdate(false, false);
    m_pGroupModel->Refresh();
}

void DevSelectGroupDlg::on_okBtn_clicked()
{
    TreeItem* current = m_pGroupModel->GetCurrentItem();
    if (!current) {
        PopInfo::Show(1, tr("Please select a group."));
        return;
    }
    // FillGroupNode stored the group id as an int, so toInt recovers it.
    m_lGroupId = current->bean.id.toInt();
    accept();
}

void DevSelectGroupDlg::on_cancleBtn_clicked()
{
    reject();
}

void DevSelectGroupDlg::on_addBtn_clicked()
{
    // A cancelled or failed add leaves the tree and its selection untouched.
    if (DeviceGroups::AddGroup(this))
        BuildGroupTree();
}

void DevSelectGroupDlg::onFilterGroup(const QString& text)
{
    m_pGroupModel->Filter(text);
}
