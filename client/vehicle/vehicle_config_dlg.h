#pragma once

#include "base/dialog_ex.h"
#include "vehicle_records.h"

#include <QByteArray>

class ClickedLabel;
class QImage;

namespace Ui {
class VehicleConfigDlg;
}

// Adds a vehicle monitoring task (id -1) or edits one: name, plate, period, cause, photo and
// remarks. It closes only once the library took the record; the task list follows the
// library's event.
class VehicleConfigDlg : public DialogEx
{
    Q_OBJECT

public:
    VehicleConfigDlg(int taskId, QWidget* parent);
    ~VehicleConfigDlg() override;

public slots:
    void on_btnCancel_clicked();
    void OnBrowsePicture();
    void on_btnOK_clicked();

private:
    void RenameForStyle();
    void SetUpTimes();
    void FillProvinces();
    void FillCauses();
    void FillForm(const CVehicleTaskInfo& task);
    // The plate's first character becomes the current province; one the list lacks is
    // added as an item of its own, so that a save keeps it.
    void SelectProvince(const QString& province);
    // Decodes the bytes unless the header tells of too many pixels; null when they do not
    // decode.
    static QImage Decode(const QByteArray& bytes);
    void ShowPhoto(const QImage& image);
    void ShowTile();

    Ui::VehicleConfigDlg* ui; // owned
    bool addMode = true;
    int taskId = -1;
    int taskState = 1;
    QByteArray photoData;
    ClickedLabel* picLabel; // owned through the dialog
    // The record read for editing: a save overwrites the fields the form shows and keeps
    // the others (the library's reserved text).
    CVehicleTaskInfo m_read;
};
