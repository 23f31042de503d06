#pragma once

#include <list>
#include <map>
#include <string>

// One resource right of a user, keyed by its normalised id (CCommonUtil::ConvertPermToNormal).
// For a user of level 0 or 1 the list names the cameras or devices the right is withheld
// from (empty: all); for level 2 and above the ones it covers (empty: none).
struct CUserPermissionParam
{
    int permissionId = -1;
    std::list<long long> resourceIds;

    bool operator==(const CUserPermissionParam& o) const
    {
        return permissionId == o.permissionId && resourceIds == o.resourceIds;
    }
};

// A user of the server. Records read back carry in `password` a marker of the stored hash
// (never an Encrypt output): a modify that sends it back keeps the password.
struct CUserBean
{
    long long userId = 0;
    std::string serverAddress; // of the session's login (UTF-8); empty in listed records
    std::string userName;      // UTF-8
    std::string password;      // CCommonUtil::Encrypt output, or the record's marker
    int port = 0;
    int userLevel = 2; // 0 super administrator, 1 administrator, 2 operator; smaller is higher
    long long reserved1 = 0; // copied only
    long long reserved2 = 0;
    std::string reservedText1;
    std::string reservedText2;
    std::list<int> menuRights;                           // normalised ids
    std::map<int, CUserPermissionParam> resourceRights; // by normalised id

    bool operator==(const CUserBean& o) const
    {
        return userId == o.userId && serverAddress == o.serverAddress && userName == o.userName
               && password == o.password && port == o.port && userLevel == o.userLevel
               && reserved1 == o.reserved1 && reserved2 == o.reserved2
               && reservedText1 == o.reservedText1 && reservedText2 == o.reservedText2
               && menuRights == o.menuRights && resourceRights == o.resourceRights;
    }
};

// The permissions the library offers, in the order the rights table lists them.
inline constexpr int PERMISSION_CAPABILITY_SET[] = {100, 101, 102, 103, 200, 201, 202, 300, 400,
                                                   500, 501, 600, 601, 602, 603, 604, 605, 700,
                                                   701, 800, 801, 900, 1000, 1100, 1101, 1200};
inline constexpr int PERMISSION_CAPABILITY_COUNT =
    int(sizeof(PERMISSION_CAPABILITY_SET) / sizeof(PERMISSION_CAPABILITY_SET[0]));
