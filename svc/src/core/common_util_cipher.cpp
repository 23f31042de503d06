// The reversible form in which the client keeps device passwords in its settings file.
#include "common_util.h"

#include <QByteArray>

namespace {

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
    const QByteArray mixed = cipherMix(QByteArray(clear.data(), static_cast<int>(clear.size())));
    out = std::string(kCipherMark) + mixed.toBase64().toStdString();
    return 0;
}

int CCommonUtil::ClearTextDecrypt(const std::string& stored, std::string& out)
{
    const std::string mark(kCipherMark);
    if (stored.compare(0, mark.size(), mark) != 0) {
        out = stored;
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
