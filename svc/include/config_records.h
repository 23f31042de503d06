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

// id 2: snapshots. The folder ends with a separator; empty means <data>/Snapshot/.
struct CSnapshotParam
{
    int m_nFormat = 1;   // 1 JPEG, 0 BMP
    int m_nCount = 3;    // continuous snapshots, 2 to 10
    int m_nInterval = 2; // seconds between continuous snapshots, 1 to 10
    int m_nMode = 0;     // 0 automatic, 1 manual
    std::string m_strPath; // UTF-8

    bool operator==(const CSnapshotParam& o) const
    {
        return m_nFormat == o.m_nFormat && m_nCount == o.m_nCount
               && m_nInterval == o.m_nInterval && m_nMode == o.m_nMode
               && m_strPath == o.m_strPath;
    }
};

// id 3: local recordings and downloads. Folders end with a separator; empty means
// <data>/Record/ and <data>/Download/.
struct CRecordParam
{
    std::string m_strPath;    // UTF-8
    int m_nDownloadSpeed = 1; // tagDownloadSpeed
    std::string m_strDownloadPath; // UTF-8

    bool operator==(const CRecordParam& o) const
    {
        return m_strPath == o.m_strPath && m_nDownloadSpeed == o.m_nDownloadSpeed
               && m_strDownloadPath == o.m_strDownloadPath;
    }
};

// id 100: the start-up and login choices.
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

    bool operator==(const CStartupParam& o) const
    {
        return autoLogin == o.autoLogin && rememberPassword == o.rememberPassword
               && server == o.server && port == o.port && userName == o.userName
               && password == o.password && cloudLogin == o.cloudLogin
               && serviceArea == o.serviceArea && cloudUserName == o.cloudUserName
               && cloudPassword == o.cloudPassword && cloudDeviceKey == o.cloudDeviceKey;
    }
};

// id 200: alarm handling. The sound switch is the first field.
struct CAlarmParam
{
    int enableSound = 1;     // "Enable Alarm Sound", 1 on
    int soundMode = 0;       // 1 TTS, 0 local sound
    std::string soundFile;   // a ".wav" path
    int repeatTimes = 1;     // 1, 3, 5 or 10
    int m_nPlayBefore = 10;  // seconds of an alarm's preview before the alarm time
    int m_nPlayAfter = 20;   // and after it

    bool operator==(const CAlarmParam& o) const
    {
        return enableSound == o.enableSound && soundMode == o.soundMode
               && soundFile == o.soundFile && repeatTimes == o.repeatTimes
               && m_nPlayBefore == o.m_nPlayBefore && m_nPlayAfter == o.m_nPlayAfter;
    }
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

    bool operator==(const CCustomizedInfo& o) const
    {
        return productName == o.productName && languages == o.languages
               && defaultLanguage == o.defaultLanguage
               && hideCustomerService == o.hideCustomerService && userManual == o.userManual
               && webAddress == o.webAddress && copyright == o.copyright && version == o.version
               && mobileApp == o.mobileApp && cloudDevice == o.cloudDevice
               && networkKeyboard == o.networkKeyboard;
    }
};
