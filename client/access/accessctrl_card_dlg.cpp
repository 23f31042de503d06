/*
 * Asks for one person's card number and adds it through the library. OK refuses a blank or
 * whitespace-only entry with a message; otherwise it sends the card, and the dialog closes as
 * accepted only when AddACSPersonCardInfo returns zero, while any other code is shown as text and
 * the dialog stays open.
 */
#include "access/accessctrl_card_dlg.h"
#include "ui_accessctrl_card_dlg.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

AccessCtrlCardDlg::AccessCtrlCardDlg(qint64 personId, const QString& personName, QWidget* parent)
    : DialogEx(parent)
    , m_personId(personId)
    , ui(new Ui::AccessCtrlCardDlg)
{
    ui->setupUi(this);
    ui->lineEditCardNo->SetEditType(CustomEdit::Text, kAcsPersonTextMax, 1);
    ui->lblName->setText(personName);
}

AccessCtrlCardDlg::~AccessCtrlCardDlg()
{
    delete ui;
}

void AccessCtrlCardDlg::on_btnOk_clicked()
{
    const QString number = ui->lineEditCardNo->text();
    if (number.trimmed().isEmpty()) {
        PopInfo::Show(0, tr("Please enter the card number."));
        return;
    }
    CAcsPersonCard card;
    // The untrimmed text is stored; the trimmed copy only decides whether anything was typed.
    card.cardNumber = number.toUtf8().toStdString();
    if (const int rc = Svc()->AddACSPersonCardInfo(m_personId, card)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void AccessCtrlCardDlg::on_btnCancel_clicked()
{
    reject();
}
