/*
 * Edits the video record: process and display modes, transport protocol, forwarding policy, the
 * VCA rule, short PTZ control and a GPU switch, with the policy, VCA and GPU controls built
 * hidden. LoadConfig keeps the record as m_stored and, for GPU mode 1, asks the service for the
 * GPU's ability into m_ability. SaveConfig first compares the edited record with m_stored, then
 * lets GpuDecision judge a changed GPU mode against m_ability as the last ask left it.
 */
#include "config/sys_config_video.h"
#include "ui_sys_config_video.h"

#include "base/sys_log.h"
#include "common/pop_info.h"
#include "config/sys_config_rules.h"
#include "svc_types.h"

#include <QStackedWidget>

SysConfigVideo::SysConfigVideo(QWidget* parent)
    : SysConfigPage(CFG_VIDEO, ClientKind, parent)
    , ui(new Ui::SysConfigVideo)
{
    ui->setupUi(this);
    ui->label_5->hide();
    ui->cbxPolicy->hide();
    ui->cbxIVA->hide();
    ui->cbxGPU->hide();
    ui->cbxPTZ->setText(tr("Enable Short PTZ Control"));
    ui->cbxIVA->setText(tr("Enable VCA Rule"));
    ui->cbxGPU->setText(tr("Enable GPU Mode"));
    ui->label_3->setObjectName(QStringLiteral("TipText"));
    // The process codes skip 2, so a stored 2 selects no entry and is kept by DataOf on save.
    AddItems(ui->cbxProcess,
             {{tr("Short Delay"), 0}, {tr("Fluent"), 1}, {tr("Ultra-low Delay"), 3}});
    AddItems(ui->cbxDisplay,
             {{tr("High Quality"), 0}, {tr("Normal Quality"), 1}, {tr("Auto"), 2}});
    AddItems(ui->cbxProto, {{tr("UDP"), 0}, {tr("TCP"), 1}});
    AddItems(ui->cbxPolicy, {{tr("Forwarding First"), 0}, {tr("Direct Connection First"), 1}});
    ui->defaultBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->label_H264->hide();
    ui->label_H265->hide();
    LoadConfig();
}

SysConfigVideo::~SysConfigVideo()
{
    delete ui;
}

void SysConfigVideo::LoadConfig()
{
    CVideoParam record;
    Svc()->GetSysConfig(CFG_VIDEO, record);
    SelectData(ui->cbxProcess, record.processMode);
    SelectData(ui->cbxDisplay, record.displayMode);
    SelectData(ui->cbxProto, record.transProtocol);
    SelectData(ui->cbxPolicy, record.transPolicy);
    ui->cbxIVA->setChecked(record.vcaRule != 0);
    ui->cbxPTZ->setChecked(record.shortPtz != 0);
    m_stored = record;
    if (record.gpuMode == 1) {
        ui->cbxGPU->setChecked(true);
        AskGpuAbility();
    } else {
        ui->cbxGPU->setChecked(false);
        // Any other value than 0 or 1 hides the switch for good.
        if (record.gpuMode != 0)
            ui->cbxGPU->hide();
    }
}

bool SysConfigVideo::AskGpuAbility()
{
    // The ability is cleared before the call and again on failure, so a failed ask leaves the
    // default state for GpuDecision.
    m_ability = tagGpuAbleState();
    const int rc = Svc()->SetGpuMode(1, m_ability);
    if (rc != 0) {
        m_ability = tagGpuAbleState();
        OMNILO_LOG(1, QStringLiteral("SetGpuMode failed(lRet:%1)").arg(rc));
    }
    return rc == 0;
}

int SysConfigVideo::SaveConfig()
{
    using namespace SysConfigRules;
    CVideoParam record = m_stored;
    record.processMode = DataOf(ui->cbxProcess, m_stored.processMode);
    record.displayMode = DataOf(ui->cbxDisplay, m_stored.displayMode);
    record.transProtocol = DataOf(ui->cbxProto, m_stored.transProtocol);
    record.transPolicy = DataOf(ui->cbxPolicy, m_stored.transPolicy);
    record.vcaRule = CheckValue(ui->cbxIVA->isChecked(), m_stored.vcaRule != 0, m_stored.vcaRule);
    record.shortPtz =
        CheckValue(ui->cbxPTZ->isChecked(), m_stored.shortPtz != 0, m_stored.shortPtz);
    const auto* stack = qobject_cast<QStackedWidget*>(parentWidget());
    // The GPU mode is taken from the switch only while the switch is not hidden and, inside a
    // stacked widget, this page is the current one; otherwise the stored mode stays, as it does
    // while the constructor keeps the switch hidden.
    const bool gpuShown = !ui->cbxGPU->isHidden() && (!stack || stack->currentWidget() == this);
    if (gpuShown)
        record.gpuMode = ui->cbxGPU->isChecked() ? 1 : 0;
    // An unchanged record returns before GpuDecision, so a save with nothing to store shows no
    // message.
    if (record == m_stored)
        return 0;
    switch (GpuDecision(m_stored.gpuMode, record.gpuMode, m_ability)) {
    case GpuOutcome::Unchanged:
        break;
    case GpuOutcome::Restart:
        PopInfo::Show(1, tr("GPU mode will take effect after software restart."));
        break;
    case GpuOutcome::Unsupported:
        ui->cbxGPU->setChecked(false);
        // Reverting to 0 can make the record equal m_stored again: with stored 0, wanted 1 and no
        // codec able, nothing is stored.
        record.gpuMode = 0;
        PopInfo::Show(0, tr("GPU mode is not supported by the computer."));
        break;
    }
    return StoreIfChanged(m_stored, record);
}

void SysConfigVideo::on_defaultBtn_clicked()
{
    RestoreDefaults();
}

void SysConfigVideo::on_cbxGPU_clicked()
{
    m_ability = tagGpuAbleState();
    if (!ui->cbxGPU->isChecked()) {
        ui->label_H264->hide();
        ui->label_H265->hide();
        return;
    }
    if (!AskGpuAbility())
        return;
    // A label is shown only for a codec reported as exactly 1, and labels already shown stay until
    // the switch is unchecked.
    if (m_ability.h264Able == 1) {
        ui->label_H264->setText(QStringLiteral("√  H264"));
        ui->label_H264->show();
    }
    if (m_ability.h265Able == 1) {
        ui->label_H265->setText(QStringLiteral("√  H265"));
        ui->label_H265->show();
    }
}
