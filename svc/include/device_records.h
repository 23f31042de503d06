#pragma once

#include "svc_types.h"

#include <cstdint>
#include <string>
#include <vector>

// A device: encoder, recorder, decoder, cloud device, ...
// A sub-device carries the id of the recorder or cloud device above it in parentId.
struct CDeviceBean
{
    DEV_ID id = 0;
    DEV_ID parentId = 0;
    long long orgId = 0;
    std::string name;    // UTF-8
    std::string address; // IP address or domain name
    int port = 0;
    std::string userName;
    std::string password;
    int deviceClass = 0; // 0 encoding, 1 decoding, 4 and 5 other encoding kinds
    int deviceType = 0;  // 1 recorder; 128 ADU, 129 and 130 decoders; 2 and 36865-36871
                         // IP cameras, sub-devices and cloud devices
    int status = 0;      // 0, 2014 and 5095 are online; any other value is the error code
    // The key an IP camera device (types 2 and 36868) is listed under; empty for others.
    std::string deviceCode;
    // Unique on every device of types 36867-36871 (the second DevGetElement finds a device
    // by it); empty for others.
    std::string lookupKey;
    std::string model;
    std::string deviceConfig;
    std::string versionInfo;
    std::string altAddress; // shown instead of the address where not empty
    int addressMode = 1;    // 2 added through a DDNS domain, 1 otherwise
    std::string serial;
    int channelCount = 0;
    int orderNo = 0;
    int updateFlag = 0; // non-zero: a firmware update is waiting
    long long ownerKey = 0; // who records the device; channels carry their device's key
    int refreshState = 0;   // 1 while DevRefreshElements refreshes the device's channels
    // Face bits: 0x04 its cameras can run monitoring tasks, 0x08 they send face captures.
    int nFaceCapability = 0;
    // Cloud devices only: the cloud's own view of the device (non-zero online), whether the
    // client manages it (non-zero: it is a site device) and the code it was registered with.
    int online = 0;
    int managed = 0;
    std::string registerCode;
    // Shared cloud devices: the account that shares it and the end of the share (seconds
    // since 1970 UTC). Own cloud devices: the permission choices they offer a share,
    // ";"-separated.
    std::string owner;
    int expiry = 0;
    std::string sharePermissions;

    bool operator==(const CDeviceBean& o) const
    {
        return id == o.id && parentId == o.parentId && orgId == o.orgId && name == o.name &&
               address == o.address && port == o.port && userName == o.userName &&
               password == o.password && deviceClass == o.deviceClass &&
               deviceType == o.deviceType && status == o.status && deviceCode == o.deviceCode &&
               lookupKey == o.lookupKey && model == o.model && deviceConfig == o.deviceConfig &&
               versionInfo == o.versionInfo && altAddress == o.altAddress &&
               addressMode == o.addressMode && serial == o.serial &&
               channelCount == o.channelCount && orderNo == o.orderNo &&
               updateFlag == o.updateFlag && ownerKey == o.ownerKey
               && refreshState == o.refreshState && nFaceCapability == o.nFaceCapability
               && online == o.online && managed == o.managed && registerCode == o.registerCode
               && owner == o.owner && expiry == o.expiry
               && sharePermissions == o.sharePermissions;
    }
};

// One share of an own cloud device with another account. Texts are UTF-8.
struct CShareDevInfo
{
    std::string deviceName;
    std::string shareKey; // the library's: finds the share again
    std::string sharedTo;
    std::string permission;
    std::uint32_t expiry = 0; // seconds since 1970 UTC
    std::string description;

    bool operator==(const CShareDevInfo& o) const
    {
        return deviceName == o.deviceName && shareKey == o.shareKey && sharedTo == o.sharedTo
               && permission == o.permission && expiry == o.expiry
               && description == o.description;
    }
};

// A camera of a device group: its channel and its name within the group.
struct CGroupCamera
{
    CHN_ID id = 0;
    std::string name; // UTF-8; the channel's name until renamed in the group

    bool operator==(const CGroupCamera& o) const { return id == o.id && name == o.name; }
};

