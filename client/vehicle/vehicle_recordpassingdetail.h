#pragma once

#include "vehicle_records.h"

#include <QPixmap>
#include <QWidget>

class FacePicFullScreen;
class QLabel;

namespace Ui {
class VehicleRecordPassingDetail;
}

// The passing record page's detail panel: the record's snapshot, full size on demand, and
// its fields.
class VehicleRecordPassingDetail : public QWidget
{
    Q_OBJECT

public:
    explicit VehicleRecordPassingDetail(QWidget* parent = nullptr);
    ~VehicleRecordPassingDetail() override;

    // Fetches the snapshot into the record (the page's own entry) and shows it.
    void SetRecordInfo(CVehicleRecordLogInfo& record);
    void ClearRecordInfo();

    QLabel* SnapLabel() const;
    QWidget* SnapButton() const;
    FacePicFullScreen* FullScreen() const { return m_pFullScreen; }

public slots:
    void on_btnShowOrgPic_clicked();

private:
    Ui::VehicleRecordPassingDetail* ui; // owned
    FacePicFullScreen* m_pFullScreen;   // owned
    QPixmap m_snapPic;
};
