#pragma once

#include <QString>

class QTranslator;

// The translations of the interface: "lang_<code>.qm" in the application folder's "lang"
// folder, and the one translator installed from them.
class InterfaceLanguage
{
public:
    static QString QmFile(const QString& code);
    // Offered only when its file is there and not empty.
    static bool IsOffered(const QString& code);
    // Replaces the installed translator with one for the code; it is installed even when
    // the file cannot be loaded, and the texts then stay untranslated.
    static void Install(const QString& code);
    static QTranslator* Installed();
};
