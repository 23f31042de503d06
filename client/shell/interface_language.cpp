/*
 * Finds translation files by code and keeps one process-wide QTranslator, which each Install
 * replaces.
 */
#include "shell/interface_language.h"

#include "shell/app_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

namespace {
QTranslator* s_translator = nullptr; // owned, process-wide
} // namespace

QString InterfaceLanguage::QmFile(const QString& code)
{
    return AppFolder::LangDir() + QStringLiteral("lang_%1.qm").arg(code);
}

bool InterfaceLanguage::IsOffered(const QString& code)
{
    // A missing file has size 0, so it counts as not offered, just like an empty one.
    return QFileInfo(QmFile(code)).size() > 0;
}

void InterfaceLanguage::Install(const QString& code)
{
    QDir::setCurrent(AppFolder::Path());
    // The old translator is removed from the application before it is deleted, so the application
    // never holds a deleted translator.
    if (s_translator) {
        QCoreApplication::removeTranslator(s_translator);
        delete s_translator;
    }
    s_translator = new QTranslator;
    s_translator->load(QStringLiteral("lang_%1.qm").arg(code), AppFolder::LangDir());
    QCoreApplication::installTranslator(s_translator);
}

QTranslator* InterfaceLanguage::Installed()
{
    return s_translator;
}
