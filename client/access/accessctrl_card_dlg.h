#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class AccessCtrlCardDlg;
}

// Adds a card to a person; accepted only when the library took the card.
class AccessCtrlCardDlg : public DialogEx
{
    Q_OBJECT

public:
    AccessCtrlCardDlg(qint64 personId, const QString& personName, QWidget* parent);
    ~AccessCtrlCardDlg() override;

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    qint64 m_personId;
    Ui::AccessCtrlCardDlg* ui; // owned
};
