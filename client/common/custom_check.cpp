/*
 * Wraps the form's check box and label: the checked state lives in the box, the text goes to the
 * label, and the form object is owned here and deleted with the widget.
 */
#include "common/custom_check.h"

#include "ui_custom_check.h"

#include "common/check_box_signals.h"

CustomCheck::CustomCheck(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CustomCheck)
{
    ui->setupUi(this);
    ForwardCheckBoxSignals(ui->checkBox, this);
}

CustomCheck::~CustomCheck()
{
    delete ui;
}

void CustomCheck::setChecked(bool on)
{
    ui->checkBox->setChecked(on);
}

bool CustomCheck::isChecked() const
{
    return ui->checkBox->isChecked();
}

void CustomCheck::setText(const QString& text)
{
    ui->label->setText(text);
}
