/*
 * Settings page for the alarm sounds. LoadConfig reads the CFG_ALARM record from the service into
 * the widgets and keeps it in m_stored; SaveConfig starts from that copy, overwrites the shown
 * fields and stores the record through StoreIfChanged. The browse buttons open a chooser through
 * GetWavFile, which hands the choice to SoundFileCopy off the UI thread and puts the copied path
 * into the row's field. The test buttons play a row's current text through one player made on
 * first use.
 */
#include "config/sys_config_alarm.h"
#include "ui_sys_config_alarm.h"

#include "common/alarm_sound_player.h"
#include "common/off_ui_thread.h"
#include "common/pop_info.h"
#include "common_util.h"
#include "config/sound_file_copy.h"
#include "config/sys_config_rules.h"
#include "svc_types.h"
#include "video/pane_prompts.h"

#include <QButtonGroup>
#include <QDir>

namespace {

QString FromUtf8(const std::string& text)
{
    // fromUtf8 on a char pointer reads up to the first NUL byte, so any text after an embedded NUL
    // in the string is dropped.
    return QString::fromUtf8(text.c_str());
}

std::string ToUtf8(const QLineEdit* edit)
{
    return edit->text().toUtf8().toStdString();
}

// The data folder's "Sound/", where a row without a file takes its sound.
QString DefaultSoundFolder()
{
    return FromUtf8(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("Sound");
}

} // namespace

SysConfigAlarm::SysConfigAlarm(QWidget* parent)
    : SysConfigPage(CFG_ALARM, ClientKind, parent)
    , ui(new Ui::SysConfigAlarm)
    , m_repeat(new QButtonGroup(this))
    , m_soundType(new QButtonGroup(this))
{
    ui->setupUi(this);
    SetUpWidgets();
    LoadConfig();
}

SysConfigAlarm::~SysConfigAlarm()
{
    delete ui;
}

void SysConfigAlarm::SetUpWidgets()
{
    ui->oGeneralSound->hide();
    ui->oAlarmUpT->SetNumberRange(86400, 0, ui->label_AlarmAftTimeTip);
    ui->oAlarmDnT->SetNumberRange(86400, 0, ui->label_AlarmBefTimeTip);
    const QList<QLineEdit*> fields = {ui->audioMotionDecFileName,
                                      ui->audioMaskDecFileName,
                                      ui->audioAlarmInputFileName,
                                      ui->audioDeviceOffFileName,
                                      ui->audioOtherAlarmFileName};
    for (QLineEdit* field : fields) {
        // The operator cannot type into the per-event path fields; their text changes only through
        // the browse buttons or LoadConfig.
        field->setEnabled(false);
        field->setObjectName(QStringLiteral("editPublic"));
    }
    for (QPushButton* button : {ui->btnDefault,
                                ui->btnGetWav,
                                ui->btnGetMotionDecWav,
                                ui->btnGetMaskDecWav,
                                ui->btnGetAlarmInputWav,
                                ui->btnGetDeviceOffWav,
                                ui->btnGetOtherAlarmWav})
        button->setObjectName(QStringLiteral("btnPublic"));
    for (QPushButton* button : {ui->MotionDecbtnTest,
                                ui->MaskDecbtnTest,
                                ui->AlarmInputbtnTest,
                                ui->DeviceOffbtnTest,
                                ui->OtherAlarmbtnTest})
        button->setObjectName(QStringLiteral("btnTest"));
    ui->EnableSound->setText(tr("Enable Alarm Sound"));
    // Each repeat button's id is its repeat count, so the checked id is stored as repeatTimes
    // unchanged. The sound type ids are 1 for TTS and 0 for a local file.
    m_repeat->addButton(ui->rbtnTimes_1, 1);
    m_repeat->addButton(ui->rbtnTimes_3, 3);
    m_repeat->addButton(ui->rbtntTimes_5, 5);
    m_repeat->addButton(ui->rbtnTimes_10, 10);
    m_soundType->addButton(ui->rbtnTTS, 1);
    m_soundType->addButton(ui->rbtnLocalSound, 0);
}

void SysConfigAlarm::LoadConfig()
{
    CAlarmParam record;
    Svc()->GetSysConfig(CFG_ALARM, record);
    ui->EnableSound->setChecked(record.alarmSound == 1);
    SelectId(m_soundType, record.soundType);
    // Any stored repeat count other than 3, 5 or 10, for example 7 or 0, is passed on as 1.
    const bool known =
        record.repeatTimes == 3 || record.repeatTimes == 5 || record.repeatTimes == 10;
    SelectId(m_repeat, known ? record.repeatTimes : 1);
    ui->audioFileName->setText(FromUtf8(record.soundFile));
    ui->oAlarmUpT->setText(QString::number(record.playBefore));
    ui->oAlarmDnT->setText(QString::number(record.playAfter));
    ui->audioMotionDecFileName->setText(FromUtf8(record.motionSound));
    ui->audioMaskDecFileName->setText(FromUtf8(record.tamperingSound));
    ui->audioAlarmInputFileName->setText(FromUtf8(record.alarmInputSound));
    ui->audioDeviceOffFileName->setText(FromUtf8(record.deviceOfflineSound));
    ui->audioOtherAlarmFileName->setText(FromUtf8(record.otherAlarmSound));
    // The record is kept last, after every widget holds its value, as the base that SaveConfig
    // compares against and copies unshown fields from.
    m_stored = record;
}

int SysConfigAlarm::SaveConfig()
{
    // From the stored copy, so that the fields the page never shows keep their values.
    CAlarmParam record = m_stored;
    record.alarmSound = SysConfigRules::CheckValue(
        ui->EnableSound->isChecked(), m_stored.alarmSound == 1, m_stored.alarmSound);
    record.soundFile = ToUtf8(ui->audioFileName);
    record.motionSound = ToUtf8(ui->audioMotionDecFileName);
    record.tamperingSound = ToUtf8(ui->audioMaskDecFileName);
    record.alarmInputSound = ToUtf8(ui->audioAlarmInputFileName);
    record.deviceOfflineSound = ToUtf8(ui->audioDeviceOffFileName);
    record.otherAlarmSound = ToUtf8(ui->audioOtherAlarmFileName);
    // toInt gives 0 for text that is not a number, so an emptied field saves 0.
    record.playAfter = ui->oAlarmDnT->text().toInt();
    record.playBefore = ui->oAlarmUpT->text().toInt();
    record.soundType = IdOf(m_soundType, m_stored.soundType);
    record.repeatTimes = IdOf(m_repeat, m_stored.repeatTimes);
    return StoreIfChanged(m_stored, record);
}

void SysConfigAlarm::GetWavFile(const QString& folder, const std::function<void(const QString&)>& use)
{
    const QString chosen = PanePrompts::ChooseFile(
        this, tr("Select Audio File"), folder, QStringLiteral("Audio Files(*.wav)"));
    // An empty result means the chooser was cancelled, and nothing is copied.
    if (chosen.isEmpty())
        return;
    // Checked and copied off the UI thread: a large file or a slow disk never stalls the page.
    RunOffUiThread<SoundFileCopy::Outcome>(
        this,
        [chosen, folder] { return SoundFileCopy::Run(chosen, folder); },
        [use](const SoundFileCopy::Outcome& outcome) {
            // A refusal is shown to the operator. A failed copy leaves both texts empty, ends
            // silently and leaves the field as it was.
            if (!outcome.refusal.isEmpty())
                PopInfo::Show(0, outcome.refusal);
            else if (!outcome.target.isEmpty())
                use(outcome.target);
        });
}

void SysConfigAlarm::BrowseRow(QLineEdit* field)
{
    // The chooser starts in the folder that SysConfigRules::SoundFolder gives for the row's
    // current path, with DefaultSoundFolder as its second argument.
    GetWavFile(SysConfigRules::SoundFolder(field->text(), DefaultSoundFolder()),
               [field](const QString& target) {
                   // Per-event rows store the copied path with native separators, so
                   // "C:/Sound/a.wav" becomes "C:\Sound\a.wav" on Windows.
                   field->setText(QDir::toNativeSeparators(target));
               });
}

void SysConfigAlarm::TestRow(const QLineEdit* field)
{
    // The player is made on the first test and parented to the page, so Qt deletes it with the
    // page and later tests reuse it.
    if (!m_player) {
        m_player = AlarmSoundPlayer::Create();
        m_player->setParent(this);
    }
    // The field's text is played as it stands, whether or not it has been saved.
    m_player->Play(field->text());
}

void SysConfigAlarm::on_btnGetWav_clicked()
{
    QLineEdit* field = ui->audioFileName;
    GetWavFile(SysConfigRules::SoundFolder(field->text(), DefaultSoundFolder()),
               [field](const QString& target) {
                   // Unlike the per-event rows, the general sound's path goes through
                   // CCommonUtil::ConvertFolderPath instead of QDir::toNativeSeparators.
                   field->setText(
                       FromUtf8(CCommonUtil::ConvertFolderPath(target.toUtf8().toStdString())));
               });
}

void SysConfigAlarm::on_btnTest_clicked()
{
    TestRow(ui->audioFileName);
}

void SysConfigAlarm::on_MotionDecbtnTest_clicked()
{
    TestRow(ui->audioMotionDecFileName);
}

void SysConfigAlarm::on_MaskDecbtnTest_clicked()
{
    TestRow(ui->audioMaskDecFileName);
}

void SysConfigAlarm::on_AlarmInputbtnTest_clicked()
{
    TestRow(ui->audioAlarmInputFileName);
}

void SysConfigAlarm::on_DeviceOffbtnTest_clicked()
{
    TestRow(ui->audioDeviceOffFileName);
}

void SysConfigAlarm::on_OtherAlarmbtnTest_clicked()
{
    TestRow(ui->audioOtherAlarmFileName);
}

void SysConfigAlarm::on_btnGetMotionDecWav_clicked()
{
    BrowseRow(ui->audioMotionDecFileName);
}

void SysConfigAlarm::on_btnGetMaskDecWav_clicked()
{
    BrowseRow(ui->audioMaskDecFileName);
}

void SysConfigAlarm::on_btnGetAlarmInputWav_clicked()
{
    BrowseRow(ui->audioAlarmInputFileName);
}

void SysConfigAlarm::on_btnGetDeviceOffWav_clicked()
{
    BrowseRow(ui->audioDeviceOffFileName);
}

void SysConfigAlarm::on_btnGetOtherAlarmWav_clicked()
{
    BrowseRow(ui->audioOtherAlarmFileName);
}

void SysConfigAlarm::on_btnDefault_clicked()
{
    // Restoring the defaults is left to the base page's RestoreDefaults.
    RestoreDefaults();
}
