#pragma once

#include <string>

namespace omnilo::svc {

// Passwords at rest: AES-256-GCM under a random key kept in "secret.key" (0600) in the data
// folder, made on first need. An enciphered value carries a mark; a text without it is read
// as it is, so values written before enciphering still work.
class PasswordCipher
{
public:
    // False only when no key can be had or libcrypto fails; `out` is then empty.
    static bool Encipher(const std::string& clear, std::string& out);
    // A marked value that does not decipher (another key, damaged) gives false and an empty
    // `out`: the caller never sees the marked text as a password.
    static bool Decipher(const std::string& stored, std::string& out);
    static bool IsEnciphered(const std::string& stored);
    // Enciphers an unmarked text in place; a marked one stays (values already migrated).
    static bool EncipherInPlace(std::string& value);
    // Enciphers any non-empty text in place, also one a caller typed with the mark, so that
    // it reads back as typed.
    static bool SealInPlace(std::string& value);
    // Deciphers in place; a value that does not decipher becomes empty.
    static void DecipherInPlace(std::string& value);
    // The key is read again at its next use: the folder's key file was put back from
    // elsewhere (the test controls restore a site seeded by another process).
    static void ForgetKey();
};

} // namespace omnilo::svc
