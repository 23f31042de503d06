/*
 * Holds one process-wide panel factory in a function-local static and creates panels through it,
 * giving null while none is set.
 */
#include "video/ptz_panel_port.h"

namespace {

PtzPanelPort::Factory& PtzPortFactory()
{
    static PtzPanelPort::Factory factory;
    return factory;
}

} // namespace

void PtzPanelPort::SetFactory(Factory factory)
{
    PtzPortFactory() = std::move(factory);
}

PtzPanelPort* PtzPanelPort::Create()
{
    return PtzPortFactory() ? PtzPortFactory()() : nullptr;
}
