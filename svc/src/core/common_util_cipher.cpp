// The reversible form in which the client keeps device passwords in its settings file.
#include "common_util.h"

#include "core/password_cipher.h"
#include "core/password_hash.h"
#include "svc_errors.h"

#include <QByteArray>

namespace {

// The earlier form, a plain mix; still read, never written.
const char kCipherMark[] = "OMX1:";
const char kCipherKey[] = "omnilo-device-login";

QByteArray cipherMix(QByteArray bytes)
{
    const int keyLength = static_cast<int>(sizeof(kCipherKey) - 1);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ kCipherKey[i % keyLength] ^ static_cast<char>(i * 31));
    return bytes;
}

} // namespace

int CCommonUtil::ClearTextEncrypt(const std::string& clear, std::string& out)
{
    return omnilo::svc::PasswordCipher::Encipher(clear, out) ? 0 : SVC_ERR_FAILED;
}

int CCommonUtil::ClearTextDecrypt(const std::string& stored, std::string& out)
{
    const std::string mark(kCipherMark);
    if (stored.compare(0, mark.size(), mark) != 0) {
        // A value that should decipher and does not reads empty, never as its marked text.
        omnilo::svc::PasswordCipher::Decipher(stored, out);
        return 0;
    }
    const QByteArray encoded =
        QByteArray::fromStdString(stored.substr(mark.size()));
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        // Not our form after all: a text that merely starts like the mark.
        out = stored;
        return 0;
    }
    const QByteArray clear = cipherMix(*decoded);
    out = clear.toStdString();
    return 0;
}

int CCommonUtil::Decrypt(const std::string& in, std::string& out)
{
    out = in;
    return 0;
}

int CCommonUtil::Encrypt(const std::string& plain, std::string& out)
{
    out = omnilo::svc::PasswordHash::Encrypt(plain);
    return 0;
}
