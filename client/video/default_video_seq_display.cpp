/*
 * Pages through every live channel of the device groups in one view, a page per dwell.
 * CollectChannels rebuilds the channel list at Start and at every step. MovedStart shifts the page
 * start with wraparound, and PageOf cuts a page out of the list. The base class drives the timing
 * and calls Advance and then EmitCurrent.
 */
#include "video/default_video_seq_display.h"

#include "base/svc.h"
#include "base/sys_log.h"

#include "common_util.h"

#include <QHash>

#include <algorithm>
#include <limits>

DefaultVideoSeqDisplay::DefaultVideoSeqDisplay(QObject* parent)
    : ViewSeqBase(parent)
{
}

std::list<CHN_ID> DefaultVideoSeqDisplay::PageOf(const QMap<int, CHN_ID>& channels, int start,
                                                 int pageSize)
{
    std::list<CHN_ID> page;
    const int count = channels.size();
    if (count == 0)
        return page;
    for (int i = 0; i < std::min(pageSize, count); ++i)
        page.push_back(channels.value((count + start + i) % count));
    return page;
}

int DefaultVideoSeqDisplay::MovedStart(int start, int pageSize, int count, int direction)
{
    if (count <= 0)
        return 0;
    // E.g. count 5, page size 4 and start 3 give 2 going forward and 4 going back.
    const int step = pageSize % count;
    return direction > 0 ? (start + step) % count : (count + start - step) % count;
}

std::vector<CHN_ID> DefaultVideoSeqDisplay::GroupLiveChannels(int limit)
{
    std::vector<CHN_ID> found;
    std::list<CGroupBean> groups;
    Svc()->GroupQueryElement(groups, 0);
    for (const CGroupBean& group : groups) {
        if (int(found.size()) >= limit)
            break;
        // One query a group for the records of its cameras, not one a camera.
        std::list<CChannelBean> records;
        // A camera missing from the records reads flag 0 below, so it is skipped.
        Svc()->DevGetLogicChannelList(group.id, CHN_VIDEO, 0, records);
        QHash<CHN_ID, int> flags;
        flags.reserve(int(records.size()));
        for (const CChannelBean& record : records)
            flags.insert(record.id, record.capFlags);
        for (const CGroupCamera& camera : group.cameras) {
            if (int(found.size()) >= limit)
                break;
            if (flags.value(camera.id, 0) & CHN_RIGHT_LIVE)
                found.push_back(camera.id);
        }
    }
    return found;
}

void DefaultVideoSeqDisplay::CollectChannels()
{
    m_channels.clear();
    const std::vector<CHN_ID> found = GroupLiveChannels(std::numeric_limits<int>::max());
    for (CHN_ID channel : found)
        m_channels.insert(m_channels.size(), channel);
}

void DefaultVideoSeqDisplay::Start(const CViewBean& view, int dwell)
{
    CollectChannels();
    BeginRun(dwell);
    m_start = 0;
    m_view = view;
    m_pageSize = CCommonUtil::GetWndCountByViewLayout(view.layout);
    OMNILO_LOG(2, QStringLiteral("Start  default seq display "));
    // Without channels the sequence runs but never steps.
    if (m_channels.isEmpty())
        return;
    EmitPage();
    RestartTimer();
}

void DefaultVideoSeqDisplay::Stop()
{
    OMNILO_LOG(2, QStringLiteral("Stop default seq display"));
    m_channels.clear();
    m_start = 0;
    EndRun();
}

bool DefaultVideoSeqDisplay::Advance(int direction)
{
    CollectChannels();
    const int count = m_channels.size();
    // When every channel fits on one page there is nothing to step, so the page stays as it is.
    if (count <= m_pageSize)
        return false;
    m_start = MovedStart(m_start, m_pageSize, count, direction);
    return true;
}

void DefaultVideoSeqDisplay::EmitPage()
{
    emit defalutseq_play_chnlist(m_view, PageOf(m_channels, m_start, m_pageSize));
}
