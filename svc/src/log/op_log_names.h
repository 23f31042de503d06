#pragma once

#include <string>

namespace omnilo::svc {

class SvcCore;

// Names the operation log gives the things an operation touched, read straight from the
// store (so that logging adds no calls to the call log); empty when there is none.
std::string OpLogDeviceName(SvcCore& core, long long deviceId);
std::string OpLogChannelName(SvcCore& core, long long channelId);
std::string OpLogName(SvcCore& core, const char* table, long long id);
std::string OpLogColumn(SvcCore& core, const char* table, const char* column, long long id);
// The name of an alarm source: a device's, or a camera's past its device's first.
std::string OpLogSourceName(SvcCore& core, long long sourceId);
// The channel bound to a pane of the wall's current scene; 0 when none.
long long OpLogPaneChannel(SvcCore& core, long long wallId, int wndId, int paneIndex);

} // namespace omnilo::svc
