/*
 * Edits the alarm linkage of one chosen camera or device for one alarm type. OnSelCamera or
 * OnSelDevice picks the source and its type menu, and OnActionTriggered picks the type; each then
 * calls Reload, which asks the service for the stored linkage into m_linkCfg and redraws the table
 * from it. BuildLinkCfg reads the table back into a record. AskSaveChanges compares that record
 * with m_linkCfg before any switch and offers to save, and SaveLinkage writes it with
 * AlarmSetLink. Device events for the current device are queued to the widget's thread and reload
 * the page.
 */
#include "alarm/alarm_config_link_cfg.h"

#include "ui_alarm_config_link_cfg.h"

#include "alarm/add_alarm_source_dlg.h"
#include "alarm/alarm_input.h"
#include "alarm/alarm_preset_combo_box.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/copy_alarm_cfg_dlg.h"
#include "alarm/switch_combo_box.h"
#include "base/svc.h"
#include "base/page_types.h"
#include "common/txt_rc.h"
#include "common/my_messag_box.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QListView>
#include <QMenu>

// Device type whose menu was built last; static, so it is shared by every page of this kind.
int AlarmConfigLinkCfg::s_nLastDevType = -1;

namespace {

// Alarm type meaning none chosen; Reload disables editing while it is set.
const int kNoAlarmType = 1202;
const int kColTick = 0;
const int kColDevice = 1;
const int kColLive = 2;
const int kColPreset = 3;
const int kColOutput = 4;
const int kColWall = 5;

// Function-local static, so one callback serves every page; SetConfigDialog replaces it, and
// on_btnMail_clicked calls it only when one is set.
AlarmConfigLinkCfg::ConfigDialog& linkCfgConfigDialog()
{
    static AlarmConfigLinkCfg::ConfigDialog dialog;
    return dialog;
}

// The two types for which showByEventType shows the switch-in combo and loads the AlarmInput
// editor.
bool isAlarmInputType(int type)
{
    return type == 601 || type == 602;
}

void showLinkError(int rc)
{
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc), "", -1, ""));
}

} // namespace

