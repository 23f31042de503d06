/*
 * Shows one face capture in a dialog: the scene scaled to 618 px wide with the face boxed in red,
 * the face scaled to 154 px wide, both inside a grey frame, plus camera and time. SceneShown and
 * FaceShown are static, so the pictures can be built without a dialog. setSnapInfo puts them into
 * the labels, and the accessors read back what the labels hold. Previous and Next only emit
 * show_pre and show_next for the owner to answer with another setSnapInfo.
 */
#include "face/face_live_snap_detail.h"
#include "ui_face_live_snap_detail.h"

#include "face/face_picture.h"

#include "common_util.h"

#include <QPainter>

namespace {

// The grey frame around a shown picture, its corners (0, 0) and (width - 1, height - 1).
void frameSnapPicture(QPixmap& picture)
{
    QPainter p(&picture);
    p.setPen(QPen(QColor(210, 210, 210), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The rectangle runs along the picture's outermost pixels, so the frame is painted over the
    // picture's own edge rather than around it.
    p.drawRect(QRect(QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)));
}

} // namespace

FaceLiveSnapDetail::FaceLiveSnapDetail(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceLiveSnapDetail)
{
    ui->setupUi(this);
    ui->frameDetails->setObjectName(QStringLiteral("PanelFrame5"));
    ui->frameTitle->setObjectName(QStringLiteral("PanelBackground8_1"));
    ui->label_SnapInfo->setObjectName(QStringLiteral("OptionLabel"));
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->btnPre->setObjectName(QStringLiteral("btnStep"));
    ui->btnNext->setObjectName(QStringLiteral("btnStep"));
    connect(ui->btnPre, &QPushButton::clicked, this, &FaceLiveSnapDetail::show_pre);
    connect(ui->btnNext, &QPushButton::clicked, this, &FaceLiveSnapDetail::show_next);
    ui->label_SnapCameraData->setEnabled(false);
    ui->label_SnapTimeData->setEnabled(false);
}

FaceLiveSnapDetail::~FaceLiveSnapDetail()
{
    delete ui;
}

QPixmap FaceLiveSnapDetail::SceneShown(const CFaceSnapLogInfo& record)
{
    const QPixmap scene = FacePicture::Decode(record.bySnapPic);
    QPixmap shown;
    // Without a scene the replacement image is shown at the same width, with no box, since the
    // face coordinates refer to a picture that is absent.
    if (scene.isNull()) {
        const QPixmap replacement = FacePicture::Replacement();
        // The height keeps the aspect ratio: a 1920 x 1080 scene gives 618 x 1080 / 1920 = 347.
        // qMax keeps a very flat picture from scaling to zero height.
        const int height =
            FacePicture::ScaledHeight(replacement.width(), replacement.height(), kSceneWidth);
        shown = FacePicture::Fit(replacement, kSceneWidth, qMax(1, height));
    } else {
        const int height = FacePicture::ScaledHeight(scene.width(), scene.height(), kSceneWidth);
        shown = FacePicture::Fit(scene, kSceneWidth, qMax(1, height));
        // The box is computed on the scaled picture, which the ten-thousandths allow, and drawn
        // after scaling, so its line stays 2 px wide at any scene size.
        const QRect box = FacePicture::FaceRect(kSceneWidth, shown.height(), record.nFaceLeft,
                                                record.nFaceTop, record.nFaceRight,
                                                record.nFaceBottom);
        QPainter p(&shown);
        p.setPen(QPen(QColor(255, 0, 0), 2));
        p.drawRect(box);
    }
    frameSnapPicture(shown);
    return shown;
}

QPixmap FaceLiveSnapDetail::FaceShown(const CFaceSnapLogInfo& record)
{
    // The face is the record's own face picture, else the part cut from the scene, else the
    // replacement image.
    QPixmap face = FacePicture::FaceOf(record, FacePicture::Decode(record.bySnapPic));
    if (face.isNull())
        face = FacePicture::Replacement();
    const int height = FacePicture::ScaledHeight(face.width(), face.height(), kFaceWidth);
    QPixmap shown = FacePicture::Fit(face, kFaceWidth, qMax(1, height));
    frameSnapPicture(shown);
    return shown;
}

void FaceLiveSnapDetail::setSnapInfo(const CFaceSnapLogInfo& record)
{
    const QPixmap scene = SceneShown(record);
    const QPixmap face = FaceShown(record);
    ui->label_largePic->setPixmap(scene);
    ui->label_littlePic->setPixmap(face);
    // The label takes the face's size, so its height follows the face's aspect ratio.
    ui->label_littlePic->setFixedSize(face.size());
    ui->label_SnapCameraData->setText(QString::fromUtf8(record.strAlarmSrc.c_str()));
    ui->label_SnapTimeData->setText(
        QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
}

QPixmap FaceLiveSnapDetail::scenePixmap() const
{
    return ui->label_largePic->pixmap();
}

QPixmap FaceLiveSnapDetail::facePixmap() const
{
    return ui->label_littlePic->pixmap();
}

QString FaceLiveSnapDetail::cameraText() const
{
    return ui->label_SnapCameraData->text();
}

QString FaceLiveSnapDetail::timeText() const
{
    return ui->label_SnapTimeData->text();
}

void FaceLiveSnapDetail::on_btnCancel_clicked()
{
    reject();
}
