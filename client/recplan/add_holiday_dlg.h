#pragma once

#include "base/dialog_ex.h"

#include <QDate>

namespace Ui {
class AddHolidayDlg;
}

// "Holiday": the date of a new holiday entry, picked on a calendar (today until a click).
class AddHolidayDlg : public DialogEx
{
    Q_OBJECT

public:
    explicit AddHolidayDlg(QWidget* parent = nullptr);
    ~AddHolidayDlg() override;

    // "yyyy-MM-dd", also kept in currentDateText.
    QString dateText(const QDate& date);

    QString currentDateText;

signals:
    void date_sig(QString text);

public slots:
    void setDate_slot();
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::AddHolidayDlg* ui; // owned
};
