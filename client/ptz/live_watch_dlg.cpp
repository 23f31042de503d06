/*
 * Edits a channel's automatic guard. LoadGuardInfo reads the stored guard and fills the on/off
 * switch, idle time, mode and target list; choosing a mode selects that mode's first preset or
 * route; OK checks the choice and writes it back. The target combo is rebuilt from the service on
 * each load and whenever WatchCmb signals a popup. The mode and the last chosen index are shared
 * with that combo through WatchCmb's static s_guardMode and s_lastIndex.
 */
#include "ptz/live_watch_dlg.h"
#include "ui_live_watch_dlg.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "ptz/ptz_rules.h"
#include "service_manager.h"

#include <QButtonGroup>
#include <QListView>

namespace {

// Combo data of the recorded patrol; GuardOfChoice turns a patrol choice with this target into
// mode 2 on save.
constexpr int kGuardRecordedPatrol = 16;

CServiceManager* GuardSvc()
{
    return CServiceManager::GetInstance();
}

} // namespace

// The mode combo carries data 0 and 1 and starts with no selection. Only activated is connected,
// so setting its index in code, as LoadGuardInfo does, does not reload the targets by itself.
LiveWatchDlg::LiveWatchDlg(CHN_ID channel, QWidget* parent)
    : DialogEx(parent), ui(new Ui::LiveWatchDlg), m_radios(new QButtonGroup(this)), m_channel(channel)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->btnCancel->setObjectName(QStringLiteral("btnWatchCancel"));
    ui->btnOk->setObjectName(QStringLiteral("btnWatchOk"));
    setWindowTitle(tr("Auto Guard"));
    m_radios->addButton(ui->radButOff);
    m_radios->addButton(ui->radButOn);
    m_radios->setExclusive(true);
    ui->radButOff->setChecked(true);
    ui->cmbMode->setView(new QListView(ui->cmbMode));
    ui->cmbMode->addItem(tr("Preset"), 0);
    ui->cmbMode->addItem(tr("Patrol"), 1);
    ui->cmbMode->setEditable(false);
    ui->cmbMode->setCurrentIndex(-1);
    ui->oTime->SetNumberRange(3600, 10, nullptr);
    connect(ui->cmbMode, QOverload<int>::of(&QComboBox::activated), this, &LiveWatchDlg::OnGetModeStatus);
    connect(ui->cmbPreset, &WatchCmb::showPresetList, this, &LiveWatchDlg::OnGetPresetList);
    connect(ui->cmbPreset, &WatchCmb::showCruiseList, this, &LiveWatchDlg::OnGetCruiseList);
}

LiveWatchDlg::~LiveWatchDlg()
{
    delete ui;
}

// Example: patrol with target 16 gives mode 2 and target 16; patrol with route 3 gives mode 1 and
// target 3; preset 5 gives mode 0 and target 5.
void LiveWatchDlg::GuardOfChoice(int modeChoice, int target, int& mode, int& storedTarget)
{
    storedTarget = target;
    mode = modeChoice == 1 && target == kGuardRecordedPatrol ? 2 : modeChoice;
}

// Example: 0 and 16 both give 16, and 4 gives 4.
int LiveWatchDlg::PatrolItemNumber(int routeId)
{
    return routeId == 0 ? kGuardRecordedPatrol : routeId;
}

void LiveWatchDlg::ShowError(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, "", -1, ""));
}

// findData gives -1 for an unlisted number, which clears the selection. The index is also saved in
// s_lastIndex, so ShowTargets reselects it when the list is rebuilt.
void LiveWatchDlg::SelectTarget(int data)
{
    m_selectedIndex = ui->cmbPreset->findData(data);
    ui->cmbPreset->setCurrentIndex(m_selectedIndex);
    WatchCmb::s_lastIndex = m_selectedIndex;
}

