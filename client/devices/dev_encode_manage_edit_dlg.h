#pragma once

#include "base/dialog_ex.h"

#include "device_records.h"

namespace Ui {
class DevEncodeManageEditDlg;
}

// Edits one encoding device, or in batch mode only the login of several; remembers the
// login confirmed last. Sends nothing itself: the opener reads the values back.
class DevEncodeManageEditDlg : public DialogEx
{
    Q_OBJECT

public:
    DevEncodeManageEditDlg(const CDeviceBean& device, QWidget* parent, bool batch);
    ~DevEncodeManageEditDlg() override;

    // Writes the form into the record: the login only in batch mode; the id stays.
    void GetDeviceInfo(CDeviceBean& device) const;

public slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::DevEncodeManageEditDlg* ui; // owned
    bool batch;
};
