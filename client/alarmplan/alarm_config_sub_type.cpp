/*
 * Lets the operator pick which library sub types belong to one group: the alarm control panel
 * group or the door access group. FillTree lists the sub types that fit the group, then ticks
 * those the group already has registered. On OK both groups' registered lists are read again, only
 * the edited group's list is replaced by the ticked ids, and both lists go to InitAlarmSubType
 * together. A keyword filters the tree.
 */
#include "alarmplan/alarm_config_sub_type.h"
#include "ui_alarm_config_sub_type.h"

#include "base/svc.h"
#include "common/alarm_sub_type_group.h"
#include "common/pop_info.h"
#include "common/search_edit.h"
#include "common/txt_err_code.h"
#include "tree/tree_item.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"

namespace {
const int kAlarmPanelGroupCode = 5005;
const int kDoorGroupCode = 5006;
} // namespace

AlarmConfigSubType::AlarmConfigSubType(bool alarmPanelGroup, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmConfigSubType)
    , alarmPanelGroup(alarmPanelGroup)
    , m_treeModel(nullptr)
{
    ui->setupUi(this);
    setWindowTitle(tr("Add Alarm Type"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    m_treeModel = new TreeModel(ui->oAlarmTypeTree, true, false, false, false, 0, nullptr);
    ui->oAlarmTypeTree->setModel(m_treeModel);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmConfigSubType::on_FilterAlarm);
    FillTree();
}

AlarmConfigSubType::~AlarmConfigSubType()
{
    // Cut before the search edit is destroyed with the form, so none of its signals reach this
    // object while it is being torn down.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    delete ui;
    delete m_treeModel;
}

void AlarmConfigSubType::FillTree()
{
    std::list<long long> offered;
    Svc()->AlarmGetSubTypeList(offered);
    m_treeModel->BeginUpdate(false);
    for (long long id : offered) {
        // Door access ids are skipped for the panel group, and all other ids are skipped for the
        // door group.
        if (AlarmSubTypeGroup::IsDoorAccess(id) == alarmPanelGroup)
            continue;
        std::string name;
        // A sub type whose name can't be read is left out.
        if (Svc()->AlarmGetSubTypeName(id, name) != 0)
            continue;
        TreeItem node(nullptr);
        CTreeItemBean bean;
        bean.id = static_cast<int>(id);
        bean.name = QString::fromUtf8(name.c_str());
        bean.nodeType = TREE_NODE_ALARM_TYPE;
        node.SetBean(bean);
        m_treeModel->AddItem(&node, nullptr);
    }
    // The ticks are set only after the update ends, so the nodes they refer to already exist.
    m_treeModel->EndUpdate(true, false);
    std::list<long long> registered;
    Svc()->GetAlarmType(alarmPanelGroup ? kAlarmPanelGroupCode : kDoorGroupCode, registered);
    m_treeModel->SetCheckedIds(QList<qlonglong>(registered.begin(), registered.end()),
                               TREE_NODE_ALARM_TYPE, true);
}

void AlarmConfigSubType::on_btnOK_clicked()
{
    std::list<long long> panel;
    std::list<long long> doors;
    // Both lists are read fresh, so the group not being edited is sent back unchanged.
    Svc()->GetAlarmType(kAlarmPanelGroupCode, panel);
    Svc()->GetAlarmType(kDoorGroupCode, doors);
    QList<qlonglong> checked;
    m_treeModel->GetCheckedIds(checked, TREE_NODE_ALARM_TYPE, true, false);
    std::list<long long>& edited = alarmPanelGroup ? panel : doors;
    edited.assign(checked.begin(), checked.end());
    // A nonzero code is shown, and the dialog stays open.
    if (const int rc = Svc()->InitAlarmSubType(panel, doors)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void AlarmConfigSubType::on_btnCancel_clicked()
{
    reject();
}

void AlarmConfigSubType::on_FilterAlarm(QString keyword)
{
    m_treeModel->Filter(keyword);
}
