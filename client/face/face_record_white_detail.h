#pragma once

#include "face_records.h"

#include <QWidget>

namespace Ui {
class FaceRecordWhiteDetail;
}

// The side panel of a whitelist alarm record: the snapshot with the face box, the source and
// the time.
class FaceRecordWhiteDetail : public QWidget
{
    Q_OBJECT

public:
    explicit FaceRecordWhiteDetail(QWidget* parent = nullptr);
    ~FaceRecordWhiteDetail() override;

    void setAlarmInfo(const CFaceAlarmLogInfo& record);

private:
    Ui::FaceRecordWhiteDetail* ui; // owned
};
