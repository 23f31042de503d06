/*
 * Runs the two-way audio page. The tree, the pane and the placeholder all feed OnPlayAudio, which
 * asks the pane to start a talk once any running broadcast is confirmed to stop. Besides the pane,
 * the form keeps only the last voice state and its channel record. SetVoiceStatus stores the
 * state, reads the talking channel's record and lets IntercomRules choose between the linked
 * camera's live video, a closed pane or the placeholder. RefreshView then redraws the strip, the
 * pane cell and the bar. StopPaneForStatus runs earlier on the library's thread and shares only
 * m_videoLess with the UI thread.
 */
#include "audio/intercom_form.h"

#include "audio/intercom_device.h"
#include "audio/intercom_panel.h"
#include "audio/intercom_play_ctrl.h"
#include "audio/intercom_rules.h"
#include "audio/intercom_status.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "video/pane_prompts.h"
#include "video/video_play.h"
#include "video/voice_state.h"

#include "service_manager.h"

#include "ui_intercom_form.h"

namespace {

CServiceManager* intercomSvc()
{
    return CServiceManager::GetInstance();
}

constexpr int kIntercomPaneScreen = 6;
constexpr int kIntercomMainStream = 0;

} // namespace

IntercomForm::IntercomForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::IntercomForm)
{
    ui->setupUi(this);
    ui->btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oLeftframe->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oRightPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->liveGroupPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    // Room for a recorder's channel names; the pane takes what the page gains.
    ui->splitter->setSizes({320, 1000});
    ui->splitter->setStretchFactor(1, 1);
    ui->oPlayCtrl->SetIntercomMode(true);
    // -1 marks no talking channel, and StripOf shows nothing for it.
    m_channel.id = -1;
    m_videoLess.store(false);
    m_placeholder = new IntercomDevice(this);
    m_placeholder->hide();
    // m_videoLess starts false, so the RefreshView at the end of the constructor puts the pane
    // into the grid.
    m_pane = new VideoPlay(true, 0, kIntercomPaneScreen, this, 3);

    // A double click in the tree, a drop on the pane and a drop on the placeholder all end in
    // OnPlayAudio.
    connect(ui->oGroup, &IntercomPanel::play_audio, this, &IntercomForm::OnPlayAudio);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_mute, this, &IntercomForm::OnSetMute);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_silent, this, &IntercomForm::OnSetSilent);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_mic_vol, this, &IntercomForm::OnSetMicVol);
    connect(
        ui->oPlayCtrl, &IntercomPlayCtrl::set_speaker_vol, this, &IntercomForm::OnSetSpeakerVol);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::ctrl_intercom, this, &IntercomForm::OnCtrlIntercom);
    connect(m_pane, &VideoPlay::play_audio, this, &IntercomForm::OnPlayAudio);
    connect(m_placeholder, &IntercomDevice::play_audio, this, &IntercomForm::OnPlayAudio);
    RefreshView();
}

IntercomForm::~IntercomForm()
{
    delete ui;
}

IntercomPanel* IntercomForm::Panel() const
{
    return ui->oGroup;
}

IntercomStatus* IntercomForm::Status() const
{
    return ui->oStatus;
}

IntercomPlayCtrl* IntercomForm::Bar() const
{
    return ui->oPlayCtrl;
}

// ---- start and stop ----

bool IntercomForm::ConfirmBroadcastStop()
{
    if (!IsBroadcastInUse(m_voice))
        return true;
    // Only an answer of 1 lets the talk go ahead; any other answer leaves the broadcast running
    // and starts nothing.
    return PanePrompts::Ask(1, tr("Broadcast is in use. Stop now?")) == 1;
}

void IntercomForm::OnPlayAudio(CHN_ID channel)
{
    if (!ConfirmBroadcastStop())
        return;
    // What follows comes with the next voice state; the pane reports a refused start.
    m_pane->StartIntercom(channel);
}

void IntercomForm::StopIntercom()
{
    // m_voice still reports the talk until the next voice state arrives. Clearing m_videoLess and
    // refreshing puts the pane back in its cell at once.
    m_pane->StopIntercom();
    m_pane->OnClickClose();
    m_videoLess.store(false);
    RefreshView();
}

