#pragma once

#include <string>

namespace omnilo::svc {

// Local "yyyy-MM-dd hh:mm:ss" of seconds since the epoch by the C library; empty when it
// cannot convert. Qt's local conversion costs some microseconds a call and takes a lock of
// its own that the UI thread's conversions share. Any thread.
std::string LocalTimeText(long long seconds);

} // namespace omnilo::svc
