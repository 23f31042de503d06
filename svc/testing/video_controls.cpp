// Test controls of the stream engine and the sequences.
#include "svc_test_control.h"

#include "service_manager.h"
#include "site_rows.h"
#include "store_transaction.h"
#include "stream_engine.h"
#include "svc_core.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace SvcTest {

namespace {
StreamEngine& engine()
{
    return CServiceManager::GetInstance()->core().streams();
}
} // namespace

void SetVideoClock(bool running)
{
    engine().setClockRunning(running);
}

void StepVideo(int n)
{
    engine().stepClock(n);
}

bool SetChannelFlags(long long channelId, int capFlags)
{
    Store& store = CServiceManager::GetInstance()->core().store();
    {
        QMutexLocker lock(&store.mutex());
        QSqlQuery q(store.db());
        q.prepare(QStringLiteral("UPDATE channel SET cap_flags = ? WHERE id = ?"));
        q.addBindValue(capFlags);
        q.addBindValue(channelId);
        if (!q.exec() || q.numRowsAffected() != 1)
            return false;
    }
    engine().channelChanged(channelId);
    return true;
}

void SetPlayCapability(N_HWND handle, unsigned int capability)
{
    engine().setCapabilityOverride(handle, capability);
}

void ClearPlayCapability(N_HWND handle)
{
    engine().setCapabilityOverride(handle, std::nullopt);
}

FrameStats VideoFrameStats()
{
    const FrameSlots::Stats s = engine().frameStats();
    return {s.due, s.rendered, s.shown, s.dropped, s.latenessMs};
}

void ResetFrameStats()
{
    engine().resetFrameStats();
}

bool SetPatrol(const CPatrolBean& patrol)
{
    Store& store = CServiceManager::GetInstance()->core().store();
    return WriteInTransaction(store, [&patrol](QSqlQuery& q) {
               q.prepare(QStringLiteral(
                   "INSERT OR REPLACE INTO patrol(id, enable, interval, name, remarks)"
                   " VALUES(?, ?, ?, ?, ?)"));
               q.addBindValue(patrol.id);
               q.addBindValue(patrol.enable);
               q.addBindValue(patrol.interval);
               q.addBindValue(QString::fromStdString(patrol.name));
               q.addBindValue(QString::fromStdString(patrol.remarks));
               if (!q.exec())
                   return false;
               q.prepare(QStringLiteral("DELETE FROM patrol_res WHERE patrol_id = ?"));
               q.addBindValue(patrol.id);
               if (!q.exec())
                   return false;
               int order = 0;
               for (const CPatrolRes& res : patrol.resList) {
                   q.prepare(
                       QStringLiteral("INSERT INTO patrol_res(patrol_id, order_no, chn_id, stream,"
                                      " preset, dev_key) VALUES(?, ?, ?, ?, ?, ?)"));
                   q.addBindValue(patrol.id);
                   q.addBindValue(++order);
                   q.addBindValue(res.channel);
                   q.addBindValue(res.stream);
                   q.addBindValue(res.preset);
                   q.addBindValue(QString::fromStdString(res.devKey));
                   if (!q.exec())
                       return false;
               }
               return true;
           }) == 0;
}

} // namespace SvcTest
