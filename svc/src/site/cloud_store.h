#pragma once

#include "session_records.h"

#include <list>
#include <string>

namespace omnilo::svc {

class Store;

// The devices of a cloud account in the account's order.
std::list<CCloudDevBean> CloudDevices(Store& store, const std::string& account);
// Replaces the devices of an account (test controls); false when the store fails.
bool ReplaceCloudDevices(Store& store, const std::string& account,
                         const std::list<CCloudDevBean>& devices);

} // namespace omnilo::svc
