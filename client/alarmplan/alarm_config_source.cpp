/*
 * Builds the alarm type tree from groups 5000 to 5007 and their type nodes, and filters the source
 * panel by the clicked type. It turns the ticked devices or channels into CAlarmSrcBean records in
 * the source list. Clicking a type node stores its type and parent group in m_type and m_group,
 * which on_btnAdd then uses. Groups 5005 and 5006 let sub types be added and deleted through node
 * buttons, after which the tree is rebuilt. The list is kept to 128 sources by undoing the tick
 * that would pass that limit.
 */
#include "alarmplan/alarm_config_source.h"
#include "ui_alarm_config_source.h"

#include "alarmplan/alarm_config_src_list.h"
#include "alarmplan/alarm_config_sub_type.h"
#include "alarmplan/alarm_src_panel.h"
#include "base/svc.h"
#include "common/alarm_texts.h"
#include "common/pop_info.h"
#include "tree/tree_item.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include <QCoreApplication>
#include <QCursor>
#include <QThread>
#include <QTimer>
#include <QToolTip>

namespace {

const int kSrcGroupFirst = 5000;
const int kSrcGroupLast = 5007;
// m_group takes this value after a click on a node that is not a type node.
const int kSrcNoGroup = 5009;
const int kSrcBtnAdd = 100;
const int kSrcBtnDel = 101;
const int kSrcMaxSources = 128;
// Tree rebuilds after a sub type change wait this many milliseconds.
const int kSrcRebuildDelayMs = 500;

void LogInvalidGroup(qlonglong id)
{
    Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
                  "code/UI/alarmconfig_source", __LINE__,
                  QStringLiteral("Invalid alarm group %1").arg(id));
}

bool IsDeviceGroup(int group)
{
    // Sources of these two groups are devices; every other group's sources are channels.
    return group == 5000 || group == 5001;
}

} // namespace

AlarmConfigSource::GroupFilter AlarmConfigSource::FilterOf(int group, int type)
{
    switch (group) {
    case 5000: return {0x3FDF, 10, 2};
    case 5001: return {0x0020, 10, 2};
    case 5002:
    case 5003: return {0x9D17, CHN_VIDEO, 2};
    case 5004: return {0x3FFF, CHN_ALARM_IN, 2};
    case 5005: return {0x1040, CHN_ALARM_POINT, 2};
    case 5006: return {0x2040, CHN_DOOR, 2};
    // Only group 5007 passes the clicked type on as the third value; every other group passes 2.
    case 5007: return {0x3FFF, CHN_RING, type};
    // An unknown group gets mask 0, the same filter that a click on a non-type node sets.
    default: return {0, 10, 2};
    }
}

CAlarmSrcBean AlarmConfigSource::MakeSource(int group, int type, qint64 id)
{
    CAlarmSrcBean src;
    src.sourceId = id;
    // Group 5005 with type 3 and id 42 gives alarm type 701 with sub type 3; group 5002 with type
    // 12 gives alarm type 12 with sub type 0.
    switch (group) {
    // Group 5007 drops the clicked type, so every source in it gets alarm type 601.
    case 5007:
        src.alarmType = 601;
        src.subType = 0;
        break;
    case 5006:
        src.alarmType = 801;
        src.subType = type;
        break;
    case 5005:
        src.alarmType = 701;
        src.subType = type;
        break;
    default:
        src.alarmType = type;
        src.subType = 0;
        break;
    }
    return src;
}

AlarmConfigSource::AlarmConfigSource(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigSource)
{
    ui->setupUi(this);
    m_model = new TreeModel(ui->oAlarmTypeTree, false, false, false, true, 0, nullptr);
    ui->oAlarmTypeTree->setModel(m_model);
    ui->oSrcList->SetEditable(true);
    ui->frame->setObjectName(QStringLiteral("TableViewframe"));
    ui->btnAlarmType->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnAlarmSource->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    ui->btnAdd->setObjectName(QStringLiteral("btnStep1"));
    connect(ui->oAlarmTypeTree, &TreeViewEx::click_left_button, this,
            &AlarmConfigSource::OnClickAlarmTypeTree);
    connect(ui->oAlarmTypeTree, &TreeViewEx::mouse_over_button, this,
            &AlarmConfigSource::OnMouseOverTreeButton);
    connect(ui->oAlarmSrcPanel, &DevicePanel::check_changed, this,
            &AlarmConfigSource::SelchlChanged);
}

