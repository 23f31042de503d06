/*
 * Dialog around a RecPlanEdit used in template mode. When the editor's OK fires, OnClickOk stores
 * the edited template through the service and reports the result back through the editor's ok
 * flag.
 */
#include "recplan/template_dlg.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "recplan/rec_plan_edit.h"
#include "ui_template_dlg.h"

TemplateDlg::TemplateDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::TemplateDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumWidth(1100);
    ui->widget->setMode(1);
    connect(ui->widget, &RecPlanEdit::click_ok, this, &TemplateDlg::OnClickOk);
}

TemplateDlg::~TemplateDlg()
{
    delete ui;
}

RecPlanEdit* TemplateDlg::editor() const
{
    return ui->widget;
}

// A nonzero return from TempModifyElement is an error code and shows as its text with ok false.
// Zero shows success with ok true, for the emitter of click_ok to read.
void TemplateDlg::OnClickOk(bool& ok)
{
    CPlanTemplateBean t = ui->widget->editedTemplate();
    if (const int rc = Svc()->TempModifyElement(t)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        ok = false;
        return;
    }
    PopInfo::Show(1, tr("Configuration succeeded"));
    ok = true;
}
