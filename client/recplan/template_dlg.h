#pragma once

#include "base/dialog_ex.h"

class RecPlanEdit;

namespace Ui {
class TemplateDlg;
}

// "Template Info": looks at the plan templates and stores the operator's own.
class TemplateDlg : public DialogEx
{
    Q_OBJECT

public:
    explicit TemplateDlg(QWidget* parent = nullptr);
    ~TemplateDlg() override;

    RecPlanEdit* editor() const;

public slots:
    void OnClickOk(bool& ok);

private:
    Ui::TemplateDlg* ui; // owned
};
