/*
 * Deletes one device and every device whose parent_id is that device, with the rows of other
 * tables that point at them or at their channels, inside the caller's transaction. Every statement
 * reuses the same subquery of ids, bound twice to the id. The chain stops at the first statement
 * that fails and returns false.
 */
#include "site/device_removal.h"

#include "core/store_transaction.h"

#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

bool RemoveSiteDevice(QSqlQuery& q, long long id, bool& keyboardChanged)
{
    // Sub-devices go with the device above them; group members and favourites are
    // logic group channels of the devices.
    const QString devices = QStringLiteral("(SELECT id FROM device WHERE id = ? OR parent_id = ?)");
    const QVariantList both = {id, id};
    // The keyboard numbers of the devices' cameras go with them.
    if (!RunStatement(q, QLatin1String("DELETE FROM netkb_camera WHERE (chn_id & 4294967295) IN ")
                             + devices,
                      both))
        return false;
    // The affected-row count is read right after the keyboard delete, before the next statement
    // replaces it. The flag is only ever raised, so one flag can be passed through several
    // removals.
    keyboardChanged = keyboardChanged || q.numRowsAffected() > 0;
    // Rows found through the channel table go before the channel rows. The device rows go last,
    // since every subquery reads the device table.
    return RunStatement(q,
                        QLatin1String("DELETE FROM logic_group_channel WHERE"
                                      " (chn_id & 4294967295) IN ")
                            + devices,
                        both)
           && RunStatement(q,
                           QLatin1String("DELETE FROM decode_output_mode WHERE chn_id IN"
                                         " (SELECT id FROM channel WHERE dev_id IN ")
                               + devices + QLatin1Char(')'),
                           both)
           && RunStatement(q,
                           QLatin1String("DELETE FROM video_wall_bind WHERE chn_id IN"
                                         " (SELECT id FROM channel WHERE dev_id IN ")
                               + devices + QLatin1Char(')'),
                           both)
           && RunStatement(q, QLatin1String("DELETE FROM channel WHERE dev_id IN ") + devices, both)
           && RunStatement(q, QLatin1String("DELETE FROM adu_capability WHERE dev_id IN ") + devices,
                           both)
           && RunStatement(q, QStringLiteral("DELETE FROM device WHERE id = ? OR parent_id = ?"),
                           both);
}

} // namespace omnilo::svc
