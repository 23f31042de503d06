#pragma once

#include <QString>

// The remembered cloud account of the cloud device page: group "DevCloudUser" of the data
// folder's "config.ini" (the device pages' settings file), the password enciphered.
struct CloudUserSettings
{
    QString user;
    QString password; // clear text in memory only
    bool rememberPassword = false;

    static QString File();
    static CloudUserSettings Read();
    // Writes all three keys; without rememberPassword the stored password is empty.
    static void Write(const CloudUserSettings& settings);
    // Enciphers the stored password anew (the page does so when it logs in by itself).
    static void RewritePassword(const QString& password);
};
