// Test controls that read back what the copies stored.
#include "svc_test_control.h"

#include "core/copy_codec.h"
#include "recplan/plan_clock.h"
#include "recplan/plan_store.h"
#include "service_manager.h"
#include "site/site_rows.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace SvcTest {

namespace {

// The stored text of one row, or a null string.
QString storedText(const QString& sql, const QVariantList& binds)
{
    // Stays null when no row matches, which lets callers tell a missing row from an empty stored
    // text. When several rows match, the last one read wins.
    QString text;
    SelectRows(CServiceManager::GetInstance()->core().store(),
               sql,
               binds,
               [&text](const QSqlQuery& q) { text = q.value(0).toString(); });
    return text;
}

} // namespace

// Decodes the link configuration stored for this source, alarm type and input name into cfg.
// Returns false when no row exists or decoding fails.
bool StoredAlarmLink(long long sourceId,
                     int alarmType,
                     const std::string& inputName,
                     CAlarmLinkActCfg& cfg)
{
    const QString text = storedText(QStringLiteral("SELECT cfg FROM alarm_link WHERE src_id = ?"
                                                   " AND alarm_type = ? AND input_name = ?"),
                                    {sourceId, alarmType, QString::fromUtf8(inputName.c_str())});
    return !text.isNull() && DecodeLinkCfg(text, cfg);
}

// Decodes the plan stored for the channel into plan. Returns false when the channel has no row or
// the text does not decode.
bool StoredRecPlan(long long channelId, CLocalRecordPlanBean& plan)
{
    const QString text =
        storedText(QStringLiteral("SELECT plan FROM rec_plan WHERE chn_id = ?"), {channelId});
    return !text.isNull() && DecodeRecPlan(text, plan);
}

// Pins the clock used by record plans at the given time.
void SetCurTime(N_TIME_T at)
{
    PinClock(at);
}

// Stores the day that schedules start from. The result is whatever WriteScheduleStart reports.
bool SetScheduleStart(const QDate& day)
{
    return WriteScheduleStart(CServiceManager::GetInstance()->core().store(), day);
}

} // namespace SvcTest
