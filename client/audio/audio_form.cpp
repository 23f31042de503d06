/*
 * Builds the audio page from a two-way audio form and a broadcast form, and relays voice states
 * from the service library to both. A state arriving in Update is copied and shown to the two-way
 * form on the library's thread. The copy then crosses to the UI thread through the queued
 * voice_status signal, where OnVoiceStatus takes it back and frees it after both forms have read
 * it.
 */
#include "audio/audio_form.h"

#include "audio/broadcast_form.h"
#include "audio/intercom_form.h"

#include "service_manager.h"

#include "ui_audio_form.h"

namespace {
constexpr int kTwoWayAudioRight = 5;
} // namespace

AudioForm::AudioForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::AudioForm)
{
    ui->setupUi(this);
    m_intercom = new IntercomForm(ui->tabWidget);
    m_broadcast = new BroadcastForm(ui->tabWidget);
    // Queued, so OnVoiceStatus runs on the UI thread whichever thread emits the signal.
    connect(this, &AudioForm::voice_status, this, &AudioForm::OnVoiceStatus, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AvAttachVoiceTalkManager(this);
}

AudioForm::~AudioForm()
{
    // No callback reaches a form once this returns.
    CServiceManager::GetInstance()->AvDetachVoiceTalkManager(this);
    delete m_broadcast;
    delete m_intercom;
    delete ui;
}

QTabWidget* AudioForm::Tabs() const
{
    return ui->tabWidget;
}

void AudioForm::initPage()
{
    m_intercom->ResetIntercom();
    m_broadcast->ResetBroadcast();
    // removeTab only takes a page off the widget; the forms stay alive and are deleted in the
    // destructor.
    while (ui->tabWidget->count() > 0)
        ui->tabWidget->removeTab(0);
    if (CServiceManager::GetInstance()->SessionQueryUserPermission(kTwoWayAudioRight) != 0) {
        m_intercom->show();
        ui->tabWidget->addTab(m_intercom, tr("Two-way Audio"));
    } else {
        m_intercom->hide();
    }
    m_broadcast->hide();
    ui->tabWidget->setCurrentIndex(0);
}

void AudioForm::onPageClosed()
{
    m_intercom->OnPageClosed();
    m_broadcast->OnCtrlBroadcast(false);
}

void AudioForm::Update(CVoiceStateInfo* state)
{
    // When no copy is made, nothing is forwarded or queued.
    CVoiceStateInfo* copy = m_copies.Make(state);
    if (!copy)
        return;
    m_intercom->StopPaneForStatus(copy);
    emit voice_status(copy);
}

void AudioForm::OnVoiceStatus(CVoiceStateInfo* state)
{
    // The copy is freed when this slot returns, after both forms have read it.
    const std::unique_ptr<CVoiceStateInfo> copy = m_copies.Take(state);
    if (!copy)
        return;
    m_intercom->SetVoiceStatus(copy.get());
    m_broadcast->SetVoiceStatus(copy.get());
}
