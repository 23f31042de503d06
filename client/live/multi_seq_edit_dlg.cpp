/*
 * Asks for one interval before a sequence starts. The field is limited to PatrolDlg's range and
 * starts at its minimum, and OK or Cancel closes the dialog.
 */
#include "live/multi_seq_edit_dlg.h"
#include "ui_multi_seq_edit_dlg.h"

#include "live/patrol_dlg.h"

MultiSeqEditDlg::MultiSeqEditDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MultiSeqEditDlg)
{
    ui->setupUi(this); // connects the buttons to their on_..._clicked slots
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->oInterval->SetNumberRange(PatrolDlg::kMaxInterval, PatrolDlg::kMinInterval, nullptr);
    ui->oInterval->setText(QString::number(PatrolDlg::kMinInterval));
}

MultiSeqEditDlg::~MultiSeqEditDlg()
{
    delete ui;
}

int MultiSeqEditDlg::GetInterval() const
{
    // Uses the same rule as the sequence editor: "2" gives 5 and "900" gives 300.
    return PatrolDlg::IntervalOf(ui->oInterval->text());
}

void MultiSeqEditDlg::on_btnOK_clicked()
{
    accept();
}

void MultiSeqEditDlg::on_btnCancel_clicked()
{
    reject();
}
