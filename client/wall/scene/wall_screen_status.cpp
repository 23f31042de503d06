/*
 * Builds the title strip from its form and gives its parts fixed object names.
 */
#include "wall/scene/wall_screen_status.h"

#include "ui_wall_screen_status.h"

WallScreenStatus::WallScreenStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallScreenStatus)
{
    // setupUi sets the form's object name on this widget, so a name already set is saved and put
    // back afterwards.
    const QString name = objectName();
    ui->setupUi(this);
    if (!name.isEmpty())
        setObjectName(name);
    ui->labelArea->setObjectName(QStringLiteral("labelWndNo"));
    ui->btnEdit->setObjectName(QStringLiteral("EditIcon"));
    ui->btnLock->setObjectName(QStringLiteral("LockIcon"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
}

WallScreenStatus::~WallScreenStatus()
{
    delete ui;
}
