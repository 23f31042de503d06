#pragma once

#include <QString>

#include <string>

namespace omnilo::svc {

// Login passwords at rest: PBKDF2-HMAC-SHA256 over the password's Encrypt form, with a
// random salt per user and the iteration count kept beside the hash.
struct StoredPassword
{
    QString hash; // hex
    QString salt; // hex, 16 bytes
    int iterations = 0;
};

class PasswordHash
{
public:
    // The one-way form a login password travels in (CCommonUtil::Encrypt).
    static std::string Encrypt(const std::string& plain);
    // Whether a text has the form of an Encrypt output.
    static bool IsEncryptForm(const std::string& text);
    // A new salt and hash for an Encrypt output.
    static StoredPassword Make(const std::string& encrypted);
    // Whether an Encrypt output matches the stored hash; a row without a hash matches nothing.
    static bool Matches(const StoredPassword& stored, const std::string& encrypted);
    static bool MatchesPlain(const StoredPassword& stored, const std::string& plain)
    {
        return Matches(stored, Encrypt(plain));
    }
    // What a read record carries in `password`: names the stored hash, at most 32 characters,
    // never of the Encrypt form.
    static std::string Marker(long long userId, const StoredPassword& stored);
};

} // namespace omnilo::svc
