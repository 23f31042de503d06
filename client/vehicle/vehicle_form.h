#pragma once

#include "base/page_form.h"

class VehicleConfigForm;
class VehicleLiveForm;
class VehicleRecordAlarm;
class VehicleRecordPassing;

namespace Ui {
class VehicleForm;
}

// The vehicle page: live monitoring, passing records, monitoring tasks and alarm records, each
// a tab when the user holds its right (24 to 27). It also holds the texts of the records'
// codes, which every view of the module shows.
class VehicleForm : public PageForm
{
    Q_OBJECT

public:
    explicit VehicleForm(QWidget* parent = nullptr);
    ~VehicleForm() override;

    void initPage() override;
    void onPageClosed() override;

    static QString PlateColorText(int code);
    static QString PlateTypeText(int code);
    static QString VehicleColorText(int code);
    static QString VehicleTypeText(int code);
    static QString CauseText(int code);
    static QString SpeedUnitText(int code);

    VehicleLiveForm* LiveForm() const { return m_liveForm; }
    VehicleRecordPassing* PassingForm() const { return m_passingForm; }
    VehicleConfigForm* ConfigForm() const { return m_configForm; }
    VehicleRecordAlarm* AlarmForm() const { return m_alarmForm; }

private:
    Ui::VehicleForm* ui;                 // owned
    VehicleLiveForm* m_liveForm;         // owned
    VehicleRecordPassing* m_passingForm; // owned
    VehicleConfigForm* m_configForm;     // owned
    VehicleRecordAlarm* m_alarmForm;     // owned
};
