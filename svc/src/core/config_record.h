#pragma once

#include "core/config_codec.h"
#include "core/config_store.h"
#include "core/config_passwords.h"

#include <optional>

namespace omnilo::svc {

// A record never written reads as `value` holds it; a failed read leaves `record` as it was.
template<class Record>
int ReadConfigRecord(Store& store, int id, Record& record, Record value = Record())
{
    std::optional<QJsonObject> stored;
    if (const int rc = ReadConfig(store, id, stored))
        return rc;
    if (stored) {
        FromJson(*stored, value);
        OpenPasswords(value);
    }
    record = value;
    return 0;
}

// Passwords go in enciphered; a record whose passwords cannot be sealed is not written.
template<class Record>
bool WriteConfigRecord(Store& store, int id, Record record)
{
    return SealPasswords(record) && WriteConfig(store, id, ToJson(record));
}

} // namespace omnilo::svc
