/*
 * Shared base of the live detail dialogs. A subclass passes its widgets once through SetUpForm,
 * which styles them and turns Previous and Next clicks into show_pre and show_next for the owner
 * to step. FillShared then fills the snapshot, the plate image and the values from a record, each
 * picture through Shown.
 */
#include "vehicle/vehicle_live_detail.h"

#include "vehicle/vehicle_pic_frame.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
const char kSnapshotFallback[] = ":/pic/status/load_pic_fail_2.png";
const char kPlateFallback[] = ":/pic/status/vehicle_unidentified_details.png";
} // namespace

VehicleLiveDetail::VehicleLiveDetail(QWidget* parent)
    : DialogEx(parent)
{
}

VehicleLiveDetail::~VehicleLiveDetail() = default;

void VehicleLiveDetail::SetUpForm(const Form& form)
{
    // The form is kept so that FillShared can reach the labels after setup.
    m_form = form;
    form.downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    form.btnPre->setObjectName(QStringLiteral("btnStep"));
    form.btnNext->setObjectName(QStringLiteral("btnStep"));
    form.frameDetails->setObjectName(QStringLiteral("PanelFrame5"));
    form.frameTitle->setObjectName(QStringLiteral("PanelBackground8_1"));
    for (QLabel* caption : form.captions)
        caption->setObjectName(QStringLiteral("OptionLabel"));
    for (QLabel* picture : form.pictures)
        picture->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    connect(form.btnPre, &QPushButton::clicked, this, &VehicleLiveDetail::show_pre);
    connect(form.btnNext, &QPushButton::clicked, this, &VehicleLiveDetail::show_next);
}

// Example: empty bytes with the plate fallback load that image and frame it 200 wide; empty bytes
// with an empty fallback return the null pixmap unframed, which a caller can use to hide a label.
QPixmap VehicleLiveDetail::Shown(const QByteArray& bytes, int width, const QString& fallback)
{
    QPixmap picture;
    picture.loadFromData(bytes);
    if (picture.isNull() && !fallback.isEmpty())
        picture.load(fallback);
    if (picture.isNull())
        return picture;
    return VehiclePicFrame::Framed(picture, width);
}

void VehicleLiveDetail::FillShared(const CVehicleRecordLogInfo& record)
{
    m_form.largePic->setPixmap(
        Shown(record.bigPic, kSnapshotWidth, QString::fromLatin1(kSnapshotFallback)));
    m_form.littlePic->setPixmap(
        Shown(record.platePic, kPlateWidth, QString::fromLatin1(kPlateFallback)));
    VehicleDetailFields::Fill(m_form.values, record);
}

void VehicleLiveDetail::on_btnCancel_clicked()
{
    // Cancel rejects the dialog, which ends the exec its owner started.
    reject();
}
