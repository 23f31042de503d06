/*
 * Builds the 20-pixel-high bar of an LED pane from its form, makes the disable button checkable,
 * and gives each of its widgets a fixed object name.
 */
#include "wall/scene/wall_pane_led_status.h"

#include "ui_wall_pane_led_status.h"

WallPaneLedStatus::WallPaneLedStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallPaneLedStatus)
{
    ui->setupUi(this);
    setFixedHeight(20);
    ui->btnDisable->setCheckable(true);
    ui->labelArea->setObjectName(QStringLiteral("labelWndNo"));
    ui->btnDisable->setObjectName(QStringLiteral("DisableIcon"));
    ui->btnEdit->setObjectName(QStringLiteral("EditIcon"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
}

WallPaneLedStatus::~WallPaneLedStatus()
{
    delete ui;
}
