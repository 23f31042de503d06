/*
 * Fills a dialog with one face alarm: the face and the member's library photo fitted to 240 x 280,
 * camera, time, member data, up to five custom attributes and the similarity as a label laid over
 * the bottom of the pictures frame. setAlarmInfo also keeps the decoded scene with the face boxed
 * in red, which the "original picture" button opens in the full-screen viewer. Previous and Next
 * only re-emit show_pre and show_next, so stepping works only when the owner answers them by
 * calling setAlarmInfo again.
 */
#include "face/face_live_record_detail.h"
#include "ui_face_live_record_detail.h"

#include "base/svc.h"
#include "common/face_pic_full_screen.h"
#include "face/face_libform.h"
#include "face/face_picture.h"

#include "common_util.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

FaceLiveRecordDetail::FaceLiveRecordDetail(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceLiveRecordDetail)
{
    ui->setupUi(this);
    // These renames come after setupUi, whose by-name connection has already bound
    // on_btnShowOrgPic_clicked and on_btnCancel_clicked; renaming first would break them.
    // Afterwards field() finds the renamed widgets only by their new names.
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->btnPre->setObjectName(QStringLiteral("btnStep"));
    ui->btnNext->setObjectName(QStringLiteral("btnStep"));
    ui->btnShowOrgPic->setObjectName(QStringLiteral("btnOk"));
    ui->frame_3->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    ui->frame_4->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    ui->pushButton->setObjectName(QStringLiteral("PanelCtrl"));
    ui->pushButton_2->setObjectName(QStringLiteral("PanelCtrl"));
    // The similarity label is a child of the pictures frame but in no layout, so placeSimilarity
    // sets its geometry by hand.
    m_similarity = new QLabel(ui->frame);
    m_similarity->setObjectName(QStringLiteral("SimilarLabel"));
    m_viewer = new FacePicFullScreen(this);
    connect(ui->btnPre, &QPushButton::clicked, this, &FaceLiveRecordDetail::show_pre);
    connect(ui->btnNext, &QPushButton::clicked, this, &FaceLiveRecordDetail::show_next);
}

FaceLiveRecordDetail::~FaceLiveRecordDetail()
{
    // Deleting the viewer first takes it off the dialog's children, so the dialog's own child
    // cleanup does not delete it a second time.
    delete m_viewer;
    delete ui;
}

QLabel* FaceLiveRecordDetail::field(const char* objectName) const
{
    return findChild<QLabel*>(QLatin1String(objectName));
}

void FaceLiveRecordDetail::setAlarmInfo(const CFaceAlarmLogInfo& record)
{
    // The record's own face picture is preferred; only when it is missing is the face cut out of
    // the scene below.
    QPixmap face = FacePicture::Decode(record.byFacePic);
    m_scene = FacePicture::Decode(record.bySnapPic);
    ui->btnShowOrgPic->hide();
    if (!m_scene.isNull()) {
        // The box comes in scene pixels from ten-thousandths: on a 1000 x 800 scene, left 2500 and
        // top 5000 give the corner (250, 400).
        const QRect box = FacePicture::FaceRect(m_scene.width(), m_scene.height(),
                                                record.nFaceLeft, record.nFaceTop,
                                                record.nFaceRight, record.nFaceBottom);
        // The face is cut before the red box is painted, so the cut-out face carries no red edge.
        if (face.isNull() && !box.isEmpty())
            face = m_scene.copy(box);
        QPainter p(&m_scene);
        p.setPen(QPen(QColor(255, 0, 0), 2));
        p.drawRect(box);
        p.end();
        // The button appears only when a scene decoded, so the viewer is never handed a null
        // scene.
        ui->btnShowOrgPic->show();
    }
    ui->snapLabel->setPixmap(FacePicture::Fit(face, kPictureWidth, kPictureHeight));
    ui->libLabel->setPixmap(FacePicture::Fit(FacePicture::Decode(record.faceInfo.byLibPic),
                                             kPictureWidth, kPictureHeight));
    // The explicit length converts every byte of the string, including any after a NUL.
    const auto utf8 = [](const std::string& text) {
        return QString::fromUtf8(text.c_str(), int(text.size()));
    };
    ui->cameraName->setText(utf8(record.strAlarmSrc));
    ui->snapTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
    const CFaceInfo& member = record.faceInfo;
    ui->oName->setText(utf8(member.strName));
    // Any nonzero gender value picks the text for true.
    ui->oGender->setText(FaceLibForm::getGenderText(member.nGender != 0));
    ui->oBirth->setText(utf8(member.strBirth));
    // Country, province and city are joined with single spaces; empty parts leave their spaces in
    // place.
    ui->oRegion->setText(QStringLiteral("%1 %2 %3")
                             .arg(utf8(member.strCountry), utf8(member.strProvince),
                                  utf8(member.strCity)));
    ui->oIdNo->setText(utf8(member.strIdNo));
    m_similarity->setText(QStringLiteral("%1%").arg(record.nSimilarity));
    placeSimilarity();
    showProperties(member);
}

