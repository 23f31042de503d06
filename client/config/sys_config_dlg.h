#pragma once

#include "base/dialog_ex.h"

#include <QMap>

class QTreeWidgetItem;
class SysConfigAlarm;
class SysConfigLog;
class SysConfigMail;
class SysConfigPage;
class SysConfigPic;
class SysConfigRec;
class SysConfigSerial;
class SysConfigService;
class SysConfigStart;
class SysConfigVideo;

namespace Ui {
class SysConfigDlg;
}

// The client configuration: a page tree, a stack of pages, OK, Cancel and Apply. Every
// opening reads every record again; OK and Apply store the changed pages in a fixed order
// and stop at the first failure.
class SysConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    // firstPage is the stack index shown first: 0 video ... 8 e-mail.
    SysConfigDlg(int firstPage, QWidget* parent);
    ~SysConfigDlg() override;

    // 0 when every page stored its record or had nothing to store, 1 after a failure.
    int SaveAllPages();

public slots:
    void showSelectedView(QTreeWidgetItem* item, int column);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnApply_clicked();

private:
    void FillNames();
    void BuildTree();
    void BuildPages();
    // The start-up check and the save; false when the dialog stays as it is.
    bool SaveAndTell();

    Ui::SysConfigDlg* ui; // owned
    SysConfigVideo* m_video;     // owned by the stack
    SysConfigPic* m_pic;         // owned by the stack
    SysConfigRec* m_rec;         // owned by the stack
    SysConfigStart* m_start;     // owned by the stack
    SysConfigSerial* m_serial;   // owned by the dialog, never shown
    SysConfigAlarm* m_alarm;     // owned by the stack
    SysConfigLog* m_log;         // owned by the stack
    SysConfigService* m_service; // owned by the stack
    SysConfigMail* m_mail;       // owned by the stack
    QMap<int, QString> m_names;
};
