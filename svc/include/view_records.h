#pragma once

#include "svc_types.h"

#include <QMetaType>

#include <map>
#include <string>

// One pane of a saved view: what the pane plays.
struct CViewRes
{
    int resType = 0; // 0 a channel, 1 a sequence
    int seqId = 0;
    CHN_ID channel = 0;
    int stream = 255; // 0 main, 1 sub, 2 third, 255 automatic
    int preset = 0;
    std::string devKey; // UTF-8

    bool operator==(const CViewRes& o) const
    {
        return resType == o.resType && seqId == o.seqId && channel == o.channel &&
               stream == o.stream && preset == o.preset && devKey == o.devKey;
    }
};

// A saved view: a layout and its panes by index.
struct CViewBean
{
    COMMON_ID id = 0;
    int layout = 0;
    std::string name;    // UTF-8
    int kind = 1;        // 0 a built-in split view, 1 a custom view
    std::string remarks; // UTF-8
    std::map<int, CViewRes> panes;

    bool operator==(const CViewBean& o) const
    {
        return id == o.id && layout == o.layout && name == o.name && kind == o.kind &&
               remarks == o.remarks && panes == o.panes;
    }
};

// Records that travel in QVariants, queued signals and test data.
Q_DECLARE_METATYPE(CViewRes)
Q_DECLARE_METATYPE(CViewBean)
