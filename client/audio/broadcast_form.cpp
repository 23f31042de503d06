/*
 * Mirrors the library's broadcast in a table of audio channels and sends the user's changes back
 * to the library. The tree's ticks feed OnModifyList, which merges them into m_list. While no
 * broadcast runs, the table is rebuilt from that list; while one runs, the list goes to the
 * library and the table waits for the next state given to SetVoiceStatus. Library events arrive
 * through Update on the library's thread and cross to the UI thread as queued signals, with
 * m_broadcastInUse as the only state both threads read. Microphone volume calls and status
 * refreshes are throttled by one-shot timers.
 */
#include "audio/broadcast_form.h"

#include "audio/broadcast_panel.h"
#include "audio/broadcast_rules.h"
#include "audio/intercom_play_ctrl.h"
#include "base/sys_log.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "tree/tree_node_type.h"
#include "video/pane_prompts.h"
#include "video/voice_state.h"

#include "batch_records.h"
#include "service_manager.h"

#include "ui_broadcast_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QTimer>

namespace {

CServiceManager* broadcastSvc()
{
    return CServiceManager::GetInstance();
}

// Shows the library's text for a nonzero code in a popup.
void showBroadcastError(int code)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}

// Audio channels in the tree: both audio node types.
constexpr int kBroadcastAudioNodes = TREE_NODE_AUDIO | TREE_NODE_AUDIO_OTHER;
// Member-change events within this window yield a single status refresh.
constexpr int kBroadcastRefreshMs = 500;
// Microphone volume changes within this window yield a single library call.
constexpr int kBroadcastMicVolumeMs = 200;

// Column order of the table; ColCount is the number of columns.
enum BroadcastColumn { ColTick, ColNo, ColName, ColType, ColStatus, ColAudio, ColDelete, ColCount };

// The channel's record as an audio channel; a failed read leaves the defaults.
CChannelBean broadcastAudioChannel(qlonglong id)
{
    CAudioChannel channel;
    broadcastSvc()->GetChnInfo(id, channel);
    return channel;
}

} // namespace

BroadcastForm::BroadcastForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::BroadcastForm)
{
    ui->setupUi(this);
    ui->btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnList->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oLeftframe->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->liveGroupPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oRightPanel_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
                         QStringLiteral(":/pic/button/del_active.png"), QString());
    ui->oPlayCtrl->SetIntercomMode(false);
    SetupTable();

    connect(ui->oGroup, &BroadcastPanel::sel_changed, this, &BroadcastForm::OnSelChanged);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_mute, this, &BroadcastForm::OnSetMute);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_silent, this, &BroadcastForm::OnSetSilent);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_mic_vol, this, &BroadcastForm::OnSetMicVolTimer);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_speaker_vol, this,
            &BroadcastForm::OnSetSpeakerVol);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::ctrl_broadcast, this,
            &BroadcastForm::OnCtrlBroadcast);
    connect(ui->tableWidget->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &BroadcastForm::checkAll);
    // Both signals are emitted from Update on the library's thread; queuing runs their slots on
    // the UI thread.
    connect(this, &BroadcastForm::report_event, this, &BroadcastForm::OnReportEvent,
            Qt::QueuedConnection);
    connect(this, &BroadcastForm::update_broadcast, this, &BroadcastForm::OnUpDateBroadCast,
            Qt::QueuedConnection);
    // Before any state arrives, the bar shows the default-built state.
    ui->oPlayCtrl->RefreshStatus(m_voice);

    // Kept so the destructor detaches the same groups it attached.
    m_groups = {EVT_GROUP_AUDIO, EVT_GROUP_DEVICE};
    broadcastSvc()->AttachServiceEvent(this, m_groups);
}

BroadcastForm::~BroadcastForm()
{
    broadcastSvc()->DetachServiceEvent(this, m_groups);
    delete ui;
}

BroadcastPanel* BroadcastForm::Panel() const
{
    return ui->oGroup;
}

QTableWidget* BroadcastForm::Table() const
{
    return ui->tableWidget;
}

