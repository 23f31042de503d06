#pragma once

#include "base/dialog_ex.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QPointer>

#include <functional>

class QNetworkReply;
class QUrl;

namespace Ui {
class LoginVerDlg;
}

// Announces a newer client package and downloads it into a folder the user picks.
// exec() gives 1 after a completed download, 0 after Cancel or close.
class LoginVerDlg : public DialogEx
{
    Q_OBJECT
public:
    // Asks for a folder: parent, caption, start folder; an empty answer means cancelled.
    using FolderQuestion = std::function<QString(QWidget*, const QString&, const QString&)>;

    explicit LoginVerDlg(QWidget* parent);
    ~LoginVerDlg() override;

    void SetVersionInfo(const QString& version, const QString& url, bool showMessage);
    QString MakeTargetPath(const QUrl& url) const;

    // Replaces the folder question (the file dialog) until reset with an empty function.
    static void SetFolderQuestion(FolderQuestion question);

private slots:
    void on_btnDownload_clicked();
    void on_btnCancel_clicked();
    void on_btnBrowse_clicked();
    void downloadProgress(qint64 received, qint64 total);
    void downloadFinished();
    void downloadReadyRead();
    void on_btnStop_clicked();

private:
    void SetDownloading(bool downloading);
    void DropPartialFile();

    Ui::LoginVerDlg* ui; // owned
    QString m_url;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply; // owned by m_network until deleted after it finished
    QFile m_file;

    static FolderQuestion s_folderQuestion;
};