AlarmConfigLinkCfg::AlarmConfigLinkCfg(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigLinkCfg)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->oAlarmTypeBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->oAlarmParaBtn->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->btnMail->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->btnMail->setIcon(QIcon(QStringLiteral(":/pic/button/email_normal.png")));
    // The mail button follows the user's client-configuration right.
    TxtRc::SetRightState(ui->btnMail, Svc()->SessionQueryUserPermission(kClientConfigRight) != 0);
    ui->oSaveBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCopy->setObjectName(QStringLiteral("IconToolBtn"));
    ui->btnCopy->setIcon(QIcon(QStringLiteral(":/pic/plan/copy.png")));
    ui->oAddBtn->SetIcons(QStringLiteral(":/pic/button/add_normal.png"),
                          QStringLiteral(":/pic/button/add_active.png"),
                          QStringLiteral(":/pic/button/add_disabled.png"));
    ui->oDeleteBtn->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
                             QStringLiteral(":/pic/button/del_active.png"),
                             QStringLiteral(":/pic/button/del_disabled.png"));
    ui->tableWidget->verticalHeader()->setDefaultSectionSize(36);

    // One action per configurable type, however many the library lists.
    m_actionGroup = new QActionGroup(this);
    // Action i stands for ALARM_CAPABILITY_SET[i]; ActionOf and OnActionTriggered depend on this
    // index match.
    for (int i = 0; i < ALARM_CAPABILITY_COUNT; ++i) {
        auto* action = new QAction(
            AlarmRecordForm::AlarmTypeText(false, ALARM_CAPABILITY_SET[i], 0), m_actionGroup);
        m_actions.append(action);
    }
    connect(m_actionGroup, &QActionGroup::triggered, this, &AlarmConfigLinkCfg::OnActionTriggered);

    m_pAlarmInput = new AlarmInput(this);
    // Not exclusive, so a ticked box can be unticked again; onAlarmDXWallClicked keeps at most one
    // ticked.
    m_wallGroup = new QButtonGroup(this);
    m_wallGroup->setExclusive(false);
    connect(m_wallGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &AlarmConfigLinkCfg::onAlarmDXWallClicked);
    connect(m_pAlarmInput, &AlarmInput::showInputNumberSig, this,
            &AlarmConfigLinkCfg::showInputNumberSlot);
    ui->oAlarmParaLayout->addWidget(m_pAlarmInput);
    // The tabs stay disabled until a source is chosen.
    ui->oAlarmTabWgt->setTabEnabled(0, false);
    ui->oAlarmTabWgt->setEnabled(false);
    m_pAlarmInput->hide();

    connect(this, &AlarmConfigLinkCfg::eventType, this, &AlarmConfigLinkCfg::showByEventType);
    connect(ui->oAlarmTabWgt, &QTabWidget::currentChanged, this,
            &AlarmConfigLinkCfg::showTabByIndex);

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(6);
    table->setHorizontalHeaderLabels({tr("√"), tr("Triggered Camera"), tr("Live View"),
                                      tr("Goto Preset"), tr("Alarm Output"),
                                      tr("To DX Video Wall")});
    const int widths[] = {30, 200, 120, 120, 200, 100};
    for (int c = 0; c < 6; ++c)
        SetColumnWidth(table, c, widths[c]);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setMouseTracking(true);
    table->verticalHeader()->hide();
    ui->oSwitchInCombo->setView(new QListView(ui->oSwitchInCombo));
    // A click on the tick column's header ticks or unticks all rows through checkAll.
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &AlarmConfigLinkCfg::checkAll);

    // Runs before the switch-in combo is cleared and connected, so this first load starts no
    // changeBySwitchId.
    Reload();

    ui->btnCopy->hide();
    ui->oSwitchInCombo->clear();
    ui->oSwitchInCombo->hide();
    ui->oAlarmInputNameLbl->hide();
    connect(ui->oSwitchInCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlarmConfigLinkCfg::changeBySwitchId);
    // Device events arrive in Update; the destructor detaches the same group.
    Svc()->AttachServiceEvent(this, EVT_GROUP_DEVICE);
}

AlarmConfigLinkCfg::~AlarmConfigLinkCfg()
{
    Svc()->DetachServiceEvent(this, EVT_GROUP_DEVICE);
    delete m_pAlarmInput;
    delete ui;
}

void AlarmConfigLinkCfg::SetConfigDialog(ConfigDialog dialog)
{
    linkCfgConfigDialog() = std::move(dialog);
}

void AlarmConfigLinkCfg::ResetSource()
{
    m_llDevId = -1;
    Reload();
}

void AlarmConfigLinkCfg::Update(CEventBean* event)
{
    // A copy by value: a call still queued when the widget goes is dropped with its event.
    QMetaObject::invokeMethod(
        this, [this, copy = *event]() mutable { onEventReport(&copy); }, Qt::QueuedConnection);
}

void AlarmConfigLinkCfg::onEventReport(CEventBean* event)
{
    // Event type 0 or a linkage change of the current device, whose id is in lParam1, reloads the
    // page. Reload drops unsaved table edits without asking.
    if ((event->eventType == 0 || event->eventType == EVT_ALARM_LINK_CHANGED)
        && event->lParam1 == m_llDevId)
        Reload();
}

// Linear search of the type list; a type that is not in it gives null, which OnActionTriggered
// treats as no type.
QAction* AlarmConfigLinkCfg::ActionOf(int alarmType) const
{
    for (int i = 0; i < ALARM_CAPABILITY_COUNT; ++i) {
        if (ALARM_CAPABILITY_SET[i] == alarmType)
            return m_actions.at(i);
    }
    return nullptr;
}

// Builds a new menu of the shared actions, with a submenu for each titled group, and replaces the
// old menu. The actions survive the delete because the action group owns them. The default type is
// then triggered as if picked, which first offers to save edits.
void AlarmConfigLinkCfg::SetTypeMenu(const AlarmLinkRules::TypeMenu& types)
{
    auto* menu = new QMenu(this);
    for (const AlarmLinkRules::TypeGroup& group : types.groups) {
        QMenu* target = group.title ? menu->addMenu(tr(group.title)) : menu;
        for (int type : group.types) {
            if (QAction* action = ActionOf(type))
                target->addAction(action);
        }
    }
    ui->oAlarmTypeBtn->setMenu(menu);
    delete m_typeMenu;
    m_typeMenu = menu;
    OnActionTriggered(ActionOf(types.defaultType));
}

