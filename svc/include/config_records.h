#pragma once

#include <map>
#include <string>

// Configuration records, read and written whole by id (GetSysConfig / SetSysConfig).
// Texts are UTF-8.

// id 0: video. shortPtz is the "Enable Short PTZ Control" switch of the panes.
struct CVideoParam
{
    int processMode = 0;   // 0 short delay, 1 fluent, 3 ultra-low delay
    int displayMode = 0;   // 0 high quality, 1 normal, 2 auto
    int transProtocol = 0; // 0 UDP, 1 TCP
    int gpuMode = 0;
    int vcaRule = 0;
    int shortPtz = 1;
    int transPolicy = 0; // 0 forwarding first, 1 direct connection first

    bool operator==(const CVideoParam& o) const
    {
        return processMode == o.processMode && displayMode == o.displayMode
               && transProtocol == o.transProtocol && gpuMode == o.gpuMode
               && vcaRule == o.vcaRule && shortPtz == o.shortPtz
               && transPolicy == o.transPolicy;
    }
};

// id 1: audio. Not offered by the dialog; kept for the library.
struct CAudioParam
{
    int audioCompression = 2; // 2 G.711U, 1 G.711A, 6 AAC-LC
    int sampleRate = 0;       // 0 8 kHz, 1 16 kHz

    bool operator==(const CAudioParam& o) const
    {
        return audioCompression == o.audioCompression && sampleRate == o.sampleRate;
    }
};

// id 2: snapshots. The folder ends with a separator; empty means <data>/Snapshot/.
struct CSnapshotParam
{
    int snapFormat = 1;   // 1 JPEG, 0 BMP
    int snapNumber = 3;   // continuous snapshots, 2 to 10
    int snapInterval = 2; // seconds between continuous snapshots, 1 to 10
    int snapMode = 0;     // 0 automatic, 1 manual
    std::string imgPath;  // UTF-8

    bool operator==(const CSnapshotParam& o) const
    {
        return snapFormat == o.snapFormat && snapNumber == o.snapNumber
               && snapInterval == o.snapInterval && snapMode == o.snapMode
               && imgPath == o.imgPath;
    }
};

// id 3: local recordings and downloads. Formats: 0 mp4, 1 ts. Folders end with a separator;
// empty means <data>/Record/ and <data>/Download/.
struct CRecordParam
{
    int localFormat = 1;
    int localFormatMirror = 1;
    int downloadFormat = 1;
    int downloadFormatMirror = 1;
    int m_nDownloadSpeed = 1;    // tagDownloadSpeed
    std::string localRecordPath; // UTF-8
    std::string downloadPath;    // UTF-8

    bool operator==(const CRecordParam& o) const
    {
        return localFormat == o.localFormat && localFormatMirror == o.localFormatMirror
               && downloadFormat == o.downloadFormat
               && downloadFormatMirror == o.downloadFormatMirror
               && m_nDownloadSpeed == o.m_nDownloadSpeed
               && localRecordPath == o.localRecordPath && downloadPath == o.downloadPath;
    }
};

// id 100: the start-up and login choices. Passwords are clear text here; the store keeps
// them enciphered.
struct CStartupParam
{
    int autoLogin = 0;
    int rememberPassword = 0;
    std::string server;
    int port = 0;
    std::string userName;
    std::string password;
    int cloudLogin = 0;
    int serviceArea = 1; // 0 China service area, 1 International
    std::string cloudUserName;
    std::string cloudPassword;
    std::string cloudDeviceKey;
    int sysAutoLogin = 0; // log in to the operating system account too
    std::string sysUserName;
    std::string sysPassword;

    bool operator==(const CStartupParam& o) const
    {
        return autoLogin == o.autoLogin && rememberPassword == o.rememberPassword
               && server == o.server && port == o.port && userName == o.userName
               && password == o.password && cloudLogin == o.cloudLogin
               && serviceArea == o.serviceArea && cloudUserName == o.cloudUserName
               && cloudPassword == o.cloudPassword && cloudDeviceKey == o.cloudDeviceKey
               && sysAutoLogin == o.sysAutoLogin && sysUserName == o.sysUserName
               && sysPassword == o.sysPassword;
    }
};

// id 101: the serial line of a control keyboard. Not offered by the dialog.
struct CCommParam
{
    int comPort = -1; // -1 none, 0 COM1 ...
    int baudRate = 9600;
    int dataBits = 8;
    int keyboardProtocol = 0; // 0 Pelco-P, 1 LC-K

