#pragma once

#include "svc_types.h"

#include <QString>

#include <list>
#include <string>

// One element of a map: a hot spot (a channel) or a hot zone (a child map). Every map is
// the hot zone of its parent map; the root maps lie on the pseudo-map 0.
struct CEmapPointBean
{
    COMMON_ID id = -1;
    COMMON_ID parentId = 0;
    std::string name; // UTF-8
    int kind = 0;     // 0 a hot spot, any other value a hot zone
    int reserved = 0;
    long long targetId = 0; // hot spot: the channel; hot zone: its picture
    int x = 0;              // picture pixels of the parent map, origin at its centre
    int y = 0;
    int colour = 0;
    std::string devSerial;    // a cloud device's lookup code, empty otherwise
    std::string cloudAccount; // the cloud account the spot was placed under

    bool operator==(const CEmapPointBean& o) const
    {
        return id == o.id && parentId == o.parentId && name == o.name && kind == o.kind
               && reserved == o.reserved && targetId == o.targetId && x == o.x && y == o.y
               && colour == o.colour && devSerial == o.devSerial
               && cloudAccount == o.cloudAccount;
    }
    bool operator!=(const CEmapPointBean& o) const { return !(*this == o); }
};

// A map with its stored view state and the elements lying on it.
struct CEmapBean : CEmapPointBean
{
    int hPos = 0;
    int vPos = 0;
    int zoom = 400;
    int layer = 0; // depth in the map tree, roots 0
    std::list<CEmapPointBean> elements;
};

// A picture of the map library.
struct CEmapPic
{
    long long id = 0;
    QString name;
    QString fileName;      // in the local picture folder
    QString localFileName; // full path of the stored picture
};
