#pragma once

#include "base/dialog_ex.h"

#include "face_records.h"

namespace Ui {
class FaceLibMemberDlg;
}

// Edits one member of a face library: its photo is shown, not changed.
class FaceLibMemberDlg : public DialogEx
{
    Q_OBJECT

public:
    FaceLibMemberDlg(int libraryId, const CFaceInfo& member, QWidget* parent);
    ~FaceLibMemberDlg() override;

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    void FillForm();
    void FillAttributes();
    CFaceInfo MemberFromForm() const;

    Ui::FaceLibMemberDlg* ui; // owned
    int m_libraryId;
    CFaceInfo m_member;
};
