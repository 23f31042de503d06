/*
 * Shows one pass-through record in the side panel. setAlarmInfo asks the service for the record's
 * full snapshot, has FaceRecordSnapshot build the shown and kept pictures, and fills in the source
 * and time. The button opens the kept picture in the full-screen viewer made with the panel.
 */
#include "face/face_record_passing_detial.h"

#include "base/sys_log.h"
#include "common/face_pic_full_screen.h"
#include "face/face_record_snapshot.h"
#include "ui_face_record_passing_detial.h"

#include "common_util.h"
#include "service_manager.h"

FaceRecordPassingDetial::FaceRecordPassingDetial(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceRecordPassingDetial)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PanelFrame5"));
    ui->label->setObjectName(QStringLiteral("Detials"));
    ui->btnShowOrgPic->setObjectName(QStringLiteral("btnOk"));
    // The source and time are shown, not edited.
    ui->oAlarmSrc->setEnabled(false);
    ui->oTime->setEnabled(false);
    m_viewer = new FacePicFullScreen(this);
}

FaceRecordPassingDetial::~FaceRecordPassingDetial()
{
    delete ui;
}

void FaceRecordPassingDetial::setAlarmInfo(CFaceAlarmLogInfo& record)
{
    // A failed fetch is only logged, and the panel goes on with the record's existing snapshot
    // bytes, or the replacement picture when they do not decode.
    if (CServiceManager::GetInstance()->FaceGetBigPicSingle(record) != 0)
        OMNILO_LOG(2, QStringLiteral("Get face bigpic failed"));
    const FaceRecordSnapshot::Passing pictures = FaceRecordSnapshot::ForPassing(record);
    m_kept = pictures.kept;
    // Without a decodable snapshot there is nothing to enlarge, so the button is hidden.
    ui->btnShowOrgPic->setVisible(!m_kept.isNull());
    ui->labelPic->setPixmap(pictures.shown);
    ui->oAlarmSrc->setText(QString::fromUtf8(record.strAlarmSrc.c_str(), int(record.strAlarmSrc.size())));
    ui->oTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
}

void FaceRecordPassingDetial::on_btnShowOrgPic_clicked()
{
    m_viewer->setPixmap(m_kept);
    m_viewer->show();
    m_viewer->showFullScreen();
}