AlarmConfigSource::~AlarmConfigSource()
{
    delete m_model;
    delete ui;
}

AlarmSrcPanel* AlarmConfigSource::panel() const
{
    return ui->oAlarmSrcPanel;
}

AlarmConfigSrcList* AlarmConfigSource::srcList() const
{
    return ui->oSrcList;
}

void AlarmConfigSource::InitAlarmType()
{
    m_model->BeginUpdate(false);
    // Group 5008 has no sources the wizard could make: it gets no nodes at all.
    for (int code = kSrcGroupFirst; code <= kSrcGroupLast; ++code) {
        TreeItem* group = AddGroupNode(code);
        std::list<long long> types;
        // Each group's type nodes come from the library's list for its code.
        Svc()->GetAlarmType(code, types);
        for (long long t : types)
            AddTypeNode(code, t, group);
    }
    m_model->EndUpdate(true, false);
}

TreeItem* AlarmConfigSource::AddGroupNode(int code)
{
    TreeItem tmpl(nullptr);
    CTreeItemBean bean;
    bean.id = QVariant(code);
    // Group 5001 is named from the productName of system config 900, not from AlarmTexts.
    if (code == 5001) {
        CCustomizedInfo info;
        Svc()->GetSysConfig(900, info);
        bean.name = QString::fromUtf8(info.productName.c_str());
    } else {
        bean.name = AlarmTexts::GroupText(code);
    }
    tmpl.SetBean(bean);
    tmpl.icon = QStringLiteral(":/pic/widget/folder_expand.png");
    // Only groups 5005 and 5006 get the add button for new sub types.
    if (code == 5005 || code == 5006) {
        tmpl.SetButtons({TreeItemButton{kSrcBtnAdd, QStringLiteral(":/pic/button/add_normal.png")}});
        tmpl.SetHoverIcons({QStringLiteral(":/pic/button/add_active.png")});
    }
    return m_model->AddItem(&tmpl, nullptr);
}

void AlarmConfigSource::AddTypeNode(int code, long long type, TreeItem* groupNode)
{
    const int t = int(type);
    CTreeItemBean bean;
    bean.id = QVariant(t);
    bean.nodeType = TREE_NODE_ALARM_TYPE;
    TreeItem tmpl(nullptr);
    switch (code) {
    case 5007:
        bean.name = AlarmTexts::EmergencyBellText(t);
        break;
    case 5006:
    case 5005:
        // Sub type nodes are named through their group's alarm type, 701 or 801, the same values
        // MakeSource assigns.
        bean.name = AlarmTexts::TypeText(true, code == 5005 ? 701 : 801, t);
        tmpl.SetButtons({TreeItemButton{kSrcBtnDel, QStringLiteral(":/pic/button/del_normal.png")}});
        tmpl.SetHoverIcons({QStringLiteral(":/pic/button/del_active.png")});
        break;
    default:
        // Types the library reports as recover alarms get no node.
        if (Svc()->IsRecoverAlarm(t) == 1)
            return;
        bean.name = AlarmTexts::TypeText(true, t, -1);
        break;
    }
    tmpl.SetBean(bean);
    m_model->AddItem(&tmpl, groupNode);
}

