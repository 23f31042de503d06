#pragma once

#include "base/dialog_ex.h"
#include "vehicle/vehicle_detail_fields.h"

#include "vehicle_records.h"

#include <QList>
#include <QPixmap>

class QFrame;
class QLabel;
class QPushButton;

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

    // The bytes' picture scaled to the width and framed; the fallback's in its place when the
    // bytes are missing or do not decode, and null without a fallback.
    static QPixmap Shown(const QByteArray& bytes, int width, const QString& fallback);

signals:
    void show_pre();
    void show_next();

public slots:
    void on_btnCancel_clicked();

protected:
    // The widgets of a dialog's form that the shared part styles and fills.
    struct Form
    {
        QFrame* downframe;
        QPushButton* btnPre;
        QPushButton* btnNext;
        QFrame* frameDetails;
        QFrame* frameTitle;
        QList<QLabel*> captions; // the heading and the field captions
        QList<QLabel*> pictures;
        QLabel* largePic;
        QLabel* littlePic;
        VehicleDetailFields::Labels values;
    };

    explicit VehicleLiveDetail(QWidget* parent);
    // Called once the form is set up, before its widgets lose their names.
    void SetUpForm(const Form& form);
    void FillShared(const CVehicleRecordLogInfo& record);

private:
    Form m_form{};
};
