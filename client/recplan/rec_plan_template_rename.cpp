/*
 * Dialog that asks for a new template name. The caller fills the field with setName, runs the
 * dialog, and reads name() once OK has accepted it; Cancel rejects it and leaves the result
 * unused.
 */
#include "recplan/rec_plan_template_rename.h"

#include "ui_rec_plan_template_rename.h"

RecPlanTemplateRename::RecPlanTemplateRename(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::RecPlanTemplateRename)
{
    ui->setupUi(this);
    ui->lineEdit->SetEditType(1, 64, 1);
    // Both buttons get the same object name, so the style sheet styles them alike.
    ui->oOkBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnPublic"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

RecPlanTemplateRename::~RecPlanTemplateRename()
{
    delete ui;
}

void RecPlanTemplateRename::setName(const QString& name)
{
    ui->lineEdit->setText(name);
}

QString RecPlanTemplateRename::name() const
{
    return ui->lineEdit->text();
}

void RecPlanTemplateRename::on_oOkBtn_clicked()
{
    accept();
}

void RecPlanTemplateRename::on_oCancelBtn_clicked()
{
    reject();
}
