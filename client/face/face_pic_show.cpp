/*
 * Shows the current face alarm as a tile and opens its detail dialog. setAlarmInfo keeps a copy of
 * the record and emits refreshDetail. While a detail dialog runs, on_btnAlarmDetail_clicked has
 * that signal connected to OnRefreshDetail, so a record set through the forwarded Previous or Next
 * also reaches the open dialog. Whitelist alarms use the capture dialog, fed a record converted by
 * toSnapLogInfo; blacklist alarms use the alarm dialog.
 */
#include "face/face_pic_show.h"
#include "ui_face_pic_show.h"

#include "face/face_live_record_detail.h"
#include "face/face_live_snap_detail.h"
#include "face/face_picture.h"

FacePicShow::FacePicShow(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FacePicShow)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PanelBackground8_1"));
    ui->btnAlarmDetail->setObjectName(QStringLiteral("ShowDetail"));
    m_similarity = new QLabel(this);
    m_similarity->setObjectName(QStringLiteral("SimilarLabel"));
    m_snapDetail = new FaceLiveSnapDetail(this);
    m_alarmDetail = new FaceLiveRecordDetail(this);
    // The dialogs' Previous and Next come out as the tile's own signals, for the page to answer
    // with setAlarmInfo.
    connect(m_snapDetail, &FaceLiveSnapDetail::show_pre, this, &FacePicShow::show_pre);
    connect(m_snapDetail, &FaceLiveSnapDetail::show_next, this, &FacePicShow::show_next);
    connect(m_alarmDetail, &FaceLiveRecordDetail::show_pre, this, &FacePicShow::show_pre);
    connect(m_alarmDetail, &FaceLiveRecordDetail::show_next, this, &FacePicShow::show_next);
}

FacePicShow::~FacePicShow()
{
    delete ui;
}

QLabel* FacePicShow::facePicture() const
{
    return ui->labelSnapPic;
}

QLabel* FacePicShow::standardPicture() const
{
    return ui->labelStandarPic;
}

void FacePicShow::setAlarmInfo(const CFaceAlarmLogInfo& record)
{
    m_record = record;
    // The signal goes out before the tile repaints; with no dialog running, the tile itself has no
    // slot connected to it.
    emit refreshDetail();
    const QPixmap scene = FacePicture::Decode(m_record.bySnapPic);
    const QPixmap face = FacePicture::FaceOf(m_record, scene);
    ui->labelSnapPic->setPixmap(FacePicture::Fit(face, 154, 186));
    // Records of any other library type leave the standard picture and the similarity label as
    // they were.
    if (m_record.nLibType == FACE_LIB_WHITE) {
        ui->labelStandarPic->setPixmap(FacePicture::Fit(scene, 240, 186));
        m_similarity->hide();
    } else if (m_record.nLibType == FACE_LIB_BLACK) {
        ui->labelStandarPic->setPixmap(
            FacePicture::Fit(FacePicture::Decode(m_record.faceInfo.byLibPic), 154, 186));
        showSimilarity();
    }
}

void FacePicShow::showSimilarity()
{
    m_similarity->setText(QStringLiteral("%1%").arg(m_record.nSimilarity));
    m_similarity->setAlignment(Qt::AlignCenter);
    // The label is inset 10 px on each side and placed 30 px above the tile's bottom, so the
    // tile's current size has to be known first.
    m_similarity->resize(qMax(0, width() - 20), 20);
    m_similarity->move(10, height() - 30);
    m_similarity->update();
    m_similarity->show();
}

void FacePicShow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The label is placed again only if it is not explicitly hidden, so after a whitelist alarm it
    // stays hidden.
    if (m_similarity->isVisibleTo(this))
        showSimilarity();
}

// Only the fields the capture dialog reads are copied; similarity, member data and library type
// keep the capture type's defaults.
CFaceSnapLogInfo FacePicShow::toSnapLogInfo() const
{
    CFaceSnapLogInfo snap;
    snap.nId = m_record.nId;
    snap.nTime = m_record.nTime;
    snap.strAlarmSrc = m_record.strAlarmSrc;
    snap.strSnapPicName = m_record.strSnapPicName;
    snap.bySnapPic = m_record.bySnapPic;
    snap.strFacePicName = m_record.strFacePicName;
    snap.byFacePic = m_record.byFacePic;
    snap.nFaceLeft = m_record.nFaceLeft;
    snap.nFaceTop = m_record.nFaceTop;
    snap.nFaceRight = m_record.nFaceRight;
    snap.nFaceBottom = m_record.nFaceBottom;
    return snap;
}

void FacePicShow::on_btnAlarmDetail_clicked()
{
    if (m_record.nLibType != FACE_LIB_BLACK && m_record.nLibType != FACE_LIB_WHITE)
        return;
    // The connection lasts only for the modal exec, so later records do not refresh a closed
    // dialog and repeated clicks add no duplicate connections.
    const QMetaObject::Connection refresh =
        connect(this, &FacePicShow::refreshDetail, this, &FacePicShow::OnRefreshDetail);
    if (m_record.nLibType == FACE_LIB_WHITE) {
        m_snapDetail->setSnapInfo(toSnapLogInfo());
        m_snapDetail->exec();
    } else {
        m_alarmDetail->setAlarmInfo(m_record);
        m_alarmDetail->exec();
    }
    disconnect(refresh);
}

void FacePicShow::OnRefreshDetail()
{
    if (m_record.nLibType == FACE_LIB_WHITE)
        m_snapDetail->setSnapInfo(toSnapLogInfo());
    else if (m_record.nLibType == FACE_LIB_BLACK)
        m_alarmDetail->setAlarmInfo(m_record);
}
