// The preset and patrol pages of the PTZ panel, and the patrol events it follows.
#include "ptz/video_ptz.h"
#include "ui_video_ptz.h"

#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "ptz/live_add_preset.h"
#include "ptz/live_patrol_route.h"
#include "ptz/live_watch_dlg.h"
#include "ptz/ptz_rules.h"

#include <QStandardItemModel>

namespace {

// Every library call on the pages goes through the service singleton.
CServiceManager* PtzPageSvc()
{
    return CServiceManager::GetInstance();
}

// The name ChooseRecordedPatrol stores, untranslated. The box rows show tr("Recorded Patrol")
// instead.
const char kPtzPageRecordedPatrol[] = "Recorded Patrol";

} // namespace

// The page table: the controls of each page, and those neither page shows.
void VideoPtz::ShowPage(bool patrol)
{
    // Each page's list holds the other page's tab button, so the page that shows also offers the
    // switch back. The "neither" controls belong to patrol runs and recording.
    static const QStringList presetPage = {"cbxPreset",    "btnAddPreset", "btnGotoPreset",
                                           "btnDelPreset", "btnPresetOff", "btnPatrol"};
    static const QStringList patrolPage = {"cbxPatrol",     "btnStartPatrol", "btnRec",
                                           "btnAddPatrol",  "btnDelPatrol",   "btnPatrolEdit",
                                           "btnPatrolOff",  "btnPreset"};
    static const QStringList neither = {"stopBtn", "stopRecordBtn", "btnPlan"};
    // The other page and the run and record buttons are hidden first, so a control named on both
    // sides ends up shown. Each name must be a form name, because value() gives null for an
    // unknown one.
    for (const QString& name : (patrol ? presetPage : patrolPage) + neither)
        m_formWidgets.value(name)->hide();
    for (const QString& name : patrol ? patrolPage : presetPage)
        m_formWidgets.value(name)->show();
}

void VideoPtz::on_btnPreset_clicked()
{
    // bPatrolPage is atomic because Update reads it on the library thread to decide whether to
    // pass patrol events on.
    bPatrolPage = 0;
    ShowPage(false);
}

void VideoPtz::on_btnPatrol_clicked()
{
    bPatrolPage = 1;
    ShowPage(true);
    // The event flag is cleared so that updateCruiseStatus takes the GetCruiseStatus path, which
    // shows errors.
    bCruiseEvent = 0;
    OnGetPatrolList();
    updateCruiseStatus();
}

void VideoPtz::RefreshPtzPage()
{
    // Both selections are cleared. On the patrol page the list and status are fetched for the
    // channel again; otherwise the recording lock is lifted and the preset page is shown again.
    ui->cbxPreset->setCurrentIndex(-1);
    ui->cbxPatrol->setCurrentIndex(-1);
    if (bPatrolPage == 1) {
        OnGetPatrolList();
        bCruiseEvent = 0;
        updateCruiseStatus();
    } else {
        SetPtzControlsDisabled(false);
        on_btnPreset_clicked();
    }
}

// ---- presets ----

void VideoPtz::OnGetPresetList()
{
    // The box is cleared first, so a failed fetch leaves it empty after the pop-up.
    ui->cbxPreset->clear();
    std::list<CResourceBean> presets;
    if (const int rc = PtzPageSvc()->PtzGetPresetList(lChnId, presets)) {
        ShowError(rc);
        return;
    }
    for (const CResourceBean& p : presets) {
        const int number = static_cast<int>(p.m_nNo);
        // The item data is the preset number, which go-to and delete read back. Preset 3 named
        // Gate shows "3[Gate]".
        ui->cbxPreset->addItem(QIcon(), PtzRules::ItemText(number, QString::fromUtf8(p.m_strName.c_str())),
                               number);
    }
    ui->cbxPreset->setCurrentIndex(-1);
}

void VideoPtz::on_btnGotoPreset_clicked()
{
    // Index -1 means nothing is chosen. currentData then gives 0, but OnGotoPreset refuses before
    // using it.
    OnGotoPreset(ui->cbxPreset->currentData().toInt(), ui->cbxPreset->currentIndex() != -1);
}

void VideoPtz::OnGotoPreset(int lResId, bool bIndexVal)
{
    if (!bIndexVal) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a preset."), "", -1, ""));
        return;
    }
    if (const int rc = PtzPageSvc()->PtzGotoPreset(lChnId, lResId))
        ShowError(rc);
}

void VideoPtz::on_btnAddPreset_clicked()
{
    OnNewPreset(this);
}

