#pragma once

#include "base/dialog_ex.h"
#include "vehicle/vehicle_detail_fields.h"

#include "vehicle_records.h"

#include <QPixmap>

class QLabel;

// What the live capture and alarm details have in common: the style names of their forms,
// "Previous", "Next" and "Cancel", and the fill of the snapshot, the plate image and the
// values. A dialog keeps no record: its owner fills it again for each step.
class VehicleLiveDetail : public DialogEx
{
    Q_OBJECT
public:
    // The shown widths of the full snapshot and of the plate image (and the task's photo).
    static constexpr int kSnapshotWidth = 400;
    static constexpr int kPlateWidth = 200;

    ~VehicleLiveDetail() override;

signals:
    void show_pre();
    void show_next();

public slots:
    void on_btnCancel_clicked();

protected:
    explicit VehicleLiveDetail(QWidget* parent);
    // The bytes' picture scaled to the width and framed; the fallback's in its place when the
    // bytes are missing or do not decode, and null without a fallback.
    static QPixmap Shown(const QByteArray& bytes, int width, const QString& fallback);

    // Called once the form is set up, before its widgets lose their names: both forms name
    // their shared widgets alike, and the alarm's alone has the cause and the vehicle photo.
    void SetUpForm();
    void FillShared(const CVehicleRecordLogInfo& record);

private:
    QLabel* m_largePic = nullptr;  // owned by the form
    QLabel* m_littlePic = nullptr; // owned by the form
    VehicleDetailFields::Labels m_values{};
};
