/*
 * Lays out the shared Copy To form, names its two buttons for the style sheet and rejects the
 * dialog on Cancel; each subclass adds its panels and handles OK.
 */
#include "tree/copy_to_dlg.h"
#include "ui_copy_to_dlg.h"

CopyToDlg::CopyToDlg(const QString& formName, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::CopyToDlg)
{
    ui->setupUi(this);
    setObjectName(formName);
    setWindowTitle(tr("Copy To"));
    // The primary button's style; the form connected on_btnOk_clicked under the old name.
    ui->btnOk->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

CopyToDlg::~CopyToDlg()
{
    delete ui;
}

void CopyToDlg::AddPanel(QWidget* panel)
{
    // Index count() - 1 inserts before the last layout item, the button row.
    ui->verticalLayout->insertWidget(ui->verticalLayout->count() - 1, panel);
}

void CopyToDlg::on_btnCancel_clicked()
{
    reject();
}
