#pragma once

#include "base/dialog_ex.h"

#include "netkb_records.h"

#include <QList>

namespace Ui {
class KeyboardXWWallModDlg;
}

// "Edit Item" of the wall table: a wall's keyboard number, 1 to 254, which no entry may
// hold yet (the wall's own number included).
class KeyboardXWWallModDlg : public DialogEx
{
    Q_OBJECT

public:
    explicit KeyboardXWWallModDlg(QWidget* parent);
    ~KeyboardXWWallModDlg() override;

    void SetWallInfo(const CNetKBXWWallInfo& wall, const QList<int>& numbers);

signals:
    void sendCurrentWallInfo(CNetKBXWWallInfo& wall);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::KeyboardXWWallModDlg* ui; // owned
    QList<int> m_numbers;
    qint64 m_wallId = -1;
};
