#pragma once

#include "shell/module_btn_base.h"

namespace Ui {
class IconBtn;
}

// The small module button of the home page's Basic area: picture and name.
class IconBtn : public ModuleBtnBase
{
    Q_OBJECT
public:
    IconBtn(PAGE_BTN_E id, QWidget* parent);
    ~IconBtn() override;

protected:
    QFrame* IconFrame() const override;

private:
    Ui::IconBtn* ui; // owned
};
