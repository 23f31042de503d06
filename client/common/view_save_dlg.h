#pragma once

#include "base/dialog_ex.h"

class QButtonGroup;

namespace Ui {
class ViewSaveDlg;
}

// Asks how to store a screen's arrangement: over the item it came from, or as a new item
// under a new name. It calls no service; the caller stores what was chosen.
class ViewSaveDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit ViewSaveDlg(QWidget* parent);
    ~ViewSaveDlg() override;

    // An id below 1 leaves only "Save As".
    void SetCurView(long long id, const QString& name);
    // True with the typed name for "Save As"; false, name untouched, for "Save".
    bool GetSaveAsName(QString& name) const;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::ViewSaveDlg* ui; // owned
    QButtonGroup* m_choice; // owned
};
