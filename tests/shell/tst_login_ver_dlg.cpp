// The client version dialogs: the package download against a local HTTP server (names,
// unique names, failures, stop), the folder question, and the choices of the lower-version
// dialog.
#include "login_helpers.h"
#include "base/dialog_title.h"
#include "shell/login_lower_ver_dlg.h"
#include "shell/login_ver_dlg.h"
#include "test_support.h"
#include "test_main.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <functional>

namespace shell_tst_login_ver_dlg {

namespace {

// The body is 15 characters repeated 40 times, 600 bytes; the stall test's expected progress value
// is built on that size.
const QByteArray kBody = QByteArray("client package ").repeated(40);

// Answers every GET with a fixed body; or with 404; or with the start of a long body and
// then silence, for stopping a running download.
class PackageServer : public QTcpServer
{
public:
    // Whole answers 200 with the full body and closes, NotFound answers 404 with no body, and
    // Stall promises 10000 bytes but sends only 600 at once and 600 more later.
    enum Mode { Whole, NotFound, Stall };

    PackageServer()
    {
        // Listens on the loopback address with a port picked by the system, so Url must read
        // serverPort rather than assume a fixed port.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Drains every waiting connection in one go, because one newConnection signal can
            // stand for several sockets; each socket is tied to its own readyRead handler.
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
        });
    }
    QString Url(const QString& path) const
    {
        // The path is appended as given, so callers pass it with its leading slash, for example
        // "/client.pkg".
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    // Read on each complete request, so a test may change it between two downloads, as the stop
    // test does before its second try.
    Mode mode = Whole;
    // Counts only requests whose header block has arrived in full; a test reads it to check that
    // no request reached the server.
    int requests = 0;

private:
    void Answer(QTcpSocket* socket)
    {
        // Bytes may arrive over several readyRead signals, so they are gathered per socket until
        // the blank line that ends the HTTP header shows up.
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        ++requests;
        switch (mode) {
        case Whole:
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kBody.size()) +
                          "\r\nConnection: close\r\n\r\n" + kBody);
            socket->disconnectFromHost();
            break;
        case NotFound:
            socket->write(
                "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            break;
        case Stall:
            // A second part later: the reply reports progress at most every 100 ms.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 10000\r\n\r\n" + kBody);
            // Tied to the socket, so the timer is dropped if the socket goes first; the second 600
            // bytes bring the received count to 1200 of 10000.
            QTimer::singleShot(300, socket, [socket] { socket->write(kBody); });
            break;
        }
    }
    QHash<QTcpSocket*, QByteArray> m_requests;
};

