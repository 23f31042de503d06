// Observers of the site's alarms.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/svc_core.h"

using omnilo::svc::AttachObserver;
using omnilo::svc::Dispatcher;

// Null observers are refused; any other is attached to the alarm topic and receives the alarms
// published there until AlarmDetachEvent removes it.
int CServiceManager::AlarmAttachEvent(IObserver<CAlarmBean>* observer)
{
    SVC_ENTER("AlarmAttachEvent");
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    AttachObserver(m_core->dispatcher(), Dispatcher::TopicAlarm, observer);
    return 0;
}

int CServiceManager::AlarmDetachEvent(IObserver<CAlarmBean>* observer)
{
    SVC_ENTER("AlarmDetachEvent");
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    m_core->dispatcher().detach(Dispatcher::TopicAlarm, observer);
    return 0;
}
