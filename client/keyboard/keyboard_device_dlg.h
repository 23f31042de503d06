#pragma once

#include "base/dialog_ex.h"

class TreeModel;

namespace Ui {
class Keyboard_Device_Dlg;
}

// "Add Item" of the camera table: the device groups with their cameras that have no
// keyboard number yet; OK hands the checked cameras to the library, the last checked first.
class Keyboard_Device_Dlg : public DialogEx
{
    Q_OBJECT

public:
    explicit Keyboard_Device_Dlg(QWidget* parent);
    ~Keyboard_Device_Dlg() override;

    void InitTree();

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_Filter(const QString& text);

private:
    Ui::Keyboard_Device_Dlg* ui; // owned
    TreeModel* m_model;          // owned
    QString m_keyword;
};
