/*
 * Only builds its designer form, which is deleted with the widget; nothing is connected here.
 */
#include "devices/dev_manage_widget_group.h"
#include "ui_dev_manage_widget_group.h"

devManage_widgetGroup::devManage_widgetGroup(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::devManage_widgetGroup)
{
    ui->setupUi(this);
}

devManage_widgetGroup::~devManage_widgetGroup()
{
    delete ui;
}