void FaceLiveRecordDetail::showProperties(const CFaceInfo& member)
{
    // The attribute definitions are fetched from the service on every record.
    std::list<CCustomProperty> props;
    Svc()->GetAllCustomProperty(props);
    QLabel* const captions[] = {ui->labelProperty1, ui->labelProperty2, ui->labelProperty3,
                                ui->labelProperty4, ui->labelProperty5};
    QLabel* const values[] = {ui->oProperty1, ui->oProperty2, ui->oProperty3, ui->oProperty4,
                              ui->oProperty5};
    for (const CCustomProperty& prop : props) {
        // Only indexes 1 to 5 have a label pair; others are logged and skipped. Index 3 maps to
        // row 2, that is labelProperty3 and oProperty3.
        if (prop.nIndex < 1 || prop.nIndex > 5) {
            Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3,
                          "facelive_recorddetail", 193,
                          QStringLiteral("Invalid face custom attribute [%1]").arg(prop.nIndex));
            continue;
        }
        const size_t row = size_t(prop.nIndex - 1);
        const auto value = member.mapCustomProperty.find(prop.nIndex);
        // A pair shows only for an enabled attribute the member has a value for. Pairs that no
        // definition names keep the text and visibility they had before.
        const bool shown = prop.bEnable != 0 && value != member.mapCustomProperty.end();
        if (shown) {
            captions[row]->setText(QString::fromUtf8(prop.strName.c_str()));
            values[row]->setText(QString::fromUtf8(value->second.c_str()));
        }
        captions[row]->setVisible(shown);
        values[row]->setVisible(shown);
    }
}

void FaceLiveRecordDetail::placeSimilarity()
{
    const QSize frame = ui->frame->size();
    m_similarity->setAlignment(Qt::AlignCenter);
    // The label is inset 11 px on each side and is 20 px high, so it ends 1 px above the frame's
    // bottom: a 500 x 300 frame gives a 478 x 20 label at (11, 279).
    m_similarity->resize(qMax(0, frame.width() - 22), 20);
    m_similarity->move(11, frame.height() - 21);
    m_similarity->update();
}

void FaceLiveRecordDetail::showEvent(QShowEvent* event)
{
    // The frame may only get its final size once the dialog shows, so the label is placed again
    // here.
    placeSimilarity();
    DialogEx::showEvent(event);
}

void FaceLiveRecordDetail::on_btnShowOrgPic_clicked()
{
    // This is the boxed scene of the last setAlarmInfo; the button stays hidden when no scene
    // decoded.
    m_viewer->setPixmap(m_scene);
    m_viewer->showFullScreen();
}

void FaceLiveRecordDetail::on_btnCancel_clicked()
{
    reject();
}