// A device group: a logic group below the logic root -1; 1 is the default group.
struct CGroupBean
{
    ORG_ID id = 0;
    std::string name; // UTF-8
    std::vector<CGroupCamera> cameras; // in the group's order

    bool operator==(const CGroupBean& o) const
    {
        return id == o.id && name == o.name && cameras == o.cameras;
    }
};

// Device kinds of DevGetDeviceList.
enum DeviceKind {
    DEV_KIND_ENCODE = 0, // device classes 0, 4 and 5
    DEV_KIND_DECODE = 1, // device class 1
};
using tagDeviceType = DeviceKind;

// The kinds of cloud device list (DevGetCloudDeviceList).
enum DevCloudType {
    DEV_CLOUD_OWN = 0,            // every own device of the account
    DEV_CLOUD_SHARED = 1,         // devices other accounts share with it
    DEV_CLOUD_OWN_MANAGED = 2,    // own devices the client manages
    DEV_CLOUD_SHARED_MANAGED = 3, // shared devices the client manages
};
using tagDevCloudType = DevCloudType;

// Channel types of CChannelBean::chnType.
enum ChannelType {
    CHN_VIDEO = 0,
    CHN_DECODE = 1,
    CHN_ALARM_IN = 2,
    CHN_ALARM_OUT = 3,
    CHN_AUDIO = 4,
    CHN_ADU_ENC = 5,
    CHN_ALARM_POINT = 6,
    CHN_DOOR = 7,
    CHN_RESERVED = 8,
    CHN_RING = 9,
};
using tagChannelType = ChannelType;

// Capability bits of CChannelBean::capFlags. The channel queries take the same bits above
// 0xfff of their third argument and then list only channels that have them all. The low bits
// are the logged-in user's rights on the channel.
enum ChannelCapability {
    CHN_RIGHT_LIVE = 0x1,           // live view, also as part of a group
    CHN_RIGHT_PLAYBACK = 0x2,
    CHN_RIGHT_DOWNLOAD = 0x4,
    CHN_RIGHT_PTZ = 0x8,            // remote PTZ control
    CHN_CAP_RECORD_PLAN = 0x1000,   // a camera that records by a plan
    CHN_CAP_CAMERA_ALARM = 0x2000,  // camera alarm linkage
    CHN_CAP_DEVICE_ALARM = 0x4000,  // device alarm linkage, on the device's own id
    CHN_RIGHT_REMOTE_CONFIG = 0x8000, // on a device's own id: its configuration
    CHN_RIGHT_TIME_SYNC = 0x10000,    // on a device's own id: setting its clock
    CHN_CAP_PLAN_HOLIDAYS = 0x40000,  // a camera whose plan keeps dated holidays
    CHN_CAP_PLAN_STORAGE = 0x80000,   // a camera with a storage capacity setting
    CHN_CAP_PLAN_READ_ONLY = 0x100000, // a camera whose plan can be read, not written
    CHN_CAP_TWO_WAY_AUDIO = 0x20000,  // an audio channel that takes two-way audio
    CHN_CAP_BROADCAST_VOICE = 0x200000, // a broadcast member's audio can be switched
    CHN_CAP_MASK = ~0xfff,
};

