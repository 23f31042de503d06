#pragma once

#include <QString>

// The device pages' keys in the data folder's "config.ini": discovery settings and the
// remembered logins, whose passwords are kept enciphered.
class DevSettings
{
public:
    // The one path of the settings file.
    static QString File();
    // The login remembered in a group ("EncoderUserInfo", "DecoderUserInfo"), clear text;
    // batch: the keys of the encoders' batch edit ("BatchUser", "BatchPassword").
    static void ReadLogin(const QString& group, QString& user, QString& password,
                          bool batch = false);
    static void WriteLogin(const QString& group, const QString& user, const QString& password,
                           bool batch = false);
};
