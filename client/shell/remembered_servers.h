#pragma once

#include <QString>
#include <QStringList>

// The server addresses that led to a successful login, kept in the application folder's
// "config.ini", group "Login", key "Servers", joined by "$" in the order of first use.
// Addresses compare exactly; there is no escaping, so an address holding "$" falls apart.
class RememberedServers
{
public:
    // Empty parts stay; an absent key or an empty text gives no entry.
    static QStringList Load();
    // Appends the address unless an equal entry is stored.
    static void Add(const QString& server);
    // Removes every entry equal to the address.
    static void Remove(const QString& server);

private:
    static QString ReadText();
    static void WriteText(const QString& text);
};
