// Changes of the stored alarm plans that only other clients make.
#include "svc_test_control.h"

#include "control_core.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace SvcTest {

bool RemovePlanTemplate(long long templateId)
{
    return WriteInTransaction(core().store(), [templateId](QSqlQuery& q) {
               return RunStatement(
                          q, QStringLiteral("DELETE FROM rec_plan_template WHERE id = ?"),
                          {templateId}) &&
                      q.numRowsAffected() > 0;
           }) == 0;
}

} // namespace SvcTest
