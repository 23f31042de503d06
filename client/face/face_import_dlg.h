#pragma once

#include "base/dialog_ex.h"

#include "face_records.h"

#include <QString>

class ImportBackground;
class QThread;

namespace Ui {
class FaceImportDlg;
}

// Imports a CSV file of members into one library on a worker thread: progress, every
// refused row with its reason, a question before a running import is stopped.
class FaceImportDlg : public DialogEx
{
    Q_OBJECT

public:
    FaceImportDlg(int nLibId, QWidget* parent);
    // Stops a running import and waits for the worker thread to end.
    ~FaceImportDlg() override;

    bool IsIdle() const { return m_idle; }
    // The worker's thread, for a check that it ended.
    QThread* WorkerThread() const { return m_thread; }

signals:
    void download_template();
    void RefreshLater(bool bBusy, bool bRefresh = true);
    void SigStopImport();
    void import_file(int nLibId, QString strFileName);

public slots:
    void on_btnBrowse_clicked();
    void on_btnUpload_clicked();
    void on_btnClose_clicked();
    void OnShowImportMsg(QString strErrMsg);
    void OnShowImportMsg(CFaceInfo* pFaceInfo, QString strError);
    void OnSetProgress(int nProgress);
    void OnCloseWindow() override;

private:
    void RenameForStyle();
    void SetUpTable();
    void Connect();

    Ui::FaceImportDlg* ui; // owned
    int m_libId;
    QThread* m_thread;          // owned
    ImportBackground* m_worker; // owned, lives on m_thread
    bool m_idle = true;
    bool m_closing = false; // the destructor runs: rows that still arrive are only freed
};
