/*
 * Edits the recording record: two format boxes whose entries stand at positions 0 and 1, and two
 * folder fields filled by browsing. LoadConfig selects the formats using the record's numbers as
 * positions and keeps the record as m_stored. SaveConfig writes each chosen position into both
 * fields of its pair and stores only a changed record.
 */
#include "config/sys_config_rec.h"
#include "ui_sys_config_rec.h"

#include "config/sys_config_folder.h"
#include "svc_types.h"

SysConfigRec::SysConfigRec(QWidget* parent)
    : SysConfigPage(CFG_RECORD, ClientKind, parent)
    , ui(new Ui::SysConfigRec)
{
    ui->setupUi(this);
    // The data of each entry equals its position, but LoadConfig and SaveConfig use only
    // positions, so mp4 must stay first and ts second.
    const QList<QPair<QString, int>> formats = {{QStringLiteral("mp4"), 0},
                                                {QStringLiteral("ts"), 1}};
    AddItems(ui->oLocalFmt, formats);
    AddItems(ui->oDownFmt, formats);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->btnDownBrowse->setObjectName(QStringLiteral("btnPublic"));
    ui->btnLocalBrowse->setObjectName(QStringLiteral("btnPublic"));
    LoadConfig();
}

SysConfigRec::~SysConfigRec()
{
    delete ui;
}

void SysConfigRec::LoadConfig()
{
    CRecordParam record;
    Svc()->GetSysConfig(CFG_RECORD, record);
    // An index past the entries leaves the box without a current entry.
    const auto select = [](QComboBox* box, int index) {
        box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
    };
    select(ui->oLocalFmt, record.localFormat);
    select(ui->oDownFmt, record.downloadFormat);
    ui->oLocalPath->setText(QString::fromUtf8(record.localRecordPath.c_str()));
    ui->oDownPath->setText(QString::fromUtf8(record.downloadPath.c_str()));
    m_stored = record;
}

int SysConfigRec::SaveConfig()
{
    CRecordParam record = m_stored;
    // A box without a current entry keeps both stored fields of its pair.
    if (ui->oLocalFmt->currentIndex() >= 0) {
        record.localFormat = ui->oLocalFmt->currentIndex();
        // The mirror field is set together with its partner, so the two agree after any save of a
        // chosen format; choosing ts gives 1 in both.
        record.localFormatMirror = record.localFormat;
    }
    if (ui->oDownFmt->currentIndex() >= 0) {
        record.downloadFormat = ui->oDownFmt->currentIndex();
        record.downloadFormatMirror = record.downloadFormat;
    }
    record.localRecordPath = ui->oLocalPath->text().toUtf8().toStdString();
    record.downloadPath = ui->oDownPath->text().toUtf8().toStdString();
    return StoreIfChanged(m_stored, record);
}

void SysConfigRec::on_btnLocalBrowse_clicked()
{
    SysConfigFolder::Browse(this, tr("Local Recording Path"), ui->oLocalPath);
}

void SysConfigRec::on_btnDownBrowse_clicked()
{
    SysConfigFolder::Browse(this, tr("Downloaded Recording Path"), ui->oDownPath);
}

void SysConfigRec::on_btnDefault_clicked()
{
    RestoreDefaults();
}
