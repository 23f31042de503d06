/*
 * A dialog that collects a number and a name for a new preset of a PTZ channel. SetChannel loads
 * the channel's existing presets so OK can reject a name another number already uses. On a failed
 * check OK shows a message and stays open; otherwise it accepts, and GetPresetInfo reads the two
 * fields.
 */
#include "ptz/live_add_preset.h"
#include "ui_live_add_preset.h"

#include "common/pop_info.h"
#include "service_manager.h"

LiveAddPreset::LiveAddPreset(QWidget* parent) : DialogEx(parent), ui(new Ui::LiveAddPreset)
{
    ui->setupUi(this);
    ui->oNumber->SetNumberRange(255, 1, nullptr);
    ui->oName->SetEditType(2, 10, 1);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->oCancelBtn->setObjectName(QStringLiteral("btnCancel"));
    ui->oOkBtn->setObjectName(QStringLiteral("btnOk"));
}

LiveAddPreset::~LiveAddPreset()
{
    delete ui;
}

void LiveAddPreset::SetChannel(CHN_ID channel)
{
    m_channel = channel;
    std::list<CResourceBean> presets;
    CServiceManager::GetInstance()->PtzGetPresetList(channel, presets);
    // Presets are keyed by number; a repeated number keeps the last name read.
    for (const CResourceBean& p : presets)
        m_presets.insert(static_cast<int>(p.m_nNo), QString::fromUtf8(p.m_strName.c_str()));
}

void LiveAddPreset::GetPresetInfo(CResourceBean& preset) const
{
    // The fields go straight into the bean; no range check happens here.
    preset.m_nNo = ui->oNumber->text().toLongLong();
    preset.m_strName = ui->oName->text().toUtf8().toStdString();
}

bool LiveAddPreset::NameTaken(const QMap<int, QString>& presets, int number, const QString& name)
{
    // The preset's own number may keep its name. With {1: Door, 2: Gate}, number 1 with Door
    // passes, while number 3 with Door or number 1 with Gate is taken.
    if (presets.value(number) == name)
        return false;
    return presets.values().contains(name);
}

void LiveAddPreset::on_oOkBtn_clicked()
{
    QString message;
    if (ui->oNumber->text().isEmpty())
        message = tr("Preset number ranges from 1 to 255.");
    else if (ui->oName->text().isEmpty())
        message = tr("Please enter the preset name.");
    else if (NameTaken(m_presets, ui->oNumber->text().toInt(), ui->oName->text()))
        message = tr("The preset name already exists. Please try another one.");
    if (!message.isEmpty()) {
        // The dialog stays open so the user can correct the field.
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, message, "", -1, ""));
        return;
    }
    accept();
}

void LiveAddPreset::on_oCancelBtn_clicked()
{
    close();
}
