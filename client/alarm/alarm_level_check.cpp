/*
 * Builds one level entry: its text and the fill of its small square both come from AlarmRecordForm
 * for the given level, and the wrapper passes the inner check's state through.
 */
#include "alarm/alarm_level_check.h"
#include "ui_alarm_level_check.h"

#include "alarm/alarmrecord_form.h"

AlarmLevelCheck::AlarmLevelCheck(int lvl, QWidget* parent)
    : QWidget(parent)
    , level(lvl)
    , ui(new Ui::AlarmLevelCheck)
{
    ui->setupUi(this);
    connect(ui->oCheck, qOverload<>(&CustomCheck::clicked), this, &AlarmLevelCheck::clicked);
    ui->oCheck->setText(AlarmRecordForm::AlarmLevelText(level));
    const QColor color = AlarmRecordForm::AlarmLevelColor(level);
    // The colour goes into the stylesheet as its red, green and blue parts only, so any alpha is
    // dropped.
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame {max-height:12px;min-height:12px;max-width:12px;min-width:12px;"
                       "background-color: rgb(%1,%2,%3);border-radius:2px;}")
            .arg(color.red())
            .arg(color.green())
            .arg(color.blue()));
}

AlarmLevelCheck::~AlarmLevelCheck()
{
    delete ui;
}

bool AlarmLevelCheck::isChecked() const
{
    return ui->oCheck->isChecked();
}

void AlarmLevelCheck::setChecked(bool on)
{
    ui->oCheck->setChecked(on);
}
