#pragma once

#include <string>

// One disk of the distribution table: its capacity, the part not given out yet and the part
// already given to the row's owner, in the caller's unit.
struct DiskDistributeItem
{
    std::string name; // UTF-8
    int total = 0;
    int free = 0;
    int allocated = 0;
};
