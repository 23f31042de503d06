#include "shell/login_ver_dlg.h"

#include "ui_login_ver_dlg.h"

#include "common/my_messag_box.h"
#include "base/sys_log.h"
#include "common/safe_file_name.h"
#include "common/shared_tables.h"

#include "common_util.h"

#include <QFileDialog>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

QString AskFolder(QWidget* parent, const QString& caption, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
}

// The last segment of the address as a name that stays inside the chosen folder.
QString DownloadName(const QUrl& url)
{
    const QString name = url.fileName(QUrl::FullyDecoded);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("download");
    return SafeFileName(name);
}

} // namespace

LoginVerDlg::FolderQuestion LoginVerDlg::s_folderQuestion;

LoginVerDlg::LoginVerDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LoginVerDlg)
{
    ui->setupUi(this); // connects the on_<object>_<signal> slots by the form's names
    ui->lineEdit->setText(QString::fromUtf8(CCommonUtil::GetModulePath().c_str()));
    ui->progressBar->hide();
    ui->btnStop->hide();
    ui->btnDownload->setObjectName(QStringLiteral("btnOk"));
    ui->btnStop->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnBrowse->setObjectName(QStringLiteral("btnPublicNomal"));
    ui->frame->setObjectName(QStringLiteral("UpgradeFrame"));
    ui->progressBar->setObjectName(QStringLiteral("ProgressBarUpdate"));
}

LoginVerDlg::~LoginVerDlg()
{
    // Closed while downloading: the half-written package must not stay behind.
    if (m_reply && m_reply->isRunning()) {
        m_reply->disconnect(this);
        m_reply->abort();
        DropPartialFile();
    }
    delete ui;
}

void LoginVerDlg::SetFolderQuestion(FolderQuestion question)
{
    s_folderQuestion = std::move(question);
}

void LoginVerDlg::SetVersionInfo(const QString& version, const QString& url, bool showMessage)
{
    ui->label->setText(
        tr("A new version (%1) of client software is available. Please download and install.")
            .arg(version));
    m_url = url;
    ui->label->setVisible(showMessage);
}

QString LoginVerDlg::MakeTargetPath(const QUrl& url) const
{
    const QString name = DownloadName(url);
    const QString full = ui->lineEdit->text() + name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    const QString stem = full.left(full.size() - extension.size());
    const std::string unique =
        CCommonUtil::GenSameFileName(stem.toUtf8().toStdString(), extension.toUtf8().toStdString());
    return QString::fromUtf8(unique.c_str()) + extension;
}

void LoginVerDlg::on_btnBrowse_clicked()
{
    const FolderQuestion& ask = s_folderQuestion ? s_folderQuestion : AskFolder;
    QString folder = ask(this, tr("Download Path"), ui->lineEdit->text());
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    ui->lineEdit->setText(folder);
}

void LoginVerDlg::on_btnDownload_clicked()
{
    const QUrl url(m_url, QUrl::TolerantMode);
    m_file.setFileName(MakeTargetPath(url));
    if (!m_file.open(QIODevice::WriteOnly)) {
        MyMessagBox::ShowMessage(
            2,
            tr("You have no write permission to the directory. Please choose a different path."));
        return;
    }
    m_reply = m_network.get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::downloadProgress, this, &LoginVerDlg::downloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &LoginVerDlg::downloadFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &LoginVerDlg::downloadReadyRead);
    ui->progressBar->setValue(0);
    SetDownloading(true);
}

void LoginVerDlg::on_btnCancel_clicked()
{
    reject();
}

void LoginVerDlg::downloadProgress(qint64 received, qint64 total)
{
    if (total == 0) {
        OMNILO_LOG(4, QStringLiteral("Total byte is 0"));
        return;
    }
    // Out of the bar's range (an unknown total of -1) leaves it as it is.
    ui->progressBar->setValue(static_cast<int>(received * 100 / total));
}

void LoginVerDlg::downloadReadyRead()
{
    const QByteArray data = m_reply->readAll();
    // A package that could not be written whole is a failed download, not a finished one.
    if (m_file.write(data) != data.size())
        m_reply->abort();
}

void LoginVerDlg::downloadFinished()
{
    m_file.close();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    const bool failed = reply->error() != QNetworkReply::NoError;
    // The reply goes on using itself after this signal returns: nothing here may run an
    // event loop (the box waits for the next turn), and its deletion waits for that loop.
    reply->disconnect(this);
    reply->deleteLater();
    if (failed) {
        DropPartialFile();
        SetDownloading(false);
        QMetaObject::invokeMethod(
            this,
            [this] { MyMessagBox::ShowMessage(2, tr("Failed to download.")); },
            Qt::QueuedConnection);
        return;
    }
    accept();
}

void LoginVerDlg::on_btnStop_clicked()
{
    if (m_reply)
        m_reply->abort(); // finishes with an error: the partial file goes, the message shows
    SetDownloading(false);
}

void LoginVerDlg::SetDownloading(bool downloading)
{
    ui->btnBrowse->setEnabled(!downloading);
    ui->progressBar->setVisible(downloading);
    ui->btnStop->setVisible(downloading);
    ui->btnDownload->setVisible(!downloading);
    ui->btnCancel->setVisible(!downloading);
}

void LoginVerDlg::DropPartialFile()
{
    m_file.close();
    m_file.remove();
}