IntercomPlayCtrl* BroadcastForm::Bar() const
{
    return ui->oPlayCtrl;
}

void BroadcastForm::SetupTable()
{
    QTableWidget* t = ui->tableWidget;
    t->setColumnCount(ColCount);
    t->setHorizontalHeaderLabels({QStringLiteral("√"), tr("No."), tr("Name"), tr("Type"),
                                  tr("Status"), tr("Audio"), tr("Delete")});
    // These are widths for ColTick through ColAudio only; ColDelete, the stretched last section,
    // takes the rest. For example, ColName gets widths[2] = 220.
    const int widths[] = {25, 50, 220, 95, 200, 150};
    for (int c = 0; c < ColDelete; ++c)
        SetColumnWidth(t, c, widths[c]);
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    t->verticalHeader()->setDefaultSectionSize(36);
    t->verticalHeader()->hide();
    t->setMouseTracking(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
}

void BroadcastForm::ClearTable()
{
    // clearContents empties the cells, and setRowCount(0) removes the rows.
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
}

// ---- the voice state ----

void BroadcastForm::SetVoiceStatus(const CVoiceStateInfo* state)
{
    OMNILO_CHECK(state, return);
    // Each state rebuilds the table from nothing, so rows of channels the state no longer holds
    // disappear.
    ClearTable();
    m_voice = *state;
    const bool inUse = IsBroadcastInUse(m_voice);
    // Published for Update on the library's thread, which reads this flag instead of m_voice.
    m_broadcastInUse.store(inUse);
    if (inUse) {
        // While a broadcast runs, there is one row per member with its result, and the tree's
        // ticks are set to those members.
        QList<qlonglong> ids;
        for (const CBroadcastMember& m : m_voice.broadcastChannels) {
            CBatchTaskResult entry;
            entry.m_llId = m.first;
            entry.m_nResult = m.second;
            InsertRow(entry);
            ids.append(m.first);
        }
        ui->oGroup->SetCheckedIds(ids, kBroadcastAudioNodes, true);
    } else if (!m_voice.broadcastChannels.empty()) {
        // With no broadcast running but channels listed in the state, the rows come from the
        // tree's ticked channels with default results; an empty list leaves the table empty.
        for (qlonglong id : TickedChannels()) {
            CBatchTaskResult entry;
            entry.m_llId = id;
            InsertRow(entry);
        }
    }
    RefreshStatus();
}

void BroadcastForm::RefreshStatus()
{
    ui->oPlayCtrl->RefreshStatus(m_voice);
}

void BroadcastForm::InsertRow(const CBatchTaskResult& entry)
{
    QTableWidget* t = ui->tableWidget;
    int row = -1;
    // Looks for a row already keyed by this channel id, so a repeated id updates its row instead
    // of adding one.
    for (int r = 0; r < t->rowCount() && row < 0; ++r) {
        const QTableWidgetItem* key = t->item(r, ColNo);
        if (key && key->data(Qt::UserRole).toLongLong() == entry.m_llId)
            row = r;
    }
    if (row < 0) {
        row = t->rowCount();
        t->insertRow(row);
        t->setCellWidget(row, ColTick, new QCheckBox(t));
        // The No. cell shows the row's number (the third row shows 3) and carries the channel id
        // as its user data, the key every lookup uses.
        auto* key = new QTableWidgetItem(QString::number(row + 1));
        key->setData(Qt::UserRole, qlonglong(entry.m_llId));
        t->setItem(row, ColNo, key);
        const CChannelBean channel = broadcastAudioChannel(entry.m_llId);
        t->setItem(row, ColName, new QTableWidgetItem(QString::fromUtf8(channel.name.c_str())));
        t->setItem(row, ColType, new QTableWidgetItem(BroadcastRules::TypeText(channel.audioKind)));
        t->setItem(row, ColStatus, new QTableWidgetItem);
        auto* box = new QComboBox(t);
        box->setView(new QListView(box));
        box->setEditable(false);
        box->addItem(tr("On"), 1);
        box->addItem(tr("Off"), 0);
        // No entry is chosen until the code below decides.
        box->setCurrentIndex(-1);
        // activated fires only on a user's choice, so the setCurrentIndex calls in this method
        // send nothing to the library.
        connect(box, qOverload<int>(&QComboBox::activated), this,
                &BroadcastForm::OnComboxSelChanged);
        t->setCellWidget(row, ColAudio, box);
        auto* cell = new QWidget(t);
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        // The button sits in a centered container, and OnDelChn finds the row through the button's
        // parent, which is this container.
        auto* del = new QPushButton(cell);
        del->setObjectName(QStringLiteral("IconOperatorBtn_Del"));
        layout->addWidget(del);
        connect(del, &QPushButton::clicked, this, &BroadcastForm::OnDelChn);
        t->setCellWidget(row, ColDelete, cell);
    }
    // Runs for new and existing rows alike. The box shows On when the rules say so, stays blank
    // otherwise, and is left disabled.
    const bool inUse = IsBroadcastInUse(m_voice);
    if (auto* box = qobject_cast<QComboBox*>(t->cellWidget(row, ColAudio))) {
        const CChannelBean channel = broadcastAudioChannel(entry.m_llId);
        const bool on = BroadcastRules::AudioShownOn(inUse, entry.m_nResult, channel.capFlags);
        box->setCurrentIndex(on ? box->findData(1) : -1);
        box->setEnabled(false);
    }
    if (QTableWidgetItem* status = t->item(row, ColStatus))
        status->setText(BroadcastRules::StatusText(inUse, entry.m_nResult));
}

// ---- the list ----

QList<qlonglong> BroadcastForm::TickedChannels() const
{
    QList<qlonglong> ticked;
    ui->oGroup->GetCheckedChannels(ticked, false);
    return ticked;
}

void BroadcastForm::OnSelChanged()
{
    // Once the tree has finished updating its ticks.
    QTimer::singleShot(0, this, &BroadcastForm::OnModifyList);
}

void BroadcastForm::OnModifyList()
{
    // Hitting the limit only warns; the merged list still replaces m_list.
    const BroadcastRules::Merge merge = BroadcastRules::MergeTicked(m_list, TickedChannels());
    if (merge.limitHit)
        PopInfo::Show(0, tr("Up to %1 channels are allowed.").arg(BroadcastRules::kMaxChannels));
    m_list = merge.list;
    // While a broadcast runs, only the library is told and the ticks are not touched here.
    if (IsBroadcastInUse(m_voice)) {
        if (const int rc = broadcastSvc()->AvModifyBroadcast(ToStdList(m_list)))
            showBroadcastError(rc);
        return; // the table follows the next voice state
    }
    // Otherwise the table is rebuilt from m_list, in its order, with default results.
    ClearTable();
    for (qlonglong id : m_list) {
        CBatchTaskResult entry;
        entry.m_llId = id;
        InsertRow(entry);
    }
    if (merge.retick)
        ui->oGroup->SetCheckedIds(m_list, kBroadcastAudioNodes, true);
}

int BroadcastForm::RowOfCellWidget(const QWidget* widget, int column) const
{
    // Linear search over the rows, comparing widget pointers.
    for (int r = 0; r < ui->tableWidget->rowCount(); ++r) {
        if (ui->tableWidget->cellWidget(r, column) == widget)
            return r;
    }
    return -1;
}

bool BroadcastForm::ChannelOfCell(const QWidget* widget, int column, qlonglong& channel) const
{
    const int row = RowOfCellWidget(widget, column);
    if (row < 0) {
        OMNILO_LOG(4, QStringLiteral("Invalid row [%1]").arg(row));
        return false;
    }
    const QTableWidgetItem* key = ui->tableWidget->item(row, ColNo);
    if (!key) {
        OMNILO_LOG(4, QStringLiteral("pItem is null"));
        return false;
    }
    // This is the id stored as the No. cell's user data by InsertRow.
    channel = key->data(Qt::UserRole).toLongLong();
    return true;
}

void BroadcastForm::RemoveFromTicks(qlonglong channel)
{
    QList<qlonglong> ticked = TickedChannels();
    // Every occurrence is removed. The list is then rebuilt from the new ticks on the next
    // event-loop turn, as after a tree change.
    ticked.removeAll(channel);
    ui->oGroup->SetCheckedIds(ticked, kBroadcastAudioNodes, true);
    QTimer::singleShot(0, this, &BroadcastForm::OnModifyList);
}

void BroadcastForm::OnDelChn()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    qlonglong channel = 0;
    if (ChannelOfCell(button->parentWidget(), ColDelete, channel))
        RemoveFromTicks(channel);
}