struct CChannelBean
{
    CHN_ID id = 0;
    int chnType = CHN_VIDEO;
    int state = 0;
    int capFlags = 0;  // CHN_RIGHT_... and CHN_CAP_... bits; a device's own id also carries
                       // the device's
    std::string name; // UTF-8
    int ptz = 0;       // 1 PTZ camera
    int audioKind = 0;
    int orderNo = 0;
    int favorite = 0;  // 1 in the favourites
    int smartSearch = 0;
    long long ownerKey = 0; // the device's owner key
    int streamCount = 0;    // video channels: 3 (main, sub, third), or 2 on recorders
    CHN_ID audioChannel = 0; // the audio channel two-way audio with this channel runs on; 0 none
    // A decoding output's output modes (video format codes 0-26), ascending; empty for
    // other channels and for an output that offers none.
    std::vector<int> outputModes;
    int outputFmt = 27; // a decoding output's current format; 27 none
    int frameStep = 1; // video channels: non-zero when playback can step frame by frame
    // PTZ cameras, read by GetChnInfo: the speed of their motions (1 to 9), and non-zero when
    // they can record a patrol track.
    int ptzSpeed = 0;
    int trackSupport = 0;
    // Alarm outputs, read by GetRelatedChnList: 0 triggered, 1 cleared, other values unknown.
    int alarmOutState = 1;
    // A decoding output, read by GetChnInfo: the pane layouts (tagVideoLayout) its windows
    // may take, ascending.
    std::vector<int> layoutList;
    // A decoder's local input (type 8), listed by DevGetChannelList: 0 BNC, 1 VGA, 2 HDMI,
    // 3 DVI-D, 4 DVI-I, 5 DP, 6 SDI.
    int inputKind = 0;
    // An audio channel of a camera (audioKind non-zero): the camera's video channel; 0 none.
    CHN_ID linkedVideo = 0;
    // Doors (type 7): 0 open, 1 closed, other values undetermined.
    int doorState = 1;
    // Alarm points (type 6): kind 0 a zone, any other a partition; state 0 armed, 1 disarmed,
    // 2 bypassed, 3 unbypassed, other values unknown.
    int alarmPointKind = 0;
    int alarmPointState = 3;
    // Video channels: non-zero when the camera counts people.
    int peopleCount = 0;
    // Bell channels (type 9): the make of the emergency bell, 0 or 1.
    int bellKind = 0;

    virtual ~CChannelBean() = default;
    DEV_ID devId() const { return DevIdOfChannel(id); }
    int index() const { return ChannelIndexOf(id); }

    bool operator==(const CChannelBean& o) const
    {
        return id == o.id && chnType == o.chnType && state == o.state && capFlags == o.capFlags
               && name == o.name && ptz == o.ptz && audioKind == o.audioKind
               && orderNo == o.orderNo && favorite == o.favorite && smartSearch == o.smartSearch
               && ownerKey == o.ownerKey && streamCount == o.streamCount
               && audioChannel == o.audioChannel && outputModes == o.outputModes
               && outputFmt == o.outputFmt
               && frameStep == o.frameStep && linkedVideo == o.linkedVideo
               && doorState == o.doorState && alarmPointKind == o.alarmPointKind
               && alarmPointState == o.alarmPointState
               && peopleCount == o.peopleCount && bellKind == o.bellKind; // the PTZ settings and layouts come with GetChnInfo alone
    }
};

struct CVideoChannel : CChannelBean { CVideoChannel() { chnType = CHN_VIDEO; } };
struct CDecodeChannel : CChannelBean { CDecodeChannel() { chnType = CHN_DECODE; } };
struct CAlarmInChannel : CChannelBean { CAlarmInChannel() { chnType = CHN_ALARM_IN; } };
struct CAlarmOutChannel : CChannelBean { CAlarmOutChannel() { chnType = CHN_ALARM_OUT; } };
struct CAudioChannel : CChannelBean { CAudioChannel() { chnType = CHN_AUDIO; } };
struct CADUEncChannel : CChannelBean { CADUEncChannel() { chnType = CHN_ADU_ENC; } };
struct CAlarmPtChannel : CChannelBean { CAlarmPtChannel() { chnType = CHN_ALARM_POINT; } };
struct CDoorChannel : CChannelBean { CDoorChannel() { chnType = CHN_DOOR; } };
struct CRingChannel : CChannelBean { CRingChannel() { chnType = CHN_RING; } };

// Organisation kinds of COrgBean::kind.
enum OrgKind {
    ORG_PHYSICAL = 0,
    ORG_LOGIC_GROUP = 2,
    ORG_FAVORITES = 3,
};

// A camera of an organisation or group (GroupGetCameraList).
struct CCameraBean
{
    CHN_ID chnId = 0;
    std::string name; // UTF-8

    bool operator==(const CCameraBean& o) const { return chnId == o.chnId && name == o.name; }
};

struct COrgBean
{
    long long id = 0;
    long long parentId = 0;
    int kind = ORG_PHYSICAL;
    std::string name; // UTF-8
    int orderNo = 0;

    bool operator==(const COrgBean& o) const
    {
        return id == o.id && parentId == o.parentId && kind == o.kind && name == o.name
               && orderNo == o.orderNo;
    }
};
