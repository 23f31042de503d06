#pragma once

#include "svc_types.h"

#include <string>
#include <vector>

// One element of a sequence resource: a channel played as a view resource of kind 0.
struct CPatrolRes
{
    CHN_ID channel = 0;
    int stream = 255;   // 0 main, 1 sub, 2 third, 255 automatic
    int preset = 0;     // 0 none
    std::string devKey; // UTF-8 device code; empty plays the channel itself

    bool operator==(const CPatrolRes& o) const
    {
        return channel == o.channel && stream == o.stream && preset == o.preset &&
               devKey == o.devKey;
    }
};

// A sequence resource: channels shown one after the other in one pane.
struct CPatrolBean
{
    long long id = 0;
    int enable = 1;
    int interval = 10;   // dwell in seconds
    std::string name;    // UTF-8
    std::string remarks; // UTF-8
    std::vector<CPatrolRes> resList;

    bool operator==(const CPatrolBean& o) const
    {
        return id == o.id && enable == o.enable && interval == o.interval && name == o.name &&
               remarks == o.remarks && resList == o.resList;
    }
};
