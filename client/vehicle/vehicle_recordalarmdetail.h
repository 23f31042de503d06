#pragma once

#include "vehicle_records.h"

#include <QPixmap>
#include <QWidget>

class FacePicFullScreen;
class QLabel;

namespace Ui {
class VehicleRecordAlarmDetail;
}

// The alarm record page's detail panel: the record's snapshot, the photo of the task the
// plate matched and the record's fields; either picture opens full size.
class VehicleRecordAlarmDetail : public QWidget
{
    Q_OBJECT

public:
    explicit VehicleRecordAlarmDetail(QWidget* parent = nullptr);
    ~VehicleRecordAlarmDetail() override;

    // Fetches the pictures into the record (the page's own entry) and shows it.
    void SetRecordInfo(CVehicleRecordLogInfo& record);
    void ClearRecordInfo();

    QLabel* SnapLabel() const;
    QLabel* VehicleLabel() const;
    QWidget* SnapButton() const;
    QWidget* VehicleButton() const;
    QWidget* VehicleFrame() const;
    FacePicFullScreen* FullScreen() const { return m_pFullScreen; }

public slots:
    void on_btnShowOrgSnap_clicked();
    void on_btnShowOrgVeh_clicked();

private:
    Ui::VehicleRecordAlarmDetail* ui; // owned
    FacePicFullScreen* m_pFullScreen; // owned
    QPixmap m_snapPic;
    QPixmap m_vehiclePic;
};
