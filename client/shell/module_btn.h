#pragma once

#include "shell/module_btn_base.h"

namespace Ui {
class ModuleBtn;
}

// The large module button of the home page's Common area: picture, name and description.
// Also the keeper of the module and page texts.
class ModuleBtn : public ModuleBtnBase
{
    Q_OBJECT
public:
    ModuleBtn(PAGE_BTN_E id, QWidget* parent);
    ~ModuleBtn() override;

    static QString GetModuleIcon(PAGE_BTN_E id);
    static QString GetModuleName(PAGE_BTN_E id);
    static QString GetModuleDesc(PAGE_BTN_E id);
    static QString GetPageName(TAB_PAGE_E page);

protected:
    QFrame* IconFrame() const override;

private:
    Ui::ModuleBtn* ui; // owned
};