void BroadcastForm::on_btnDel_clicked()
{
    QList<qlonglong> ticked = TickedChannels();
    bool any = false;
    // Takes the channel of every checked row out of the tree's ticks; the table itself changes
    // only when OnModifyList runs.
    for (int r = ui->tableWidget->rowCount() - 1; r >= 0; --r) {
        const auto* box = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(r, ColTick));
        const QTableWidgetItem* key = ui->tableWidget->item(r, ColNo);
        if (!box || !box->isChecked() || !key)
            continue;
        any = true;
        ticked.removeAll(key->data(Qt::UserRole).toLongLong());
    }
    if (!any) {
        PopInfo::Show(1, tr("Please select at least one record."));
        return;
    }
    ui->oGroup->SetCheckedIds(ticked, kBroadcastAudioNodes, true);
    QTimer::singleShot(0, this, &BroadcastForm::OnModifyList);
}

void BroadcastForm::OnUpDateBroadCast(CHN_ID id)
{
    // Queued from Update: the event's channel leaves the ticks when no broadcast runs.
    RemoveFromTicks(id);
}

bool BroadcastForm::IsAllTicked() const
{
    // Returns true for an empty table, since no row holds an unchecked box.
    for (int r = 0; r < ui->tableWidget->rowCount(); ++r) {
        const auto* box = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(r, ColTick));
        if (box && !box->isChecked())
            return false;
    }
    return true;
}

