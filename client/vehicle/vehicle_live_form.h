#pragma once

#include <QWidget>

namespace Ui {
class VehicleLiveForm;
}

// The "Realtime Monitoring" tab. For now it holds only what the page calls: a reset after
// login, and the stop of the plate subscriptions when the page closes.
class VehicleLiveForm : public QWidget
{
    Q_OBJECT

public:
    explicit VehicleLiveForm(QWidget* parent = nullptr);
    ~VehicleLiveForm() override;

    void ResetPage();
    // Drops every plate subscription of the client.
    void ClosePage();

private:
    Ui::VehicleLiveForm* ui; // owned
};
