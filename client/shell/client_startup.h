#pragma once

#include <QFont>
#include <QString>

// The client's start-up and shutdown, from the application object to the ordered teardown.
// main prepares the process's signals and hands over here.
class ClientStartup
{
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

private:
    static int RunInstance();
};
