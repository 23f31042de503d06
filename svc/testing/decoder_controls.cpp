// Test controls that change the decoders of the site.
#include "svc_test_control.h"

#include "control_core.h"
#include "site/decoder_rows.h"
#include "service_manager.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

#include <functional>

using namespace omnilo::svc;

namespace SvcTest {

namespace {

// Runs the statements in one transaction, then raises the decoder event.
bool changeDecoders(int eventType, const std::function<bool(QSqlQuery&)>& statements)
{
    // The event is raised only after a commit, so it never follows a rolled-back change.
    if (WriteInTransaction(core().store(), statements) != 0)
        return false;
    RaiseDecoderEvent(core().dispatcher(), eventType);
    return true;
}

// Binds values by position in order, so they must match the ? placeholders one to one. Returns
// false on a prepare or exec error.
bool exec(QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    if (!q.prepare(sql))
        return false;
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    return q.exec();
}

} // namespace

// Replaces the output's whole set of modes: all its rows are deleted, then each mode is inserted.
// INSERT OR IGNORE drops duplicate modes, and an empty list leaves the output with no modes. On
// commit the output-changed event is raised.
bool SetOutputModes(long long outputId, const std::vector<int>& modes)
{
    return changeDecoders(EVT_DECODE_OUTPUT_CHANGED, [&](QSqlQuery& q) {
        if (!exec(q, QStringLiteral("DELETE FROM decode_output_mode WHERE chn_id = ?"), {outputId}))
            return false;
        for (int mode : modes) {
            if (!exec(q, QStringLiteral("INSERT OR IGNORE INTO decode_output_mode(chn_id, mode)"
                                        " VALUES(?, ?)"),
                      {outputId, mode}))
                return false;
        }
        return true;
    });
}

// Creates or overwrites the device's capability row, then raises the decoder-changed event. When a
// row with the same key exists, SQLite deletes it and inserts a new one, so that row's other
// columns take their defaults.
bool SetAduMaxWalls(long long deviceId, int maxWalls)
{
    return changeDecoders(EVT_DECODER_CHANGED, [&](QSqlQuery& q) {
        return exec(q,
                    QStringLiteral("INSERT OR REPLACE INTO adu_capability(dev_id, max_wall_num)"
                                   " VALUES(?, ?)"),
                    {deviceId, maxWalls});
    });
}

} // namespace SvcTest