void LiveWatchDlg::LoadGuardInfo()
{
    ui->cmbPreset->clear();
    CWatchBean guard;
    // On a read failure the target list stays empty and the controls keep their previous state.
    if (const int rc = GuardSvc()->PtzGetGuard(m_channel, guard)) {
        ShowError(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    (guard.m_nEnable ? ui->radButOn : ui->radButOff)->setChecked(true);
    const unsigned idle = static_cast<unsigned>(guard.m_nIdleTime);
    // A stored idle time of 0 is shown as 10.
    ui->oTime->setText(QString::number(idle == 0 ? 10 : idle));
    const bool patrol = guard.m_nMode == 1 || guard.m_nMode == 2;
    // A mode other than 0, 1 or 2 leaves mode and target unselected.
    if (!patrol && guard.m_nMode != 0)
        return;
    if (patrol)
        OnGetCruiseList();
    else
        OnGetPresetList();
    ui->cmbMode->setCurrentIndex(patrol ? 1 : 0);
    // A guard with no target gets the first entry of its mode, as if that mode had just been
    // chosen; cmbMode is already set, so OnGetModeStatus reads the right mode.
    if (guard.m_nTarget == 0) {
        OnGetModeStatus(0);
        return;
    }
    WatchCmb::s_guardMode = patrol ? 1 : 0;
    ui->labPreset->setText(patrol ? tr("Patrol") : tr("Preset"));
    SelectTarget(patrol ? PatrolItemNumber(guard.m_nTarget) : guard.m_nTarget);
}

void LiveWatchDlg::FillPresetItems()
{
    for (const CResourceBean& p : m_presets) {
        const int number = static_cast<int>(p.m_nNo);
        ui->cmbPreset->addItem(PtzRules::ItemText(number, QString::fromUtf8(p.m_strName.c_str())), number);
    }
}

void LiveWatchDlg::FillCruiseItems()
{
    for (const CCruiseBean& c : m_patrols) {
        const int number = PatrolItemNumber(c.m_nId);
        const QString name = number == kGuardRecordedPatrol ? tr("Recorded Patrol")
                                                            : QString::fromUtf8(c.m_strName.c_str());
        ui->cmbPreset->addItem(PtzRules::ItemText(number, name), number);
    }
}

// Shared tail of both list loaders. It reports a failure, fills the combo from whatever the
// service left in the list, and reselects the saved index while it is below the item count,
// otherwise clearing the selection.
void LiveWatchDlg::ShowTargets(int rc, void (LiveWatchDlg::*fill)())
{
    if (rc)
        ShowError(TxtErrCode::GetInstance()->GetErrText(rc));
    (this->*fill)(); // what the call left, also after a failure
    ui->cmbPreset->setCurrentIndex(WatchCmb::s_lastIndex < ui->cmbPreset->count() ? WatchCmb::s_lastIndex : -1);
}

void LiveWatchDlg::OnGetPresetList()
{
    ui->cmbPreset->clear();
    m_presets.clear();
    ShowTargets(GuardSvc()->PtzGetPresetList(m_channel, m_presets), &LiveWatchDlg::FillPresetItems);
}

void LiveWatchDlg::OnGetCruiseList()
{
    ui->cmbPreset->clear();
    m_patrols.clear();
    ShowTargets(GuardSvc()->PtzGetCruiseList(m_channel, m_patrols), &LiveWatchDlg::FillCruiseItems);
}

// Example: with presets 2 and 7 listed, preset 2 is selected and its index saved.
void LiveWatchDlg::SelectFirstPreset()
{
    OnGetPresetList();
    if (m_presets.empty())
        ui->cmbPreset->setCurrentIndex(-1);
    else
        SelectTarget(static_cast<int>(m_presets.front().m_nNo));
}

void LiveWatchDlg::SelectFirstCruise()
{
    OnGetCruiseList();
    if (m_patrols.empty())
        ui->cmbPreset->setCurrentIndex(-1);
    else
        SelectTarget(PatrolItemNumber(m_patrols.front().m_nId));
}

// Reads the mode from the combo data, not from the argument; with no mode selected, currentData is
// invalid, toInt gives 0 and the preset branch runs.
void LiveWatchDlg::OnGetModeStatus(int)
{
    WatchCmb::s_guardMode = ui->cmbMode->currentData().toInt();
    if (WatchCmb::s_guardMode == 1) {
        ui->labPreset->setText(tr("Patrol"));
        SelectFirstCruise();
    } else if (WatchCmb::s_guardMode == 0) {
        ui->labPreset->setText(tr("Preset"));
        SelectFirstPreset();
    }
}

// A missing target or an empty idle time shows a message and keeps the dialog open; only a
// successful write accepts it.
void LiveWatchDlg::on_btnOk_clicked()
{
    CWatchBean guard;
    guard.m_nEnable = m_radios->checkedButton() == ui->radButOn ? 1 : 0;
    WatchCmb::s_guardMode = ui->cmbMode->currentData().toInt();
    const bool noTarget = ui->cmbPreset->currentIndex() == -1;
    if (noTarget && WatchCmb::s_guardMode == 0) {
        ShowError(tr("Please set preset(s) first."));
        return;
    }
    if (noTarget && WatchCmb::s_guardMode == 1) {
        ShowError(tr("Please set preset patrol or recorded patrol first."));
        return;
    }
    if (ui->oTime->text().isEmpty()) {
        ShowError(tr("Please enter the idle state time."));
        return;
    }
    // The combo data is the stored number, for example 16 for the recorded patrol.
    m_selectedTarget = ui->cmbPreset->currentData().toInt();
    GuardOfChoice(WatchCmb::s_guardMode, m_selectedTarget, guard.m_nMode, guard.m_nTarget);
    guard.m_nIdleTime = ui->oTime->text().toInt();
    if (const int rc = GuardSvc()->PtzSetGuard(m_channel, guard)) {
        ShowError(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void LiveWatchDlg::on_btnCancel_clicked()
{
    close();
}
