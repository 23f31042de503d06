#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class MapPicDlg;
}

class MapPicManage;

// "Picture Management": the whole library with multiple selection; adds through the list's
// tile and deletes the selected pictures, with the maps that use them.
class MapPicDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit MapPicDlg(QWidget* parent);
    ~MapPicDlg() override;

    MapPicManage* picList() const;

public slots:
    void on_btnDel_clicked();
    void on_okBtn_clicked();

private:
    Ui::MapPicDlg* ui; // owned
};
