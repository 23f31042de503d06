/*
 * Edits the service record: the auto time sync switch and its interval in minutes. The interval
 * box is enabled only while sync is on, and switching sync on goes through a question first.
 * SaveConfig keeps the stored sync value unless the operator changed what the check box showed.
 */
#include "config/sys_config_service.h"
#include "ui_sys_config_service.h"

#include "config/sys_config_rules.h"
#include "svc_types.h"
#include "video/pane_prompts.h"

SysConfigService::SysConfigService(QWidget* parent)
    : SysConfigPage(CFG_SERVICE, SystemKind, parent)
    , ui(new Ui::SysConfigService)
{
    ui->setupUi(this);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->EnableSync->setText(tr("Enable Auto Time Sync"));
    AddItems(ui->oInterval, {{tr("5 Minutes"), 5},
                             {tr("15 Minutes"), 15},
                             {tr("30 Minutes"), 30},
                             {tr("1 Hour"), 60},
                             {tr("2 Hours"), 120},
                             {tr("4 Hours"), 240},
                             {tr("8 Hours"), 480},
                             {tr("12 Hours"), 720},
                             {tr("24 Hours"), 1440}});
    LoadConfig();
    connect(ui->EnableSync, qOverload<>(&CustomCheck::clicked), this,
            &SysConfigService::EnableSync_clicked);
}

SysConfigService::~SysConfigService()
{
    delete ui;
}

void SysConfigService::LoadConfig()
{
    CServiceParam record;
    Svc()->GetSysConfig(CFG_SERVICE, record);
    ui->EnableSync->setChecked(record.autoTimeSync == 1);
    ui->oInterval->setEnabled(record.autoTimeSync == 1);
    SelectData(ui->oInterval, record.syncInterval);
    m_stored = record;
}

void SysConfigService::EnableSync_clicked()
{
    if (!ui->EnableSync->isChecked()) {
        ui->oInterval->setEnabled(false);
        return;
    }
    if (PanePrompts::Ask(1, tr("The device time will sync with your PC. Continue?")) == 1) {
        ui->oInterval->setEnabled(true);
        return;
    }
    // Declining unchecks the switch again, and the interval box stays disabled as it was while
    // sync was off.
    ui->EnableSync->setChecked(false);
}

int SysConfigService::SaveConfig()
{
    CServiceParam record = m_stored;
    // A stored 2 shows as unchecked; leaving the box unchecked keeps 2, and checking it stores 1.
    record.autoTimeSync = SysConfigRules::CheckValue(
        ui->EnableSync->isChecked(), m_stored.autoTimeSync == 1, m_stored.autoTimeSync);
    // A stored interval that no entry carries survives, since DataOf then gives it back.
    record.syncInterval = DataOf(ui->oInterval, m_stored.syncInterval);
    return StoreIfChanged(m_stored, record);
}

void SysConfigService::on_btnDefault_clicked()
{
    RestoreDefaults();
}
