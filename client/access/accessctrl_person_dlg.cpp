/*
 * Adds or edits one access control person in a modal dialog. The constructor chooses the mode from
 * the id, reads the existing record when editing, and LoadPerson copies the record into the
 * controls. On OK, FillPerson copies the controls back into m_person, which is sent to the library
 * as an add or a modify.
 */
#include "access/accessctrl_person_dlg.h"
#include "ui_accessctrl_person_dlg.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

#include <QButtonGroup>

namespace {

QString personDlgText(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

std::string personDlgUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

} // namespace

AccessCtrlPersonDlg::AccessCtrlPersonDlg(qint64 personId, QWidget* parent)
    : DialogEx(parent)
    , m_adding(personId == -1)
    , ui(new Ui::AccessCtrlPersonDlg)
{
    ui->setupUi(this);
    // The group keeps exactly one of the two gender buttons checked.
    m_genders = new QButtonGroup(this);
    m_genders->setExclusive(true);
    m_genders->addButton(ui->radioBtnMale);
    m_genders->addButton(ui->radioBtnFemale);
    for (CustomEdit* edit : {ui->lineEditPersonName, ui->lineEditIdentityNo,
                             ui->lineEdittTelephone, ui->lineEditCompany,
                             ui->lineEditDepartment})
        edit->SetEditType(CustomEdit::Text, kAcsPersonTextMax, 1);
    ui->textEditDescription->SetLengthRange(kAcsPersonRemarksMax, 0);
    ui->star->setObjectName(QStringLiteral("Star"));
    // A failed query shows the error, but the dialog still opens with whatever the record holds.
    if (!m_adding) {
        m_person.id = personId;
        if (const int rc = Svc()->ACSPersonCtrl(ACS_PERSON_QUERY, m_person))
            PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    }
    LoadPerson();
}

AccessCtrlPersonDlg::~AccessCtrlPersonDlg()
{
    delete ui;
}

void AccessCtrlPersonDlg::LoadPerson()
{
    if (m_adding) {
        for (CustomEdit* edit : {ui->lineEditPersonName, ui->lineEditIdentityNo,
                                 ui->lineEdittTelephone, ui->lineEditCompany,
                                 ui->lineEditDepartment})
            edit->clear();
        ui->textEditDescription->clear();
        ui->radioBtnMale->setChecked(true);
        return;
    }
    ui->lineEditPersonName->setText(personDlgText(m_person.name));
    ui->lineEditIdentityNo->setText(personDlgText(m_person.idNumber));
    ui->lineEdittTelephone->setText(personDlgText(m_person.phoneNumber));
    ui->lineEditCompany->setText(personDlgText(m_person.company));
    ui->lineEditDepartment->setText(personDlgText(m_person.department));
    ui->textEditDescription->setPlainText(personDlgText(m_person.remarks));
    // Any nonzero gender shows as male and zero as female; FillPerson writes back 1 or 0, so a
    // stored 2 is saved as 1.
    if (m_person.gender != 0)
        ui->radioBtnMale->setChecked(true);
    else
        ui->radioBtnFemale->setChecked(true);
}

void AccessCtrlPersonDlg::FillPerson()
{
    m_person.name = personDlgUtf8(ui->lineEditPersonName->text());
    m_person.gender = ui->radioBtnMale->isChecked() ? 1 : 0;
    m_person.idNumber = personDlgUtf8(ui->lineEditIdentityNo->text());
    m_person.phoneNumber = personDlgUtf8(ui->lineEdittTelephone->text());
    m_person.company = personDlgUtf8(ui->lineEditCompany->text());
    m_person.department = personDlgUtf8(ui->lineEditDepartment->text());
    m_person.remarks = personDlgUtf8(ui->textEditDescription->toPlainText());
}

void AccessCtrlPersonDlg::on_btnOk_clicked()
{
    // A name of only spaces is refused, but FillPerson stores the text untrimmed, so " A " is
    // saved with its spaces.
    if (ui->lineEditPersonName->text().trimmed().isEmpty()) {
        PopInfo::Show(0, tr("Please enter the name."));
        return;
    }
    FillPerson();
    // m_adding picks the operation; only on success does the dialog close accepted, which its
    // callers take as the cue to reload.
    const int rc =
        Svc()->ACSPersonCtrl(m_adding ? ACS_PERSON_ADD : ACS_PERSON_MODIFY, m_person);
    if (rc) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void AccessCtrlPersonDlg::on_btnCancel_clicked()
{
    reject();
}