void VideoPtz::OnNewPreset(QWidget* qWidget)
{
    // A modal dialog parented to the caller, which is either this panel or, through newPreset, the
    // route editor.
    LiveAddPreset dialog(qWidget);
    dialog.SetChannel(lChnId);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CResourceBean preset;
    dialog.GetPresetInfo(preset);
    if (const int rc = PtzPageSvc()->PtzSetPreset(lChnId, preset))
        ShowError(rc);
    // The full list comes back the next time the list opens.
    ui->cbxPreset->clear();
    // The box is left holding only the new preset, selected at index 0.
    const int number = static_cast<int>(preset.m_nNo);
    ui->cbxPreset->addItem(PtzRules::ItemText(number, QString::fromUtf8(preset.m_strName.c_str())), number);
    ui->cbxPreset->setCurrentIndex(0);
}

void VideoPtz::on_btnDelPreset_clicked()
{
    if (ui->cbxPreset->currentIndex() == -1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a preset."), "", -1, ""));
        return;
    }
    // The preset is deleted by its stored number, not its text. On success only the selection is
    // cleared; the row stays until the list is fetched again.
    if (const int rc = PtzPageSvc()->PtzDelPreset(lChnId, ui->cbxPreset->currentData().toInt()))
        ShowError(rc);
    else
        ui->cbxPreset->setCurrentIndex(-1);
}

// ---- patrols ----

void VideoPtz::SetPatrolControlsEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->cbxPatrol), static_cast<QWidget*>(ui->btnDelPatrol),
                       static_cast<QWidget*>(ui->btnPlan), static_cast<QWidget*>(ui->btnStartPatrol),
                       static_cast<QWidget*>(ui->btnStop), static_cast<QWidget*>(ui->stopRecordBtn),
                       static_cast<QWidget*>(ui->btnAddPatrol), static_cast<QWidget*>(ui->btnPatrolEdit)})
        w->setEnabled(enabled);
    // btnRec also needs track support, so a channel without it never gets an enabled record
    // button.
    ui->btnRec->setEnabled(enabled && bTrackSupport != 0);
}

void VideoPtz::SetPtzControlsDisabled(bool disabled)
{
    // Recording switches on the lock over the controls RecordingLocked lists; NotRecording lifts
    // it.
    ApplyPatrolState(disabled ? PtzRules::Recording : PtzRules::NotRecording);
}

// The display of a patrol state: pairs shown and hidden, controls enabled and disabled.
void VideoPtz::ApplyPatrolState(int state)
{
    // Controls a state does not name keep their display. That lets a run state and a recording
    // state be applied in turn, each changing only the controls it names.
    const PtzRules::StateControls c =
        PtzRules::PatrolControls(PtzRules::PatrolState(state), bTrackSupport != 0);
    for (const QString& name : c.shown)
        m_formWidgets.value(name)->show();
    for (const QString& name : c.hidden)
        m_formWidgets.value(name)->hide();
    for (const QString& name : c.enabled)
        m_formWidgets.value(name)->setEnabled(true);
    for (const QString& name : c.disabled)
        m_formWidgets.value(name)->setEnabled(false);
}

void VideoPtz::OnGetPatrolList()
{
    cruiseList.clear();
    ui->cbxPatrol->clear();
    // The patrol controls are unlocked before the fetch, and stay unlocked even when it fails.
    SetPatrolControlsEnabled(true);
    std::list<CCruiseBean> list;
    if (const int rc = PtzPageSvc()->PtzGetCruiseList(lChnId, list)) {
        ShowError(rc);
        return;
    }
    // The cache is filled only on success; updateCruiseStatus looks up running numbers in it.
    cruiseList = list;
    auto* model = qobject_cast<QStandardItemModel*>(ui->cbxPatrol->model());
    for (const CCruiseBean& c : cruiseList) {
        // Patrol 0 is the recorded track and always shows the translated name, as "0[Recorded
        // Patrol]". Any other patrol shows its number and stored name, so 2 named Yard shows
        // "2[Yard]".
        const QString text = c.m_nId == 0
                                 ? PtzRules::ItemText(0, tr("Recorded Patrol"))
                                 : PtzRules::ItemText(c.m_nId, QString::fromUtf8(c.m_strName.c_str()));
        auto* item = new QStandardItem(text);
        // Qt::UserRole is the default role of findData and currentData, so SelectPatrolByData and
        // delete find rows by this number.
        item->setData(c.m_nId, Qt::UserRole);
        item->setToolTip(text);
        model->appendRow(item);
    }
    ui->cbxPatrol->setCurrentIndex(-1);
}

