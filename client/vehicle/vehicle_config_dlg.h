#pragma once

#include "base/dialog_ex.h"
#include "vehicle_records.h"

#include <QByteArray>

#include <functional>

class ClickedLabel;
class QImage;
struct VehiclePhoto;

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
    // Reads or decodes a photo off the UI thread; use gets it unless a later one was asked
    // for meanwhile.
    void LoadPhoto(const std::function<VehiclePhoto()>& load,
                   const std::function<void(const VehiclePhoto&)>& use);
    void UseChosenPhoto(const VehiclePhoto& photo);
    void ShowPhoto(const QImage& image);
    void ShowTile();

    Ui::VehicleConfigDlg* ui; // owned
    bool addMode = true;
    int taskId = -1;
    int taskState = 1;
    QByteArray photoData;
    int m_photoGeneration = 0;
    ClickedLabel* picLabel; // owned through the dialog
    // The record read for editing: a save overwrites the fields the form shows and keeps
    // the others (the library's reserved text).
    CVehicleTaskInfo m_read;
};
