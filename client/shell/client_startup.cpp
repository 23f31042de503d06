#include "shell/client_startup.h"

#include "base/sys_log.h"
#include "common/my_messag_box.h"
#include "common/pinyin_manager.h"
#include "common/txt_err_code.h"
#include "shell/frame.h"
#include "shell/login_dlg.h"
#include "shell/pane_dialogs.h"
#include "shell/single_application.h"
#include "shell/splash_screen.h"
#include "shell/term_signal.h"
#include "video/image_enhance_queue.h"
#include "video/manual_snap_opener.h"
#include "video/screen_state_queue.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_errors.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStyleFactory>
#include <QThreadPool>

#include <memory>

namespace {
void paintNow(QWidget* widget)
{
    widget->show();
    QCoreApplication::processEvents();
}

std::unique_ptr<Frame> newHiddenFrame()
{
    auto frame = std::make_unique<Frame>(nullptr);
    frame->hide();
    return frame;
}
} // namespace

QFont ClientStartup::ApplicationFont(const QString& languageCode)
{
    const QString family =
        languageCode == QLatin1String("Chs") ? QStringLiteral("微软雅黑") : QStringLiteral("Arial");
    return QFont(family, 12);
}

QString ClientStartup::StyleSheetPath()
{
    return QString::fromUtf8(CCommonUtil::GetModulePath().c_str()) +
           QStringLiteral("res/style_omnilo.qss");
}

bool ClientStartup::ReadStyleSheet(const QString& path, QString& sheet)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    const int nul = data.indexOf('\0');
    if (nul >= 0)
        data.truncate(nul);
    sheet = QString::fromUtf8(data);
    return true;
}

void ClientStartup::RegisterMetaTypes()
{
    // Aliases of the types the identifiers really are, so queued signals copy them whole.
    qRegisterMetaType<qlonglong>("CHN_ID");
    qRegisterMetaType<int>("N_TIME_T");
    qRegisterMetaType<qlonglong>("COMMON_ID");
    qRegisterMetaType<N_HWND>("N_HWND");
    qRegisterMetaType<qlonglong>("DEV_ID");
}

QString ClientStartup::StartupFailureText(int code, const QString& dataFolder)
{
    QString cause;
    switch (code) {
    case SVC_ERR_DB_CONNECT:
        cause = tr("The database in the data folder cannot be opened or created.");
        break;
    case SVC_ERR_DB_OPERATE:
        cause = tr("The database in the data folder cannot be written: the file or the folder "
                   "is read-only, or the disk is full.");
        break;
    case SVC_ERR_FILE_CORRUPTED:
        cause = tr("The database in the data folder is damaged or is not a database.");
        break;
    case SVC_ERR_NOT_MATCH:
        cause = tr("The data folder was written by a newer version of the client and has been "
                   "left as it is. Use that version, or another data folder.");
        break;
    default:
        cause = TxtErrCode::GetInstance()->GetErrText(code);
        break;
    }
    return tr("The client cannot start. %1\nData folder: %2")
        .arg(cause, QDir::toNativeSeparators(dataFolder));
}

int ClientStartup::ExitCode(int code)
{
    return code >= 1 && code <= 255 ? code : 1;
}

// In the log and on the error output always; in a box when there is a screen to show it on.
void ClientStartup::ReportStartupFailure(int code)
{
    const QString text =
        StartupFailureText(code, QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str()));
    OMNILO_LOG(5, text);
    qCritical().noquote() << text;
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        MyMessagBox::ShowMessage(2, text);
}

int ClientStartup::Run(int& argc, char** argv)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterMetaTypes();
    SingleApplication app(argc, argv);
    // Hiding or closing windows never ends the program; only the main window's exit does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (app.isRunning())
        return 0;
    return RunInstance();
}

int ClientStartup::RunInstance()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc)
        return 1;
    // Read while the service starts and the operator logs in; the trees sort by it.
    PinyinManager::PreloadReadings();
    // Pooled threads stay, and with them their store connections: a thread that expired
    // closed its connection, and the next task opened another.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    svc->TakeImportCfgEffect();
    std::string code;
    svc->GetSysConfig(CFG_LANGUAGE, code);
    const QString startCode = QString::fromUtf8(code.c_str());
    LoginDlg::LoadLanguage(startCode);
    QApplication::setFont(ApplicationFont(startCode));
    QString sheet;
    if (ReadStyleSheet(StyleSheetPath(), sheet))
        qApp->setStyleSheet(sheet);

    // SIGTERM before the main window runs ends the login like its close button; afterwards it
    // quits as "Exit" does, without the question.
    // A SIGTERM read while no loop runs is kept, or the next loop would not see it.
    TermSignal term;
    bool terminated = false;
    QObject::connect(&term, &TermSignal::received, qApp, [&terminated] {
        terminated = true;
        QCoreApplication::exit(0);
    });
    auto splash = std::make_unique<SplashScreen>(nullptr);
    paintNow(splash.get());
    if (const int rc = svc->StartupService()) {
        OMNILO_LOG(5, QStringLiteral("service starup failed"));
        splash.reset();
        ReportStartupFailure(rc);
        CServiceManager::DelInstance();
        return ExitCode(rc);
    }

    PaneDialogs::Wire();
    ManualSnapOpener::RestoreFormat();
    std::unique_ptr<Frame> frame = newHiddenFrame();
    LoginDlg* login = LoginDlg::GetInstance();
    auto* single = qobject_cast<SingleApplication*>(qApp);
    if (single)
        single->setActivationWindow(login);
    if (!LoginDlg::AutoLogin()) {
        splash->hide();
        if (terminated || login->exec() != QDialog::Accepted) {
            frame.reset();
            EndService();
            return 0;
        }
        if (login->IsLanguageChanged(startCode)) {
            // The dialog has installed the new translation; build every text again under it.
            paintNow(splash.get());
            svc->SetSysConfig(CFG_LANGUAGE, login->GetLanguage().toUtf8().toStdString());
            svc->AlarmInitSubType();
            frame.reset();
            frame = newHiddenFrame();
        }
    }
    login->UpdateCollectVisibility();
    frame->MaximizeAndInit();
    splash.reset();
    frame->show();
    if (single)
        single->setActivationWindow(frame.get());
    QObject::disconnect(&term, &TermSignal::received, qApp, nullptr);
    QObject::connect(&term, &TermSignal::received, frame.get(), &Frame::OnTerminate);
    if (terminated)
        frame->OnTerminate();
    else
        QApplication::exec();

    frame.reset(); // detaches its service events first
    EndService();
    return 0;
}

void ClientStartup::EndService()
{
    // Pending writes first, while the user is still logged in and the library still there.
    ScreenStateQueue::Instance().Flush();
    ImageEnhanceQueue::Instance().WaitIdle();
    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
}
