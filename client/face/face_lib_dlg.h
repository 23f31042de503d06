#pragma once

#include "base/dialog_ex.h"

#include "face_records.h"

namespace Ui {
class FaceLibDlg;
}

// Names a new face library or renames one: a record without a stored id adds.
class FaceLibDlg : public DialogEx
{
    Q_OBJECT

public:
    FaceLibDlg(const CFaceLibInfo& library, QWidget* parent);
    ~FaceLibDlg() override;

    bool IsAdd() const { return isAdd; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::FaceLibDlg* ui; // owned
    CFaceLibInfo library;
    bool isAdd;
};
