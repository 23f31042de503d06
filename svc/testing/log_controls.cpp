// Test controls of the operation log.
#include "svc_test_control.h"

#include "common_util.h"
#include "control_core.h"
#include "core/op_log_queue.h"

#include <QDateTime>
#include <QSqlQuery>

#include <algorithm>
#include <string>
#include <QVariant>

using namespace omnilo::svc;

namespace SvcTest {

// Posts n generated entries spread evenly over the 20 days before now: entry i gets time now -
// span + span*i/n, so n = 4 gives entries 20, 15, 10 and 5 days back. std::max(1, n) keeps the
// division defined, and n <= 0 posts nothing.
void PostOperationLog(int n, int seed, int deviceNames)
{
    static const char* const users[] = {"admin", "mgr1", "op1", "op2", "guard"};
    static const char* const devices[] = {"Camera", "Recorder", "Gate, east", "门口"};
    const long long now = CCommonUtil::GetCurTime();
    const long long span = 20LL * 24 * 3600;
    for (int i = 0; i < n; ++i) {
        // Unsigned arithmetic wraps, so k depends only on i and seed. Each field below reads k
        // from a different shift, so the same seed and n always post the same entries.
        const unsigned k = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(seed);
        OpLogEntry e;
        e.time = now - span + (span * i) / std::max(1, n);
        e.type = static_cast<int>(k % 3);
        e.module = static_cast<int>((k >> 3) % 11);
        // About one entry in seven, those where (k >> 7) % 7 is 0, gets result 5070. All others
        // get 0.
        e.result = (k >> 7) % 7 == 0 ? 5070 : 0;
        e.user = users[(k >> 11) % 5];
        // A positive deviceNames gives names "Device 0" to "Device deviceNames-1". Otherwise one
        // of the four fixed names is used, including one with a comma and one in non-ASCII text.
        e.devName = deviceNames > 0
                        ? "Device " + std::to_string((k >> 13) % unsigned(deviceNames))
                        : devices[(k >> 13) % 4];
        e.textId = static_cast<int>((k >> 17) % 122);
        e.param1 = e.devName;
        // The entry is only queued here, so readers must flush the queue before they query op_log.
        core().opLog().post(std::move(e));
    }
}

int StoredOperationLogCount()
{
    // Flushing first makes entries posted just before visible to the count. -1 means the query
    // failed, while 0 means an empty table.
    core().opLog().flush();
    Store& store = core().store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM op_log")) && q.next() ? q.value(0).toInt()
                                                                            : -1;
}

// Returns up to n rows, newest id first. When devNames is given, each row's device name is
// appended to it in the same order as out.
std::vector<CLogBean> NewestOperationLog(int n, std::vector<std::string>* devNames)
{
    core().opLog().flush();
    std::vector<CLogBean> out;
    Store& store = core().store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT id, fl_log_time, fl_log_type, fl_log_module, fl_log_result,"
                             " fl_log_user, text_id, param1, param2, fl_log_devname FROM op_log"
                             " ORDER BY id DESC LIMIT ?"));
    q.addBindValue(n);
    if (!q.exec())
        return out;
    while (q.next()) {
        CLogBean log;
        log.logId = q.value(0).toLongLong();
        // The stored time is seconds since the epoch and is formatted as local time.
        log.logTime = QDateTime::fromSecsSinceEpoch(q.value(1).toLongLong())
                          .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                          .toStdString();
        log.logType = q.value(2).toInt();
        log.logModule = q.value(3).toInt();
        log.logResult = q.value(4).toInt();
        log.logUser = q.value(5).toString().toStdString();
        log.logTextId = q.value(6).toInt();
        log.logParam1 = q.value(7).toString().toStdString();
        log.logParam2 = q.value(8).toString().toStdString();
        if (devNames)
            devNames->push_back(q.value(9).toString().toStdString());
        out.push_back(log);
    }
    return out;
}

bool PruneLogs(const QDate& today)
{
    return core().logKeeper().prune(today);
}

} // namespace SvcTest
