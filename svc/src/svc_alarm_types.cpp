// The alarm sub types and their names, and the sub types chosen for the detector and
// access-control groups.
#include "service_manager.h"

#include "config_codec.h"
#include "config_store.h"
#include "op_args.h"
#include "site_rows.h"
#include "store_transaction.h"
#include "svc_core.h"

#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// InitAlarmSubType writes only these two groups; GetAlarmType reads whatever group it is given.
const int kDetectorGroup = 5005;
const int kAccessCtrlGroup = 5006;

// Replaces a group: every row of the group is deleted, then the list is inserted with order_no
// counting from 0 in list order. Duplicates become separate rows, and the first failed statement
// stops with false.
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

// A read error returns its code and leaves m_subTypeLanguage unchanged. With no stored record, the
// customized default language is used instead. Only the code "Chs" gives 1; any other code, such
// as an empty one, gives 0.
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

int CServiceManager::GetAlarmType(int group, std::list<long long>& types)
{
    // types is cleared before the entry check, so even a forced failure leaves it empty. Rows are
    // collected in found and swapped in only on success, so a failed query never leaves a partial
    // list.
    types.clear();
    SVC_ENTER("GetAlarmType", group);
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

int CServiceManager::InitAlarmSubType(const std::list<long long>& detector,
                                      const std::list<long long>& accessCtrl)
{
    SVC_ENTER("InitAlarmSubType", detector.size(), accessCtrl.size());
    // Both groups change in one transaction. If the detector group fails, && skips the
    // access-control group and the transaction sees false.
    return WriteInTransaction(m_core->store(), [&](QSqlQuery& q) {
        return writeGroup(q, kDetectorGroup, detector) &&
               writeGroup(q, kAccessCtrlGroup, accessCtrl);
    });
}
