/*
 * Edits one library record's name and sends it to the service as an add or an edit, chosen once at
 * construction from whether the record's id is positive; a nonzero result shows its error text and
 * keeps the dialog open, so it closes with accept only after the service returns 0.
 */
#include "face/face_lib_dlg.h"
#include "ui_face_lib_dlg.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "face/face_libform.h"

FaceLibDlg::FaceLibDlg(const CFaceLibInfo& lib, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceLibDlg)
    , library(lib)
    , isAdd(lib.nId <= 0)
{
    ui->setupUi(this);
    // Renamed only after setupUi has connected on_btnOK_clicked by the old name, so the slot stays
    // connected while the style sheet sees the new name.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->lineEdit->SetEditType(1, 20, 1);
    ui->lblType->setText(FaceLibForm::getLibTypeText(library.nType));
    ui->lineEdit->setText(QString::fromUtf8(library.strName.c_str()));
}

FaceLibDlg::~FaceLibDlg()
{
    delete ui;
}

void FaceLibDlg::on_btnOK_clicked()
{
    const QString name = ui->lineEdit->text();
    if (name.isEmpty()) {
        PopInfo::Show(0, tr("Please enter a name."));
        return;
    }
    library.strName = name.toUtf8().toStdString();
    const int rc = isAdd ? Svc()->FaceAddLib(library) : Svc()->FaceEditLib(library);
    if (rc) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void FaceLibDlg::on_btnCancel_clicked()
{
    reject();
}
