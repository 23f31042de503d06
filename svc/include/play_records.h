#pragma once

#include "svc_types.h"

#include <list>
#include <utility>

// Play types, the first field of CPlayStatusBean.
enum tagVideoPlayType {
    PLAY_TYPE_IDLE = 0,
    PLAY_TYPE_RETRY = 1, // a live play of an unreachable camera; the pane retries it
    PLAY_TYPE_LIVE = 2,
    PLAY_TYPE_RECORD = 3,  // a recording in a pane that did not play live
    PLAY_TYPE_INSTANT = 4, // a recording in a pane that played live (instant playback)
    PLAY_TYPE_FILE = 5,    // a local file, played with speed control
};
using VIDEO_PLAY_TYPE_E = tagVideoPlayType;

// Streams of a channel. AvRealPlayChangeStream also takes STREAM_RECHOOSE.
enum tagStreamType {
    STREAM_RECHOOSE = -1, // choose again for the area's size
    STREAM_MAIN = 0,      // 1280 x 720
    STREAM_SUB = 1,       // 704 x 576
    STREAM_THIRD = 2,     // 352 x 288
    STREAM_AUTO = 255,    // main for areas 640 wide or more, else sub
};

// Play speed codes; CCommonUtil::GetPlaybackSpeedMagnification gives each one's factor.
enum tagPlaybackSpeed {
    PLAY_SPEED_1_4 = 1,
    PLAY_SPEED_1_2 = 2,
    PLAY_SPEED_1 = 3, // normal forward speed
    PLAY_SPEED_2 = 4,
    PLAY_SPEED_4 = 5,
    PLAY_SPEED_8 = 6,
    PLAY_SPEED_16 = 7,
    PLAY_SPEED_FAST_4 = 202,
    PLAY_SPEED_FAST_8 = 203,
    PLAY_SPEED_FAST_16 = 204,
    PLAY_SPEED_BACK_1 = 103,
    PLAY_SPEED_BACK_2 = 104,
    PLAY_SPEED_BACK_4 = 105,
    PLAY_SPEED_FAST_BACK_4 = 302,
    PLAY_SPEED_FAST_BACK_8 = 303,
    PLAY_SPEED_FAST_BACK_16 = 304,
};
using PLAYBACK_SPEED_E = tagPlaybackSpeed;

// Pane layouts of a screen (arrangements are the client's).
enum tagVideoLayout {
    LAYOUT_1 = 0,
    LAYOUT_2 = 1,
    LAYOUT_3 = 2,
    LAYOUT_4 = 3,
    LAYOUT_4_2 = 4,
    LAYOUT_5 = 5,
    LAYOUT_5_1 = 6,
    LAYOUT_5_2 = 7,
    LAYOUT_6 = 8,
    LAYOUT_7 = 9,
    LAYOUT_8 = 10,
    LAYOUT_9 = 11,
    LAYOUT_10_1 = 12,
    LAYOUT_10_2 = 13,
    LAYOUT_13 = 14,
    LAYOUT_16 = 15,
    LAYOUT_17 = 16,
    LAYOUT_25 = 17,
    LAYOUT_32 = 18,
    LAYOUT_36 = 19,
    LAYOUT_64 = 20,
    LAYOUT_M_N = 21, // the picker's M x N entry; refused as a screen layout
    LAYOUT_NONE = 27,
};
using VIDEO_LAYOUT_E = tagVideoLayout;

// Bits of the capability word of a handle (AvPlayGetCapability).
enum tagPlayCapability : unsigned int {
    PLAY_CAP_FISHEYE = 0x0001,
    PLAY_CAP_DIGITAL_ZOOM = 0x0004,
    PLAY_CAP_SNAPSHOT = 0x0020,
    PLAY_CAP_LOCAL_RECORD = 0x0040,
    PLAY_CAP_PTZ = 0x0080,
    PLAY_CAP_CLIP = 0x0100,
    PLAY_CAP_TWO_WAY_AUDIO = 0x0200,
    PLAY_CAP_ALARM_OUT = 0x0800,
    PLAY_CAP_SOUND = 0x1000,
    PLAY_CAP_INSTANT_PLAYBACK = 0x2000,
    PLAY_CAP_CENTRAL_RECORD = 0x4000,
    PLAY_CAP_VIDEO_SETTINGS = 0x8000,
};