void IntercomForm::OnCtrlIntercom(bool start, bool force)
{
    // Starts never come through here, and a stop is ignored unless a talk runs. force arrives true
    // from the bar's button, so a user click stops even a talk whose keepRunning flag is set.
    if (start || !IsTalkInUse(m_voice))
        return;
    if (force || m_voice.keepRunning == 0)
        StopIntercom();
}

void IntercomForm::OnPageClosed()
{
    // With keepRunning non-zero, the talk outlives the page.
    if (IsTalkInUse(m_voice) && m_voice.keepRunning == 0)
        StopIntercom();
}

void IntercomForm::ResetIntercom()
{
    if (IsTalkInUse(m_voice))
        StopIntercom();
    // The tree is reset even when no talk ran.
    ui->oGroup->ResetTree();
}

// ---- the voice state ----

void IntercomForm::StopPaneForStatus(const CVoiceStateInfo* state)
{
    // Example: a state with no talk, or one for a talk already known to be videoless, calls
    // StopPlaySync here without waiting for the UI thread.
    if (state && IntercomRules::StopsPaneAtOnce(*state, m_videoLess.load()))
        m_pane->StopPlaySync();
}

void IntercomForm::SetVoiceStatus(const CVoiceStateInfo* state)
{
    if (!state)
        return;
    m_voice = *state;
    int readResult = -1;
    // Reset for every state, so a channel from an earlier talk never reaches the strip.
    m_channel = CAudioChannel();
    m_channel.id = -1;
    if (IsTalkInUse(m_voice)) {
        m_channel.id = m_voice.talkChannel;
        // readResult stays -1 when no talk runs, and PaneOf treats that like a failed read.
        readResult = intercomSvc()->GetChnInfo(m_channel.id, m_channel);
        if (readResult != 0) {
            // After a failed read the record names no channel and no linked video, so the strip
            // stays empty and the pane is closed.
            m_channel.id = -1;
            m_channel.audioKind = 1;
            m_channel.linkedVideo = -1;
        }
    }
    const IntercomRules::PaneView view = IntercomRules::PaneOf(m_voice, readResult, m_channel);
    // Stored before RefreshView reads it; the library's thread reads it when the next state
    // arrives.
    m_videoLess.store(view.videoLess);
    // Asked again with every state while the talk runs: the pane does not stop what it plays.
    if (view.playLinked)
        m_pane->StartLive(view.linkedVideo, kIntercomMainStream);
    else
        m_pane->OnClickClose();
    RefreshView();
}

void IntercomForm::RefreshView()
{
    const IntercomRules::StripTexts texts = IntercomRules::StripOf(m_voice, m_channel);
    ui->oStatus->SetTexts(texts.name, texts.status);
    // After each call, exactly one of the pane and the placeholder sits in cell (0,0).
    QWidget* shown = m_videoLess.load() ? static_cast<QWidget*>(m_placeholder) : m_pane;
    QWidget* gone = shown == m_pane ? static_cast<QWidget*>(m_placeholder) : m_pane;
    gone->hide();
    ui->gridLayout->removeWidget(gone);
    // Added only when absent, so repeated refreshes never add the widget twice.
    if (ui->gridLayout->indexOf(shown) < 0)
        ui->gridLayout->addWidget(shown, 0, 0);
    shown->show();
    ui->oPlayCtrl->RefreshStatus(m_voice);
}

void IntercomForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Reads the current voice state straight from the library, so states reported while the form
    // was hidden still show. m_channel and the pane keep what the last SetVoiceStatus left.
    intercomSvc()->AvGetVoiceStatus(m_voice);
    RefreshView();
}

// ---- microphone and speaker ----

void IntercomForm::OnSetMute(bool mute)
{
    // The switch's new look arrives with the next voice state.
    if (mute)
        intercomSvc()->AvMicClose();
    else
        intercomSvc()->AvMicOpen();
}

void IntercomForm::OnSetSilent(bool silent)
{
    if (silent)
        intercomSvc()->AvSpeakerClose();
    else
        intercomSvc()->AvSpeakerOpen();
}

void IntercomForm::OnSetMicVol(int volume)
{
    // A non-zero result shows its error text in a pop-up.
    if (const int rc = intercomSvc()->AvSetMicVolume(volume))
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
}

void IntercomForm::OnSetSpeakerVol(int volume)
{
    if (const int rc = intercomSvc()->AvSetSpeakerVolume(volume))
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
}
