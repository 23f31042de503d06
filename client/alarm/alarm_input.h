#pragma once

#include "alarm_link_records.h"
#include "ptz_records.h"

#include <QWidget>

#include <list>

namespace Ui {
class AlarmInput;
}

// The settings of a device's alarm inputs: name, alarm id, contact state and enable, one
// input at a time, read from and written to the device.
class AlarmInput : public QWidget
{
    Q_OBJECT

public:
    explicit AlarmInput(QWidget* parent = nullptr);
    ~AlarmInput() override;

    // 0 when the first input's settings are shown, 1 when the device has no inputs or no
    // settings, else the library's code.
    int LoadInputs(qint64 deviceId);
    // 0 when the shown input was written to the device, else the library's code.
    int SaveInput(qint64 deviceId);

signals:
    void showInputNumberSig(std::list<CResourceBean> inputs);

public slots:
    void changeBySwitchId();

private:
    void FillStatusCombo();
    void ShowRecord(const tagAlarmInputParam& record);
    void CollectForm();
    const tagAlarmInputParam* CachedRecord(long long switchId) const;

    Ui::AlarmInput* ui; // owned
    std::list<tagAlarmInputParam> m_cache;
    tagAlarmInputParam m_current;
};
