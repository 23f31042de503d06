// Discovery probes of the simulated network and address changes of discovered devices.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/svc_core.h"

using namespace omnilo::svc;

// Rejects a null observer. Otherwise it registers the observer on the dispatcher's discovery topic
// through AttachObserver, so the observer receives the CDiscoveryBean events of later probes.
int CServiceManager::DevOnvifAttachEvent(IObserver<CDiscoveryBean>* observer)
{
    SVC_ENTER("DevOnvifAttachEvent");
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    AttachObserver(m_core->dispatcher(), Dispatcher::TopicDiscovery, observer);
    return 0;
}

int CServiceManager::DevOnvifDetachEvent(IObserver<CDiscoveryBean>* observer)
{
    SVC_ENTER("DevOnvifDetachEvent");
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    // Detaches from the same topic that DevOnvifAttachEvent attaches to.
    m_core->dispatcher().detach(Dispatcher::TopicDiscovery, observer);
    return 0;
}

int CServiceManager::DevOnvifDiscovery()
{
    SVC_ENTER("DevOnvifDiscovery");
    // With false as the first argument, the probe runs without the start/end range that the other
    // overload hands over.
    m_core->network().probe(false, 0, 0);
    return 0;
}

int CServiceManager::DevOnvifDiscovery(unsigned int start, unsigned int end)
{
    SVC_ENTER("DevOnvifDiscovery", start, end);
    // Equal bounds pass, so start = end = 5 probes a one-value range. Only start > end is refused.
    if (start > end)
        return SVC_ERR_INVALID_PARAM;
    m_core->network().probe(true, start, end);
    return 0;
}

int CServiceManager::DevOnvifModifyIpAddr(const CDeviceMarker& marker, const char* user,
                                          const char* password, const CDeviceAddrBean& address)
{
    SVC_ENTER("DevOnvifModifyIpAddr", marker.serialNo, user, address.address, address.mask,
              address.gateway);
    // Changing a found device's address is device management.
    if (const int rc = m_core->requireCatalogueRight(605))
        return rc;
    // The rights check comes first, so a caller without right 605 gets that error even when the
    // user is empty.
    if (!user || !*user)
        return SVC_ERR_INVALID_PARAM;
    (void)password; // the simulated devices take any password
    // Only the serial number and the new address reach the network. The mask and gateway go to the
    // call log only.
    return m_core->network().modifyAddress(marker.serialNo, address.address);
}
