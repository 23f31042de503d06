/*
 * Works out the share dialog's values without widgets: the default expiry, the permission choices
 * split from the device's string, and the CShareDevInfo record built from what the user entered.
 */
#include "cloud/cloud_share_form.h"

QDateTime CloudShareForm::DefaultExpiry(const QDateTime& now)
{
    // Example: 15:40 on the 31st of a month that is followed by a 30-day month gives 00:00 on the
    // 30th, because addMonths clamps to the last valid day.
    return QDateTime(now.date(), QTime(0, 0)).addMonths(1);
}

QStringList CloudShareForm::PermissionItems(const std::string& sharePermissions)
{
    // split keeps empty parts, so "a;;b" gives three items and an empty string gives one empty
    // item.
    return QString::fromUtf8(sharePermissions.c_str()).split(QLatin1Char(';'));
}

CShareDevInfo CloudShareForm::Record(const QString& deviceName, const QString& sharedTo,
                                     const QString& permission, const QDateTime& expiry,
                                     const QString& description)
{
    CShareDevInfo share;
    share.deviceName = deviceName.toUtf8().toStdString();
    share.sharedTo = sharedTo.toUtf8().toStdString();
    share.permission = permission.toUtf8().toStdString();
    share.expiry = static_cast<std::uint32_t>(expiry.toSecsSinceEpoch());
    share.description = description.toUtf8().toStdString();
    return share;
}