void AlarmConfigLinkCfg::OnSelCamera(CHN_ID id)
{
    // The previous source's pending edits are offered for saving before its ids are replaced.
    AskSaveChanges();
    ui->oAlarmTabWgt->setEnabled(true);
    ui->oAlarmTabWgt->setTabEnabled(0, true);
    // Types 601 and 501 keep the parameter tab available even while the configuration widget is
    // hidden.
    if (ui->oConfigurationWidget->isHidden() && m_nAlarmType != 601 && m_nAlarmType != 501) {
        ui->oAlarmTabWgt->setCurrentIndex(1);
        ui->oAlarmTabWgt->setTabEnabled(0, false);
    } else {
        ui->oAlarmTabWgt->setCurrentIndex(0);
    }
    // The camera keeps its whole id: each camera of a recorder has a linkage of its own.
    m_llChnId = id;
    // -1 means no camera and clears the device too; otherwise the device id is taken from the
    // camera id.
    m_llDevId = id == -1 ? -1 : qint64(DevIdOfChannel(id));
    m_bDeviceMode = false;
    if (id == -1) {
        ui->oAlarmTypeBtn->setEnabled(false);
        ui->oSwitchInCombo->setEnabled(false);
        ui->oAlarmTabWgt->setCurrentIndex(1);
        ui->oAlarmTabWgt->setEnabled(false);
    } else {
        ui->oAlarmTypeBtn->setEnabled(true);
        ui->oSwitchInCombo->setEnabled(true);
        ui->oAlarmTabWgt->setEnabled(true);
        CDeviceBean device;
        Svc()->DevGetElement(m_llDevId, device);
        // The camera menu varies only with whether the camera's device is type 1.
        SetTypeMenu(AlarmLinkRules::CameraMenu(device.deviceType == 1));
    }
    Reload();
    // Runs after Reload, so the input combo and editor match the current type and device.
    showByEventType(m_nAlarmType);
}

void AlarmConfigLinkCfg::OnSelDevice(DEV_ID id)
{
    AskSaveChanges();
    ui->oAlarmTabWgt->setEnabled(true);
    ui->oAlarmTabWgt->setTabEnabled(0, true);
    if (ui->oConfigurationWidget->isHidden()) {
        ui->oAlarmTabWgt->setCurrentIndex(1);
        ui->oAlarmTabWgt->setTabEnabled(0, false);
    } else {
        ui->oAlarmTabWgt->setCurrentIndex(0);
    }
    m_llDevId = id;
    m_bDeviceMode = true;
    if (id == -1) {
        ui->oAlarmTypeBtn->setEnabled(false);
        ui->oSwitchInCombo->setEnabled(false);
        ui->oAlarmTabWgt->setEnabled(false);
        Reload();
        return;
    }
    ui->oAlarmTypeBtn->setEnabled(true);
    ui->oSwitchInCombo->setEnabled(true);
    CDeviceBean device;
    // If the device can't be read, or its type has no menu, the page falls back to having no
    // source.
    if (Svc()->DevGetElement(id, device)) {
        m_llDevId = -1;
        Reload();
        return;
    }
    AlarmLinkRules::TypeMenu types;
    if (!AlarmLinkRules::DeviceMenu(device.deviceType, false, types)) {
        m_llDevId = -1;
        Reload();
        return;
    }
    // A recorder's menu depends on its inputs; other kinds keep the menu and type chosen.
    if (device.deviceType != s_nLastDevType || device.deviceType == 1) {
        s_nLastDevType = device.deviceType;
        std::list<CResourceBean> inputs;
        // Only type 1 asks for its switch inputs; a failed or empty query counts as no inputs.
        const bool hasInputs =
            device.deviceType == 1 && Svc()->DevGetSwitchInList(id, inputs) == 0 && !inputs.empty();
        AlarmLinkRules::DeviceMenu(device.deviceType, hasInputs, types);
        SetTypeMenu(types);
    }
    Reload();
}

