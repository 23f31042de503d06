#pragma once

#include "face_records.h"

#include <QPixmap>
#include <QWidget>

class FacePicFullScreen;

namespace Ui {
class FaceRecordPassingDetial;
}

// The side panel of a pass-through record: its scene, fetched from the service, with the
// face box, the source and time, and the full-size scene in the full-screen viewer.
class FaceRecordPassingDetial : public QWidget
{
    Q_OBJECT

public:
    explicit FaceRecordPassingDetial(QWidget* parent = nullptr);
    ~FaceRecordPassingDetial() override;

    // The service may fill the record's snapshot in place.
    void setAlarmInfo(CFaceAlarmLogInfo& record);

    const QPixmap& keptSnapshot() const { return m_kept; }
    FacePicFullScreen* viewer() const { return m_viewer; }

private slots:
    void on_btnShowOrgPic_clicked();

private:
    Ui::FaceRecordPassingDetial* ui; // owned
    FacePicFullScreen* m_viewer;      // child
    QPixmap m_kept;
};
