/*
 * Sends HTML letters over SMTP through libcurl to the account's one to three recipients.
 * SendSmtpMails checks the account and sets up one curl handle with the URL, TLS mode, timeouts,
 * login, sender and recipients. It then uploads each letter in turn: smtpMessage builds the
 * headers and base64 body, and readSmtpPayload hands them to curl. smtpResult maps curl's outcome
 * and the server's last reply to 0, 2040, 2041 or 2042, and SendSmtpMail sends a batch of one
 * letter.
 */
#include "alarm/smtp_mail.h"

#include "core/config_checks.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>

#include <curl/curl.h>

#include <cstring>
#include <mutex>
#include <string>

namespace omnilo::svc {

namespace {

constexpr int kSmtpErrConnect = 2040;
constexpr int kSmtpErrAuth = 2041;
constexpr int kSmtpErrRecipient = 2042;
// A dead or stalled server never holds the sending thread for good.
constexpr long kSmtpConnectSecs = 10;
// This limit applies to each curl_easy_perform, so to each letter of a batch.
constexpr long kSmtpTotalSecs = 60;
constexpr int kSmtpsPort = 465;

// One letter's bytes and how many of them curl has already read; offset never passes data.size().
struct SmtpPayload
{
    QByteArray data;
    int offset = 0;
};

// curl's read callback copies at most size*count unsent bytes and advances offset; returning 0
// once all are read ends the upload. Example: a 100-byte letter with 64 bytes of room gives 64,
// then 36, then 0.
size_t readSmtpPayload(char* buffer, size_t size, size_t count, void* user)
{
    auto* payload = static_cast<SmtpPayload*>(user);
    const size_t room = size * count;
    const size_t left = static_cast<size_t>(payload->data.size() - payload->offset);
    const size_t n = left < room ? left : room;
    memcpy(buffer, payload->data.constData() + payload->offset, n);
    payload->offset += static_cast<int>(n);
    return n;
}

QByteArray smtpAddress(const std::string& address)
{
    return "<" + QByteArray::fromStdString(address) + ">";
}

// A header value in plain ASCII stays as it is; anything else is one encoded word.
QByteArray smtpHeaderText(const std::string& text)
{
    const QByteArray raw = QByteArray::fromStdString(text);
    // Any control byte, such as a tab, or any byte above 0x7e, including every byte of a
    // multi-byte UTF-8 character, turns the whole value into base64.
    for (char c : raw) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
            return "=?UTF-8?B?" + raw.toBase64() + "?=";
    }
    return raw;
}

// Builds Date, From, To with every recipient, Subject and the MIME headers, then a blank line and
// the content in base64 cut into 76-character lines. Example: 200 bytes of content become 268
// base64 characters, sent as lines of 76, 76, 76 and 40.
QByteArray smtpMessage(const CEmailParam& account, const QList<QByteArray>& to,
                       const CEmailLetter& letter)
{
    QByteArray m;
    // The C locale keeps day and month names in English whatever the system language.
    m += "Date: "
         + QLocale::c()
               .toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss t"))
               .toLatin1()
         + "\r\n";
    m += "From: " + smtpAddress(account.sender) + "\r\n";
    m += "To: ";
    for (int i = 0; i < to.size(); ++i)
        m += (i ? ", " : "") + to.at(i);
    m += "\r\n";
    m += "Subject: " + smtpHeaderText(letter.subject) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/html; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray body = QByteArray::fromStdString(letter.content).toBase64();
    for (int i = 0; i < body.size(); i += 76)
        m += body.mid(i, 76) + "\r\n";
    return m;
}

int smtpResult(CURLcode code, long reply)
{
    switch (code) {
    case CURLE_OK: return 0;
    case CURLE_LOGIN_DENIED: return kSmtpErrAuth;
    // Example: one of these codes with reply 550 gives 2042, with no reply (0) gives 2040.
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
        // A refusal of the sender or a recipient comes as a reply code; without one the
        // connection itself failed.
        return reply >= 400 ? kSmtpErrRecipient : kSmtpErrConnect;
    // Every other curl code, timeouts included, counts as a connection failure.
    default: return kSmtpErrConnect;
    }
}

} // namespace

int SendSmtpMail(const CEmailParam& account, const CEmailLetter& letter)
{
    int sent = 0;
    return SendSmtpMails(account, {letter}, sent);
}

int SendSmtpMails(const CEmailParam& account, const std::list<CEmailLetter>& letters, int& sent)
{
    sent = 0;
    // An account stored before addresses were checked is refused here too.
    if (!SmtpAddressesSafe(account))
        return kSmtpErrRecipient;
    if (account.smtpServer.empty() || account.smtpPort <= 0 || account.smtpPort > 65535)
        return kSmtpErrConnect;
    QList<QByteArray> to;
    // Empty receiver fields are skipped, so only the filled ones go into both RCPT TO and the To
    // header.
    for (const std::string* r : {&account.receiver1, &account.receiver2, &account.receiver3}) {
        if (!r->empty())
            to << smtpAddress(*r);
    }
    if (to.isEmpty())
        return kSmtpErrRecipient;

    static std::once_flag curlInit;
    // curl_global_init runs once per process before the first handle, even when several threads
    // send at once.
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl)
        return kSmtpErrConnect;

    const bool implicitTls = account.enableSsl == 1 && account.smtpPort == kSmtpsPort;
    const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + account.smtpServer
                            + ":" + std::to_string(account.smtpPort);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kSmtpConnectSecs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kSmtpTotalSecs);
    if (account.enableSsl == 1 && !implicitTls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (account.enableAuth == 1) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, account.userName.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.c_str());
    }
    const QByteArray from = smtpAddress(account.sender);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_slist* recipients = nullptr;
    for (const QByteArray& r : to)
        recipients = curl_slist_append(recipients, r.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readSmtpPayload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);

    // One handle for all: its connection carries every letter of the batch.
    int rc = 0;
    // An empty list performs nothing and returns 0 with sent 0. The payload is rebuilt and
    // reattached for each letter, so each perform reads its own message from offset 0.
    for (const CEmailLetter& letter : letters) {
        SmtpPayload payload{smtpMessage(account, to, letter), 0};
        curl_easy_setopt(curl, CURLOPT_READDATA, &payload);
        const CURLcode code = curl_easy_perform(curl);
        long reply = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
        rc = smtpResult(code, reply);
        if (rc)
            break;
        ++sent;
    }
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return rc;
}

} // namespace omnilo::svc