void AlarmConfigLinkCfg::SetParameterTab(bool shown)
{
    ui->oConfigurationWidget->setVisible(shown);
    ui->oAlarmTabWgt->setTabEnabled(0, shown);
    ui->oAlarmTabWgt->setCurrentIndex(shown ? 0 : 1);
}

void AlarmConfigLinkCfg::OnActionTriggered(QAction* action)
{
    AskSaveChanges();
    // The type stays kNoAlarmType when action is null or not one of this page's actions, and
    // Reload then disables editing.
    m_nAlarmType = kNoAlarmType;
    const int index = m_actions.indexOf(action);
    if (action && index >= 0) {
        m_nAlarmType = ALARM_CAPABILITY_SET[index];
        ui->oAlarmTypeBtn->setText(action->text());
    }
    SetParameterTab(AlarmLinkRules::HasParameters(m_nAlarmType));
    // Reset before eventType is emitted, because its handler can load inputs and
    // showInputNumberSlot clears this flag when there are none.
    m_bEditable = true;
    emit eventType(m_nAlarmType);
    Reload();
}

void AlarmConfigLinkCfg::showByEventType(int type)
{
    m_pAlarmInput->hide();
    // Input types show the combo and label. When LoadInputs returns 0 the AlarmInput editor
    // replaces the configuration widget; otherwise the configuration widget is shown.
    if (isAlarmInputType(type)) {
        ui->oSwitchInCombo->show();
        ui->oAlarmInputNameLbl->show();
        if (m_pAlarmInput->LoadInputs(m_llDevId) == 0) {
            ui->oConfigurationWidget->hide();
            m_pAlarmInput->show();
        } else {
            ui->oConfigurationWidget->show();
        }
        return;
    }
    // Type 501 brings back the configuration widget that an input type may have hidden.
    if (type == 501)
        ui->oConfigurationWidget->show();
    {
        // Signals blocked, so emptying the combo starts no changeBySwitchId reload.
        const QSignalBlocker block(ui->oSwitchInCombo);
        ui->oSwitchInCombo->clear();
    }
    ui->oSwitchInCombo->hide();
    ui->oAlarmInputNameLbl->hide();
}

void AlarmConfigLinkCfg::showInputNumberSlot(std::list<CResourceBean> inputs)
{
    // Refilled while a type is chosen; the reload that follows reads the new input.
    const QSignalBlocker block(ui->oSwitchInCombo);
    ui->oSwitchInCombo->clear();
    // With no inputs the flag clears, and the tabs and Save button go disabled at the next good
    // Reload.
    if (inputs.empty())
        m_bEditable = false;
    for (const CResourceBean& input : inputs)
        ui->oSwitchInCombo->addItem(QString::fromUtf8(input.m_strName.c_str()),
                                    static_cast<qlonglong>(input.m_nNo));
}

void AlarmConfigLinkCfg::changeBySwitchId()
{
    // The save offer uses m_strSwitchIn, which still holds the previous input until Reload reads
    // the combo, so pending edits go to the input they were made for.
    AskSaveChanges();
    Reload();
}

void AlarmConfigLinkCfg::showTabByIndex(int index)
{
    // The parameter tab can't be opened while it is disabled; choosing it jumps to tab 1.
    if (index == 0 && !ui->oAlarmTabWgt->isTabEnabled(0))
        ui->oAlarmTabWgt->setCurrentIndex(1);
}

// Device mode keys the linkage by the device id, camera mode by the camera id; this fails only
// when the device record can't be read.
bool AlarmConfigLinkCfg::LinkKey(qint64& id, std::string& text) const
{
    CDeviceBean device;
    if (Svc()->DevGetElement(m_llDevId, device))
        return false;
    AlarmLinkRules::LinkKey(device, m_bDeviceMode ? m_llDevId : m_llChnId, m_nAlarmType, id, text);
    return true;
}

