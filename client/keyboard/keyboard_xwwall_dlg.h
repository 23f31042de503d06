#pragma once

#include "base/dialog_ex.h"

class TreeModel;

namespace Ui {
class Keyboard_XWWall_Dlg;
}

// "Add Item" of the wall table: the decoding devices with their DX walls that have no
// keyboard number yet (an offline device without walls); OK hands the checked walls to the
// library in checking order.
class Keyboard_XWWall_Dlg : public DialogEx
{
    Q_OBJECT

public:
    explicit Keyboard_XWWall_Dlg(QWidget* parent);
    ~Keyboard_XWWall_Dlg() override;

    void InitWallTree();

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::Keyboard_XWWall_Dlg* ui; // owned
    TreeModel* m_model;          // owned
};
