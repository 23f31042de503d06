/*
 * Collects one name in a dialog. The OK handler runs the static CheckName on the typed text. On a
 * failure it shows the failure text in a pop-up and keeps the dialog open; otherwise it accepts.
 * Cancel rejects, and the caller reads the name with getGroupName.
 */
#include "common/group_info.h"
#include "ui_group_info.h"

#include "common/pop_info.h"

GroupInfo::GroupInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::GroupInfo)
{
    ui->setupUi(this);
    ui->oGroupInfoAddEdit->SetEditType(CustomEdit::Text, 64, 1);
    // Drops the title bar's context help button and keeps every other window flag.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Renamed after setupUi connected the slots by the designer names.
    ui->oOkBtn->setObjectName(QStringLiteral("btnOk"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnCancel"));
}

GroupInfo::~GroupInfo()
{
    delete ui;
}

void GroupInfo::setGroupName(const QString& name)
{
    ui->oGroupInfoAddEdit->setText(name);
    ui->oOkBtn->setText(tr("OK"));
}

QString GroupInfo::getGroupName() const
{
    return ui->oGroupInfoAddEdit->text();
}

QString GroupInfo::CheckName(const QString& name)
{
    if (name.isEmpty())
        return tr("The name cannot be empty.");
    // The edit takes 64 characters, one more than a name may have.
    if (name.size() >= 64)
        return tr("The name too long.");
    return QString();
}

void GroupInfo::on_oOkBtn_clicked()
{
    const QString failure = CheckName(getGroupName());
    // For an empty name CheckName returns its failure text, so the pop-up shows and the dialog
    // stays open.
    if (!failure.isEmpty()) {
        PopInfo::Show(0, failure);
        return;
    }
    accept();
}

void GroupInfo::on_oCancelBtn_clicked()
{
    reject();
}
