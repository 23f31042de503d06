/*
 * Validates configuration records field by field against rule tables kept per record id. Each
 * table pairs a stored-form key with a predicate built by oneOf, within, flag or text. CheckConfig
 * fetches the table for an id, applies the predicates in table order and stops at the first
 * failure. Fields with no rule are not checked, and an id without a table passes. Two separate
 * checks cover the language code and line breaks in mail fields.
 */
#include "core/config_checks.h"

#include "svc_errors.h"
#include "svc_types.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

namespace omnilo::svc {

namespace {

// The longest language code, in bytes.
constexpr size_t kLanguageCodeMax = 16;

struct FieldRule
{
    const char* key; // the field's key in the stored form
    std::function<bool(const QJsonValue&)> fits;
};

std::function<bool(const QJsonValue&)> oneOf(std::initializer_list<int> choices)
{
    // The choices are copied into the closure because the initializer_list's array ends with this
    // call.
    const std::vector<int> list(choices);
    return [list](const QJsonValue& v) {
        for (int c : list) {
            // A value that is not a whole number makes toInt return c + 1, which is never c. For
            // {1, 2, 6}, 2 passes, while 2.5, the string "2" and a missing field fail.
            if (v.toInt(c + 1) == c)
                return true;
        }
        return false;
    };
}

std::function<bool(const QJsonValue&)> within(int low, int high)
{
    return [low, high](const QJsonValue& v) {
        // The fallback low - 1 lies outside the range, and isDouble is tested too. For comPort, -1
        // to 2, an absent field reads as -2 and fails.
        const int n = v.toInt(low - 1);
        return v.isDouble() && n >= low && n <= high;
    };
}

std::function<bool(const QJsonValue&)> flag()
{
    return within(0, 1);
}

// In characters, as the pages' edits count them; never a NUL, and no line break for a text
// that goes into a mail command.
std::function<bool(const QJsonValue&)> text(int max, bool oneLine = false)
{
    // A missing field fails isString. t.size() counts UTF-16 units, so a character outside the BMP
    // counts twice toward max.
    return [max, oneLine](const QJsonValue& v) {
        const QString t = v.toString();
        if (!v.isString() || t.size() > max || t.contains(QChar(0)))
            return false;
        return !oneLine || (!t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\n')));
    };
}

// The tables are built once, on the first call. Keys not listed, such as startup's server and
// userName or alarm's reserved fields, may hold any value. The email password may hold a line
// break; the addresses and server may not.
const std::vector<FieldRule>& rulesOf(int id)
{
    static const std::vector<FieldRule> none;
    static const std::vector<FieldRule> video{
        {"processMode", oneOf({0, 1, 3})}, {"displayMode", within(0, 2)},
        {"transProtocol", flag()},         {"gpuMode", flag()},
        {"vcaRule", flag()},               {"shortPtz", flag()},
        {"transPolicy", flag()}};
    static const std::vector<FieldRule> audio{{"audioCompression", oneOf({1, 2, 6})},
                                              {"sampleRate", flag()}};
    static const std::vector<FieldRule> snapshot{{"format", flag()},
                                                 {"count", within(2, 10)},
                                                 {"interval", within(1, 10)},
                                                 {"mode", flag()},
                                                 {"path", text(kConfigPathMax)}};
    static const std::vector<FieldRule> record{{"localFormat", flag()},
                                               {"localFormatMirror", flag()},
                                               {"downloadFormat", flag()},
                                               {"downloadFormatMirror", flag()},
                                               {"downloadSpeed", within(0, 2)},
                                               {"path", text(kConfigPathMax)},
                                               {"downloadPath", text(kConfigPathMax)}};
    static const std::vector<FieldRule> startup{{"autoLogin", flag()},
                                                {"rememberPassword", flag()},
                                                {"port", within(0, 65535)},
                                                {"cloudLogin", flag()},
                                                {"serviceArea", flag()},
                                                {"sysAutoLogin", flag()}};
    static const std::vector<FieldRule> comm{{"comPort", within(-1, 2)},
                                             {"baudRate", oneOf({1200, 2400, 4800, 9600, 19200})},
                                             {"dataBits", within(5, 8)},
                                             {"keyboardProtocol", flag()}};
    static const std::vector<FieldRule> log{{"operationLogKeep", within(0, 3)},
                                            {"alarmLogKeep", within(0, 3)}};
    static const std::vector<FieldRule> alarm{{"enableSound", flag()},
                                              {"playBefore", within(0, 86400)},
                                              {"playAfter", within(0, 86400)},
                                              {"soundFile", text(kConfigPathMax)},
                                              {"soundMode", flag()},
                                              {"repeatTimes", within(1, 10)},
                                              {"alarmInputSound", text(kConfigPathMax)},
                                              {"deviceOfflineSound", text(kConfigPathMax)},
                                              {"tamperingSound", text(kConfigPathMax)},
                                              {"motionSound", text(kConfigPathMax)},
                                              {"otherAlarmSound", text(kConfigPathMax)}};
    static const std::vector<FieldRule> service{
        {"autoTimeSync", flag()},
        {"syncInterval", oneOf({5, 15, 30, 60, 120, 240, 480, 720, 1440})}};
    static const std::vector<FieldRule> email{{"smtpServer", text(kMailTextMax, true)},
                                              {"smtpPort", within(0, 65535)},
                                              {"enableSsl", flag()},
                                              {"enableAuth", flag()},
                                              {"userName", text(kMailTextMax, true)},
                                              {"password", text(kMailTextMax)},
                                              {"sender", text(kMailTextMax, true)},
                                              {"receiver1", text(kMailTextMax, true)},
                                              {"receiver2", text(kMailTextMax, true)},
                                              {"receiver3", text(kMailTextMax, true)}};
    switch (id) {
    case CFG_VIDEO: return video;
    case CFG_AUDIO: return audio;
    case CFG_SNAPSHOT: return snapshot;
    case CFG_RECORD: return record;
    case CFG_STARTUP: return startup;
    case CFG_COMM: return comm;
    case CFG_LOG: return log;
    case CFG_ALARM: return alarm;
    case CFG_SERVICE: return service;
    case CFG_EMAIL: return email;
    default: return none;
    }
}

} // namespace

// An absent field is undefined and fails unless stored holds that key with an equal value. With a
// stored baudRate of 115200, outside the list, a record still holding 115200 passes, while 300
// fails.
int CheckConfig(int id, const QJsonObject& record, const QJsonObject* stored)
{
    for (const FieldRule& rule : rulesOf(id)) {
        const QJsonValue value = record.value(QLatin1String(rule.key));
        if (rule.fits(value))
            continue;
        if (stored && stored->contains(QLatin1String(rule.key))
            && stored->value(QLatin1String(rule.key)) == value)
            continue;
        return SVC_ERR_INVALID_PARAM;
    }
    return 0;
}

// Empty codes, codes over 16 bytes and any byte other than an ASCII letter, digit, "_" or "-"
// fail. "Eng" and "zh-CN" pass; "../Eng" fails on "." and "/".
int CheckLanguageCode(const std::string& code)
{
    if (code.empty() || code.size() > kLanguageCodeMax)
        return SVC_ERR_INVALID_PARAM;
    for (char c : code) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
                           || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain)
            return SVC_ERR_INVALID_PARAM;
    }
    return 0;
}

// Covers the sender, the three receivers, the server and the user name; the password is not among
// them.
bool SmtpAddressesSafe(const CEmailParam& account)
{
    for (const std::string* a : {&account.sender, &account.receiver1, &account.receiver2,
                                 &account.receiver3, &account.smtpServer, &account.userName}) {
        if (a->find_first_of("\r\n") != std::string::npos)
            return false;
    }
    return true;
}

} // namespace omnilo::svc