void AlarmConfigLinkCfg::Reload()
{
    m_linkCfg.Clear();
    // Saves the input shown now; AskSaveChanges, SaveLinkage and the copy use this value rather
    // than the combo's live text.
    m_strSwitchIn = ui->oSwitchInCombo->currentText();
    CDeviceBean device;
    qint64 id = -1;
    std::string text;
    if (m_llDevId == -1 || m_nAlarmType == kNoAlarmType) {
        SetEditEnabled(false);
    } else if (Svc()->DevGetElement(m_llDevId, device) || !IsOnlineState(device.status)
               || !LinkKey(id, text)) {
        SetEditEnabled(false);
    } else {
        const int rc = Svc()->AlarmGetLink(id, text, m_nAlarmType,
                                           m_strSwitchIn.toUtf8().toStdString(), m_linkCfg);
        // A read error also empties the record and shows the error, so the table is drawn empty.
        if (rc) {
            m_linkCfg.Clear();
            showLinkError(rc);
            SetEditEnabled(false);
        } else {
            SetEditEnabled(true);
            // After a good read, the tabs and the Save button also follow m_bEditable.
            ui->oAlarmTabWgt->setEnabled(m_bEditable);
            ui->oSaveBtn->setEnabled(m_bEditable);
        }
    }
    FillTable();
    if (m_llDevId == -1)
        return;
    CChannelBean source;
    // In device mode the lookup uses only the low 32 bits of m_llDevId.
    Svc()->GetChnInfo(m_bDeviceMode ? qint64(quint32(m_llDevId)) : m_llChnId, source);
    const int right = m_bDeviceMode ? CHN_CAP_DEVICE_ALARM : CHN_CAP_CAMERA_ALARM;
    // Without the source's alarm capability the editing widgets are disabled, even after a good
    // read.
    if (!(source.capFlags & right)) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui->checkSendMail, ui->btnMail,
                                                          ui->oSaveBtn, ui->btnCopy, ui->oAddBtn,
                                                          ui->oDeleteBtn, ui->tableWidget})
            w->setEnabled(false);
    }
}

void AlarmConfigLinkCfg::SetEditEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->label, ui->oSaveBtn, ui->btnCopy, ui->oAddBtn, ui->oAlarmParaBtn,
             ui->oAlarmTypeBtn, ui->oSwitchInCombo, ui->oDeleteBtn, ui->tableWidget,
             ui->checkSendMail, ui->btnMail})
        w->setEnabled(on);
    // The mail settings open the client configuration, which needs its own right.
    if (on)
        TxtRc::SetRightState(ui->btnMail, Svc()->SessionQueryUserPermission(kClientConfigRight) != 0);
    // The linkage tab follows on/off, and when editing is off the page also moves to it and
    // disables the parameter tab.
    ui->oAlarmTabWgt->setTabEnabled(1, on);
    if (!on) {
        ui->oAlarmTabWgt->setCurrentIndex(1);
        ui->oAlarmTabWgt->setTabEnabled(0, false);
    }
}

void AlarmConfigLinkCfg::AskSaveChanges()
{
    CAlarmLinkActCfg record;
    // Built without messages, so rows with no action chosen are left out and a newly added empty
    // row does not count as a change.
    BuildLinkCfg(record, false);
    if (record == m_linkCfg)
        return;
    // An answer of 1 saves with the same lenient row rules; any other answer redraws the table
    // from the loaded record and drops the edits.
    if (MyMessagBox::ShowMessage(
            1, tr("Settings of the current alarm-triggered action have changed. Save the settings?"))
        == 1)
        SaveLinkage(false);
    else
        FillTable();
}

void AlarmConfigLinkCfg::onAlarmConfigLinkCfgMove()
{
    AskSaveChanges();
    emit alarmConfigLinkCfgMove();
}

void AlarmConfigLinkCfg::on_oSaveBtn_clicked()
{
    SaveLinkage(true);
}

