#include "core/password_hash.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <openssl/evp.h>

namespace omnilo::svc {

namespace {

// Enough to make guessing slow, few enough that a login stays well below a frame's time
// on the loaded test machines.
const int kIterations = 20000;
const int kSaltBytes = 16;
const int kHashBytes = 32;

// PBKDF2 with HMAC-SHA256. libcrypto's, which allocates nothing per round: Qt's allocates
// twice a round, which a sanitized build makes many times slower.
QByteArray derive(const std::string& encrypted, const QByteArray& salt, int iterations)
{
    QByteArray out(kHashBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(encrypted.data(), int(encrypted.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(),
                          iterations, EVP_sha256(), kHashBytes,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return QByteArray();
    return out;
}

} // namespace

std::string PasswordHash::Encrypt(const std::string& plain)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData("omnilo-login\n", 13);
    h.addData(plain.data(), int(plain.size()));
    return h.result().left(16).toHex().toStdString();
}

bool PasswordHash::IsEncryptForm(const std::string& text)
{
    if (text.size() != 32)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

StoredPassword PasswordHash::Make(const std::string& encrypted)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          kSaltBytes / int(sizeof(quint32)));
    StoredPassword out;
    out.salt = QString::fromLatin1(salt.toHex());
    out.iterations = kIterations;
    out.hash = QString::fromLatin1(derive(encrypted, salt, kIterations).toHex());
    return out;
}

bool PasswordHash::Matches(const StoredPassword& stored, const std::string& encrypted)
{
    if (stored.iterations <= 0 || stored.hash.isEmpty())
        return false;
    const QByteArray salt = QByteArray::fromHex(stored.salt.toLatin1());
    const QByteArray want = QByteArray::fromHex(stored.hash.toLatin1());
    const QByteArray got = derive(encrypted, salt, stored.iterations);
    // Compared in full whatever the first difference, so timing tells nothing.
    if (got.size() != want.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < got.size(); ++i)
        diff |= static_cast<unsigned char>(got[i] ^ want[i]);
    return diff == 0;
}

std::string PasswordHash::Marker(long long userId, const StoredPassword& stored)
{
    // '*' is no hex digit: a marker is never taken for a new password.
    return "*kept-" + std::to_string(userId) + '-' + stored.hash.left(8).toStdString();
}

} // namespace omnilo::svc
