#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class RecPlanTemplateRename;
}

// "Rename Template": a new name for a template, at most 64 characters.
class RecPlanTemplateRename : public DialogEx
{
    Q_OBJECT

public:
    explicit RecPlanTemplateRename(QWidget* parent = nullptr);
    ~RecPlanTemplateRename() override;

    void setName(const QString& name);
    QString name() const;

public slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    Ui::RecPlanTemplateRename* ui; // owned
};