// With report true, a row with no action stops the save with a message naming the row; with false,
// such rows are dropped.
void AlarmConfigLinkCfg::SaveLinkage(bool report)
{
    CAlarmLinkActCfg record;
    if (!BuildLinkCfg(record, report))
        return;
    qint64 id = -1;
    std::string text;
    if (!LinkKey(id, text)) {
        showLinkError(SVC_ERR_NOT_FOUND);
        return;
    }
    const int rc =
        Svc()->AlarmSetLink(id, text, m_nAlarmType, m_strSwitchIn.toUtf8().toStdString(), record);
    if (rc) {
        showLinkError(rc);
        return;
    }
    // After success the alarm-input settings are saved too, and the saved record becomes the
    // loaded one, so AskSaveChanges finds no change afterwards.
    SaveAlarmInput();
    m_linkCfg = record;
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Configuration succeeded"), "", -1, ""));
}

void AlarmConfigLinkCfg::SaveAlarmInput()
{
    // Saves only when an input type is chosen and the AlarmInput editor is showing inside the
    // scroll area.
    if (isAlarmInputType(m_nAlarmType) && m_pAlarmInput->isVisibleTo(ui->scrollAreaWidgetContents))
        m_pAlarmInput->SaveInput(m_llDevId);
}

void AlarmConfigLinkCfg::on_btnCopy_clicked()
{
    CopyAlarmCfgDlg dialog(this);
    dialog.SetDeviceMode(m_bDeviceMode);
    dialog.SetSourceId(m_bDeviceMode ? m_llDevId : m_llChnId);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<qlonglong> ids;
    dialog.GetSelectedIds(ids);
    // The record is built after the dialog closes, from the table as it is then; a row with no
    // action cancels the copy with a message.
    CAlarmLinkActCfg record;
    if (!BuildLinkCfg(record, true))
        return;
    std::list<long long> targets(ids.begin(), ids.end());
    if (const int rc = Svc()->CopyAlarmCfg(targets, m_nAlarmType,
                                           m_strSwitchIn.toUtf8().toStdString(), record))
        showLinkError(rc);
}

void AlarmConfigLinkCfg::on_oAlarmParaBtn_clicked()
{
    if (const int rc = Svc()->DevGotoRemoteConfig(m_llDevId, 0))
        showLinkError(rc);
}

void AlarmConfigLinkCfg::on_btnMail_clicked()
{
    // Without the client-configuration right a message is shown and the callback is not called.
    if (Svc()->SessionQueryUserPermission(kClientConfigRight) == 0) {
        PopInfo::Show(0, TxtRc::tr("No Rights"));
        return;
    }
    if (linkCfgConfigDialog())
        linkCfgConfigDialog()(8, this);
}

void AlarmConfigLinkCfg::on_tableWidget_cellClicked(int, int) {}

// ---- rows ----

void AlarmConfigLinkCfg::FillTable()
{
    // Rows follow the order of m_mapLinkAct. AddRow builds each row with nothing chosen, then the
    // stored choices are put into its cells.
    ui->checkSendMail->setChecked(m_linkCfg.m_nSendMail == 1);
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    int row = 0;
    for (const auto& entry : m_linkCfg.m_mapLinkAct) {
        ui->tableWidget->setRowCount(row + 1);
        AddRow(row, entry.first, entry.second.m_strDevKey);
        const CAlarmLinkActBean& act = entry.second;
        // -1 means no live view. A stored duration not in the list makes findData return -1, which
        // leaves the combo with no current item.
        if (act.m_nLiveSeconds != -1) {
            if (auto* live = qobject_cast<QComboBox*>(ui->tableWidget->cellWidget(row, kColLive)))
                live->setCurrentIndex(live->findData(act.m_nLiveSeconds));
        }
        // A stored preset or output is added as one item made from number and name, then made
        // current. Number -1, or a missing cell such as a recorder row's preset, leaves the cell
        // as AddRow made it.
        const auto showPicked = [](QComboBox* box, int number, const std::string& name) {
            if (!box || number == -1)
                return;
            box->addItem(AlarmLinkRules::FormatPicked(QString::number(number),
                                                      QString::fromUtf8(name.c_str())));
            box->setCurrentIndex(box->count() - 1);
        };
        showPicked(qobject_cast<AlarmPresetComboBox*>(ui->tableWidget->cellWidget(row, kColPreset)),
                   act.m_nPresetNo, act.m_strPresetName);
        showPicked(qobject_cast<SwitchComboBox*>(ui->tableWidget->cellWidget(row, kColOutput)),
                   act.m_nOutputNo, act.m_strOutputName);
        if (act.m_nToWall == 1) {
            if (auto* wall = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(row, kColWall)))
                wall->setChecked(true);
        }
        ++row;
    }
}

