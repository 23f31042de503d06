#pragma once

#include "config_records.h"

#include <QJsonObject>

#include <string>

namespace omnilo::svc {

// What a configuration record may hold, as the client's pages offer it, field by field of its
// stored form (config_codec): a choice of its list, a number of its range, a text within its
// length, without a line break where one would end a mail command. 0, or
// SVC_ERR_INVALID_PARAM. With `stored` (the record as stored now), a field that keeps its
// stored value passes as well: a page keeps a value it does not know, and its other fields
// stay savable. An imported archive is checked without it.
int CheckConfig(int id, const QJsonObject& record, const QJsonObject* stored = nullptr);
// The language code (901): a short code of letters, digits, "_" and "-", since it names the
// translation file the client loads.
int CheckLanguageCode(const std::string& code);

// Whether the account's addresses hold no line break, which would end an SMTP command
// early and start one of the text's own.
bool SmtpAddressesSafe(const CEmailParam& account);

// The longest text of the mail page's fields, in characters.
constexpr int kMailTextMax = 32;
// The longest folder or file path of a record, in characters.
constexpr int kConfigPathMax = 4096;

} // namespace omnilo::svc
