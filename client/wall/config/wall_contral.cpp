/*
 * Sets the power control of one wall's screens: the serial port and protocol, daily turn-on and
 * turn-off times, and manual turn-on or turn-off, optionally after a delay in minutes. The
 * constructor fills the port and protocol lists, loads the stored settings, then applies the three
 * check boxes' states to their edits. Save writes the port setting and the timing as two separate
 * service calls; the switch buttons send one request each, and finishSwitch reports the result. A
 * delayed turn-off starts a local timer that only governs how long the countdown popup stays
 * shown.
 */
#include "wall/config/wall_contral.h"

#include "base/shown_movie.h"

#include "ui_wall_contral.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "wall/wall_log.h"
#include "wall/config/wall_power_rules.h"

#include "service_manager.h"

#include <QListView>
#include <QMovie>
#include <QTimer>

namespace {

void wallContralFailure(int code)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace

WallContral::WallContral(WALL_ID wallId, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallContral)
    , m_wallId(wallId)
    , m_delayTimer(new QTimer)
    , m_movie(new QMovie(QStringLiteral(":/pic/gif/delaying.gif")))
{
    ui->setupUi(this);
    ui->pop_delayclose->hide();
    connect(m_delayTimer, &QTimer::timeout, this, &WallContral::OnDelayTimeOut);
    // The delay popup's animated icon is attached before the controls are styled and filled.
    ShownMovie::Attach(ui->icon, m_movie);
    initControls();
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oDelayTime->SetNumberRange(720, 1, nullptr);
    // The delay starts at 10 minutes; the edit stays disabled until the delay box is checked.
    ui->oDelayTime->setText(QStringLiteral("10"));
    for (QWidget* button : {static_cast<QWidget*>(ui->saveButton),
                            static_cast<QWidget*>(ui->openAllButton),
                            static_cast<QWidget*>(ui->closeAllButton)})
        button->setObjectName(QStringLiteral("btnFour"));
    connect(ui->oOnChk, &QCheckBox::stateChanged, this, &WallContral::OnTimingOnChkChanged);
    connect(ui->oOffChk, &QCheckBox::stateChanged, this, &WallContral::OnTimingOffChkChanged);
    connect(ui->delayedCheckBox, &CustomCheck::toggled, this, &WallContral::OnDelayChkChanged);
    connect(ui->saveButton, &QPushButton::clicked, this, &WallContral::OnSaveConfig);
    connect(ui->openAllButton, &QPushButton::clicked, this, &WallContral::OnSwitchOnAll);
    connect(ui->closeAllButton, &QPushButton::clicked, this, &WallContral::OnSwitchOffAll);
    connect(ui->oCancelBtn, &QPushButton::clicked, this, &WallContral::OnCanelSwitchOff);
    // The check-box signals are connected before the load, so loaded states update their edits;
    // the explicit calls below also cover boxes whose state the load left unchanged, which emit
    // nothing.
    loadConfig();
    OnTimingOnChkChanged();
    OnTimingOffChkChanged();
    OnDelayChkChanged();
}

WallContral::~WallContral()
{
    delete m_delayTimer;
    delete m_movie;
    delete ui;
}

void WallContral::initControls()
{
    ui->pop_delayclose->setStyleSheet(
        QStringLiteral("border-radius:3px;background-color:rgba(0,0,0,153)"));
    ui->icon->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0)"));
    ui->delaylabel->setStyleSheet(
        QStringLiteral("background-color:transparent;color:rgb(255,255,255)"));
    ui->oCancelBtn->setStyleSheet(
        QStringLiteral("background-color:rgba(98,168,246,255);color:rgb(255,255,255)"));
    ui->oCOM->setView(new QListView(ui->oCOM));
    ui->oProtocal->setView(new QListView(ui->oProtocal));

    CVideoWallInfo wall;
    CServiceManager::GetInstance()->VideoWallGetWall(m_wallId, wall);
    std::list<CVideoWallComCfgInfo> ports;
    if (CServiceManager::GetInstance()->VideoWallGetComInfoList(wall.wallId, ports) == 0) {
        int position = 0;
        // Each item shows text from its position in the list and carries the port id as data,
        // which loadConfig matches and OnSaveConfig sends.
        for (const CVideoWallComCfgInfo& port : ports)
            ui->oCOM->addItem(WallPowerRules::portText(position++), port.portId);
    }
    // The item data 0, 1 and 2 is what is stored and matched as the protocol value.
    ui->oProtocal->addItem(QStringLiteral("UA"), 0);
    ui->oProtocal->addItem(QStringLiteral("UA-A"), 1);
    ui->oProtocal->addItem(QStringLiteral("MODBUS"), 2);
    ui->delayedCheckBox->setChecked(false);
    ui->delayedCheckBox->setText(tr("Turn Off In"));
    ui->oDelayTime->setEnabled(false);
}

