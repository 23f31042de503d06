/*
 * Keeps the list of remembered servers as one settings text. Every call reads the file afresh and
 * each change writes it back at once, so nothing is cached between calls.
 */
#include "shell/remembered_servers.h"

#include "shell/app_folder.h"

#include <QSettings>

namespace {
const QChar kSeparator = QLatin1Char('$');
} // namespace

QString RememberedServers::ReadText()
{
    QSettings settings(AppFolder::ConfigIni(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Login"));
    return settings.value(QStringLiteral("Servers")).toString();
}

void RememberedServers::WriteText(const QString& text)
{
    QSettings settings(AppFolder::ConfigIni(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Login"));
    settings.setValue(QStringLiteral("Servers"), text);
}

QStringList RememberedServers::Load()
{
    const QString text = ReadText();
    // The early return matters because splitting an empty text would give one empty entry.
    if (text.isEmpty())
        return {};
    return text.split(kSeparator, Qt::KeepEmptyParts);
}

void RememberedServers::Add(const QString& server)
{
    const QString text = ReadText();
    // For example, with "a$b" stored, adding "b" changes nothing, while adding "c" writes "a$b$c".
    if (text.split(kSeparator, Qt::KeepEmptyParts).contains(server))
        return;
    // An empty text takes the address alone, so the stored text never begins with "$".
    WriteText(text.isEmpty() ? server : text + kSeparator + server);
}

void RememberedServers::Remove(const QString& server)
{
    QStringList parts = ReadText().split(kSeparator, Qt::KeepEmptyParts);
    // An absent address leaves the file untouched.
    if (!parts.contains(server))
        return;
    // Duplicates go too: removing "a" from "a$b$a" writes "b".
    parts.removeAll(server);
    WriteText(parts.join(kSeparator));
}
