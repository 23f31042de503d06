/*
 * Hosts a RecPlanCopyPanel in the Copy To dialog, passes it the source device through the panel's
 * shared list, and returns the checked channels. OK closes the dialog only when GetCheckedChannels
 * reports success.
 */
#include "recplan/rec_plan_copy_to.h"

#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "recplan/rec_plan_copy_panel.h"

RecPlanCopyTo::RecPlanCopyTo(const QList<qlonglong>& sourceDevices, QWidget* parent)
    : CopyToDlg(QStringLiteral("RecPlanCopyTo"), parent)
    , m_tree(new RecPlanCopyPanel(this))
{
    m_tree->setObjectName(QStringLiteral("oGroupPanel"));
    AddPanel(m_tree);
    RecPlanCopyPanel::SetSourceDevices(sourceDevices);
    // The tree was built with the previous source; showing the dialog rebuilds it too.
    m_tree->DelayRefreshTree();
}

void RecPlanCopyTo::GetSelectedIds(QList<qlonglong>& ids)
{
    ids.clear();
    // Duplicates in the checked list are dropped, keeping first-seen order.
    QList<qlonglong> checked;
    m_tree->GetCheckedChannels(checked, true);
    for (qlonglong id : qAsConst(checked)) {
        if (!ids.contains(id))
            ids.append(id);
    }
}

void RecPlanCopyTo::on_btnOk_clicked()
{
    QList<qlonglong> ids;
    // A false result keeps the dialog open and shows a prompt.
    if (!m_tree->GetCheckedChannels(ids, true)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a record."), "", -1, ""));
        return;
    }
    accept();
}
