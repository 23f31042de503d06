// Recordings of the simulated site: which days of a month hold recordings.
#include "service_manager.h"

#include "core/op_args.h"
#include "record/record_sim.h"
#include "core/svc_core.h"
#include "common_util.h"
#include "record/record_lists.h"
#include "recplan/plan_timeline.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

struct CameraRow
{
    // When found stays false both states keep their default of 0.
    bool found = false;
    int channelState = 0;
    int deviceState = 0;
};

CameraRow findCamera(Store& store, CHN_ID chn)
{
    CameraRow row;
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    // Only video channels match, so an id of another kind counts as not existing; the join also
    // reads the state of the channel's device.
    q.prepare(QStringLiteral("SELECT c.state, d.state FROM channel c JOIN device d ON d.id = c.dev_id"
                             " WHERE c.id = ? AND c.chn_type = ?"));
    q.addBindValue(chn);
    q.addBindValue(static_cast<int>(CHN_VIDEO));
    if (q.exec() && q.next()) {
        row.found = true;
        row.channelState = q.value(0).toInt();
        row.deviceState = q.value(1).toInt();
    }
    return row;
}

// Why a camera's own storage cannot answer, or 0. The centre and backup storages sit on
// the server and answer for offline cameras too.
int storageUnreachable(const CameraRow& camera, tagRecordSrc source)
{
    if (source != REC_SRC_DEVICE)
        return 0;
    if (!IsOnlineState(camera.deviceState))
        return SVC_ERR_DEVICE_OFFLINE;
    if (!IsOnlineState(camera.channelState))
        return SVC_ERR_CAMERA_OFFLINE;
    return 0;
}

bool validMonthQuery(const CRecMonthInfo& query)
{
    // Exactly one storage is asked per query, so local files are refused; month 1 to 12 and year
    // 1970 to 9999 keep the QDate built from them valid.
    const bool oneStorage = query.recordSrc == REC_SRC_CENTER || query.recordSrc == REC_SRC_DEVICE
                            || query.recordSrc == REC_SRC_BACKUP;
    return oneStorage && !query.chnIds.empty() && query.month >= 1 && query.month <= 12
           && query.year >= 1970 && query.year <= 9999;
}

} // namespace

int CServiceManager::AvQureryRecordMonthStatus(const CRecMonthInfo& query, CRecMonthResult& result)
{
    SVC_ENTER("AvQureryRecordMonthStatus", query.chnIds, static_cast<int>(query.recordSrc),
              query.year, query.month);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    if (!validMonthQuery(query))
        return SVC_ERR_INVALID_PARAM;

    CRecMonthResult answer;
    answer.chnIds = query.chnIds;
    answer.recordSrc = query.recordSrc;
    answer.year = query.year;
    answer.month = query.month;
    answer.requester = query.requester;

    // A 30-day month fills dayStatus entries 0 to 29; every channel merges into the same entries,
    // so an alarm day on any one channel marks that day as alarm.
    const QDate first(query.year, query.month, 1);
    int unreachable = 0;
    bool answered = false;
    for (CHN_ID chn : query.chnIds) {
        const CameraRow camera = findCamera(m_core->store(), chn);
        // One unknown channel ends the whole query and drops what earlier channels gave.
        if (!camera.found)
            return SVC_ERR_CAMERA_NOT_EXIST;
        // A camera whose disk cannot be reached adds no days; the others still answer.
        if (const int code = storageUnreachable(camera, query.recordSrc)) {
            // Only the first unreachable code is kept, and it is returned only when no channel
            // could answer.
            if (!unreachable)
                unreachable = code;
            continue;
        }
        answered = true;
        const PlanTimeline plans = PlanTimeline::Load(m_core->store(), chn);
        const QDateTime now = QDateTime::fromSecsSinceEpoch(CCommonUtil::GetCurTime());
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            const QDate date = first.addDays(day - 1);
            int& state = answer.dayStatus[day - 1];
            // Days no plan rules take the fixed pattern of RecordedDay, which leaves days after
            // today empty.
            if (!plans.follows(date)) {
                state = MergeDayState(state, RecordedDay(chn, query.recordSrc, date));
                continue;
            }
            // A day the plans rule is marked by what a search of it lists.
            int begin = 0;
            int end = 0;
            CCommonUtil::GetDayBeginEndTime(date, begin, end);
            // Only normal recordings over the day's begin-to-end span are searched, with the
            // channel's plans passed along; DayStateOf turns that list into a day state.
            state = MergeDayState(state,
                                  DayStateOf(SimulatedRecords(chn, query.recordSrc, REC_TYPE_NORMAL,
                                                              begin, end, now, &plans)));
        }
    }
    if (!answered)
        return unreachable;
    // result is written only on success; on any error the caller's structure stays as it was.
    result = answer;
    return 0;
}