void WallContral::loadConfig()
{
    if (m_wallId == -1) {
        WallLog(4, "wall_contral", __LINE__, QStringLiteral("Invalid wall"));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    // A failed read leaves the list defaults; the timing is read only after the port setting
    // loaded.
    if (svc->VideoWallGetScreenCtrlInfo(m_wallId, m_ctrlInfo) != 0)
        return;
    // A stored port or protocol missing from its list leaves that list with no selection, since
    // findData returns -1.
    ui->oCOM->setCurrentIndex(ui->oCOM->findData(m_ctrlInfo.portId));
    ui->oProtocal->setCurrentIndex(ui->oProtocal->findData(m_ctrlInfo.protocol));
    CVideoWallTimingSwitchInfo timing;
    if (svc->VideoWallGetTimingSwitchInfo(m_wallId, timing) != 0)
        return;
    ui->oOnChk->setChecked(timing.onEnable != 0);
    ui->oOffChk->setChecked(timing.offEnable != 0);
    const QString format = QStringLiteral("hh:mm:ss");
    const QTime on = QTime::fromString(QString::fromUtf8(timing.onTime.c_str()), format);
    // A time is applied only if it parses as hh:mm:ss, e.g. "07:30:00"; otherwise the edit keeps
    // its time.
    if (on.isValid())
        ui->openTimeEdit->setTime(on);
    const QTime off = QTime::fromString(QString::fromUtf8(timing.offTime.c_str()), format);
    if (off.isValid())
        ui->closeTimeEdit->setTime(off);
}

void WallContral::OnTimingOnChkChanged()
{
    ui->openTimeEdit->setEnabled(ui->oOnChk->isChecked());
}

void WallContral::OnTimingOffChkChanged()
{
    ui->closeTimeEdit->setEnabled(ui->oOffChk->isChecked());
}

void WallContral::OnDelayChkChanged()
{
    ui->oDelayTime->setEnabled(ui->delayedCheckBox->isChecked());
}

void WallContral::OnSaveConfig()
{
    // Equal times are refused whether or not their boxes are checked.
    if (ui->openTimeEdit->time() == ui->closeTimeEdit->time()) {
        PopInfo::Show(1, tr("The turn on/off times must be different."));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    m_ctrlInfo.portId = ui->oCOM->currentData().toUInt();
    m_ctrlInfo.protocol = ui->oProtocal->currentData().toInt();
    const int ctrlResult = svc->VideoWallSetScreenCtrlInfo(m_wallId, m_ctrlInfo);
    // A failed port setting does not stop the timing being saved; each failure shows its own
    // error, and success is reported only when both calls return 0.
    if (ctrlResult != 0)
        wallContralFailure(ctrlResult);
    CVideoWallTimingSwitchInfo timing =
        WallPowerRules::timingRecord(ui->oOnChk->isChecked(), ui->openTimeEdit->time(),
                                     ui->oOffChk->isChecked(), ui->closeTimeEdit->time());
    const int timingResult = svc->VideoWallSetTimingSwitchInfo(m_wallId, timing);
    if (timingResult != 0)
        wallContralFailure(timingResult);
    else if (ctrlResult == 0)
        PopInfo::Show(1, tr("Operation succeeded."));
}

void WallContral::OnSwitchOnAll()
{
    finishSwitch(
        CServiceManager::GetInstance()->VideoWallManualSwitchPower(m_wallId, SCREEN_SWITCH_ON),
        false);
}

void WallContral::OnSwitchOffAll()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (ui->delayedCheckBox->isChecked()) {
        CVideoWallDelaySwitchInfo delay;
        delay.flag = 1;
        // The edit clamps only when editing ends; a pasted 0 must not reach the timer.
        if (!WallPowerRules::delayMinutes(ui->oDelayTime->text(), delay.delay)) {
            PopInfo::Show(0, tr("Please set a timer to turn off the screen."));
            return;
        }
        const int result = svc->VideoWallDelaySwitchPower(m_wallId, delay);
        if (result != 0) {
            wallContralFailure(result);
            return;
        }
        // The timer counts milliseconds, e.g. 10 minutes gives 600000 ms; on timeout it only hides
        // the popup.
        m_delayTimer->start(delay.delay * 60000);
        ui->pop_delayclose->show();
        return;
    }
    finishSwitch(svc->VideoWallManualSwitchPower(m_wallId, SCREEN_SWITCH_OFF), true);
}

void WallContral::OnCanelSwitchOff()
{
    // Cancelling ends the pending turn-off the same way an immediate turn-off does.
    finishSwitch(CServiceManager::GetInstance()->VideoWallDelDelaySwitchPower(m_wallId), true);
}

void WallContral::finishSwitch(int result, bool endsDelay)
{
    // On failure the popup and timer are left as they were.
    if (result != 0) {
        wallContralFailure(result);
        return;
    }
    PopInfo::Show(1, tr("Operation succeeded."));
    // Only turn-off and cancel end a running delay; turning the screens on leaves the countdown
    // shown.
    if (endsDelay && m_delayTimer->isActive()) {
        m_delayTimer->stop();
        ui->pop_delayclose->hide();
    }
}

void WallContral::OnDelayTimeOut()
{
    ui->pop_delayclose->hide();
}
