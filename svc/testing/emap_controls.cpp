// Test controls of the maps.
#include "svc_test_control.h"

#include "control_core.h"
#include "emap/emap_rows.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>

using namespace omnilo::svc;

namespace SvcTest {

// Adds a top-level map with its own picture and spots. The spots are bound in turn to type-0
// channels in id order, cycling when there are more spots than channels. Returns the map's id, or
// -1 when channels are needed but none exist, or when any step fails.
long long AddEmapMap(int spots, int width, int height)
{
    SvcCore& c = core();
    std::vector<long long> channels;
    SelectRows(c.store(), QStringLiteral("SELECT id FROM channel WHERE chn_type = 0 ORDER BY id"), {},
               [&channels](const QSqlQuery& q) { channels.push_back(q.value(0).toLongLong()); });
    // With no channels, only a map of zero spots can be made.
    if (channels.empty() && spots > 0)
        return -1;
    long long mapId = -1;
    const int rc = WriteInTransaction(c.store(), [&](QSqlQuery& q) {
        // New ids are one past the current maximum, or 1 on an empty table. They are read inside
        // the transaction so the inserts below use them.
        if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM emap_element")) || !q.next())
            return false;
        mapId = q.value(0).toLongLong();
        if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM emap_pic")) || !q.next())
            return false;
        const long long picId = q.value(0).toLongLong();
        const QString file = QStringLiteral("emap_added_%1.png").arg(picId);
        // The map row has kind 1 and parent 0, points at the new picture, and takes its own id as
        // order_no. A failure in drawing or either insert aborts the transaction.
        if (!DrawEmapPicture(file, width, height, 0x80a0c0)
            || !RunStatement(q, QStringLiteral("INSERT INTO emap_pic(id, name, file_name) VALUES(?, ?, ?)"),
                             {picId, QStringLiteral("Added %1").arg(picId), file})
            || !RunStatement(q,
                             QStringLiteral("INSERT INTO emap_element(id, parent_id, name, kind,"
                                            " target_id, order_no) VALUES(?, 0, ?, 1, ?, ?)"),
                             {mapId, QStringLiteral("Map of %1").arg(spots), picId, mapId}))
            return false;
        // Spots lie on a grid of ceil(sqrt(spots)) columns, with at least one column; 10 spots
        // give 4 columns.
        const int columns = std::max(1, int(std::ceil(std::sqrt(double(spots)))));
        for (int i = 0; i < spots; ++i) {
            // Positions are centred on the picture with a 20-pixel margin. For width 800, 4
            // columns and i = 1, x = 1*760/4 - 400 + 20 = -190. Rows use the column count as
            // divisor too, so the row step is (height-40)/columns.
            const int x = (i % columns) * (width - 40) / columns - width / 2 + 20;
            const int y = (i / columns) * (height - 40) / columns - height / 2 + 20;
            // Spot ids directly follow the map's id, from mapId+1 to mapId+spots, and the colour
            // cycles through 0 to 6.
            if (!RunStatement(q,
                              QStringLiteral("INSERT INTO emap_element(id, parent_id, name, kind,"
                                             " target_id, x, y, colour, order_no)"
                                             " VALUES(?, ?, ?, 0, ?, ?, ?, ?, ?)"),
                              {mapId + 1 + i, mapId, QStringLiteral("Spot %1").arg(i + 1),
                               channels[size_t(i) % channels.size()], x, y, i % 7, i}))
                return false;
        }
        return true;
    });
    // mapId is already set even when a later step fails, so the result is tested against rc.
    return rc == 0 ? mapId : -1;
}

void RaiseEmapListChanged()
{
    RaiseEmapEvent(core().dispatcher(), EVT_EMAP_LIST_CHANGED);
}

} // namespace SvcTest
