#include "core/config_codec.h"

#include "core/data_paths.h"

#include <QJsonValue>

namespace omnilo::svc {

namespace {

// One field of a record and its JSON key, for reading and writing alike.
void put(QJsonObject& o, const char* key, int v) { o.insert(QLatin1String(key), v); }
void put(QJsonObject& o, const char* key, const std::string& v)
{
    o.insert(QLatin1String(key), QString::fromStdString(v));
}
void get(const QJsonObject& o, const char* key, int& v)
{
    const QJsonValue j = o.value(QLatin1String(key));
    if (j.isDouble())
        v = j.toInt();
}
void get(const QJsonObject& o, const char* key, std::string& v)
{
    const QJsonValue j = o.value(QLatin1String(key));
    if (j.isString())
        v = j.toString().toStdString();
}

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
}

template<class Record, class Visit>
void visitAlarm(Record& p, Visit visit)
{
    visit("enableSound", p.enableSound);
    visit("soundMode", p.soundMode);
    visit("soundFile", p.soundFile);
    visit("repeatTimes", p.repeatTimes);
    visit("playBefore", p.m_nPlayBefore);
    visit("playAfter", p.m_nPlayAfter);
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
}

template<class Record, class Visit>
void visitSnapshot(Record& p, Visit visit)
{
    visit("format", p.m_nFormat);
    visit("count", p.m_nCount);
    visit("interval", p.m_nInterval);
    visit("mode", p.m_nMode);
    visit("path", p.m_strPath);
}

template<class Record, class Visit>
void visitRecord(Record& p, Visit visit)
{
    visit("path", p.m_strPath);
    visit("downloadSpeed", p.m_nDownloadSpeed);
    visit("downloadPath", p.m_strDownloadPath);
}

template<class Record, class Visitor>
QJsonObject write(const Record& p, Visitor visitor)
{
    QJsonObject o;
    visitor(p, [&o](const char* key, const auto& v) { put(o, key, v); });
    return o;
}

template<class Record, class Visitor>
void read(const QJsonObject& o, Record& p, Visitor visitor)
{
    visitor(p, [&o](const char* key, auto& v) { get(o, key, v); });
}

} // namespace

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

QJsonObject ToJson(const CCustomizedInfo& p)
{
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
    const QJsonValue langs = o.value(QStringLiteral("languages"));
    if (langs.isObject()) {
        p.languages.clear();
        const QJsonObject lo = langs.toObject();
        for (auto it = lo.begin(); it != lo.end(); ++it)
            p.languages[it.key().toStdString()] = it.value().toString().toStdString();
    }
}

CSnapshotParam DefaultSnapshotParam()
{
    CSnapshotParam p;
    p.m_strPath = QString(DataDir() + QStringLiteral("Snapshot/")).toStdString();
    return p;
}

CRecordParam DefaultRecordParam()
{
    CRecordParam p;
    p.m_strPath = QString(DataDir() + QStringLiteral("Record/")).toStdString();
    p.m_strDownloadPath = QString(DataDir() + QStringLiteral("Download/")).toStdString();
    return p;
}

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