void VideoPtz::getCurrentInfo(int)
{
    // The choice is reset first. Empty or unparsable text leaves -1 and an empty name, which
    // on_btnStartPatrol_clicked treats as no choice.
    strCurCruiseName.clear();
    lCurCruiseId = -1;
    const QString text = ui->cbxPatrol->currentText();
    if (text.isEmpty())
        return;
    int number = 0;
    QString name;
    // "2[Yard]" splits back into 2 and Yard.
    if (!PtzRules::ParseItemText(text, number, name))
        return;
    lCurCruiseId = number;
    strCurCruiseName = name;
    // The recorded patrol, number 0, cannot be edited.
    ui->btnPatrolEdit->setEnabled(lCurCruiseId != 0);
    ui->cbxPatrol->setToolTip(text);
}

void VideoPtz::on_btnStartPatrol_clicked()
{
    // The box text is read again here instead of relying on the last activation.
    getCurrentInfo(0);
    if (strCurCruiseName.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a valid patrol route."), "", -1, ""));
        return;
    }
    // bStartByPanel marks a run started here, so the stop that follows keeps the box selection
    // instead of clearing it.
    if (OnStartPatrol(lCurCruiseId) == 1)
        bStartByPanel = 1;
}

N_BOOL VideoPtz::OnStartPatrol(int lCurrentCruiseId)
{
    // Number 0 starts the recorded track through trackCruise; any other number starts that stored
    // patrol.
    const int rc = lCurrentCruiseId != 0 ? PtzPageSvc()->PtzStartCruise(lChnId, lCurrentCruiseId)
                                         : PtzPageSvc()->PtzRecordCruiseTrackStart(lChnId, trackCruise);
    if (rc) {
        ShowError(rc);
        return 0;
    }
    // The number is remembered so that stopping the same number selects its row again.
    lRunCruiseId = lCurrentCruiseId;
    ApplyPatrolState(PtzRules::Running);
    return 1;
}

void VideoPtz::on_stopBtn_clicked()
{
    // A numbered patrol stops by the running number, which may differ from the box's current
    // choice. The recorded patrol stops through the track call.
    if (lCurCruiseId != 0) {
        OnStopPatrol(lRunCruiseId, false);
        return;
    }
    // The idle display follows with the patrol event.
    if (const int rc = PtzPageSvc()->PtzRecordCruiseTrackStop(lChnId, trackCruise))
        ShowError(rc);
}

void VideoPtz::OnStopPatrol(int lCurrentCruiseId)
{
    OnStopPatrol(lCurrentCruiseId, false);
}

void VideoPtz::OnStopPatrol(int lCurrentCruiseId, bool bPreview)
{
    if (const int rc = PtzPageSvc()->PtzStopCruise(lChnId, lCurrentCruiseId)) {
        ShowError(rc);
        return;
    }
    // The selection is cleared for editor previews and for runs not started from this panel. The
    // running patrol's row is then selected again below.
    if (bPreview || bStartByPanel == 0)
        ui->cbxPatrol->setCurrentIndex(-1);
    bStartByPanel = 0;
    if (lCurrentCruiseId == lRunCruiseId)
        SelectPatrolByData(lCurrentCruiseId);
    ApplyPatrolState(PtzRules::Idle);
}

void VideoPtz::SelectPatrolByData(int number)
{
    // findData gives -1 for a number missing from the box, which clears the selection.
    ui->cbxPatrol->setCurrentIndex(ui->cbxPatrol->findData(number));
}

void VideoPtz::on_btnDelPatrol_clicked()
{
    if (ui->cbxPatrol->currentText().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a valid patrol route."), "", -1, ""));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) == 1)
        OnDelPatrol(ui->cbxPatrol->currentData().toInt());
}

void VideoPtz::OnDelPatrol(int number)
{
    // 0 deletes the recorded track; any other number deletes that stored patrol.
    const int rc = number != 0 ? PtzPageSvc()->PtzDelCruise(lChnId, number)
                               : PtzPageSvc()->PtzRecordCruiseTrackDel(lChnId, trackCruise);
    if (rc)
        ShowError(rc);
    else
        ui->cbxPatrol->setCurrentIndex(-1);
}

void VideoPtz::on_btnAddPatrol_clicked()
{
    std::list<CCruiseBean> list;
    if (const int rc = PtzPageSvc()->PtzGetCruiseList(lChnId, list)) {
        ShowError(rc);
        return;
    }
    cruiseList = list;
    // A new-route editor opens only while at most 15 routes are listed; at 16 or more the limit
    // message shows instead.
    if (cruiseList.size() < 16) {
        // The flag makes the next idle status reload the list so that the new route appears.
        bReloadPatrol = 1;
        OpenPatrolRoute(false);
    } else {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("The patrol route number should not be greater than %1.").arg(15), "", -1, ""));
    }
}

