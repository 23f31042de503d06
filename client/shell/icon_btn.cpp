/*
 * Gives ModuleBtnBase the id and kLook, sets up the form before SetUpLook, and sizes the button to
 * fit its icon or its name.
 */
#include "shell/icon_btn.h"

#include "ui_icon_btn.h"

#include "shell/module_btn.h"

#include <QApplication>
#include <QFontMetrics>

namespace {
const ModuleBtnBase::Look kLook = {
    {QColor(0, 0, 0, 0), QColor(0x5a, 0x70, 0x91), QColor(0x4f, 0x63, 0x81)}, 8};
} // namespace

IconBtn::IconBtn(PAGE_BTN_E id, QWidget* parent)
    : ModuleBtnBase(id, kLook, parent)
    , ui(new Ui::IconBtn)
{
    ui->setupUi(this);
    SetUpLook();
    const QString name = ModuleBtn::GetModuleName(id);
    ui->lblName->setText(name);
    // Wide enough for the name as the label draws it at 12 pixels.
    QFont font = QApplication::font();
    font.setPixelSize(12);
    // Example: a name 80 pixels wide gives 90, and the minimum width is the larger of 90 and the
    // icon frame's width.
    const int nameWidth = QFontMetrics(font).boundingRect(name).width() + 10;
    setMinimumWidth(qMax(ui->icon->width(), nameWidth));
}

IconBtn::~IconBtn()
{
    delete ui;
}

QFrame* IconBtn::IconFrame() const
{
    return ui->icon;
}
