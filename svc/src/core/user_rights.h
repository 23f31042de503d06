#pragma once

#include "user_records.h"

#include <QtGlobal>

#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QSqlDatabase;

namespace omnilo::svc {

// The rights catalogue: the permissions of PERMISSION_CAPABILITY_SET, how users store them
// and how the numbers of SessionQueryUserPermission map onto them.
namespace UserRights {

bool InCatalogue(int id);
int ToNormal(int id, int level); // CCommonUtil::ConvertPermToNormal
bool IsMenu(int id);
// The catalogue id a permission number stands for; 0 for a number any logged-in user holds.
int CatalogueOfNumber(int number);

// The stored rights of a user into the record's menuRights and resourceRights.
bool Read(QSqlDatabase& db, long long userId, CUserBean& user);
// Replaces the stored rights of a user with the record's.
bool Write(QSqlDatabase& db, long long userId, const CUserBean& user);
bool Remove(QSqlDatabase& db, long long userId);
// The rights a user held as permission numbers, as catalogue rights: the numbers' rights and
// those every user had on the cameras and devices (PTZ, snapshots, local recordings and
// files, download, device configuration and time), listing every camera or device where
// the level needs a list.
bool GrantNumbers(QSqlDatabase& db, long long userId, int level, const std::vector<int>& numbers);

} // namespace UserRights

class ResolvedRights;

namespace UserRights {

// Whether a record gives a right or resource its granter does not hold himself, or a right
// the record's level may not carry. `before` is the stored record of a change (null for an
// add): what it already gave at the same level is no new grant.
bool GrantsBeyond(const ResolvedRights& granter, const CUserBean* before, const CUserBean& after);

} // namespace UserRights

// What one user may do, resolved from his level and stored rights.
class ResolvedRights
{
public:
    ResolvedRights() = default;
    ResolvedRights(int level, const CUserBean& stored);

    // A catalogue right on any resource (or a menu right).
    bool holds(int id) const;
    // A catalogue right on a camera (level 0) or device (level 1).
    bool holdsOn(int id, int level, long long resource) const;
    // The rights bits of a channel and of a device (the docs' table).
    int channelBits(long long channelId) const;
    int deviceBits(long long deviceId) const;
    int level() const { return m_level; }

private:
    struct Entry
    {
        std::unordered_set<long long> ids;
    };
    void resolveChannelBits();

    int m_level = 2;
    std::set<int> m_menu;
    std::map<int, Entry> m_resources; // by normalised id
    // channelBits() at one look-up a channel, as a tree asks it of every camera: the bits of
    // the channels some list names, and of all others.
    std::unordered_map<long long, int> m_listedChannelBits;
    int m_unlistedChannelBits = 0;
};

} // namespace omnilo::svc
