#pragma once

#include "face_records.h"

#include <QWidget>

class QLabel;

namespace Ui {
class FaceRecordBlackDetail;
}

// The side panel of a blacklist alarm record: the snapshot with the face box, the matched
// member with its enabled custom attributes, the source, time and similarity.
class FaceRecordBlackDetail : public QWidget
{
    Q_OBJECT

public:
    explicit FaceRecordBlackDetail(QWidget* parent = nullptr);
    ~FaceRecordBlackDetail() override;

    void setAlarmInfo(const CFaceAlarmLogInfo& record);

private:
    void ShowProperties(const CFaceInfo& member);

    Ui::FaceRecordBlackDetail* ui; // owned
};
