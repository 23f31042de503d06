#include "wall/page/wall_scene_edit.h"
#include "ui_wall_scene_edit.h"

#include "common/pop_info.h"

WallSceneEdit::WallSceneEdit(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallSceneEdit)
{
    ui->setupUi(this);
    // Renamed after the slots were connected by the form's name.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->lineEdit->SetEditType(1, 20, 1);
}

WallSceneEdit::~WallSceneEdit()
{
    delete ui;
}

void WallSceneEdit::setName(const QString& name)
{
    ui->lineEdit->setText(name);
}

QString WallSceneEdit::getName() const
{
    return ui->lineEdit->text();
}

void WallSceneEdit::on_btnOK_clicked()
{
    // Blanks are a name: only an empty edit is refused.
    if (ui->lineEdit->text().isEmpty()) {
        PopInfo::Show(1, tr("The scene name cannot be empty."));
        return;
    }
    accept();
}

void WallSceneEdit::on_btnCancel_clicked()
{
    reject();
}
