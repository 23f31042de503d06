/*
 * Works out which checked channels join a trigger action table under the 16-row and 256-a-plan
 * limits.
 */
#include "alarmplan/link_add_rule.h"

namespace LinkAddRule {

QList<qlonglong> NewChannels(const QList<qlonglong>& listed, const QList<qlonglong>& checked)
{
    QList<qlonglong> out;
    for (qlonglong id : checked) {
        if (!listed.contains(id))
            out << id;
    }
    return out;
}

bool PassesRowLimit(int rows, int newCount)
{
    // Example: 14 rows and 3 new give 17, which is above 16, so this returns true.
    return rows + newCount > kMaxRows;
}

bool PassesPlanLimit(int rows, int others, int newCount)
{
    return rows + others + newCount > kMaxPerPlan;
}

QList<qlonglong> Fitting(int rows, int others, const QList<qlonglong>& fresh)
{
    QList<qlonglong> out;
    for (qlonglong id : fresh) {
        const int now = rows + out.size();
        // Example: with 14 rows and 240 others, two ids fit (plan totals 254 and 255), and then
        // the row limit of 16 stops the third.
        if (now >= kMaxRows || now + others >= kMaxPerPlan)
            break;
        out << id;
    }
    return out;
}

} // namespace LinkAddRule
