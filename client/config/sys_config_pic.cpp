/*
 * Edits the snapshot record. The constructor fills the interval and count boxes and the mode and
 * format groups, then loads the record, so each code has its entry before it is selected.
 * LoadConfig shows the record and keeps it as m_stored. SaveConfig builds the edited record on top
 * of m_stored and stores it only when it differs.
 */
#include "config/sys_config_pic.h"
#include "ui_sys_config_pic.h"

#include "config/sys_config_folder.h"
#include "svc_types.h"

#include <QButtonGroup>

SysConfigPic::SysConfigPic(QWidget* parent)
    : SysConfigPage(CFG_SNAPSHOT, ClientKind, parent)
    , ui(new Ui::SysConfigPic)
{
    ui->setupUi(this);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->btnImgBrowse->setObjectName(QStringLiteral("btnPublic"));
    QList<QPair<QString, int>> intervals;
    intervals.append({tr("1 second"), 1});
    // Codes equal the seconds shown, so 1 to 10; the count box below runs from 2 to 10 pieces, and
    // a stored number outside either range selects no entry.
    for (int s = 2; s <= 10; ++s)
        intervals.append({tr("%1 seconds").arg(s), s});
    AddItems(ui->SnapInterval, intervals);
    QList<QPair<QString, int>> counts;
    for (int n = 2; n <= 10; ++n)
        counts.append({tr("%1 pcs").arg(n), n});
    AddItems(ui->SnapNumber, counts);
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(ui->rbtnModeAuto, 0);
    m_modeGroup->addButton(ui->rbtnModeManual, 1);
    m_modeGroup->setExclusive(true);
    ui->rbtnModeAuto->setChecked(true);
    m_formatGroup = new QButtonGroup(this);
    m_formatGroup->addButton(ui->rbtnFormatBMP, 0);
    m_formatGroup->addButton(ui->rbtnFormatJPEG, 1);
    m_formatGroup->setExclusive(true);
    ui->rbtnFormatJPEG->setChecked(true);
    LoadConfig();
}

SysConfigPic::~SysConfigPic()
{
    delete ui;
}

void SysConfigPic::LoadConfig()
{
    CSnapshotParam record;
    Svc()->GetSysConfig(CFG_SNAPSHOT, record);
    SelectId(m_formatGroup, record.snapFormat);
    SelectId(m_modeGroup, record.snapMode);
    SelectData(ui->SnapNumber, record.snapNumber);
    SelectData(ui->SnapInterval, record.snapInterval);
    ui->oImgPath->setText(QString::fromUtf8(record.imgPath.c_str()));
    m_stored = record;
}

int SysConfigPic::SaveConfig()
{
    // Starting from the stored copy keeps any field this page does not show, and each box or group
    // without a current entry gives back its stored value.
    CSnapshotParam record = m_stored;
    record.snapInterval = DataOf(ui->SnapInterval, m_stored.snapInterval);
    record.snapNumber = DataOf(ui->SnapNumber, m_stored.snapNumber);
    record.snapFormat = IdOf(m_formatGroup, m_stored.snapFormat);
    record.imgPath = ui->oImgPath->text().toUtf8().toStdString();
    record.snapMode = IdOf(m_modeGroup, m_stored.snapMode);
    return StoreIfChanged(m_stored, record);
}

void SysConfigPic::on_btnImgBrowse_clicked()
{
    SysConfigFolder::Browse(this, tr("Select folder"), ui->oImgPath);
}

void SysConfigPic::on_btnDefault_clicked()
{
    RestoreDefaults();
}
