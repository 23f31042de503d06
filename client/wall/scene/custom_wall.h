#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class CustomWall;
}

// Asks for the rows and columns of a custom split of the wall canvas, each within 1 and its
// maximum.
class CustomWall : public DialogEx
{
    Q_OBJECT
public:
    CustomWall(int rows, int columns, int maxRows, int maxColumns, QWidget* parent);
    ~CustomWall() override;

    // The two edits as numbers; text that is no number gives 0.
    void getRowCol(int& rows, int& columns) const;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::CustomWall* ui; // owned
};
