/*
 * Fills the whitelist detail panel from a record: ForAlarm gives the 380 x 250 snapshot with its
 * face box, or the replacement picture when the snapshot does not decode, shown beside the source
 * and local time.
 */
#include "face/face_record_white_detail.h"

#include "face/face_record_snapshot.h"
#include "ui_face_record_white_detail.h"

#include "common_util.h"

FaceRecordWhiteDetail::FaceRecordWhiteDetail(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceRecordWhiteDetail)
{
    ui->setupUi(this);
}

FaceRecordWhiteDetail::~FaceRecordWhiteDetail()
{
    delete ui;
}

void FaceRecordWhiteDetail::setAlarmInfo(const CFaceAlarmLogInfo& record)
{
    ui->labelPic->setPixmap(FaceRecordSnapshot::ForAlarm(record).shown);
    ui->oAlarmSrc->setText(QString::fromStdString(record.strAlarmSrc));
    ui->oTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
}
