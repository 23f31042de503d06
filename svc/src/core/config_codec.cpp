/*
 * Converts each configuration record to and from its stored JSON form. One visit function per
 * record names each field once with its key. write and read pass it a lambda that puts or gets, so
 * one key list serves both directions, and the put and get overloads choose int or string by the
 * member's type. Reading changes only fields present with the right JSON type, so FromJson over a
 * default record keeps the default for the rest. The Default functions build records whose
 * defaults depend on the data directory or the sound files, plus the customized product info.
 */
#include "core/config_codec.h"

#include "core/data_paths.h"
#include "core/default_sounds.h"

#include <QJsonValue>

namespace omnilo::svc {

namespace {

// One field of a record and its JSON key, for reading and writing alike.
void put(QJsonObject& o, const char* key, int v) { o.insert(QLatin1String(key), v); }
void put(QJsonObject& o, const char* key, const std::string& v)
{
    o.insert(QLatin1String(key), QString::fromStdString(v));
}
// A missing field, or one of another JSON type, leaves v as it was; the string "5" never sets an
// int.
void get(const QJsonObject& o, const char* key, int& v)
{
    const QJsonValue j = o.value(QLatin1String(key));
    if (j.isDouble())
        v = j.toInt();
}
// Likewise, a number never sets a text field.
void get(const QJsonObject& o, const char* key, std::string& v)
{
    const QJsonValue j = o.value(QLatin1String(key));
    if (j.isString())
        v = j.toString().toStdString();
}

// Record is deduced as const for ToJson and non-const for FromJson. These keys must match
// config_checks' tables; otherwise a rule reads an undefined value and fails.
template<class Record, class Visit>
void visitVideo(Record& p, Visit visit)
{
    visit("processMode", p.processMode);
    visit("displayMode", p.displayMode);
    visit("transProtocol", p.transProtocol);
    visit("gpuMode", p.gpuMode);
    visit("vcaRule", p.vcaRule);
    visit("shortPtz", p.shortPtz);
    visit("transPolicy", p.transPolicy);
}

// Holds three passwords, which config_archive blanks on export and restores from the store on
// import.
template<class Record, class Visit>
void visitStartup(Record& p, Visit visit)
{
    visit("autoLogin", p.autoLogin);
    visit("rememberPassword", p.rememberPassword);
    visit("server", p.server);
    visit("port", p.port);
    visit("userName", p.userName);
    visit("password", p.password);
    visit("cloudLogin", p.cloudLogin);
    visit("serviceArea", p.serviceArea);
    visit("cloudUserName", p.cloudUserName);
    visit("cloudPassword", p.cloudPassword);
    visit("cloudDeviceKey", p.cloudDeviceKey);
    visit("sysAutoLogin", p.sysAutoLogin);
    visit("sysUserName", p.sysUserName);
    visit("sysPassword", p.sysPassword);
}

// Keys and members differ here: "enableSound" fills alarmSound and "soundMode" fills soundType.
template<class Record, class Visit>
void visitAlarm(Record& p, Visit visit)
{
    // Keys of the previous version stay, so a stored record keeps its values.
    visit("enableSound", p.alarmSound);
    visit("reserved1", p.reserved1);
    visit("reserved2", p.reserved2);
    visit("playBefore", p.playBefore);
    visit("playAfter", p.playAfter);
    visit("soundFile", p.soundFile);
    visit("soundMode", p.soundType);
    visit("repeatTimes", p.repeatTimes);
    visit("alarmInputSound", p.alarmInputSound);
    visit("deviceOfflineSound", p.deviceOfflineSound);
    visit("tamperingSound", p.tamperingSound);
    visit("motionSound", p.motionSound);
    visit("otherAlarmSound", p.otherAlarmSound);
}

template<class Record, class Visit>
void visitEmail(Record& p, Visit visit)
{
    visit("smtpServer", p.smtpServer);
    visit("smtpPort", p.smtpPort);
    visit("enableSsl", p.enableSsl);
    visit("enableAuth", p.enableAuth);
    visit("userName", p.userName);
    visit("password", p.password);
    visit("sender", p.sender);
    visit("receiver1", p.receiver1);
    visit("receiver2", p.receiver2);
    visit("receiver3", p.receiver3);
}

// ToJson and FromJson handle the languages map outside this list.
template<class Record, class Visit>
void visitCustomized(Record& p, Visit visit)
{
    visit("productName", p.productName);
    visit("defaultLanguage", p.defaultLanguage);
    visit("hideCustomerService", p.hideCustomerService);
    visit("userManual", p.userManual);
    visit("webAddress", p.webAddress);
    visit("copyright", p.copyright);
    visit("version", p.version);
    visit("mobileApp", p.mobileApp);
    visit("cloudDevice", p.cloudDevice);
    visit("networkKeyboard", p.networkKeyboard);
    visit("smartCodecName", p.smartCodecName);
}

// The stored keys are shorter than the members: snapNumber is "count" and imgPath is "path".
template<class Record, class Visit>
void visitSnapshot(Record& p, Visit visit)
{
    visit("format", p.snapFormat);
    visit("count", p.snapNumber);
    visit("interval", p.snapInterval);
    visit("mode", p.snapMode);
    visit("path", p.imgPath);
}

template<class Record, class Visit>
void visitRecord(Record& p, Visit visit)
{
    visit("localFormat", p.localFormat);
    visit("localFormatMirror", p.localFormatMirror);
    visit("downloadFormat", p.downloadFormat);
    visit("downloadFormatMirror", p.downloadFormatMirror);
    visit("downloadSpeed", p.m_nDownloadSpeed);
    visit("path", p.localRecordPath);
    visit("downloadPath", p.downloadPath);
}

template<class Record, class Visit>
void visitAudio(Record& p, Visit visit)
{
    visit("audioCompression", p.audioCompression);
    visit("sampleRate", p.sampleRate);
}

template<class Record, class Visit>
void visitComm(Record& p, Visit visit)
{
    visit("comPort", p.comPort);
    visit("baudRate", p.baudRate);
    visit("dataBits", p.dataBits);
    visit("keyboardProtocol", p.keyboardProtocol);
}

template<class Record, class Visit>
void visitLog(Record& p, Visit visit)
{
    visit("operationLogKeep", p.operationLogKeep);
    visit("alarmLogKeep", p.alarmLogKeep);
}

template<class Record, class Visit>
void visitService(Record& p, Visit visit)
{
    visit("autoTimeSync", p.autoTimeSync);
    visit("syncInterval", p.syncInterval);
    visit("reserved", p.reserved);
    visit("text1", p.text1);
    visit("text2", p.text2);
    visit("text3", p.text3);
    visit("text4", p.text4);
}

// The generic lambda passes each member to put by its type, so a member of a type put does not
// take fails to compile.
template<class Record, class Visitor>
QJsonObject write(const Record& p, Visitor visitor)
{
    QJsonObject o;
    visitor(p, [&o](const char* key, const auto& v) { put(o, key, v); });
    return o;
}

// Only get's overloads write into p, and only for keys present with the right type.
template<class Record, class Visitor>
void read(const QJsonObject& o, Record& p, Visitor visitor)
{
    visitor(p, [&o](const char* key, auto& v) { get(o, key, v); });
}

} // namespace

// Each ToJson and FromJson pair passes the same visit function, so the two forms stay in step.
QJsonObject ToJson(const CVideoParam& p)
{
    return write(p, [](auto& r, auto v) { visitVideo(r, v); });
}

void FromJson(const QJsonObject& o, CVideoParam& p)
{
    read(o, p, [](auto& r, auto v) { visitVideo(r, v); });
}

QJsonObject ToJson(const CStartupParam& p)
{
    return write(p, [](auto& r, auto v) { visitStartup(r, v); });
}

void FromJson(const QJsonObject& o, CStartupParam& p)
{
    read(o, p, [](auto& r, auto v) { visitStartup(r, v); });
}

QJsonObject ToJson(const CAlarmParam& p)
{
    return write(p, [](auto& r, auto v) { visitAlarm(r, v); });
}

void FromJson(const QJsonObject& o, CAlarmParam& p)
{
    read(o, p, [](auto& r, auto v) { visitAlarm(r, v); });
}

QJsonObject ToJson(const CEmailParam& p)
{
    return write(p, [](auto& r, auto v) { visitEmail(r, v); });
}

void FromJson(const QJsonObject& o, CEmailParam& p)
{
    read(o, p, [](auto& r, auto v) { visitEmail(r, v); });
}

QJsonObject ToJson(const CSnapshotParam& p)
{
    return write(p, [](auto& r, auto v) { visitSnapshot(r, v); });
}

void FromJson(const QJsonObject& o, CSnapshotParam& p)
{
    read(o, p, [](auto& r, auto v) { visitSnapshot(r, v); });
}

QJsonObject ToJson(const CRecordParam& p)
{
    return write(p, [](auto& r, auto v) { visitRecord(r, v); });
}

void FromJson(const QJsonObject& o, CRecordParam& p)
{
    read(o, p, [](auto& r, auto v) { visitRecord(r, v); });
}

QJsonObject ToJson(const CAudioParam& p)
{
    return write(p, [](auto& r, auto v) { visitAudio(r, v); });
}

void FromJson(const QJsonObject& o, CAudioParam& p)
{
    read(o, p, [](auto& r, auto v) { visitAudio(r, v); });
}

QJsonObject ToJson(const CCommParam& p)
{
    return write(p, [](auto& r, auto v) { visitComm(r, v); });
}

void FromJson(const QJsonObject& o, CCommParam& p)
{
    read(o, p, [](auto& r, auto v) { visitComm(r, v); });
}

QJsonObject ToJson(const CLogParam& p)
{
    return write(p, [](auto& r, auto v) { visitLog(r, v); });
}

void FromJson(const QJsonObject& o, CLogParam& p)
{
    read(o, p, [](auto& r, auto v) { visitLog(r, v); });
}

QJsonObject ToJson(const CServiceParam& p)
{
    return write(p, [](auto& r, auto v) { visitService(r, v); });
}

void FromJson(const QJsonObject& o, CServiceParam& p)
{
    read(o, p, [](auto& r, auto v) { visitService(r, v); });
}

QJsonObject ToJson(const CCustomizedInfo& p)
{
    // The languages go under "languages" as an object from code to display name, such as "Eng" to
    // "English".
    QJsonObject o = write(p, [](auto& r, auto v) { visitCustomized(r, v); });
    QJsonObject langs;
    for (const auto& [code, name] : p.languages)
        langs.insert(QString::fromStdString(code), QString::fromStdString(name));
    o.insert(QStringLiteral("languages"), langs);
    return o;
}

void FromJson(const QJsonObject& o, CCustomizedInfo& p)
{
    read(o, p, [](auto& r, auto v) { visitCustomized(r, v); });
    // The map is replaced only when "languages" is an object; otherwise p keeps its languages. A
    // name that is not a string becomes empty.
    const QJsonValue langs = o.value(QStringLiteral("languages"));
    if (langs.isObject()) {
        p.languages.clear();
        const QJsonObject lo = langs.toObject();
        for (auto it = lo.begin(); it != lo.end(); ++it)
            p.languages[it.key().toStdString()] = it.value().toString().toStdString();
    }
}

// The path lies under DataDir(). config_archive merges snapshot records over this default, not
// over a plain CSnapshotParam.
CSnapshotParam DefaultSnapshotParam()
{
    CSnapshotParam p;
    p.imgPath = QString(DataDir() + QStringLiteral("Snapshot/")).toStdString();
    return p;
}

// The record and download paths also lie under the data directory.
CRecordParam DefaultRecordParam()
{
    CRecordParam p;
    p.localRecordPath = QString(DataDir() + QStringLiteral("Record/")).toStdString();
    p.downloadPath = QString(DataDir() + QStringLiteral("Download/")).toStdString();
    return p;
}

// Only the five per-kind sound paths are set; every other field keeps CAlarmParam's own initial
// value.
CAlarmParam DefaultAlarmParam()
{
    CAlarmParam p;
    const auto path = [](AlarmSoundKind kind) { return DefaultSoundPath(kind).toStdString(); };
    p.alarmInputSound = path(AlarmSoundKind::AlarmInput);
    p.deviceOfflineSound = path(AlarmSoundKind::DeviceOffline);
    p.tamperingSound = path(AlarmSoundKind::Tampering);
    p.motionSound = path(AlarmSoundKind::Motion);
    p.otherAlarmSound = path(AlarmSoundKind::Other);
    return p;
}

// defaultLanguage names one of the two language codes set here.
CCustomizedInfo DefaultCustomizedInfo()
{
    CCustomizedInfo info;
    info.productName = "Omnilo VMS";
    info.languages = {{"Chs", "简体中文"}, {"Eng", "English"}};
    info.defaultLanguage = "Eng";
    info.userManual = 1;
    info.version = "V1.0.0";
    return info;
}

} // namespace omnilo::svc
