/*
 * Fills the blacklist record's detail panel from one CFaceAlarmLogInfo. setAlarmInfo sets the
 * snapshot, the matched member's fields, the source, the time and the similarity. ShowProperties
 * then fetches the custom attribute definitions from the service and shows each enabled attribute
 * that the member has a value for.
 */
#include "face/face_record_black_detail.h"

#include "base/sys_log.h"
#include "face/face_libform.h"
#include "face/face_record_snapshot.h"
#include "ui_face_record_black_detail.h"

#include "common_util.h"
#include "service_manager.h"

namespace {

QString blackDetailText(const std::string& utf8)
{
    // The explicit length comes from the string's size, not from a terminating zero.
    return QString::fromUtf8(utf8.c_str(), int(utf8.size()));
}

} // namespace

FaceRecordBlackDetail::FaceRecordBlackDetail(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceRecordBlackDetail)
{
    ui->setupUi(this);
}

FaceRecordBlackDetail::~FaceRecordBlackDetail()
{
    delete ui;
}

void FaceRecordBlackDetail::setAlarmInfo(const CFaceAlarmLogInfo& record)
{
    // The label shows the shown pixmap that FaceRecordSnapshot::ForAlarm builds for this record.
    ui->labelPic->setPixmap(FaceRecordSnapshot::ForAlarm(record).shown);
    const CFaceInfo& m = record.faceInfo;
    ui->oName->setText(blackDetailText(m.strName));
    ui->oGender->setText(FaceLibForm::getGenderText(m.nGender != 0));
    ui->oBirth->setText(blackDetailText(m.strBirth));
    ui->oId->setText(blackDetailText(m.strIdNo));
    // One pass, so a "%" inside a place is never taken for a marker.
    ui->oOrigo->setText(QStringLiteral("%1 %2 %3").arg(blackDetailText(m.strCountry),
                                                       blackDetailText(m.strProvince),
                                                       blackDetailText(m.strCity)));
    ui->oAlarmSrc->setText(blackDetailText(record.strAlarmSrc));
    ui->oTime->setText(blackDetailText(CCommonUtil::GetLocalTimeString(record.nTime)));
    // For example, a similarity of 87 shows as "87%".
    ui->oSimilar->setText(QStringLiteral("%1%").arg(record.nSimilarity));
    ShowProperties(m);
}

void FaceRecordBlackDetail::ShowProperties(const CFaceInfo& member)
{
    QLabel* const names[] = {ui->labelProperty1, ui->labelProperty2, ui->labelProperty3,
                             ui->labelProperty4, ui->labelProperty5};
    QLabel* const values[] = {ui->oProperty1, ui->oProperty2, ui->oProperty3, ui->oProperty4,
                              ui->oProperty5};
    // The attribute definitions are fetched again on every call, so names and enabled states
    // follow the service's current settings.
    std::list<CCustomProperty> props;
    CServiceManager::GetInstance()->GetAllCustomProperty(props);
    for (const CCustomProperty& prop : props) {
        // Indexes are 1-based. An index outside 1..kFaceCustomPropertyCount is logged and skipped,
        // so it never reaches the label arrays.
        if (prop.nIndex < 1 || prop.nIndex > kFaceCustomPropertyCount) {
            OMNILO_LOG(3, QStringLiteral("Invalid face custom attribute [%1]").arg(prop.nIndex));
            continue;
        }
        // For example, nIndex 3 goes to labelProperty3 and oProperty3, at row 2.
        const int row = int(prop.nIndex) - 1;
        const auto value = member.mapCustomProperty.find(prop.nIndex);
        // A row shows only when its attribute is enabled and the member has a value for it. Rows
        // whose index appears in no definition keep their earlier visibility and text.
        const bool shown = prop.bEnable != 0 && value != member.mapCustomProperty.end();
        names[row]->setVisible(shown);
        values[row]->setVisible(shown);
        if (shown) {
            names[row]->setText(blackDetailText(prop.strName));
            values[row]->setText(blackDetailText(value->second));
        }
    }
}
