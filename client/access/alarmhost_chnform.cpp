#include "access/alarmhost_chnform.h"

#include "ui_alarmhost_chnform.h"

#include "access/alarm_point_command.h"

#include "service_manager.h"

namespace {

// Compared with the partition form, the zone form has 0 in the third value instead of 1, bypass
// states and actions instead of arm ones, and its own texts and slots. The two action codes given
// here are the ones the slots below send.
const PointFormConfig kZoneForm = {
    CHN_ALARM_POINT,
    64,
    0,
    {ALARM_POINT_BYPASSED,
     QT_TRANSLATE_NOOP("PointCtrlForm", "Bypassed"),
     ALARM_POINT_UNBYPASSED,
     QT_TRANSLATE_NOOP("PointCtrlForm", "Unbypassed")},
    QT_TRANSLATE_NOOP("PointCtrlForm", "Alarm Status"),
    ALARM_POINT_BYPASS,
    ALARM_POINT_UNBYPASS,
    "Action_Bypass",
    "Action_CancelBypass",
    QT_TRANSLATE_NOOP("PointCtrlForm", "Bypass"),
    QT_TRANSLATE_NOOP("PointCtrlForm", "Unbypass"),
    SLOT(OnClickBypass()),
    SLOT(OnClickCancelBypass()),
    4,
    &RunAlarmPointCommand,
};

} // namespace

AlarmHostChnForm::AlarmHostChnForm(QWidget* parent)
    : PointCtrlForm(kZoneForm, parent)
    , ui(new Ui::AlarmHostChnForm)
{
    ui->setupUi(this);
    ui->btnBypass->SetIcons(QStringLiteral(":/pic/button/bypass_normal.png"),
                            QStringLiteral(":/pic/button/bypass_active.png"),
                            QString());
    ui->btnCancelBypass->SetIcons(QStringLiteral(":/pic/button/cancel_bypass_normal.png"),
                                  QStringLiteral(":/pic/button/cancel_bypass_active.png"),
                                  QString());
    // Bind runs after setupUi and SetIcons, since the widgets it receives exist only once setupUi
    // has run.
    Bind(ui->oDevicePanel,
         ui->tableWidget,
         ui->btnBypass,
         ui->btnCancelBypass,
         ui->btnAccessCtrl,
         ui->splitter);
}

AlarmHostChnForm::~AlarmHostChnForm()
{
    delete ui;
}

void AlarmHostChnForm::OnClickBypass()
{
    // sender() identifies the row's button that was clicked, so this slot does its work only when
    // a signal calls it.
    SendRow(sender(), ALARM_POINT_BYPASS, OMNILO_LOG_SITE);
}

void AlarmHostChnForm::OnClickCancelBypass()
{
    SendRow(sender(), ALARM_POINT_UNBYPASS, OMNILO_LOG_SITE);
}

void AlarmHostChnForm::on_btnBypass_clicked()
{
    // Sends the bypass action for the ticked rows instead of a single row.
    SendChecked(ALARM_POINT_BYPASS);
}

void AlarmHostChnForm::on_btnCancelBypass_clicked()
{
    // Sends the unbypass action for the ticked rows.
    SendChecked(ALARM_POINT_UNBYPASS);
}
