#pragma once

#include "base/dialog_ex.h"

#include "netkb_records.h"

#include <QList>

namespace Ui {
class KeyboardCamModifyDlg;
}

// "Edit Item" of the camera table: a camera's keyboard number, unique among the entries,
// and the stream a call opens, among those the camera's device offers.
class KeyboardCamModifyDlg : public DialogEx
{
    Q_OBJECT

public:
    explicit KeyboardCamModifyDlg(QWidget* parent);
    ~KeyboardCamModifyDlg() override;

    // The entry and the numbers of all entries, its own included.
    void SetCameraInfo(const CNetKBCameraInfo& camera, const QList<int>& numbers);

signals:
    void sendCurrentCamInfo(CNetKBCameraInfo camera);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::KeyboardCamModifyDlg* ui; // owned
    QList<int> m_numbers;
    int m_oldNumber = 0;
    qint64 m_cameraId = 0;
};