    bool operator==(const CCommParam& o) const
    {
        return comPort == o.comPort && baudRate == o.baudRate && dataBits == o.dataBits
               && keyboardProtocol == o.keyboardProtocol;
    }
};

// id 102: how long logs are kept. Codes: 0 10 days, 1 30 days, 2 60 days, 3 permanent.
struct CLogParam
{
    int operationLogKeep = 2;
    int alarmLogKeep = 2;

    bool operator==(const CLogParam& o) const
    {
        return operationLogKeep == o.operationLogKeep && alarmLogKeep == o.alarmLogKeep;
    }
};

// id 200: alarm handling. The sound switch is the first field.
struct CAlarmParam
{
    int alarmSound = 1;      // "Enable Alarm Sound", 1 on
    int reserved1 = 0;       // not set by the client
    int reserved2 = 0;       // not set by the client
    int playBefore = 10;     // seconds of an alarm's playback before the alarm time
    int playAfter = 20;      // and after it
    std::string soundFile;   // a ".wav" path
    int soundType = 0;       // 1 TTS, 0 local sound
    int repeatTimes = 1;     // 1, 3, 5 or 10
    std::string alarmInputSound;
    std::string deviceOfflineSound;
    std::string tamperingSound;
    std::string motionSound;
    std::string otherAlarmSound;

    bool operator==(const CAlarmParam& o) const
    {
        return alarmSound == o.alarmSound && reserved1 == o.reserved1
               && reserved2 == o.reserved2 && playBefore == o.playBefore
               && playAfter == o.playAfter && soundFile == o.soundFile
               && soundType == o.soundType && repeatTimes == o.repeatTimes
               && alarmInputSound == o.alarmInputSound
               && deviceOfflineSound == o.deviceOfflineSound
               && tamperingSound == o.tamperingSound && motionSound == o.motionSound
               && otherAlarmSound == o.otherAlarmSound;
    }
};

// id 201: automatic time sync of the devices. The last five fields are the library's own.
struct CServiceParam
{
    int autoTimeSync = 0;  // 1 on
    int syncInterval = 60; // minutes
    int reserved = 0;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;

    bool operator==(const CServiceParam& o) const
    {
        return autoTimeSync == o.autoTimeSync && syncInterval == o.syncInterval
               && reserved == o.reserved && text1 == o.text1 && text2 == o.text2
               && text3 == o.text3 && text4 == o.text4;
    }
};

// What the computer's GPU decodes, as SetGpuMode reports it.
struct tagGpuAbleState
{
    int h264Able = 0;
    int h265Able = 0;
};

// id 202: the mail account for letters handed over alone.
struct CEmailParam
{
    std::string smtpServer; // empty: no server set
    int smtpPort = 25;
    int enableSsl = 0;  // 1 TLS/SSL
    int enableAuth = 0; // 1 log in with userName and password
    std::string userName;
    std::string password;
    std::string sender;
    std::string receiver1;
    std::string receiver2;
    std::string receiver3;

    bool operator==(const CEmailParam& o) const
    {
        return smtpServer == o.smtpServer && smtpPort == o.smtpPort && enableSsl == o.enableSsl
               && enableAuth == o.enableAuth && userName == o.userName && password == o.password
               && sender == o.sender && receiver1 == o.receiver1 && receiver2 == o.receiver2
               && receiver3 == o.receiver3;
    }
};

// A letter: its subject and HTML content, both UTF-8.
struct CEmailLetter
{
    std::string subject;
    std::string content;
};

// id 900, read only: the customisation of the product.
struct CCustomizedInfo
{
    std::string productName;
    std::map<std::string, std::string> languages; // code -> display name, ordered by code
    std::string defaultLanguage;
    int hideCustomerService = 0; // non-zero hides the customer-service button
    int userManual = 1;          // 0 hides the user manual button
    std::string webAddress;
    std::string copyright;
    std::string version;
    int mobileApp = 0;
    int cloudDevice = 0;     // 1 offers the cloud device page
    int networkKeyboard = 0; // 1 offers the network keyboard page
    std::string smartCodecName; // the product's name of its smart codec

    bool operator==(const CCustomizedInfo& o) const
    {
        return productName == o.productName && languages == o.languages
               && defaultLanguage == o.defaultLanguage
               && hideCustomerService == o.hideCustomerService && userManual == o.userManual
               && webAddress == o.webAddress && copyright == o.copyright && version == o.version
               && mobileApp == o.mobileApp && cloudDevice == o.cloudDevice
               && networkKeyboard == o.networkKeyboard && smartCodecName == o.smartCodecName;
    }
};
