// Filling the alarm store for searches and benchmarks.
#include "svc_test_control.h"

#include "control_core.h"
#include "core/svc_core.h"

#include <QDateTime>

#include <random>

using namespace omnilo::svc;

namespace SvcTest {

// Writes all the alarms in one batch. Each alarm whose id is 0 first gets a fresh id; ids already
// set are kept as given.
void StoreAlarms(std::vector<CAlarmBean> alarms)
{
    SvcCore& c = core();
    // The flush comes before the largest stored id is read, so that read follows whatever the
    // flush writes.
    c.alarms().flush();
    // Fresh ids never go below 2^32 + 1. For example, a largest stored id of 500 gives 4294967297,
    // and a largest stored id of 4294967300 gives 4294967301.
    long long next = std::max((1LL << 32) + 1, StoredAlarmMaxId() + 1);
    for (CAlarmBean& a : alarms) {
        if (a.alarmId == 0)
            a.alarmId = next++;
    }
    c.alarms().writeBatch(alarms);
    c.alarms().forgetIds();
}

// Generates n alarms from a generator seeded with seed, so the same seed and the same current time
// give the same alarms. Times fall within the 30 days (2592000 s) before now, and source ids run
// from 1 to 64.
void FillAlarms(int n, unsigned int seed)
{
    static const int kFillTypes[] = {1, 9, 18, 19, 22, 301, 303, 501, 502, 503, 505, 507, 508,
                                     601, 602, 901, 903};
    std::mt19937 rnd(seed);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 span = 30LL * 24 * 3600;
    std::vector<CAlarmBean> batch;
    batch.reserve(static_cast<size_t>(std::min(n, 5000)));
    for (int i = 0; i < n; ++i) {
        CAlarmBean a;
        a.alarmType = kFillTypes[rnd() % (sizeof(kFillTypes) / sizeof(kFillTypes[0]))];
        a.sourceId = static_cast<long long>(rnd() % 64) + 1;
        a.sourceName = "Camera " + std::to_string(a.sourceId);
        a.alarmTime = QDateTime::fromSecsSinceEpoch(now - static_cast<qint64>(rnd() % span))
                          .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                          .toStdString();
        a.level = static_cast<int>(rnd() % 5);
        // Roughly one alarm in three is marked acknowledged by "admin" at the alarm's own time.
        if (rnd() % 3 == 0) {
            a.state = 1;
            a.ackUser = "admin";
            a.ackTime = a.alarmTime;
            a.remarks = "checked";
        }
        batch.push_back(std::move(a));
        // Stores every 5000 alarms and once more at the last one. For example, n = 12000 gives
        // batches of 5000, 5000 and 2000, and n <= 0 stores nothing.
        if (batch.size() == 5000 || i == n - 1) {
            StoreAlarms(std::move(batch));
            // A moved-from vector has no guaranteed contents, so clear puts it back into a known
            // empty state before reuse.
            batch.clear();
        }
    }
}

} // namespace SvcTest
