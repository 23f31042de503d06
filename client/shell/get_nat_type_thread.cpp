/*
 * Queries the NAT type for m_area on the worker thread; a nonzero return code emits 1 instead.
 */
#include "shell/get_nat_type_thread.h"

#include "service_manager.h"

GetNatTypeThread::GetNatTypeThread(int area)
    : m_area(area)
{}

void GetNatTypeThread::run()
{
    int natType = -1;
    const int code = CServiceManager::GetInstance()->GetNatType(m_area, natType);
    emit nat_type(code != 0 ? 1 : natType);
}