// Finds the first push button whose visible text matches exactly; returns nullptr when none does,
// and callers dereference the result straight away.
QPushButton* ButtonByText(const QWidget& dialog, const QString& text)
{
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Runs the dialog modally; the action runs once it is up.
int Exec(QDialog& dialog, const std::function<void()>& action)
{
    // With a zero delay the action runs only once exec has started its event loop, so it acts on
    // the dialog while it is open; the dialog is the timer's context, so the action is dropped if
    // the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, action);
    return dialog.exec();
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields "<missing>", so a compare against the body fails with a
    // readable value rather than an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TstLoginVerDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void completedDownload_data();
    void completedDownload();
    void failedDownload_data();
    void failedDownload();
    void stopRemovesPartialFile();
    void folderNotWritable();
    void folderQuestion_data();
    void folderQuestion();
    void progress_data();
    void progress();
    void lowerVersionChoices_data();
    void lowerVersionChoices();

private:
    // Points the dialog's folder at dir through the folder question.
    static void ChooseFolder(LoginVerDlg& dialog, const QString& dir);

    // The download folder under the test data directory, made fresh in init.
    QString m_dir;
};

void TstLoginVerDlg::init()
{
    // Each test starts from a new site and an empty log, so log checks such as the one in progress
    // see only their own lines.
    TestSupport::FreshSite();
    SvcTest::ClearLog();
    m_dir = TestSupport::DataDir() + QStringLiteral("downloads/");
    QDir().mkpath(m_dir);
}

void TstLoginVerDlg::cleanup()
{
    // Clears the injected folder question so no test inherits another test's answer.
    LoginVerDlg::SetFolderQuestion(nullptr);
}

void TstLoginVerDlg::ChooseFolder(LoginVerDlg& dialog, const QString& dir)
{
    // The replacement question ignores its parent, caption and start folder and always answers
    // dir; clicking Browse then puts that answer into the dialog.
    LoginVerDlg::SetFolderQuestion([dir](QWidget*, const QString&, const QString&) { return dir; });
    ButtonByText(dialog, QStringLiteral("Browse"))->click();
}

void TstLoginVerDlg::completedDownload_data()
{
    // The path is appended to the server address; saved is the file name the download is expected
    // to end up in, inside the chosen folder.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("existing"); // a file already in the folder, kept as it is
    QTest::addColumn<QString>("saved");
    QTest::newRow("file name of the address")
        << "/pkg/client-2.1.pkg" << QString() << "client-2.1.pkg";
    // A taken name gets "(1)" before the extension, so "client.pkg" becomes "client(1).pkg" and
    // the old file is left untouched.
    QTest::newRow("name taken") << "/client.pkg"
                                << "client.pkg"
                                << "client(1).pkg";
    QTest::newRow("name without extension taken") << "/setup"
                                                  << "setup"
                                                  << "setup(1)";
    // A path with no last segment falls back to the name "download".
    QTest::newRow("path ends in a slash") << "/pkg/" << QString() << "download";
    QTest::newRow("encoded name") << "/client%20new.pkg" << QString() << "client new.pkg";
    // "%3A" and "%5C" decode to characters that cannot appear in file names, and each is replaced
    // by an underscore, giving "a_b_c.pkg".
    QTest::newRow("characters not allowed in names")
        << "/a%3Ab%5Cc.pkg" << QString() << "a_b_c.pkg";
}

void TstLoginVerDlg::completedDownload()
{
    QFETCH(QString, path);
    QFETCH(QString, existing);
    QFETCH(QString, saved);
    if (!existing.isEmpty()) {
        QFile old(m_dir + existing);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    PackageServer server;
    LoginVerDlg dialog(nullptr);
    ChooseFolder(dialog, m_dir);
    dialog.SetVersionInfo(QStringLiteral("2.1"), server.Url(path), true);
    const int result =
        Exec(dialog, [&] { ButtonByText(dialog, QStringLiteral("Download"))->click(); });
    // A finished download closes the dialog with result 1.
    QCOMPARE(result, 1);
    QCOMPARE(Contents(m_dir + saved), kBody);
    if (!existing.isEmpty())
        QCOMPARE(Contents(m_dir + existing), QByteArray("old"));
    // Exactly one new file, or two counting the old one, so no partial or temporary file is left
    // next to the download.
    QCOMPARE(QDir(m_dir).entryList(QDir::Files).size(), existing.isEmpty() ? 1 : 2);
}

void TstLoginVerDlg::failedDownload_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("HTTP error") << false;
    QTest::newRow("connection refused") << true;
}

void TstLoginVerDlg::failedDownload()
{
    QFETCH(bool, refused);
    PackageServer server;
    server.mode = PackageServer::NotFound;
    const QString url = server.Url(QStringLiteral("/client.pkg"));
    // The address is taken while the server still listens, so it holds a real port; closing
    // afterwards leaves that port with no listener and the connection is refused.
    if (refused)
        server.close(); // nobody listens on the port now
    LoginHelpers::MessageAnswerer answerer;
    LoginVerDlg dialog(nullptr);
    ChooseFolder(dialog, m_dir);
    dialog.SetVersionInfo(QStringLiteral("2.1"), url, true);
    dialog.show();
    ButtonByText(dialog, QStringLiteral("Download"))->click();
    // Both failures lead to the same message; QTRY_COMPARE keeps the event loop running until the
    // answerer has seen it or the wait times out.
    QTRY_COMPARE(answerer.texts, QStringList{QStringLiteral("Failed to download.")});
    QVERIFY(!QFile::exists(m_dir + QStringLiteral("client.pkg")));
    // A failed download keeps the dialog open, shows Download again and hides Stop, so the user
    // can try once more.
    QVERIFY(dialog.isVisible());
    QVERIFY(!ButtonByText(dialog, QStringLiteral("Download"))->isHidden());
    QVERIFY(ButtonByText(dialog, QStringLiteral("Stop"))->isHidden());
}

void TstLoginVerDlg::stopRemovesPartialFile()
{
    PackageServer server;
    server.mode = PackageServer::Stall;
    LoginHelpers::MessageAnswerer answerer;
    LoginVerDlg dialog(nullptr);
    ChooseFolder(dialog, m_dir);
    dialog.SetVersionInfo(QStringLiteral("2.1"), server.Url(QStringLiteral("/client.pkg")), true);
    dialog.show();
    // Browse is looked up by object name here because its enabled state is checked while a
    // download runs.
    auto* browse = dialog.findChild<QPushButton*>(QStringLiteral("btnPublicNomal"));
    auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("ProgressBarUpdate"));
    ButtonByText(dialog, QStringLiteral("Download"))->click();
    // While the download runs, Browse is disabled and Download and Cancel are hidden, leaving Stop
    // as the only way out.
    QVERIFY(!browse->isEnabled());
    QVERIFY(ButtonByText(dialog, QStringLiteral("Download"))->isHidden());
    QVERIFY(ButtonByText(dialog, QStringLiteral("Cancel"))->isHidden());
    // The progress reaches 2 × 600 × 100 / 10000 = 12 only after the delayed second part, since
    // the reply reports progress at most every 100 ms.
    QTRY_COMPARE(bar->value(), int(2 * kBody.size() * 100 / 10000));
    // The target file exists while the download is still running.
    QVERIFY(QFile::exists(m_dir + QStringLiteral("client.pkg")));

    ButtonByText(dialog, QStringLiteral("Stop"))->click();
    QTRY_COMPARE(answerer.texts, QStringList{QStringLiteral("Failed to download.")});
    // Stopping removes the partial file and reports the same failure message as a failed download.
    QVERIFY(!QFile::exists(m_dir + QStringLiteral("client.pkg")));
    QVERIFY(browse->isEnabled());
    QVERIFY(bar->isHidden());
    QVERIFY(ButtonByText(dialog, QStringLiteral("Stop"))->isHidden());

    // Another try works out its target afresh and can finish.
    server.mode = PackageServer::Whole;
    QTimer::singleShot(
        0, &dialog, [&] { ButtonByText(dialog, QStringLiteral("Download"))->click(); });
    // Exec cannot be used for this second run because the dialog is already shown; the zero-delay
    // timer still clicks Download once exec's loop is running.
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(Contents(m_dir + QStringLiteral("client.pkg")), kBody);
}

