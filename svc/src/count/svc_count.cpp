// People counting: the searches of the counting cameras' people.
#include "service_manager.h"

#include "common_util.h"
#include "core/op_args.h"
#include "core/svc_core.h"
#include "count/count_model.h"
#include "count/traffic_searches.h"
#include "site/site_rows.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// One channel's facts for counting; found stays false when no channel with that id joins to a
// device.
struct CountingChannel
{
    bool found = false;
    int type = 0;
    int state = 0;
    int peopleCount = 0;
    std::string name;
};

CountingChannel readCountingChannel(Store& store, CHN_ID id)
{
    CountingChannel channel;
    SelectRows(store,
               // A camera device's state tells whether it counts.
               QStringLiteral("SELECT c.chn_type, d.state, c.people_count, c.name FROM channel c"
                              " JOIN device d ON d.id = c.dev_id WHERE c.id = ?"),
               {qlonglong(id)},
               [&channel](const QSqlQuery& q) {
                   channel.found = true;
                   channel.type = q.value(0).toInt();
                   channel.state = q.value(1).toInt();
                   channel.peopleCount = q.value(2).toInt();
                   channel.name = q.value(3).toString().toUtf8().toStdString();
               });
    return channel;
}

// One channel's row: its slots counted, or zero counts with result 0 for a channel that
// cannot count.
CTrafficStatisticsData
countRow(Store& store, CHN_ID id, const std::vector<int64_t>& bounds, int64_t now)
{
    CTrafficStatisticsData row;
    row.chnId = id;
    // One entry per slot between consecutive bounds; SlotBounds never yields more than
    // TRAFFIC_MAX_SLOTS slots, which limits the indices below.
    row.count = int(bounds.size()) - 1;
    const CountingChannel channel = readCountingChannel(store, id);
    row.chnName = channel.name;
    // The name is set even when counting is refused. A channel counts only if it exists, is a
    // video channel, has a non-zero people_count and its device's state is online.
    if (!channel.found || channel.type != CHN_VIDEO || channel.peopleCount == 0 ||
        !IsOnlineState(channel.state))
        return row;
    row.result = 1;
    for (int i = 0; i < row.count; ++i) {
        uint32_t entered = 0;
        uint32_t left = 0;
        // Each slot is counted against the same now, so a slot reaching past now holds only what
        // had passed by then.
        CountModel::Count(id, bounds[size_t(i)], bounds[size_t(i) + 1], now, entered, left);
        row.enter[i] = entered;
        row.leave[i] = left;
    }
    return row;
}

} // namespace

int CServiceManager::AvSearchPassengerFlow(CTrafficStatisticsCond& cond, long long& handle)
{
    SVC_ENTER("AvSearchPassengerFlow",
              cond.chnList,
              cond.kind,
              cond.periodType,
              cond.beginTime,
              cond.endTime);
    // Only a session whose status is 1 may search.
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    if (cond.chnList.empty())
        return SVC_ERR_INVALID_PARAM;
    const std::vector<int64_t> bounds = CountModel::SlotBounds(
        cond.periodType, int64_t(cond.beginTime), int64_t(cond.endTime), TRAFFIC_MAX_SLOTS);
    // A bad period type, an empty or reversed span, or too many slots all end here before any row
    // is built.
    if (bounds.empty())
        return SVC_ERR_INVALID_PARAM;
    // Read once, so every channel and slot of this search is cut at the same instant.
    const int64_t now = CCommonUtil::GetCurTime();
    std::vector<CTrafficStatisticsData> rows;
    rows.reserve(cond.chnList.size());
    for (const CHN_ID id : cond.chnList)
        rows.push_back(countRow(m_core->store(), id, bounds, now));
    // Every row is already counted here; the handle only paces how TrafficSearches hands the rows
    // out.
    handle = TrafficSearches::Instance().start(std::move(rows));
    return 0;
}

int CServiceManager::AvGetTreafficSearchPro(long long handle, unsigned int& percent)
{
    SVC_ENTER("AvGetTreafficSearchPro", handle);
    return TrafficSearches::Instance().poll(handle, percent);
}

int CServiceManager::AvGetTrafficData(long long handle, std::list<CTrafficStatisticsData>& rows)
{
    SVC_ENTER("AvGetTrafficData", handle);
    return TrafficSearches::Instance().rows(handle, rows);
}

int CServiceManager::AvStopTrafficSearch(long long handle)
{
    SVC_ENTER("AvStopTrafficSearch", handle);
    // Returns 0 whether or not the handle was known.
    TrafficSearches::Instance().stop(handle);
    return 0;
}
