#pragma once

#include <QWidget>

namespace Ui {
class VehicleConfigForm;
}

// The "Vehicle Monitoring" tab of the monitoring tasks; for now only what the page calls.
class VehicleConfigForm : public QWidget
{
    Q_OBJECT

public:
    explicit VehicleConfigForm(QWidget* parent = nullptr);
    ~VehicleConfigForm() override;

    void InitForm();

private:
    Ui::VehicleConfigForm* ui; // owned
};
