#pragma once

#include "device_records.h"

#include <QDateTime>
#include <QStringList>

// What the share dialog works out without its widgets.
class CloudShareForm
{
public:
    // Today at 00:00 local time plus one calendar month, from now.
    static QDateTime DefaultExpiry(const QDateTime& now);
    // The device's permission choices, empty ones included, in their order.
    static QStringList PermissionItems(const std::string& sharePermissions);
    // The share record: the texts as UTF-8, the expiry in seconds; the library's key empty.
    static CShareDevInfo Record(const QString& deviceName, const QString& sharedTo,
                                const QString& permission, const QDateTime& expiry,
                                const QString& description);
};