void VideoPtz::on_btnPatrolEdit_clicked()
{
    if (ui->cbxPatrol->currentText().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a valid patrol route."), "", -1, ""));
        return;
    }
    OpenPatrolRoute(true);
}

void VideoPtz::OpenPatrolRoute(bool edit)
{
    // The editor has no parent, so it is a top-level window. pPatrolRoute only watches it;
    // OnClosePatrolRoute or the destructor deletes it.
    auto* editor = new LivePatrolRoute(nullptr);
    pPatrolRoute = editor;
    // Direct connections run these slots inside the editor's own emit, so each finishes before the
    // editor's code goes on.
    connect(editor, &LivePatrolRoute::getPatrolList, this, &VideoPtz::OnGetPatrolList, Qt::DirectConnection);
    connect(editor, &LivePatrolRoute::closeDlg, this, &VideoPtz::OnClosePatrolRoute);
    connect(editor, &LivePatrolRoute::newPreset, this, &VideoPtz::OnNewPreset, Qt::DirectConnection);
    connect(editor, &LivePatrolRoute::prePresetId, this, &VideoPtz::OnGotoPreset);
    // The editor previews on the camera it was opened for, also after the panel moved to
    // another one; it only ever removes the route its preview added, never a stored one.
    const CHN_ID camera = lChnId;
    connect(editor, &LivePatrolRoute::lStartCruiseId, this, [this, camera](int number) {
        if (camera == lChnId)
            OnStartPatrol(number);
        else if (const int rc = PtzPageSvc()->PtzStartCruise(camera, number))
            ShowError(rc);
    }, Qt::DirectConnection);
    connect(editor, &LivePatrolRoute::lStopCruiseId, this, [this, camera](int number, bool preview) {
        if (camera == lChnId)
            OnStopPatrol(number, preview);
        else if (const int rc = PtzPageSvc()->PtzStopCruise(camera, number))
            ShowError(rc);
    }, Qt::DirectConnection);
    connect(editor, &LivePatrolRoute::lDelCruiseId, this, [this, camera](int number) {
        // Numbers of 0 and below are ignored, so the editor cannot delete the recorded track.
        if (number <= 0)
            return;
        if (camera == lChnId)
            OnDelPatrol(number);
        else if (const int rc = PtzPageSvc()->PtzDelCruise(camera, number))
            ShowError(rc);
    }, Qt::DirectConnection);
    connect(editor, &LivePatrolRoute::sendCruiseInfo, this, &VideoPtz::OnSetCruiseInfo);
    // The editor receives the number whose preview ended. updateCruiseStatus emits this only when
    // the editor shows this panel's camera.
    connect(this, &VideoPtz::lStopPreview, editor, QOverload<int>::of(&LivePatrolRoute::OnStopPreview));
    // The editors take the full 64-bit channel id.
    editor->lChnId = lChnId;
    // In edit mode the editor gets the box text, "number[name]", to load that route.
    if (edit) {
        editor->strRoute = ui->cbxPatrol->currentText();
        editor->bEdit = 1;
    }
    // The route is loaded first, then the window is shown, then the preview starts.
    editor->LoadRoute();
    editor->show();
    editor->PlayPreview();
}

void VideoPtz::OnClosePatrolRoute()
{
    if (pPatrolRoute) {
        pPatrolRoute->deleteLater(); // the editor is still inside its own click
        pPatrolRoute = nullptr;
    }
    // Closing the editor cancels any pending list reload.
    bReloadPatrol = 0;
}

void VideoPtz::OnSetCruiseInfo(int number)
{
    SelectPatrolByData(number);
}

// ---- the recorded patrol ----

void VideoPtz::ChooseRecordedPatrol()
{
    // The recorded patrol is chosen in state and in the box; if the box has no 0 row, findData
    // gives -1 and nothing is selected.
    lCurCruiseId = 0;
    strCurCruiseName = QLatin1String(kPtzPageRecordedPatrol);
    SelectPatrolByData(0);
}

