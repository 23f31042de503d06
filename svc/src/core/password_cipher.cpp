/*
 * Enciphers stored passwords with AES-256-GCM under a 32-byte key kept in secret.key in the data
 * folder. loadKey reads or creates the key and caches it with its path under keyMutex. Encipher
 * writes the kMark prefix followed by the Base64 of nonce, ciphertext and tag, and Decipher splits
 * that back and checks the tag. Values without the prefix pass through Decipher unchanged, and the
 * in-place helpers apply these to a string the caller holds.
 */
#include "core/password_cipher.h"

#include "core/data_paths.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace omnilo::svc {

namespace {

// Prefix that tells enciphered values from plain ones; IsEnciphered compares its length without
// the terminating null.
const char kMark[] = "OMX2:";
const int kKeySize = 32;
// A fresh nonce from RAND_bytes for each Encipher.
const int kNonceSize = 12;
const int kTagSize = 16;

QMutex& keyMutex()
{
    static QMutex mutex;
    return mutex;
}

struct CachedKey
{
    QString path;
    QByteArray key;
};

CachedKey& cached()
{
    static CachedKey c;
    return c;
}

// The key of the current data folder: tests switch folders, so it is cached per path.
bool loadKey(QByteArray& key)
{
    QMutexLocker lock(&keyMutex());
    QString& cachedPath = cached().path;
    QByteArray& cachedKey = cached().key;
    const QString path = DataDir() + QStringLiteral("secret.key");
    // The cached key is used only while the path is unchanged and the file still exists; a deleted
    // file forces a new read or a new key.
    if (path == cachedPath && QFile::exists(path)) {
        key = cachedKey;
        return true;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // Reading one byte more than the key size catches a file that is too long as well as one
        // too short.
        key = file.read(kKeySize + 1);
        if (key.size() != kKeySize)
            return false; // a damaged key is never replaced: it would lose every password
    } else {
        // A file that exists but cannot be opened is not overwritten; a new key is made only when
        // none exists.
        if (QFile::exists(path) || !MakeDataDir())
            return false;
        key.resize(kKeySize);
        if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeySize) != 1)
            return false;
        // QSaveFile writes to a temporary file and renames it on commit, so a half-written key
        // never lands at the path.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (out.write(key) != kKeySize || !out.commit())
            return false;
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Cached only after a key was read or written in full.
    cachedPath = path;
    cachedKey = key;
    return true;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

unsigned char* bytes(QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); }
const unsigned char* bytes(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

} // namespace

void PasswordCipher::ForgetKey()
{
    QMutexLocker lock(&keyMutex());
    // Emptying the cache makes the next call read the key file again.
    cached() = CachedKey();
}

bool PasswordCipher::IsEnciphered(const std::string& stored)
{
    // A string shorter than the prefix compares unequal, so it counts as plain.
    return stored.compare(0, sizeof(kMark) - 1, kMark) == 0;
}

bool PasswordCipher::Encipher(const std::string& clear, std::string& out)
{
    out.clear();
    QByteArray key;
    if (!loadKey(key))
        return false;
    QByteArray nonce(kNonceSize, '\0');
    if (RAND_bytes(bytes(nonce), kNonceSize) != 1)
        return false;
    const QByteArray plain = QByteArray::fromStdString(clear);
    // GCM output is as long as the input; the 16 extra bytes only give room.
    QByteArray sealed(plain.size() + 16, '\0');
    QByteArray tag(kTagSize, '\0');
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    int total = 0;
    // The nonce length is set on the context before key and nonce are supplied.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_EncryptUpdate(ctx.get(), bytes(sealed), &n, bytes(plain), plain.size()) != 1)
        return false;
    total = n;
    if (EVP_EncryptFinal_ex(ctx.get(), bytes(sealed) + total, &n) != 1)
        return false;
    total += n;
    sealed.resize(total);
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, bytes(tag)) != 1)
        return false;
    // Example: a 5-byte password gives 12 + 5 + 16 = 33 bytes, which is 44 Base64 characters after
    // the prefix.
    out = std::string(kMark) + QByteArray(nonce + sealed + tag).toBase64().toStdString();
    return true;
}

bool PasswordCipher::Decipher(const std::string& stored, std::string& out)
{
    out.clear();
    // Values without the prefix are taken as plain text and returned as they are.
    if (!IsEnciphered(stored)) {
        out = stored;
        return true;
    }
    const auto decoded = QByteArray::fromBase64Encoding(
        QByteArray::fromStdString(stored.substr(sizeof(kMark) - 1)),
        QByteArray::AbortOnBase64DecodingErrors);
    // Decoding aborts on any invalid Base64; less than nonce plus tag cannot be a sealed value,
    // and an empty password seals to exactly 28 bytes.
    if (!decoded || decoded.decoded.size() < kNonceSize + kTagSize)
        return false;
    const QByteArray* raw = &decoded.decoded;
    QByteArray key;
    if (!loadKey(key))
        return false;
    const QByteArray nonce = raw->left(kNonceSize);
    QByteArray tag = raw->right(kTagSize);
    const QByteArray sealed = raw->mid(kNonceSize, raw->size() - kNonceSize - kTagSize);
    QByteArray plain(sealed.size() + 16, '\0');
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    int total = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_DecryptUpdate(ctx.get(), bytes(plain), &n, bytes(sealed), sealed.size()) != 1)
        return false;
    total = n;
    // The expected tag is set before the final step, which fails when key, nonce, ciphertext or
    // tag do not match.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, bytes(tag)) != 1
        || EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + total, &n) != 1)
        return false;
    total += n;
    out = plain.left(total).toStdString();
    return true;
}

bool PasswordCipher::EncipherInPlace(std::string& value)
{
    // Values already enciphered are left as they are, so a second call does not seal twice.
    return IsEnciphered(value) || SealInPlace(value);
}

bool PasswordCipher::SealInPlace(std::string& value)
{
    // An empty value stays empty instead of becoming a sealed empty string.
    if (value.empty())
        return true;
    std::string sealed;
    if (!Encipher(value, sealed))
        return false;
    value = sealed;
    return true;
}

void PasswordCipher::DecipherInPlace(std::string& value)
{
    std::string clear;
    // The result is ignored: on failure clear is empty, so the value becomes empty.
    Decipher(value, clear);
    value = clear;
}

} // namespace omnilo::svc
