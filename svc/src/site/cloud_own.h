#pragma once

#include "device_records.h"

#include <list>
#include <set>
#include <string>

class QSqlQuery;

namespace omnilo::svc {

class SvcCore;
class Store;

// Cloud devices start here, apart from the ids the site gives the devices it adds.
constexpr long long kFirstCloudDeviceId = 800000;
// How many own devices an account holds, and how many devices the client manages.
constexpr int kCloudOwnLimit = 1024;
constexpr int kCloudManagedLimit = 64;

// One own or shared device of a cloud account, as the cloud device lists show it.
struct CloudOwnRow
{
    CDeviceBean device;    // a managed device carries the site's status and lookup key
    std::string localName; // the alias, else the cloud name
    bool timeSync = true;  // the device lets its clock be set
};

// The account's own devices in the account's order (only one when id is not 0); false when
// the store fails.
bool ReadCloudOwnRows(Store& store, const std::string& account, long long id,
                      std::list<CloudOwnRow>& rows);
// The unexpired devices other accounts share with the account, in the order shared (only
// one when id is not 0); false when the store fails.
bool ReadCloudSharedRows(Store& store, const std::string& account, long long id,
                         std::list<CloudOwnRow>& rows);
// The ids of the account's own devices.
std::set<long long> CloudOwnIds(Store& store, const std::string& account);
// One own or shared device of the logged-in account: 0, 2023 without an account, 8 neither.
int FindCloudDevice(SvcCore& core, long long id, CloudOwnRow& row);
// Reads the account's local names into memory (MyCloudGetAlias).
void RememberCloudNames(SvcCore& core, const std::list<CloudOwnRow>& rows);
// Adds the register code's device to the logged-in account, unmanaged (DevAddElement of a
// type-36867 record); writes its id back.
int JoinCloudDevice(SvcCore& core, CDeviceBean& device);
// Inside a transaction: the own devices among ids leave their account; their codes are free
// again.
bool DropCloudOwnRows(QSqlQuery& q, const std::set<long long>& ids);
// Tells the observers of group 0 that the cloud account's lists changed (event 2).
void RaiseCloudListsChanged(SvcCore& core);

} // namespace omnilo::svc
