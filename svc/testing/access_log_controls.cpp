// Test controls of the doors' events.
#include "svc_test_control.h"

#include "access/acs_log_rows.h"
#include "control_core.h"
#include "core/store.h"

#include <QSqlQuery>

using namespace omnilo::svc;

namespace SvcTest {

// Replaces every stored door event with the given list in one transaction. Afterwards the table
// either holds exactly these logs or is left as it was; the function returns false on any failure.
bool SetAcsLogs(const std::vector<CAcsLog>& logs)
{
    Store& store = core().store();
    // The store's mutex is held across the whole transaction, so code that takes the same mutex
    // cannot write between the delete and the inserts.
    QMutexLocker lock(&store.mutex());
    QSqlDatabase db = store.db();
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    bool ok = q.exec(QStringLiteral("DELETE FROM acs_log"));
    // The loop stops at the first failed insert, and the rollback below then undoes the delete as
    // well.
    for (auto it = logs.begin(); ok && it != logs.end(); ++it)
        ok = InsertAcsLog(q, *it);
    if (!ok || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

} // namespace SvcTest
