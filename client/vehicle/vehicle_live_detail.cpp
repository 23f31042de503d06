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

void VehicleLiveDetail::SetUpForm()
{
    auto frame = [this](const char* name) { return findChild<QFrame*>(QLatin1String(name)); };
    auto button = [this](const char* name) { return findChild<QPushButton*>(QLatin1String(name)); };
    auto label = [this](const char* name) { return findChild<QLabel*>(QLatin1String(name)); };
    QPushButton* pre = button("btnPre");
    QPushButton* next = button("btnNext");
    connect(pre, &QPushButton::clicked, this, &VehicleLiveDetail::show_pre);
    connect(next, &QPushButton::clicked, this, &VehicleLiveDetail::show_next);
    pre->setObjectName(QStringLiteral("btnStep"));
    next->setObjectName(QStringLiteral("btnStep"));
    frame("downframe")->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    frame("frameDetails")->setObjectName(QStringLiteral("PanelFrame5"));
    frame("frameTitle")->setObjectName(QStringLiteral("PanelBackground8_1"));

    m_largePic = label("label_largePic");
    m_littlePic = label("label_littlePic");
    m_values = {label("labelPassingTime"),
                label("labelChnName"),
                label("labelCause"),
                label("labelPlateNum"),
                label("labelPlateColor"),
                label("labelPlateType"),
                label("labelVehicleType"),
                label("labelVehicleColor"),
                label("labelSpeed")};
    for (QLabel* picture : {m_largePic, m_littlePic, label("label_lConPic")}) {
        if (picture)
            picture->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    }
    const char* const captions[] = {"Title",
                                    "Time",
                                    "ChnName",
                                    "PlateNum",
                                    "PlateCor",
                                    "PlateType",
                                    "VehicleType",
                                    "VehicleCor",
                                    "Cause",
                                    "Speed"};
    for (const char* name : captions) {
        if (QLabel* caption = label(name))
            caption->setObjectName(QStringLiteral("OptionLabel"));
    }
}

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
    m_largePic->setPixmap(
        Shown(record.bigPic, kSnapshotWidth, QString::fromLatin1(kSnapshotFallback)));
    m_littlePic->setPixmap(
        Shown(record.platePic, kPlateWidth, QString::fromLatin1(kPlateFallback)));
    VehicleDetailFields::Fill(m_values, record);
}

void VehicleLiveDetail::on_btnCancel_clicked()
{
    reject();
}
