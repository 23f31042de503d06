#pragma once

#include "base/dialog_ex.h"

#include "face_records.h"

namespace Ui {
class FaceCustomPropertyDlg;
}

// Renames one custom attribute; its enabled flag stays as it is.
class FaceCustomPropertyDlg : public DialogEx
{
    Q_OBJECT

public:
    FaceCustomPropertyDlg(const CCustomProperty& property, QWidget* parent);
    ~FaceCustomPropertyDlg() override;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::FaceCustomPropertyDlg* ui; // owned
    CCustomProperty m_property;
};
