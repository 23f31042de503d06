#pragma once

#include "config_records.h"

#include <QString>
#include <QStringList>

// What the e-mail page's form holds, and the decisions about it that need no widget: the
// checks before a test mail, its recipients, its letter and account, and the stored record.
struct SysConfigMailForm
{
    QString server;
    QString port;
    bool ssl = false;
    bool auth = false;
    QString userName;
    QString password;
    QString sender;
    QString receivers[3];

    // The first missing input of a test mail, in the order the page checks them.
    enum class Missing { Nothing, Server, UserName, Password, Recipient };
    Missing CheckTestInput() const;
    // The recipients that get a test mail, in the order 1, 2, 3, empty fields left out.
    QStringList TestRecipients() const;
    // The account a test mail to one recipient goes out with: the form as typed, the
    // recipient as the first receiver and no other.
    CEmailParam TestAccount(const QString& recipient) const;
    // The stored record with every field the form edits overwritten from it.
    CEmailParam Record(const CEmailParam& stored) const;

    // The letter of every test mail; content is the translated body.
    static CEmailLetter TestLetter(const QString& content);
};