void BroadcastForm::checkAll(int column)
{
    if (column != ColTick)
        return;
    // Toggles all boxes: with 3 rows and 2 checked, every box becomes checked; with all 3 checked,
    // all become unchecked.
    const bool tick = !IsAllTicked();
    for (int r = 0; r < ui->tableWidget->rowCount(); ++r) {
        if (auto* box = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(r, ColTick)))
            box->setChecked(tick);
    }
}

// ---- start and stop ----

bool BroadcastForm::CheckPendingRequest()
{
    CVoiceOpenState pending;
    broadcastSvc()->QueryVoiceStatus(pending);
    // Only requests 1 and 3 count as pending; any other value lets the start go on.
    if (pending.request != 1 && pending.request != 3)
        return true;
    CAudioChannel channel;
    // The prompt needs the channel's name. When the name cannot be read, the start is still
    // refused, without a prompt.
    if (broadcastSvc()->GetChnInfo(CHN_ID(pending.channel), channel) == 0) {
        const QString name = QString::fromUtf8(channel.name.c_str());
        PanePrompts::Ask(
            2, pending.request == 1
                   ? tr("Still processing the request to start audio from %1. Please wait.").arg(name)
                   : tr("Still processing the request to close audio from %1. Please wait.").arg(name));
    }
    return false;
}

bool BroadcastForm::ConfirmIntercomStop()
{
    // When no two-way audio is in use, or its channel cannot be read, the start goes on without
    // asking.
    if (!IsTalkInUse(m_voice))
        return true;
    CAudioChannel channel;
    if (broadcastSvc()->GetChnInfo(m_voice.talkChannel, channel) != 0)
        return true;
    // The start goes on only when the prompt returns 1.
    return PanePrompts::Ask(1, tr("Two-way audio is in use with channel %1. Stop now?")
                                   .arg(QString::fromUtf8(channel.name.c_str())))
           == 1;
}