void AlarmConfigSource::OnClickAlarmTypeTree(long buttonId, QModelIndex& index)
{
    Q_UNUSED(index);
    TreeItem* item = ui->oAlarmTypeTree->GetCurrentItem();
    if (!item)
        return;
    if (buttonId == kSrcBtnDel) {
        // The sub type is removed at once, and the tree is rebuilt later rather than inside this
        // click.
        Svc()->RemoveAlarmSubType(item->bean.IdValue());
        QTimer::singleShot(kSrcRebuildDelayMs, this, &AlarmConfigSource::InitAlarmType);
        return;
    }
    if (buttonId == kSrcBtnAdd) {
        const qlonglong code = item->bean.IdValue();
        // Only groups 5005 and 5006 have add buttons; any other code is logged and ignored.
        if (code != 5005 && code != 5006) {
            LogInvalidGroup(code);
            return;
        }
        AlarmConfigSubType picker(code == 5005, this);
        if (picker.exec() == 1)
            QTimer::singleShot(kSrcRebuildDelayMs, this, &AlarmConfigSource::InitAlarmType);
        return;
    }
    if (item->bean.nodeType == TREE_NODE_ALARM_TYPE) {
        // m_type is set before the parent checks, so a type node directly under the root keeps the
        // new type with the old group.
        m_type = int(item->bean.IdValue());
        TreeItem* parentItem = item->parent();
        if (!parentItem || m_model->IsRoot(parentItem))
            return;
        m_group = int(parentItem->bean.IdValue());
        if (m_group < kSrcGroupFirst || m_group > kSrcGroupLast) {
            LogInvalidGroup(m_group);
            return;
        }
        const GroupFilter filter = FilterOf(m_group, m_type);
        ui->oAlarmSrcPanel->SetSourceFilter(filter.mask, filter.channelType, filter.bell);
        return;
    }
    // Any other node, such as a group, sets the group to kSrcNoGroup and the type to -1, and
    // resets the panel filter.
    m_group = kSrcNoGroup;
    m_type = -1;
    ui->oAlarmSrcPanel->SetSourceFilter(0, 10, 2);
}

bool AlarmConfigSource::TickedIds(QList<qlonglong>& ids, bool prompt) const
{
    if (IsDeviceGroup(m_group))
        return ui->oAlarmSrcPanel->GetCheckedDevices(ids, prompt);
    return ui->oAlarmSrcPanel->GetCheckedChannels(ids, prompt);
}

void AlarmConfigSource::SelchlChanged()
{
    QList<qlonglong> ids;
    // If the ticks cannot be read, the check ends silently, since no prompt was asked for.
    if (!TickedIds(ids, false))
        return;
    // With 100 listed sources and 29 ticked the total is 129, above 128, so the last tick is
    // undone.
    if (ids.size() + ui->oSrcList->GetSourceCount() > kSrcMaxSources) {
        ui->oAlarmSrcPanel->UndoLastCheck();
        PopInfo::Show(1, tr("The number of selected alarm sources reached the upper limit."));
    }
}

void AlarmConfigSource::on_btnAdd_clicked()
{
    QList<qlonglong> ids;
    // Here the panel prompts on failure, unlike in SelchlChanged.
    if (!TickedIds(ids, true))
        return;
    QList<CAlarmSrcBean> sources;
    for (qlonglong id : qAsConst(ids))
        sources << MakeSource(m_group, m_type, id);
    ui->oSrcList->AddSources(sources);
    // Unticking after the add keeps the same ids from being counted twice by SelchlChanged's
    // limit, once ticked and once listed.
    ui->oAlarmSrcPanel->UncheckAll();
}

void AlarmConfigSource::LoadSources(const std::list<CAlarmLinkRule>& rules)
{
    QList<CAlarmSrcBean> sources;
    for (const CAlarmLinkRule& rule : rules) {
        sources << rule.src;
        // Each positive sub type of the loaded rules is passed to CheckAlarmSubType before
        // InitAlarmType rebuilds the tree.
        if (rule.src.subType > 0)
            Svc()->CheckAlarmSubType(rule.src.subType);
    }
    ui->oSrcList->SetSources(sources);
    InitAlarmType();
}

void AlarmConfigSource::GetSources(QList<CAlarmSrcBean>& out) const
{
    ui->oSrcList->GetSources(out);
}

void AlarmConfigSource::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == kSrcBtnDel)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
    else if (buttonId == kSrcBtnAdd)
        QToolTip::showText(QCursor::pos(), tr("Add"));
}
