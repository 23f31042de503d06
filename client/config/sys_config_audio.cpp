/*
 * Fills the audio page's two lists, compression and sampling rate, shows the stored record in them
 * and writes back only values that differ from it. The AAC-LC choice is added only when the
 * configured language is "Chs". Each time a compression is picked, changeRateState decides whether
 * the rate may be chosen; where it may not, the rate of value 0 is selected and the list is
 * locked.
 */
#include "config/sys_config_audio.h"
#include "ui_sys_config_audio.h"

#include "config/sys_config_rules.h"
#include "svc_types.h"

SysConfigAudio::SysConfigAudio(QWidget* parent)
    : SysConfigPage(CFG_AUDIO, ClientKind, parent)
    , ui(new Ui::SysConfigAudio)
{
    ui->setupUi(this);
    QList<QPair<QString, int>> compressions = {{tr("G.711U"), 2}, {tr("G.711A"), 1}};
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    std::string language;
    Svc()->GetSysConfig(CFG_LANGUAGE, language);
    if (language == "Chs")
        compressions.append({tr("AAC-LC"), SysConfigRules::kAacLc});
    AddItems(ui->oEncode, compressions);
    AddItems(ui->oSample, {{QStringLiteral("8"), 0}, {QStringLiteral("16"), 1}});
    LoadConfig();
    connect(ui->oEncode, qOverload<int>(&QComboBox::activated), this,
            &SysConfigAudio::changeRateState);
}

SysConfigAudio::~SysConfigAudio()
{
    delete ui;
}

void SysConfigAudio::LoadConfig()
{
    CAudioParam record;
    Svc()->GetSysConfig(CFG_AUDIO, record);
    SelectData(ui->oEncode, record.audioCompression);
    SelectData(ui->oSample, record.sampleRate);
    // Runs after both selections so that a stored compression with a fixed rate shows the rate
    // list locked at once; the argument is unused.
    changeRateState(0);
    m_stored = record;
}

void SysConfigAudio::changeRateState(int)
{
    // currentIndex is -1 when the stored compression matched no item, and then the rate is locked
    // as well.
    const bool free = ui->oEncode->currentIndex() >= 0
                      && SysConfigRules::SampleRateFree(ui->oEncode->currentData().toInt());
    if (!free)
        SelectData(ui->oSample, 0);
    ui->oSample->setEnabled(free);
}

int SysConfigAudio::SaveConfig()
{
    // Starting from m_stored keeps any fields this page does not edit, and DataOf falls back to
    // the stored value when a list has nothing selected.
    CAudioParam record = m_stored;
    record.audioCompression = DataOf(ui->oEncode, m_stored.audioCompression);
    record.sampleRate = DataOf(ui->oSample, m_stored.sampleRate);
    return StoreIfChanged(m_stored, record);
}

void SysConfigAudio::on_btnDefault_clicked()
{
    RestoreDefaults();
}