void TstLoginVerDlg::folderNotWritable()
{
    PackageServer server;
    LoginHelpers::MessageAnswerer answerer;
    LoginVerDlg dialog(nullptr);
    // Only the downloads folder is made in init, so the "missing" folder under it does not exist
    // and cannot be written to.
    ChooseFolder(dialog, m_dir + QStringLiteral("missing"));
    dialog.SetVersionInfo(QStringLiteral("2.1"), server.Url(QStringLiteral("/client.pkg")), false);
    // With the third argument of SetVersionInfo false, the dialog's "label" is expected to be
    // hidden.
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("label"))->isHidden());
    dialog.show();
    ButtonByText(dialog, QStringLiteral("Download"))->click();
    QTRY_COMPARE(
        answerer.texts,
        QStringList{QStringLiteral(
            "You have no write permission to the directory. Please choose a different path.")});
    QVERIFY(!ButtonByText(dialog, QStringLiteral("Download"))->isHidden());
    QVERIFY(ButtonByText(dialog, QStringLiteral("Stop"))->isHidden());
    // Gives any request that might have been sent time to reach the server; zero requests shows
    // the folder is checked before any network traffic.
    QTest::qWait(50);
    QCOMPARE(server.requests, 0);
    // Cancel closes the dialog with result 0.
    QCOMPARE(Exec(dialog, [&] { ButtonByText(dialog, QStringLiteral("Cancel"))->click(); }), 0);
}

void TstLoginVerDlg::folderQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    // An empty answer stands for a cancelled question and keeps the folder that was shown before;
    // "<start>" marks that case in the shown column.
    QTest::newRow("cancelled") << QString() << "<start>";
    // A chosen folder without a trailing slash gets one added; a folder that already ends in one
    // is kept as it is.
    QTest::newRow("slash added") << "/srv/packages"
                                 << "/srv/packages/";
    QTest::newRow("slash kept") << "/srv/packages/"
                                << "/srv/packages/";
}