// The play status of a handle (AvPlayGetStatus). Flags are 0 or 1.
struct CPlayStatusBean
{
    int playType = PLAY_TYPE_IDLE;
    int digitalZoom = 0;
    int opticsZoom = 0; // 3D positioning mode
    int streaming = 0;  // the first frame has arrived
    int paused = 0;
    int localRecording = 0;
    int centralRecording = 0;
    CHN_ID channel = -1;
    int autoStream = 0; // the stream was chosen by the library (255)
    int stream = STREAM_MAIN;
    int twoWayAudio = 0;
    int sound = 0;
    int displayRatio = 0; // 1 scale, 0 stretch
    int playSpeed = PLAY_SPEED_1;

    bool operator==(const CPlayStatusBean& o) const
    {
        return playType == o.playType && digitalZoom == o.digitalZoom &&
               opticsZoom == o.opticsZoom && streaming == o.streaming && paused == o.paused &&
               localRecording == o.localRecording && centralRecording == o.centralRecording &&
               channel == o.channel && autoStream == o.autoStream && stream == o.stream &&
               twoWayAudio == o.twoWayAudio && sound == o.sound && displayRatio == o.displayRatio &&
               playSpeed == o.playSpeed;
    }
    bool operator!=(const CPlayStatusBean& o) const { return !(*this == o); }
};

// One channel of a broadcast and its result: 0 takes part, else the channel's error code.
using CBroadcastMember = std::pair<CHN_ID, int>;

// The voice state of the client: two-way audio or a broadcast (AvGetVoiceStatus and the
// voice observers). Fields in the order the client copies them.
struct CVoiceStateInfo
{
    long long reserved1 = -1; // only copied
    long long reserved2 = 0;
    long long reserved3 = 0;
    CHN_ID talkChannel = -1;  // the audio channel of the running two-way audio
    long long talkActive = 0;
    int speakerOpen = 0;
    int micOpen = 0;
    long long keepRunning = 0; // non-zero: the two-way audio outlives the audio page
    int reserved4 = -1;
    long long broadcastActive = 0;
    std::list<CBroadcastMember> broadcastChannels;
    int reserved5 = 0;
    int broadcastMicOpen = 0;
    int speakerVolume = 100; // 0 to 255
    int micVolume = 100;     // 0 to 255

    bool operator==(const CVoiceStateInfo& o) const
    {
        return reserved1 == o.reserved1 && reserved2 == o.reserved2 && reserved3 == o.reserved3
               && talkChannel == o.talkChannel && talkActive == o.talkActive
               && speakerOpen == o.speakerOpen && micOpen == o.micOpen
               && keepRunning == o.keepRunning && reserved4 == o.reserved4
               && broadcastActive == o.broadcastActive
               && broadcastChannels == o.broadcastChannels && reserved5 == o.reserved5
               && broadcastMicOpen == o.broadcastMicOpen && speakerVolume == o.speakerVolume
               && micVolume == o.micVolume;
    }
    bool operator!=(const CVoiceStateInfo& o) const { return !(*this == o); }
};

// An audio start or close the library is still handling (QueryVoiceStatus).
struct CVoiceOpenState
{
    int request = 0;    // 1 a start is pending, 3 a close is pending, other values none
    CHN_ID channel = -1; // the channel it concerns

    bool operator==(const CVoiceOpenState& o) const
    {
        return request == o.request && channel == o.channel;
    }
};

// What a handle receives (AvVideoGetStatistics).
struct CStreamStatBean
{
    int frameRate = 0;  // frames a second
    int bitRate = 0;    // bits a second
    int packetLoss = 0; // hundredths of a percent; negative: no rate available

    bool operator==(const CStreamStatBean& o) const
    {
        return frameRate == o.frameRate && bitRate == o.bitRate && packetLoss == o.packetLoss;
    }
};

// Video compression of a stream (AvVideoGetEncodeType).
enum tagVideoEnc {
    VIDEO_ENC_MJPEG = 0,
    VIDEO_ENC_H264 = 1,
    VIDEO_ENC_H265 = 2,
};

// The picture settings of a live channel, each 0 to 255.
struct CImageEnhanceInfo
{
    static constexpr int kDefault = 128;
    int brightness = kDefault;
    int contrast = kDefault;
    int saturation = kDefault;
    int sharpness = kDefault;

    bool operator==(const CImageEnhanceInfo& o) const
    {
        return brightness == o.brightness && contrast == o.contrast && saturation == o.saturation
               && sharpness == o.sharpness;
    }
};