void BroadcastForm::OnCtrlBroadcast(bool start)
{
    // Stopping skips every check.
    if (!start) {
        if (const int rc = broadcastSvc()->AvStopBroadcast())
            showBroadcastError(rc);
        return;
    }
    if (!CheckPendingRequest() || !ConfirmIntercomStop()) {
        RefreshStatus(); // the bar's button shows the state again
        return;
    }
    // The start uses the tree's current ticks, not m_list.
    const QList<qlonglong> ticked = TickedChannels();
    if (ticked.isEmpty()) {
        RefreshStatus();
        PopInfo::Show(0, tr("Please select at least one audio channel."));
        return;
    }
    if (const int rc = broadcastSvc()->AvStartBroadcast(ToStdList(ticked)))
        showBroadcastError(rc);
}

void BroadcastForm::ResetBroadcast()
{
    // Stops any broadcast, resets the tree and empties m_list.
    OnCtrlBroadcast(false);
    ui->oGroup->ResetTree();
    m_list.clear();
}

std::list<long long> BroadcastForm::ToStdList(const QList<qlonglong>& ids)
{
    return std::list<long long>(ids.begin(), ids.end());
}

// ---- audio of a member, microphone and speaker ----

void BroadcastForm::OnComboxSelChanged(int)
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box)
        return;
    qlonglong channel = 0;
    if (!ChannelOfCell(box, ColAudio, channel))
        return;
    // The box's item data, 1 for On and 0 for Off, is sent as the channel's audio switch.
    if (const int rc = broadcastSvc()->AvCtrlBroadcastVoice(channel, box->currentData().toInt()))
        showBroadcastError(rc);
}

void BroadcastForm::OnSetMute(bool mute)
{
    // Muting closes the microphone and unmuting opens it; only a failure is shown.
    if (const int rc = mute ? broadcastSvc()->AvMicClose() : broadcastSvc()->AvMicOpen())
        showBroadcastError(rc);
}

void BroadcastForm::OnSetSilent(bool silent)
{
    // Silencing closes the speaker and unsilencing opens it.
    if (const int rc = silent ? broadcastSvc()->AvSpeakerClose() : broadcastSvc()->AvSpeakerOpen())
        showBroadcastError(rc);
}

void BroadcastForm::OnSetMicVolTimer(int value)
{
    // The newest value is stored first. With 10, 20 and 30 inside 200 ms, the first arms the
    // timer, the others only overwrite the value, and one call sends 30.
    m_pendingMicVolume = value;
    if (!m_micVolumeReady)
        return; // the waiting call sends the newest value
    m_micVolumeReady = 0;
    QTimer::singleShot(kBroadcastMicVolumeMs, this, &BroadcastForm::OnSetMicVol);
}

void BroadcastForm::OnSetMicVol()
{
    const int rc = broadcastSvc()->AvSetMicVolume(m_pendingMicVolume);
    // Ready again for the next change, whatever the call returned.
    m_micVolumeReady = 1;
    if (rc)
        showBroadcastError(rc);
}

void BroadcastForm::OnSetSpeakerVol(int value)
{
    if (const int rc = broadcastSvc()->AvSetSpeakerVolume(value))
        showBroadcastError(rc);
}

// ---- service events ----

void BroadcastForm::Update(CEventBean* event)
{
    if (!event)
        return;
    // The two tests are independent, so one event can emit both signals.
    if (event->eventType == EVT_BROADCAST_MEMBER_CHANGED)
        emit report_event();
    // lParam1 is handed on as the channel id that OnUpDateBroadCast removes.
    if (event->lParam2 == 1 && !m_broadcastInUse.load())
        emit update_broadcast(event->lParam1);
}

void BroadcastForm::OnReportEvent()
{
    // Coalesces events: the first one arms a single 500 ms refresh, and events before it fires are
    // dropped, so five events in that time give one AvRefreshBroadcastStatus call.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(kBroadcastRefreshMs, this, &BroadcastForm::OnRefreshBroadcast);
}

void BroadcastForm::OnRefreshBroadcast()
{
    // Cleared first, so an event arriving after this point arms a new refresh.
    m_refreshPending = false;
    broadcastSvc()->AvRefreshBroadcastStatus(); // the new state comes as a voice state
}