void VideoPtz::on_btnRec_clicked()
{
    // A 0 row is appended first so that the selection below always finds one. The next
    // OnGetPatrolList replaces all rows.
    auto* model = qobject_cast<QStandardItemModel*>(ui->cbxPatrol->model());
    auto* item = new QStandardItem(PtzRules::ItemText(0, tr("Recorded Patrol")));
    item->setData(0, Qt::UserRole);
    model->appendRow(item);
    ChooseRecordedPatrol();
    // The row and selection stay even if recording fails to start; only success locks the
    // controls.
    if (const int rc = PtzPageSvc()->PtzRecordCruiseTrackRec(lChnId, trackCruise)) {
        ShowError(rc);
        return;
    }
    SetPtzControlsDisabled(true);
}

void VideoPtz::on_stopRecordBtn_clicked()
{
    if (const int rc = PtzPageSvc()->PtzRecordCruiseTrackRecStop(lChnId, trackCruise)) {
        ShowError(rc);
        return;
    }
    // After a successful finish the lock is lifted and the recorded patrol stays selected.
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Patrol route recorded successfully."), "", -1, ""));
    SetPtzControlsDisabled(false);
    ChooseRecordedPatrol();
}

// ---- patrol events ----

void VideoPtz::Update(CEventBean* event)
{
    // Runs on a library thread and only sets the atomic flag and emits report_event, which is
    // queued to updateCruiseStatus. Events that arrive while the preset page shows are dropped.
    if ((event->eventType == EVT_PTZ_CRUISE || event->eventType == EVT_PTZ_TRACK_RECORD)
        && bPatrolPage == 1) {
        bCruiseEvent = 1;
        emit report_event();
    }
}

void VideoPtz::updateCruiseStatus()
{
    CCruiseStatus status;
    // After an event, UpdateCruiseStatus is used and its failures stay silent; otherwise
    // GetCruiseStatus runs and shows its error. The flag stays set until the patrol tab or a page
    // refresh clears it.
    if (bCruiseEvent == 1) {
        if (PtzPageSvc()->UpdateCruiseStatus(lChnId, status) != 0)
            return;
    } else if (const int rc = PtzPageSvc()->GetCruiseStatus(lChnId, status)) {
        ShowError(rc);
        return;
    }
    const auto listed = [this](int number) {
        for (const CCruiseBean& c : cruiseList)
            if (c.m_nId == number)
                return &c;
        return static_cast<const CCruiseBean*>(nullptr);
    };
    // A nonzero status number missing from the cache means the cache is out of date. The list is
    // fetched now, and fetched again at the next idle status.
    if (status.m_nCruiseNo != 0 && !listed(status.m_nCruiseNo)) {
        OnGetPatrolList();
        bReloadPatrol = 1;
    }
    // While a patrol runs, the stop display shows and the running patrol is selected, whether
    // numbered or recorded. A number still unlisted after the fetch leaves the selection as it
    // was.
    if (status.m_nRunning) {
        ApplyPatrolState(PtzRules::Running);
        if (status.m_nCruiseNo != 0) {
            if (const CCruiseBean* c = listed(status.m_nCruiseNo)) {
                lCurCruiseId = c->m_nId;
                strCurCruiseName = QString::fromUtf8(c->m_strName.c_str());
                SelectPatrolByData(c->m_nId);
            }
        } else {
            ChooseRecordedPatrol();
        }
        lRunCruiseId = status.m_nCruiseNo;
        return;
    }
    ApplyPatrolState(PtzRules::Idle);
    // Only the preview on this camera has ended.
    const auto* editor = qobject_cast<LivePatrolRoute*>(pPatrolRoute.data());
    if (editor && editor->lChnId == lChnId)
        emit lStopPreview(status.m_nCruiseNo);
    // A pending reload runs only once the camera is idle, and only once.
    if (bReloadPatrol == 1) {
        ui->cbxPatrol->setCurrentIndex(-1);
        bReloadPatrol = 0;
        OnGetPatrolList();
    }
    // An idle camera that is still recording a track keeps the lock and the recorded patrol
    // selected.
    if (status.m_nRecording) {
        SetPtzControlsDisabled(true);
        ChooseRecordedPatrol();
        return;
    }
    SetPtzControlsDisabled(false);
    // Otherwise the lock is lifted and the choice is read back from the box text. The recorded
    // patrol stays not editable.
    getCurrentInfo(0);
    if (lCurCruiseId == 0)
        ui->btnPatrolEdit->setEnabled(false);
}

void VideoPtz::on_btnWatch_clicked()
{
    // A modal dialog that loads the guard info of the bound channel before showing.
    LiveWatchDlg dialog(lChnId, this);
    dialog.LoadGuardInfo();
    dialog.exec();
}
