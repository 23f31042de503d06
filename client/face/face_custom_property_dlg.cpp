/*
 * A modal dialog that renames one custom attribute. It works on its own copy of the record and
 * shows the current name. On OK it writes the record back with only the name replaced, and it
 * closes only when the library accepts the change.
 */
#include "face/face_custom_property_dlg.h"
#include "ui_face_custom_property_dlg.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

FaceCustomPropertyDlg::FaceCustomPropertyDlg(const CCustomProperty& property, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceCustomPropertyDlg)
    , m_property(property)
{
    ui->setupUi(this);
    // The renames run after setupUi has already connected the on_ slots by their old names, so
    // those connections remain for the style names.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->lineEdit->setText(QString::fromUtf8(m_property.strName.c_str()));
}

FaceCustomPropertyDlg::~FaceCustomPropertyDlg()
{
    delete ui;
}

void FaceCustomPropertyDlg::on_btnOK_clicked()
{
    const QString name = ui->lineEdit->text();
    if (name.isEmpty()) {
        PopInfo::Show(0, tr("Please enter a name."));
        return;
    }
    m_property.strName = name.toUtf8().toStdString();
    // On failure the dialog stays open with the typed name and shows the error text.
    if (const int rc = Svc()->FaceEditProperty(m_property)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void FaceCustomPropertyDlg::on_btnCancel_clicked()
{
    reject();
}