void AlarmConfigLinkCfg::AddRow(int row, qint64 id, const std::string& key)
{
    QTableWidget* table = ui->tableWidget;
    table->setRowHeight(row, 25);
    table->setCellWidget(row, kColTick, new QCheckBox(table));
    CDeviceBean device;
    // With a stored key, the keyed device is read, and an id whose device part differs from that
    // device's id is replaced by the device id.
    if (!key.empty()) {
        // A camera of the keyed device stays that camera.
        if (Svc()->DevGetElement(key, device) == 0 && DevIdOfChannel(id) != device.id)
            id = device.id;
    } else {
        Svc()->DevGetElement(id, device);
    }
    // A camera row shows the camera; a device row, a recorder's included, the device.
    QString name = QString::fromUtf8(device.name.c_str());
    // A nonzero channel index marks a camera row; the camera's name replaces the device name when
    // its info can be read.
    const bool camera = ChannelIndexOf(id) != 0;
    if (camera) {
        CChannelBean channel;
        if (Svc()->GetChnInfo(id, channel) == 0)
            name = QString::fromUtf8(channel.name.c_str());
    }
    auto* item = new QTableWidgetItem(name);
    item->setData(Qt::UserRole, static_cast<qlonglong>(id));
    table->setItem(row, kColDevice, item);

    auto* wall = new QCheckBox(table);
    // Device types 36870 and 36871 get a disabled wall box.
    wall->setEnabled(device.deviceType != 36870 && device.deviceType != 36871);
    table->setCellWidget(row, kColWall, wall);
    // Id -1 lets the group assign an id of its own.
    m_wallGroup->addButton(wall, -1);

    // A recorder row, type 1 and not one of its cameras, gets a disabled live combo with only the
    // blank item, and no preset cell at all.
    const bool recorder = device.deviceType == 1 && !camera;
    auto* live = new QComboBox(table);
    if (recorder) {
        live->addItem(QStringLiteral(" "), -1);
        live->setEnabled(false);
    } else {
        live->setView(new QListView(live));
        live->addItem(QStringLiteral(" "), -1);
        live->addItem(tr("%1 Second(s)").arg(10), 10);
        live->addItem(tr("%1 Second(s)").arg(30), 30);
        live->addItem(tr("%1 Minute").arg(1), 60);
        // Item data is seconds, e.g. "5 Minute(s)" carries 300; FillTable finds the stored
        // duration by this data.
        for (int minutes : {5, 15, 30, 60})
            live->addItem(tr("%1 Minute(s)").arg(minutes), minutes * 60);
        live->setCurrentIndex(0);
    }
    table->setCellWidget(row, kColLive, live);

    std::list<CResourceBean> outputs;
    Svc()->DevGetSwitchOutList(id, outputs);
    auto* output = new SwitchComboBox(table);
    output->m_llDevId = id;
    // Enabled only when the id has switch outputs; a failed query leaves the list empty and the
    // combo disabled.
    output->setEnabled(!outputs.empty());
    table->setCellWidget(row, kColOutput, output);

    if (!recorder) {
        auto* preset = new AlarmPresetComboBox(table);
        preset->m_llDevId = id;
        table->setCellWidget(row, kColPreset, preset);
    }
}

