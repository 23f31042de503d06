#pragma once

#include <QString>

// The application folder and the files the client keeps there: "config.ini" and the
// translations under "lang". Tests point it at a folder of their own, since tests run in
// parallel from one bin folder.
class AppFolder
{
public:
    // The folder, without a trailing separator: the executable's folder unless overridden.
    static QString Path();
    // An empty path restores the executable's folder.
    static void SetPath(const QString& path);

    static QString ConfigIni();  // Path() + "/config.ini"
    static QString LangDir();    // Path() + "/lang/"
};