void TstLoginVerDlg::folderQuestion()
{
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    LoginVerDlg dialog(nullptr);
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    const QString start = edit->text();
    // The starting folder already ends in a slash, the same form the answers are brought to.
    QVERIFY(start.endsWith(QLatin1Char('/')));
    QStringList asked;
    LoginVerDlg::SetFolderQuestion(
        [&](QWidget* parent, const QString& caption, const QString& from) {
            asked << caption << from;
            // Answering "wrong parent" when the parent is not the dialog makes the later text
            // compare fail, so the question must be asked with the dialog as parent.
            return parent == &dialog ? answer : QStringLiteral("wrong parent");
        });
    ButtonByText(dialog, QStringLiteral("Browse"))->click();
    // The question is asked once, with the caption "Download Path" and the folder currently shown
    // as its starting point.
    QCOMPARE(asked, (QStringList{QStringLiteral("Download Path"), start}));
    QCOMPARE(edit->text(), shown == QLatin1String("<start>") ? start : shown);
}

void TstLoginVerDlg::progress_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("logged");
    // For example, 50 of 200 bytes sets 50 × 100 / 200 = 25.
    QTest::newRow("a quarter") << qint64(50) << qint64(200) << 25 << false;
    // A 4 GiB total must be handled without overflow; 3 bytes of it rounds down to 0 percent.
    QTest::newRow("large sizes") << qint64(3) << qint64(4) * 1024 * 1024 * 1024 << 0 << false;
    // 3 GiB × 100 is far beyond the int range, so the percentage must be worked out in 64 bits to
    // arrive at 75.
    QTest::newRow("beyond 2 GiB") << qint64(3) * 1024 * 1024 * 1024
                                  << qint64(4) * 1024 * 1024 * 1024 << 75 << false;
    // An unknown total of -1 leaves the earlier value 7 unchanged and logs nothing.
    QTest::newRow("unknown total") << qint64(50) << qint64(-1) << 7 << false;
    // A zero total also leaves 7 in place, but writes "Total byte is 0" to the log at level 4.
    QTest::newRow("zero total") << qint64(50) << qint64(0) << 7 << true;
}

void TstLoginVerDlg::progress()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(int, value);
    QFETCH(bool, logged);
    LoginVerDlg dialog(nullptr);
    auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("ProgressBarUpdate"));
    // A known starting value makes it visible when a call leaves the bar untouched.
    bar->setValue(7);
    // The slot is called by name through the meta-object, so the test depends on it keeping the
    // name downloadProgress and the two qint64 parameters.
    QVERIFY(QMetaObject::invokeMethod(
        &dialog, "downloadProgress", Q_ARG(qint64, received), Q_ARG(qint64, total)));
    QCOMPARE(bar->value(), value);
    QCOMPARE(SvcTest::HasLogLine(4, "Total byte is 0"), logged);
}

void TstLoginVerDlg::lowerVersionChoices_data()
{
    // Download ends with 0, Continue with 1, and Cancel or the title bar's close button with 2.
    QTest::addColumn<QString>("button"); // empty: the title bar's close button
    QTest::addColumn<int>("result");
    QTest::newRow("Download") << "Download" << 0;
    QTest::newRow("Continue") << "Continue" << 1;
    QTest::newRow("Cancel") << "Cancel" << 2;
    QTest::newRow("title bar close") << QString() << 2;
}

void TstLoginVerDlg::lowerVersionChoices()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    LoginLowerVerDlg dialog(nullptr);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(),
             QStringLiteral(
                 "A new VMS version (TollarixPro-D1113.1.0.2) is available. Please upgrade."));
    QPushButton* target =
        button.isEmpty() ? dialog.titleBar()->findChild<QPushButton*>(QStringLiteral("FrameClose"))
                         : ButtonByText(dialog, button);
    QVERIFY(target);
    QCOMPARE(Exec(dialog, [target] { target->click(); }), result);
    // Every choice, the close button included, leaves the dialog hidden.
    QVERIFY(!dialog.isVisible());
}

} // namespace shell_tst_login_ver_dlg

OMNILO_TEST_MAIN(shell_tst_login_ver_dlg::TstLoginVerDlg)
#include "tst_login_ver_dlg.moc"
