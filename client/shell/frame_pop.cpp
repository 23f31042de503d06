/*
 * Builds the pop-up panel's two pages, alarms and messages, and switches between them: showWin
 * shows or hides the panel and sets its title and the alarm-only controls, and TogglePage closes
 * it when the requested page is already up. m_shown records that the user opened the panel;
 * HiddenAlarmForm and showAlarmRecord hide it without clearing that flag. The alarm sound switch
 * is written by the button on the UI thread and by Update on the library's thread, which then
 * signals so the button picture is redrawn.
 */
#include "shell/frame_pop.h"
#include "ui_frame_pop.h"

#include "alarm/pop_alarm_list.h"
#include "common/pop_info.h"
#include "common/pop_info_list.h"
#include "base/sys_log.h"

#include "service_manager.h"

namespace {
// Stack indices of the two pages; the constructor inserts them at these positions, so showWin can
// pass a page straight to setCurrentIndex.
const int kAlarmPage = 0;
const int kMessagePage = 1;
} // namespace

FramePop::FramePop(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::FramePop)
{
    ui->setupUi(this);
    ui->checkLinkView->setText(tr("Display Link Video"));
    ui->pushButton->setObjectName(QStringLiteral("CloseBtn1"));
    // A frameless tool window kept above the main window, which positions it itself instead of the
    // window manager.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
                   Qt::WindowStaysOnTopHint);

    m_alarmList = new PopAlarmList(this);
    ui->stackedWidget->insertWidget(kAlarmPage, m_alarmList);
    m_infoList = new PopInfoList(this);
    ui->stackedWidget->insertWidget(kMessagePage, m_infoList);
    m_linkView = false;
    m_shown = false;

    connect(PopInfo::GetInstance(), &PopInfo::show_history, this, &FramePop::OnShowHistoryMsg);
    connect(m_alarmList, &PopAlarmList::showAlarmRecSig, this, &FramePop::showAlarmRecord);
    // Emitted on the library thread, so it arrives queued.
    connect(this, &FramePop::alarmSound_changed, this, &FramePop::UpdateAlarmSound);
    connect(ui->checkLinkView, &CustomCheck::toggled, this, &FramePop::showLinkView);

    // Checking after the connect sends the change through showLinkView, so m_linkView ends up true
    // and listeners hear showViewSig(true) when the box was unchecked before.
    ui->checkLinkView->setChecked(true);

    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AlarmSoundAttachEvent(this);
    // The starting picture comes from the stored alarm record; later changes come through Update.
    CAlarmParam param;
    svc->GetSysConfig(CFG_ALARM, param);
    m_alarmSound = param.alarmSound != 0;
    UpdateAlarmSound();
}

FramePop::~FramePop()
{
    // No callback may reach a half-destroyed panel.
    CServiceManager::GetInstance()->AlarmSoundDetachEvent(this);
    delete ui;
}

void FramePop::setMainFrame(QWidget* frame)
{
    m_alarmList->setPreviewParent(frame);
}

void FramePop::clearAlarmList()
{
    m_alarmList->clearAlarms();
}

int FramePop::CurrentPage() const
{
    return ui->stackedWidget->currentIndex();
}

void FramePop::showWin(int page)
{
    // Any value but 0 or 1, such as the -1 from TogglePage, hides the panel and clears m_shown.
    if (page != kAlarmPage && page != kMessagePage) {
        hide();
        m_shown = false;
        return;
    }
    const bool alarms = page == kAlarmPage;
    show();
    ui->label->setText(alarms ? tr("Latest Alarm") : tr("Message"));
    ui->stackedWidget->setCurrentIndex(page);
    ui->btnAlarmSound->setVisible(alarms);
    ui->checkLinkView->setVisible(alarms);
    m_shown = true;
}

void FramePop::TogglePage(int page)
{
    // Example: the alarm page is showing and the alarm button is pressed again, so the panel is
    // not hidden and the page equals 0, and showWin(-1) hides it; pressing the message button
    // instead switches to page 1.
    if (isHidden() || CurrentPage() != page)
        showWin(page);
    else
        showWin(-1);
}

void FramePop::showAlarmWin_slot()
{
    TogglePage(kAlarmPage);
}

void FramePop::showInfoWin_slot()
{
    TogglePage(kMessagePage);
}

void FramePop::OnShowHistoryMsg()
{
    // Unlike TogglePage this never hides: a message page already in view stays as it is.
    if (isHidden() || CurrentPage() != kMessagePage)
        showWin(kMessagePage);
}

void FramePop::HiddenAlarmForm()
{
    // m_shown is left set, so isPopShown still reports the panel as opened by the user.
    hide();
}

void FramePop::showAlarmRecord()
{
    hide();
    emit show_alarm_record();
}

QString FramePop::SoundStyle(bool on)
{
    return on ? QStringLiteral(
                    "QPushButton{background-image: url(:/pic/video/sound_on_normal.png);border:0px;} "
                    "QPushButton:hover{background-image: url(:/pic/video/sound_on_active.png);}")
              : QStringLiteral(
                    "QPushButton{background-image: url(:/pic/video/sound_off_normal.png);border:0px;} "
                    "QPushButton:hover{background-image: url(:/pic/video/sound_off_active.png);}");
}

void FramePop::UpdateAlarmSound()
{
    ui->btnAlarmSound->setStyleSheet(SoundStyle(m_alarmSound));
}

void FramePop::on_pushButton_clicked()
{
    // The close button is the user's own choice, so m_shown is cleared here, unlike the hiding in
    // HiddenAlarmForm.
    hide();
    m_shown = false;
}

void FramePop::on_btnAlarmSound_clicked()
{
    // The picture follows the library's report, not the click.
    const bool on = !m_alarmSound;
    CServiceManager* svc = CServiceManager::GetInstance();
    CAlarmParam param;
    // The record is written whole: one that was not read would overwrite the other settings.
    if (const int rc = svc->GetSysConfig(CFG_ALARM, param)) {
        OMNILO_LOG(4, QStringLiteral("Alarm record not read (%1): sound not switched").arg(rc));
        return;
    }
    m_alarmSound = on;
    param.alarmSound = on ? 1 : 0;
    svc->SetSysConfig(CFG_ALARM, param);
}

void FramePop::Update(int* on)
{
    // A null report is ignored.
    if (!on)
        return;
    m_alarmSound = *on != 0;
    // The widget is touched only by UpdateAlarmSound on the panel's thread, never from the
    // library's thread.
    emit alarmSound_changed();
}

void FramePop::showLinkView(bool on)
{
    // Kept for isLinkView; the signal passes the choice on.
    m_linkView = on;
    emit showViewSig(on);
}
