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

} // namespace omnilo::svc
