/*
 * Fills the alarm table with a reproducible demo history drawn from the site's video channels. The
 * channels are read ordered by id and serve as sources. A fixed-seed Mersenne Twister is then
 * drawn in a fixed order for each of 2000 rows, so the same channels give the same alarms; only
 * the dates shift with the current time. Each row goes through one prepared insert, and the first
 * failing statement ends the run with false.
 */
#include "alarm/alarm_history_seed.h"

#include "device_records.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace omnilo::svc {

namespace {

const int kHistorySeedAlarms = 2000;
const unsigned int kHistorySeed = 20240501;
// Below the ids the library gives (from 2^32 + 1) and the seeded map alarms (2^32 - 16).
const long long kHistorySeedFirstId = (1LL << 32) - 16 - kHistorySeedAlarms;

const int kHistorySeedTypes[] = {501, 502, 503, 504, 505, 506, 901, 903, 904, 905, 908, 913};
const char* const kHistorySeedUsers[] = {"admin", "operator", "张伟", "guard"};
// Remarks as operators write them: Chinese, a comma, a double quote, a line break.
const char* const kHistorySeedRemarks[] = {
    "checked",
    "误报，已确认",
    "Door held open, east side",
    "Guard says \"false alarm\"",
    "Seen on camera.\nNo action needed.",
    "已通知值班人员",
    "",
};

} // namespace

bool SeedDemoAlarmHistory(QSqlDatabase& db)
{
    std::vector<std::pair<long long, QString>> sources;
    QSqlQuery channels(db);
    if (!channels.exec(QStringLiteral("SELECT id, name FROM channel WHERE chn_type = %1 ORDER BY id")
                           .arg(CHN_VIDEO)))
        return false;
    while (channels.next())
        sources.emplace_back(channels.value(0).toLongLong(), channels.value(1).toString());
    // A site without video channels inserts nothing and still reports success.
    if (sources.empty())
        return true;

    // Every value below comes from this one generator in a fixed order. Acknowledged rows draw
    // three extra values, so adding or reordering a draw changes every later row.
    std::mt19937 rnd(kHistorySeed);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // 30 days is 2,592,000 seconds, so each alarm falls within the last 30 days.
    const qint64 span = 30LL * 24 * 3600;
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO alarm (id, type, sub_type, source_id, source_name,"
                                  " alarm_time, level, state, ack_user, ack_time, remarks)"
                                  " VALUES (?, ?, -1, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return false;
    for (int i = 0; i < kHistorySeedAlarms; ++i) {
        const auto& source = sources[rnd() % sources.size()];
        const int type = kHistorySeedTypes[rnd() % (sizeof(kHistorySeedTypes) / sizeof(int))];
        const qint64 at = now - static_cast<qint64>(rnd() % span);
        // Levels run from 0 to 4. About one alarm in three is drawn as acknowledged.
        const int level = static_cast<int>(rnd() % 5);
        const bool acknowledged = rnd() % 3 == 0;
        // Empty, not null: the columns hold no nulls.
        QString user(QLatin1String("")), ackTime(user), remarks(user);
        if (acknowledged) {
            // The modulus 4 matches the four entries of kHistorySeedUsers and must change with
            // that table.
            user = QString::fromUtf8(kHistorySeedUsers[rnd() % 4]);
            // The acknowledgement falls 60 to 7259 seconds after the alarm and is clamped to now.
            // An alarm 100 seconds old with an offset of 5060 is acknowledged at now.
            ackTime = QDateTime::fromSecsSinceEpoch(std::min<qint64>(now, at + 60 + static_cast<qint64>(rnd() % 7200)))
                          .toString(format);
            remarks = QString::fromUtf8(
                kHistorySeedRemarks[rnd() % (sizeof(kHistorySeedRemarks) / sizeof(char*))]);
        }
        // Ids run from 2^32 - 16 - 2000 = 4294965280 to 4294967279, one below the first seeded map
        // alarm. Values are bound in the order of the placeholders, and sub_type is fixed at -1 in
        // the SQL.
        q.addBindValue(kHistorySeedFirstId + i);
        q.addBindValue(type);
        q.addBindValue(source.first);
        q.addBindValue(source.second);
        q.addBindValue(QDateTime::fromSecsSinceEpoch(at).toString(format));
        q.addBindValue(level);
        q.addBindValue(acknowledged ? 1 : 0);
        q.addBindValue(user);
        q.addBindValue(ackTime);
        q.addBindValue(remarks);
        if (!q.exec())
            return false;
    }
    return true;
}

} // namespace omnilo::svc
