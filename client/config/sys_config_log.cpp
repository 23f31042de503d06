/*
 * Shows and stores how long the operation log and the alarm log are kept; both lists hold the same
 * four entries, whose data 0 to 3 are the stored values. Loading keeps a copy of the record, and
 * saving writes it back only when a value differs from that copy.
 */
#include "config/sys_config_log.h"
#include "ui_sys_config_log.h"

#include "svc_types.h"

SysConfigLog::SysConfigLog(QWidget* parent)
    : SysConfigPage(CFG_LOG, SystemKind, parent)
    , ui(new Ui::SysConfigLog)
{
    ui->setupUi(this);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    const QList<QPair<QString, int>> keeps = {
        {tr("10 Days"), 0}, {tr("30 Days"), 1}, {tr("60 Days"), 2}, {tr("Permanent"), 3}};
    AddItems(ui->oOpLog, keeps);
    AddItems(ui->oAlarmLog, keeps);
    LoadConfig();
}

SysConfigLog::~SysConfigLog()
{
    delete ui;
}

void SysConfigLog::LoadConfig()
{
    CLogParam record;
    Svc()->GetSysConfig(CFG_LOG, record);
    // A stored value outside 0 to 3 leaves a list with no selection, and a save then keeps that
    // value.
    SelectData(ui->oOpLog, record.operationLogKeep);
    SelectData(ui->oAlarmLog, record.alarmLogKeep);
    m_stored = record;
}

int SysConfigLog::SaveConfig()
{
    CLogParam record = m_stored;
    record.operationLogKeep = DataOf(ui->oOpLog, m_stored.operationLogKeep);
    record.alarmLogKeep = DataOf(ui->oAlarmLog, m_stored.alarmLogKeep);
    return StoreIfChanged(m_stored, record);
}

void SysConfigLog::on_btnDefault_clicked()
{
    RestoreDefaults();
}
