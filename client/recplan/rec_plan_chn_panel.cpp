/*
 * Fills the schedule page's camera tree with video channels that have the record-plan capability,
 * listed per device or per logic group. When a list request fails, it shows the service's error
 * text.
 */
#include "recplan/rec_plan_chn_panel.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "recplan/plan_messages.h"

RecPlanChnPanel::RecPlanChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(false, false, false, false);
}

void RecPlanChnPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    if (const int rc = Svc()->DevGetChannelList(device, CHN_VIDEO, CHN_CAP_RECORD_PLAN, out))
        ShowPlanFailure(rc);
}

bool RecPlanChnPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    // The qualified call runs DevicePanel's filter directly, skipping any override between the two
    // classes.
    return DevicePanel::FilterChannel(channel, overlays);
}

void RecPlanChnPanel::GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out)
{
    if (const int rc = Svc()->DevGetLogicChannelList(groupId, CHN_VIDEO, CHN_CAP_RECORD_PLAN, out))
        ShowPlanFailure(rc);
}