bool AlarmConfigLinkCfg::BuildLinkCfg(CAlarmLinkActCfg& out, bool report)
{
    out.Clear();
    out.m_nSendMail = ui->checkSendMail->isChecked() ? 1 : 0;
    QTableWidget* table = ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        AlarmLinkRules::LinkRow cells;
        const QTableWidgetItem* item = table->item(row, kColDevice);
        // A missing cell leaves its has-flag false, e.g. a recorder row has no preset, and
        // RowActions decides from those flags.
        cells.id = item ? item->data(Qt::UserRole).toLongLong() : 0;
        if (auto* wall = qobject_cast<QCheckBox*>(table->cellWidget(row, kColWall)))
            cells.toWall = wall->isChecked();
        if (auto* live = qobject_cast<QComboBox*>(table->cellWidget(row, kColLive))) {
            cells.hasLive = true;
            // -1 when no item is current.
            cells.liveSeconds = live->currentIndex() < 0 ? -1 : live->currentData().toInt();
        }
        if (auto* preset = qobject_cast<AlarmPresetComboBox*>(table->cellWidget(row, kColPreset))) {
            cells.hasPreset = true;
            cells.presetText = preset->currentText();
        }
        if (auto* output = qobject_cast<SwitchComboBox*>(table->cellWidget(row, kColOutput))) {
            cells.hasOutput = true;
            cells.outputText = output->currentText();
        }
        CAlarmLinkActBean act;
        if (!AlarmLinkRules::RowActions(cells, act)) {
            if (!report)
                continue;
            PopInfo::GetInstance()->ShowMsg(PopMsg(
                0, tr("Please select the alarm-triggered action in row %1.").arg(row + 1), "", -1,
                ""));
            return false;
        }
        act.m_llDevId = cells.id;
        CDeviceBean device;
        // The key comes from the live device record; if it can't be read now, the key loaded
        // earlier for this id is kept.
        if (Svc()->DevGetElement(cells.id, device) == 0) {
            act.m_strDevKey = device.lookupKey;
        } else {
            const auto stored = m_linkCfg.m_mapLinkAct.find(cells.id);
            if (stored != m_linkCfg.m_mapLinkAct.end())
                act.m_strDevKey = stored->second.m_strDevKey;
        }
        out.m_mapLinkAct.emplace(cells.id, act);
    }
    return true;
}

// Rows without a tick box are ignored, so an empty table counts as all ticked.
bool AlarmConfigLinkCfg::IsAllTicked() const
{
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        auto* tick = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(row, kColTick));
        if (tick && !tick->isChecked())
            return false;
    }
    return true;
}

void AlarmConfigLinkCfg::checkAll(int section)
{
    if (section != kColTick)
        return;
    // Everything ticked leads to unticking all; otherwise all rows are ticked.
    const bool tick = !IsAllTicked();
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        if (auto* box = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(row, kColTick)))
            box->setChecked(tick);
    }
}

void AlarmConfigLinkCfg::on_oAddBtn_clicked()
{
    // Ids already in the table go to the dialog so its trees leave them out.
    QList<qlonglong> ids;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        if (const QTableWidgetItem* item = ui->tableWidget->item(row, kColDevice))
            ids.append(item->data(Qt::UserRole).toLongLong());
    }
    AddAlarmSourceDlg dialog(ids, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<qlonglong> chosen;
    dialog.GetSelectedIds(chosen);
    for (qlonglong id : qAsConst(chosen)) {
        const int row = ui->tableWidget->rowCount();
        ui->tableWidget->setRowCount(row + 1);
        // New rows have no stored key and start with no action chosen.
        AddRow(row, id, std::string());
    }
}

void AlarmConfigLinkCfg::on_oDeleteBtn_clicked()
{
    // Bottom-up, so removing a row doesn't shift the rows still to be visited.
    for (int row = ui->tableWidget->rowCount() - 1; row >= 0; --row) {
        auto* tick = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(row, kColTick));
        if (tick && tick->isChecked())
            ui->tableWidget->removeRow(row);
    }
}

void AlarmConfigLinkCfg::onAlarmDXWallClicked(QAbstractButton* button)
{
    // Unticking needs nothing; ticking one box unticks every other, so at most one row sends to
    // the wall.
    if (!button->isChecked())
        return;
    for (QAbstractButton* other : m_wallGroup->buttons()) {
        if (other != button)
            other->setChecked(false);
    }
}
