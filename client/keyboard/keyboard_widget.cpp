/*
 * Hosts the keyboard page's generated form, which the widget owns and deletes on destruction.
 */
#include "keyboard/keyboard_widget.h"
#include "ui_keyboard_widget.h"

KeyboardWidget::KeyboardWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::KeyboardWidget)
{
    ui->setupUi(this);
}

KeyboardWidget::~KeyboardWidget()
{
    delete ui;
}
