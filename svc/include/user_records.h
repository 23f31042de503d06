#pragma once

#include <string>

// The logged-in user as the session reports it.
struct CUserBean
{
    int userId = 0;
    std::string server; // address of the server the user logged in to (UTF-8)
    std::string userName;
    std::string password;
    int port = 0;
    int isAdmin = 0;
    int userLevel = 0; // a user sees the alarm acknowledgements of larger levels and his own

    bool operator==(const CUserBean& o) const
    {
        return userId == o.userId && server == o.server && userName == o.userName
               && password == o.password && port == o.port && isAdmin == o.isAdmin
               && userLevel == o.userLevel;
    }
};
