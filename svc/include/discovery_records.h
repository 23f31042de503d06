#pragma once

#include <QMetaType>

#include <string>

// A device that answered a discovery probe. Two answers are the same device when their
// serial numbers are equal.
struct CDiscoveryBean
{
    std::string address; // dotted IPv4
    std::string model;
    std::string deviceConfig;
    std::string serialNo;
    std::string versionInfo;
    std::string identText;
    std::string extraText;
    std::string deviceTypeText; // "ADU" marks a decoder
    int port = 0;               // of the device's web interface
    int channelCount = 1;       // video channels, or decoding outputs of an ADU

    bool operator==(const CDiscoveryBean& o) const { return serialNo == o.serialNo; }
};

// Names a discovered device for an address change.
struct CDeviceMarker
{
    std::string serialNo;
    std::string identText;
    std::string address;
    int port = 0;
};

// A new network address of a discovered device, in dotted texts.
struct CDeviceAddrBean
{
    std::string address;
    std::string mask;
    std::string gateway;
};

// Records that travel in QVariants, queued signals and test data.
Q_DECLARE_METATYPE(CDiscoveryBean)
