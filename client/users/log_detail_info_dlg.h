#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class LogDetailInfoDlg;
}

// One operation-log entry in full: user, time and the whole entry text, read only.
class LogDetailInfoDlg : public DialogEx
{
    Q_OBJECT

public:
    explicit LogDetailInfoDlg(QWidget* parent);
    ~LogDetailInfoDlg() override;

    void SetLogInfo(const QString& time, const QString& user, const QString& description);

private slots:
    void on_pushButton_clicked();

private:
    Ui::LogDetailInfoDlg* ui; // owned
};
