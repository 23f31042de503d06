#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QString>

// The client's start-up and shutdown, from the application object to the ordered teardown.
// main prepares the process's signals and hands over here.
class ClientStartup
{
    Q_DECLARE_TR_FUNCTIONS(ClientStartup)

public:
    // Runs the client; the process's exit code.
    static int Run(int& argc, char** argv);

    // 12 points: "微软雅黑" for exactly "Chs", "Arial" for any other code.
    static QFont ApplicationFont(const QString& languageCode);
    static QString StyleSheetPath();
    // The file's text up to its first NUL byte, read as UTF-8; false when it cannot be opened.
    static bool ReadStyleSheet(const QString& path, QString& sheet);
    // Names the identifier types for queued signals.
    static void RegisterMetaTypes();
    // Why the service library could not start, in words: the cause its code stands for and
    // the data folder.
    static QString StartupFailureText(int code, const QString& dataFolder);
    // A result code as the process's exit code: itself when it fits in 1-255, else 1, so
    // that a failure never wraps round to another code or to success.
    static int ExitCode(int code);
    // Stores what the client still writes off the UI thread, then ends the service library.
    static void EndService();

private:
    static int RunInstance();
    static void ReportStartupFailure(int code);
};
