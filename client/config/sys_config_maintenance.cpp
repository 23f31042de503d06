/*
 * Exports the client configuration to a zip archive the user names, or imports one, through the
 * service manager, and shows each outcome in a pop-up. A cancelled file dialog returns an empty
 * path, and then nothing is done.
 */
#include "config/sys_config_maintenance.h"
#include "ui_sys_config_maintenance.h"

#include "common/pop_info.h"
#include "config/sys_config_rules.h"
#include "service_manager.h"
#include "video/pane_prompts.h"

sysConfig_Maintenance::sysConfig_Maintenance(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::sysConfig_Maintenance)
{
    ui->setupUi(this);
    ui->btnExport->setObjectName(QStringLiteral("btnPublic"));
    ui->btnImport->setObjectName(QStringLiteral("btnPublic"));
}

sysConfig_Maintenance::~sysConfig_Maintenance()
{
    delete ui;
}

void sysConfig_Maintenance::on_btnExport_clicked()
{
    const QString chosen = PanePrompts::ChooseSaveFile(this, tr("Save File"),
                                                       QStringLiteral("config_data"),
                                                       QStringLiteral("*.zip"));
    if (chosen.isEmpty())
        return;
    // The service gets the path from SysConfigRules::ExportArchivePath rather than the chosen name
    // as it stands.
    const QString path = SysConfigRules::ExportArchivePath(chosen);
    // The path is handed over as UTF-8, and any nonzero result counts as a failure.
    const int rc = CServiceManager::GetInstance()->ExportSysConfig(path.toUtf8().toStdString());
    PopInfo::Show(1, rc != 0 ? tr("Failed to export configuration files.")
                             : tr("Configuration files exported successfully."));
}

void sysConfig_Maintenance::on_btnImport_clicked()
{
    // The chosen archive is passed as it is: it exists under that name.
    const QString path =
        PanePrompts::ChooseFile(this, tr("Select File"), QString(), QStringLiteral("*.zip"));
    if (path.isEmpty())
        return;
    // A successful import changes nothing on screen now; the message tells the user that it
    // applies at the next login.
    const int rc = CServiceManager::GetInstance()->ImportSysConfig(path.toUtf8().toStdString());
    PopInfo::Show(1, rc != 0 ? tr("Failed to import configuration files.")
                             : tr("Configuration files imported successfully. The new "
                                  "configuration will take effect after your next login."));
}
