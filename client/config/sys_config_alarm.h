#pragma once

#include "config/sys_config_page.h"
#include "config_records.h"

#include <functional>

class AlarmSoundPlayer;
class QButtonGroup;
class QLineEdit;

namespace Ui {
class SysConfigAlarm;
}

// The alarm page: the sound switch, how often a sound repeats, the playback span around an
// alarm, and a sound file for each alarm kind, chosen into its kind's folder and played once
// on Test.
class SysConfigAlarm : public SysConfigPage
{
    Q_OBJECT
public:
    explicit SysConfigAlarm(QWidget* parent = nullptr);
    ~SysConfigAlarm() override;

    void LoadConfig() override;
    int SaveConfig() override;
    // Asks for a ".wav" file, then checks it and copies it into folder off the UI thread,
    // unless a file of that name is there already; use gets the path in the folder. A refused
    // file shows why; a cancel or a failed copy changes nothing.
    void GetWavFile(const QString& folder, const std::function<void(const QString&)>& use);

private slots:
    void on_btnDefault_clicked();
    void on_btnGetWav_clicked();
    void on_btnTest_clicked();
    void on_MotionDecbtnTest_clicked();
    void on_MaskDecbtnTest_clicked();
    void on_AlarmInputbtnTest_clicked();
    void on_DeviceOffbtnTest_clicked();
    void on_OtherAlarmbtnTest_clicked();
    void on_btnGetMotionDecWav_clicked();
    void on_btnGetMaskDecWav_clicked();
    void on_btnGetAlarmInputWav_clicked();
    void on_btnGetDeviceOffWav_clicked();
    void on_btnGetOtherAlarmWav_clicked();

private:
    void SetUpWidgets();
    void BrowseRow(QLineEdit* field);
    void TestRow(const QLineEdit* field);

    Ui::SysConfigAlarm* ui;               // owned
    QButtonGroup* m_repeat;               // owned by the page
    QButtonGroup* m_soundType;            // owned by the page
    AlarmSoundPlayer* m_player = nullptr; // owned by the page, made at the first test
    CAlarmParam m_stored;
};
