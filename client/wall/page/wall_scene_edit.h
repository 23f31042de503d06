#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class WallSceneEdit;
}

// "Scene Info": asks for the name of a scene, 1 to 20 characters.
class WallSceneEdit : public DialogEx
{
    Q_OBJECT
public:
    explicit WallSceneEdit(QWidget* parent);
    ~WallSceneEdit() override;

    void setName(const QString& name);
    QString getName() const;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::WallSceneEdit* ui; // owned
};
