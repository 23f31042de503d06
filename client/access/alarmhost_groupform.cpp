/*
 * Partition tab built on PointCtrlForm. kPartitionForm supplies the states, actions, texts and
 * slot names that the base class uses, and Bind hands over the form's widgets. Per-row buttons
 * call SendRow, and the toolbar buttons call SendChecked with the same arm or disarm action. A
 * click on the header's first section toggles every tick.
 */
#include "access/alarmhost_groupform.h"

#include "ui_alarmhost_groupform.h"

#include "access/alarm_point_command.h"

#include "service_manager.h"

#include <QHeaderView>

namespace {

// Compared with the zone form, the partition form has 1 in the third value instead of 0, arm and
// disarm states and actions, and its own texts and slots.
const PointFormConfig kPartitionForm = {
    CHN_ALARM_POINT,
    64,
    1,
    {ALARM_POINT_ARMED,
     QT_TRANSLATE_NOOP("PointCtrlForm", "Armed"),
     ALARM_POINT_DISARMED,
     QT_TRANSLATE_NOOP("PointCtrlForm", "Disarmed")},
    QT_TRANSLATE_NOOP("PointCtrlForm", "Alarm Status"),
    ALARM_POINT_ARM,
    ALARM_POINT_DISARM,
    "Action_Arm",
    "Action_Disarm",
    QT_TRANSLATE_NOOP("PointCtrlForm", "Arm"),
    QT_TRANSLATE_NOOP("PointCtrlForm", "Disarm"),
    SLOT(OnClickArm()),
    SLOT(OnClickDisarm()),
    4,
    &RunAlarmPointCommand,
};

} // namespace

AlarmHostGroupForm::AlarmHostGroupForm(QWidget* parent)
    : PointCtrlForm(kPartitionForm, parent)
    , ui(new Ui::AlarmHostGroupForm)
{
    ui->setupUi(this);
    ui->btnArm->SetIcons(QStringLiteral(":/pic/button/arm_normal.png"),
                         QStringLiteral(":/pic/button/arm_active.png"),
                         QString());
    ui->btnDisarm->SetIcons(QStringLiteral(":/pic/button/disarm_normal.png"),
                            QStringLiteral(":/pic/button/disarm_active.png"),
                            QString());
    Bind(ui->oDevicePanel,
         ui->tableWidget,
         ui->btnArm,
         ui->btnDisarm,
         ui->btnAccessCtrl,
         ui->splitter);
    // Only this form connects the header click, so only the partition table toggles all ticks from
    // its header.
    connect(ui->tableWidget->horizontalHeader(),
            &QHeaderView::sectionClicked,
            this,
            &AlarmHostGroupForm::checkAll);
}

AlarmHostGroupForm::~AlarmHostGroupForm()
{
    delete ui;
}

void AlarmHostGroupForm::OnClickArm()
{
    // sender() names the clicked row button, so this slot does its work only when a signal calls
    // it.
    SendRow(sender(), ALARM_POINT_ARM, OMNILO_LOG_SITE);
}

void AlarmHostGroupForm::OnClickDisarm()
{
    SendRow(sender(), ALARM_POINT_DISARM, OMNILO_LOG_SITE);
}

void AlarmHostGroupForm::on_btnArm_clicked()
{
    // Arms every ticked partition in one call instead of a single row.
    SendChecked(ALARM_POINT_ARM);
}

void AlarmHostGroupForm::on_btnDisarm_clicked()
{
    SendChecked(ALARM_POINT_DISARM);
}

void AlarmHostGroupForm::checkAll(int section)
{
    // Clicks on any other header section are ignored here.
    if (section == 0)
        ToggleAllRows();
}
