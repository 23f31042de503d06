// The alarm sub types and their names, and the sub types chosen for the detector and
// access-control groups.
#include "service_manager.h"

#include "core/config_codec.h"
#include "core/config_store.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>

using namespace omnilo::svc;

namespace {

// These groups are absent from kAlarmTypeGroups, so GetAlarmType reads them from alarm_sub_type.
// Only InitAlarmSubType writes them here.
const int kDetectorGroup = 5005;
const int kAccessCtrlGroup = 5006;

// The fixed groups; the detector and access-control groups come from the store.
struct AlarmTypeGroupRow
{
    int group;
    std::initializer_list<long long> types;
};

// A group listed here is answered from this table and never from the store; a group not listed
// here is read from alarm_sub_type.
const AlarmTypeGroupRow kAlarmTypeGroups[] = {
    {5000, {1, 9, 11, 12, 14, 16, 18, 19, 22, 23, 24}},
    {5001, {300, 301, 302, 303}},
    {5002, {501, 502, 503, 504, 505, 506, 507, 508}},
    {5003, {901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911,
            912, 913, 914, 915, 916, 917, 918, 919, 920, 921, 922}},
    {5004, {601, 602}},
    {5007, {0, 1}}, // the emergency bell kinds
    {5008, {1200}},
};

// The types that report an alarm's end: "Ended", "Cleared", "Back to Normal", "Online".
const long long kRecoverAlarmTypes[] = {11,  16,  18,  24,  302, 502, 504, 506, 507,
                                        602, 902, 907, 910, 912, 916, 919};

// Replaces the whole group: old rows go first, then each type is inserted in list order with
// order_no 0, 1, 2 and so on. An empty list leaves the group empty, and duplicates in the list
// become duplicate rows.
bool writeGroup(QSqlQuery& q, int group, const std::list<long long>& types)
{
    q.prepare(QStringLiteral("DELETE FROM alarm_sub_type WHERE grp = ?"));
    q.addBindValue(group);
    if (!q.exec())
        return false;
    int order = 0;
    for (long long type : types) {
        q.prepare(
            QStringLiteral("INSERT INTO alarm_sub_type (grp, order_no, type) VALUES (?, ?, ?)"));
        q.addBindValue(group);
        q.addBindValue(order++);
        q.addBindValue(type);
        if (!q.exec())
            return false;
    }
    return true;
}

} // namespace

// Only a stored code of exactly "Chs" gives 1; any other code, or a config object without "code",
// gives 0. Without a stored config, the default language decides. A ReadConfig failure returns its
// code and leaves m_subTypeLanguage unchanged.
int omnilo::svc::SvcCore::loadSubTypeLanguage()
{
    std::optional<QJsonObject> stored;
    if (const int rc = ReadConfig(store(), CFG_LANGUAGE, stored))
        return rc;
    const QString code = stored ? stored->value(QStringLiteral("code")).toString()
                                : QString::fromStdString(DefaultCustomizedInfo().defaultLanguage);
    m_subTypeLanguage = code == QLatin1String("Chs") ? 1 : 0;
    return 0;
}

int CServiceManager::AlarmInitSubType()
{
    SVC_ENTER("AlarmInitSubType");
    return m_core->loadSubTypeLanguage();
}

// An unknown group is not an error: for example, group 9999 matches no table row and no store row,
// so it returns 0 with an empty list.
int CServiceManager::GetAlarmType(int group, std::list<long long>& types)
{
    types.clear();
    SVC_ENTER("GetAlarmType", group);
    for (const AlarmTypeGroupRow& row : kAlarmTypeGroups) {
        if (row.group == group) {
            types.assign(row.types.begin(), row.types.end());
            return 0;
        }
    }
    std::list<long long> found;
    if (!SelectRows(
            m_core->store(),
            QStringLiteral("SELECT type FROM alarm_sub_type WHERE grp = ? ORDER BY order_no"),
            {group},
            [&found](const QSqlQuery& q) { found.push_back(q.value(0).toLongLong()); }))
        return SVC_ERR_DB_OPERATE;
    types.swap(found);
    return 0;
}

// Returns 1 or 0 as an answer, not an error code, and no session is required.
int CServiceManager::IsRecoverAlarm(int type)
{
    SVC_ENTER("IsRecoverAlarm", type);
    for (long long recover : kRecoverAlarmTypes) {
        if (recover == type)
            return 1;
    }
    return 0;
}

int CServiceManager::InitAlarmSubType(const std::list<long long>& detector,
                                      const std::list<long long>& accessCtrl)
{
    SVC_ENTER("InitAlarmSubType", detector.size(), accessCtrl.size());
    // Both groups are rewritten in one transaction. The access-control group is written only if
    // the detector group succeeded.
    return WriteInTransaction(m_core->store(), [&](QSqlQuery& q) {
        return writeGroup(q, kDetectorGroup, detector) &&
               writeGroup(q, kAccessCtrlGroup, accessCtrl);
    });
}
