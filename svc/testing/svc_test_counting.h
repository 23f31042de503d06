#pragma once

#include <string>

// Site controls for the people counting report's tests and benchmark. Each change raises
// event 35 of group 0, as the other site changes do.
namespace SvcTest {

// Every video channel of the site counts people (the large site's, for the benchmark).
bool MarkAllCamerasCounting();
// Renames a channel.
bool SetChannelName(long long channelId, const std::string& name);

} // namespace SvcTest
