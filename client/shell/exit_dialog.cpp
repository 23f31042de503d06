#include "shell/exit_dialog.h"

#include "ui_exit_dialog.h"

ExitDialog::ExitDialog(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ExitDialog)
{
    ui->setupUi(this); // connects the on_<object>_<signal> slots by the form's names
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ui->icon->setObjectName(QStringLiteral("PopIcon"));
    ui->label->setObjectName(QStringLiteral("Poplabel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
}

ExitDialog::~ExitDialog()
{
    delete ui;
}

void ExitDialog::on_btnOK_clicked()
{
    accept();
}

// No control of the form is named btnClose; the title bar closes through OnCloseWindow.
void ExitDialog::on_btnClose_clicked()
{
    accept();
}
