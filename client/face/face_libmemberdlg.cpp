/*
 * Shows one face-library member in the edit dialog and saves the edited fields back to its
 * library. The constructor adds the ID-type choices before FillForm runs, so the stored type can
 * be matched to an item. FillForm loads the photo, the text fields and the birth date, then
 * FillAttributes shows only the custom attributes that are enabled and set on the member. On OK,
 * the name and the ID number must not be empty. MemberFromForm then builds a new record from the
 * widgets, keeping the member's id, and the dialog closes only when FaceEditInfo returns zero.
 */
#include "face/face_libmemberdlg.h"
#include "ui_face_libmemberdlg.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>

namespace {

// The same pattern parses the stored date and writes it back, so a stored 2001/3/5 is saved again
// as 2001/3/5.
const char kBirthFormat[] = "yyyy/M/d";

// Typing stops at the library's bound; a longer text stored before it is shown whole, and the
// library names the problem when it is saved.
void setMemberText(QLineEdit* edit, const std::string& text)
{
    // Passing the size lets the conversion read the whole string instead of stopping at a first
    // null byte.
    const QString shown = QString::fromUtf8(text.c_str(), int(text.size()));
    // The limit is the larger of the bound and the text's length, and it is set before setText so
    // the text is not cut. If the bound were 32, a stored 40-character value would get a limit of
    // 40, and a 10-character value would keep 32.
    edit->setMaxLength(qMax(kFaceMemberTextMax, shown.size()));
    edit->setText(shown);
}

} // namespace

FaceLibMemberDlg::FaceLibMemberDlg(int libraryId, const CFaceInfo& member, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceLibMemberDlg)
    , m_libraryId(libraryId)
    , m_member(member)
{
    ui->setupUi(this);
    ui->comboIdType->setView(new QListView(ui->comboIdType));
    // Each item carries its ID-type code as data. FillForm matches the code with findData and
    // MemberFromForm reads it back with currentData, so these items must exist before FillForm
    // runs.
    ui->comboIdType->addItem(tr("ID No."), 0);
    ui->comboIdType->addItem(tr("Passport"), 1);
    ui->comboIdType->addItem(tr("Driver's License"), 2);
    ui->comboIdType->addItem(tr("Other"), 3);
    FillForm();
}

FaceLibMemberDlg::~FaceLibMemberDlg()
{
    delete ui;
}

void FaceLibMemberDlg::FillForm()
{
    QImage photo;
    // A missing or undecodable photo leaves the label as the form set it. A decoded one is
    // stretched to 154x186 whatever its shape.
    if (photo.loadFromData(m_member.byLibPic))
        ui->labelPic->setPixmap(QPixmap::fromImage(
            photo.scaled(154, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    setMemberText(ui->oName, m_member.strName);
    (m_member.nGender ? ui->radioMale : ui->radioFemale)->setChecked(true);
    // An empty or unparsable birth string leaves the date editor at its default, and
    // MemberFromForm then saves that default.
    const QDate birth = QDate::fromString(QString::fromUtf8(m_member.strBirth.c_str()),
                                          QLatin1String(kBirthFormat));
    if (birth.isValid())
        ui->oBirth->setDate(birth);
    setMemberText(ui->oCountry, m_member.strCountry);
    setMemberText(ui->oProvince, m_member.strProvince);
    setMemberText(ui->oCity, m_member.strCity);
    // A type with no matching item makes findData return -1, which clears the selection, and
    // MemberFromForm then saves type 0.
    ui->comboIdType->setCurrentIndex(ui->comboIdType->findData(m_member.nIdType));
    setMemberText(ui->oIdNo, m_member.strIdNo);
    FillAttributes();
}

void FaceLibMemberDlg::FillAttributes()
{
    std::list<CCustomProperty> props;
    Svc()->GetAllCustomProperty(props);
    for (const CCustomProperty& p : props) {
        // Indexes outside 1..kFaceCustomPropertyCount have no widgets, so they are logged and
        // skipped before findChild could return null.
        if (p.nIndex < 1 || p.nIndex > kFaceCustomPropertyCount) {
            OMNILO_LOG(3, QStringLiteral("Invalid face custom attribute [%1]").arg(p.nIndex));
            continue;
        }
        // The widgets are looked up by name, so the form needs labelPropertyN and oPropertyN for
        // every N in range.
        auto* caption = findChild<QLabel*>(QStringLiteral("labelProperty%1").arg(p.nIndex));
        auto* edit = findChild<QLineEdit*>(QStringLiteral("oProperty%1").arg(p.nIndex));
        const auto value = m_member.mapCustomProperty.find(p.nIndex);
        // An enabled attribute that the member has no value for stays hidden, and MemberFromForm
        // then leaves it out of the saved map.
        const bool shown = p.bEnable && value != m_member.mapCustomProperty.end();
        if (shown) {
            caption->setText(QString::fromUtf8(p.strName.c_str()));
            setMemberText(edit, value->second);
        } else {
            edit->setMaxLength(kFaceMemberTextMax);
        }
        caption->setVisible(shown);
        edit->setVisible(shown);
    }
}

CFaceInfo FaceLibMemberDlg::MemberFromForm() const
{
    CFaceInfo m;
    m.nId = m_member.nId;
    m.strName = ui->oName->text().toUtf8().toStdString();
    m.nGender = ui->radioMale->isChecked() ? 1 : 0;
    m.strBirth = ui->oBirth->date().toString(QLatin1String(kBirthFormat)).toUtf8().toStdString();
    m.strCountry = ui->oCountry->text().toUtf8().toStdString();
    m.strProvince = ui->oProvince->text().toUtf8().toStdString();
    m.strCity = ui->oCity->text().toUtf8().toStdString();
    m.nIdType = ui->comboIdType->currentIndex() < 0 ? 0 : ui->comboIdType->currentData().toInt();
    m.strIdNo = ui->oIdNo->text().toUtf8().toStdString();
    for (int n = 1; n <= kFaceCustomPropertyCount; ++n) {
        // isHidden, not isVisible: the form is read before and after it shows.
        const auto* caption = findChild<QLabel*>(QStringLiteral("labelProperty%1").arg(n));
        // Only the attributes that FillAttributes left shown are written into the map.
        if (!caption->isHidden())
            m.mapCustomProperty[n] = findChild<QLineEdit*>(QStringLiteral("oProperty%1").arg(n))
                                         ->text()
                                         .toUtf8()
                                         .toStdString();
    }
    return m;
}

void FaceLibMemberDlg::on_btnOk_clicked()
{
    if (ui->oName->text().isEmpty()) {
        PopInfo::Show(0, tr("Please enter a name."));
        return;
    }
    if (ui->oIdNo->text().isEmpty()) {
        PopInfo::Show(0, tr("Please enter an ID number."));
        return;
    }
    // A nonzero code is shown as error text, and the dialog stays open with the user's edits.
    if (const int rc = Svc()->FaceEditInfo(m_libraryId, MemberFromForm())) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void FaceLibMemberDlg::on_btnCancel_clicked()
{
    reject();
}
