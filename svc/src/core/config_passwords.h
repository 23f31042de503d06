#pragma once

#include "config_records.h"
#include "core/password_cipher.h"

namespace omnilo::svc {

// The passwords a configuration record carries rest enciphered in the store. Seal before a
// write (false: no key, nothing is written); open after a read.
template<class Record> bool SealPasswords(Record&) { return true; }
template<class Record> void OpenPasswords(Record&) {}

inline bool SealPasswords(CStartupParam& p)
{
    return PasswordCipher::SealInPlace(p.password)
           && PasswordCipher::SealInPlace(p.cloudPassword)
           && PasswordCipher::SealInPlace(p.sysPassword);
}

inline void OpenPasswords(CStartupParam& p)
{
    PasswordCipher::DecipherInPlace(p.password);
    PasswordCipher::DecipherInPlace(p.cloudPassword);
    PasswordCipher::DecipherInPlace(p.sysPassword);
}

inline bool SealPasswords(CEmailParam& p) { return PasswordCipher::SealInPlace(p.password); }
inline void OpenPasswords(CEmailParam& p) { PasswordCipher::DecipherInPlace(p.password); }

} // namespace omnilo::svc
