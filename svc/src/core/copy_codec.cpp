/*
 * Converts alarm linkages and recording plans to and from compact JSON text. Encoders build one
 * QJsonObject per record and pass it to toText. Decoders parse with toObject, fill a fresh record
 * and assign it to the caller's only after parsing succeeded, so a text that is not a JSON object
 * leaves the target untouched. Missing fields read as Qt's defaults: 0, empty text, or -1 where
 * toInt(-1) is given.
 */
#include "core/copy_codec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace omnilo::svc {

namespace {

QString toText(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// False when the text is not valid JSON or its top level is an array or a scalar; o is then
// unchanged.
bool toObject(const QString& text, QJsonObject& o)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return false;
    o = doc.object();
    return true;
}

QString utf8(const std::string& s)
{
    // c_str() ends at the first NUL, so a std::string with embedded zero bytes is cut there.
    return QString::fromUtf8(s.c_str());
}

std::string utf8(const QJsonValue& v)
{
    // A value that is not a string, such as a missing field or a number, gives an empty string.
    return v.toString().toUtf8().toStdString();
}

// Ids are 64-bit: kept as decimal text, since a JSON number holds only 53 bits exactly.
QString idText(long long id)
{
    // For example, 9007199254740993 (2^53 + 1) stays exact as text, where a double would round it
    // to 9007199254740992.
    return QString::number(id);
}

QJsonArray encodePeriods(const CTimePeriods& periods)
{
    QJsonArray out;
    for (const CTimePeriodBean& p : periods) {
        out.append(QJsonObject{{QStringLiteral("start"), utf8(p.startTime)},
                               {QStringLiteral("end"), utf8(p.endTime)},
                               {QStringLiteral("value"), p.periodValue},
                               {QStringLiteral("resource"), p.resourceId}});
    }
    return out;
}

void decodePeriods(const QJsonArray& in, CTimePeriods& periods)
{
    // Fills only the periods the record already holds, up to as many as the array has. With 4
    // periods and an array of 6, the first 4 are read; with an array of 2, periods 2 and 3 keep
    // what they held. The record's size is not changed here.
    for (size_t i = 0; i < periods.size() && int(i) < in.size(); ++i) {
        const QJsonObject p = in.at(int(i)).toObject();
        periods[i].startTime = utf8(p.value(QStringLiteral("start")));
        periods[i].endTime = utf8(p.value(QStringLiteral("end")));
        periods[i].periodValue = p.value(QStringLiteral("value")).toInt();
        // A missing resource reads as -1, while a missing value reads as 0.
        periods[i].resourceId = p.value(QStringLiteral("resource")).toInt(-1);
    }
}

} // namespace

QString EncodeLinkCfg(const CAlarmLinkActCfg& cfg)
{
    QJsonArray actions;
    // One object per map entry; the map's key goes in as "key" text beside the bean's own device
    // id.
    for (const auto& entry : cfg.m_mapLinkAct) {
        const CAlarmLinkActBean& a = entry.second;
        actions.append(QJsonObject{{QStringLiteral("key"), idText(entry.first)},
                                   {QStringLiteral("dev"), idText(a.m_llDevId)},
                                   {QStringLiteral("wall"), a.m_nToWall},
                                   {QStringLiteral("preset"), a.m_nPresetNo},
                                   {QStringLiteral("live"), a.m_nLiveSeconds},
                                   {QStringLiteral("output"), a.m_nOutputNo},
                                   {QStringLiteral("devKey"), utf8(a.m_strDevKey)},
                                   {QStringLiteral("presetName"), utf8(a.m_strPresetName)},
                                   {QStringLiteral("outputName"), utf8(a.m_strOutputName)}});
    }
    return toText(QJsonObject{{QStringLiteral("mail"), cfg.m_nSendMail},
                              {QStringLiteral("actions"), actions}});
}

bool DecodeLinkCfg(const QString& text, CAlarmLinkActCfg& cfg)
{
    QJsonObject o;
    if (!toObject(text, o))
        return false;
    // Filled from defaults rather than from cfg, so every action the text lacks is gone after the
    // assignment below.
    CAlarmLinkActCfg read;
    read.m_nSendMail = o.value(QStringLiteral("mail")).toInt();
    const QJsonArray actions = o.value(QStringLiteral("actions")).toArray();
    for (const QJsonValue& v : actions) {
        const QJsonObject a = v.toObject();
        CAlarmLinkActBean bean;
        // Missing or non-numeric id text gives 0, since toLongLong returns 0 when it cannot
        // convert.
        bean.m_llDevId = a.value(QStringLiteral("dev")).toString().toLongLong();
        bean.m_nToWall = a.value(QStringLiteral("wall")).toInt();
        bean.m_nPresetNo = a.value(QStringLiteral("preset")).toInt(-1);
        bean.m_nLiveSeconds = a.value(QStringLiteral("live")).toInt(-1);
        bean.m_nOutputNo = a.value(QStringLiteral("output")).toInt(-1);
        bean.m_strDevKey = utf8(a.value(QStringLiteral("devKey")));
        bean.m_strPresetName = utf8(a.value(QStringLiteral("presetName")));
        bean.m_strOutputName = utf8(a.value(QStringLiteral("outputName")));
        // When two entries carry the same key, the later one wins.
        read.m_mapLinkAct[a.value(QStringLiteral("key")).toString().toLongLong()] = bean;
    }
    cfg = read;
    return true;
}

QString EncodeRecPlan(const CLocalRecordPlanBean& plan)
{
    QJsonArray days;
    for (const CDayPlanBean& d : plan.plan.dayPlans) {
        days.append(QJsonObject{{QStringLiteral("value"), d.dayValue},
                                {QStringLiteral("periods"), encodePeriods(d.periods)}});
    }
    QJsonArray holidays;
    for (const CExPlanBean& h : plan.plan.holidayPlans) {
        holidays.append(QJsonObject{{QStringLiteral("no"), h.holidayNo},
                                    {QStringLiteral("date"), utf8(h.holidayDate)},
                                    {QStringLiteral("periods"), encodePeriods(h.periods)}});
    }
    return toText(QJsonObject{{QStringLiteral("enabled"), plan.planEnabled},
                              {QStringLiteral("capacity"), plan.hasStorageCapacity},
                              {QStringLiteral("holiday"), plan.holidaySupported},
                              {QStringLiteral("storeType"), plan.storeSource.storeType},
                              {QStringLiteral("storeId"), idText(plan.storeSource.storeId)},
                              {QStringLiteral("text"), utf8(plan.plan.planText)},
                              {QStringLiteral("days"), days},
                              {QStringLiteral("holidays"), holidays}});
}

bool DecodeRecPlan(const QString& text, CLocalRecordPlanBean& plan)
{
    QJsonObject o;
    if (!toObject(text, o))
        return false;
    CLocalRecordPlanBean read;
    read.planEnabled = o.value(QStringLiteral("enabled")).toInt();
    read.hasStorageCapacity = o.value(QStringLiteral("capacity")).toInt();
    read.holidaySupported = o.value(QStringLiteral("holiday")).toInt();
    read.storeSource.storeType = o.value(QStringLiteral("storeType")).toInt();
    read.storeSource.storeId = o.value(QStringLiteral("storeId")).toString().toLongLong();
    read.plan.planText = utf8(o.value(QStringLiteral("text")));
    const QJsonArray days = o.value(QStringLiteral("days")).toArray();
    // As in decodePeriods, only as many days as the default record holds are read. Extra days in
    // the text are ignored, and days missing from the text keep their defaults.
    for (size_t i = 0; i < read.plan.dayPlans.size() && int(i) < days.size(); ++i) {
        const QJsonObject d = days.at(int(i)).toObject();
        read.plan.dayPlans[i].dayValue = d.value(QStringLiteral("value")).toInt();
        decodePeriods(d.value(QStringLiteral("periods")).toArray(), read.plan.dayPlans[i].periods);
    }
    const QJsonArray holidays = o.value(QStringLiteral("holidays")).toArray();
    // Holidays, unlike days, grow with the text: one entry is appended per array element, after
    // whatever the default record holds.
    for (const QJsonValue& v : holidays) {
        const QJsonObject h = v.toObject();
        CExPlanBean entry;
        entry.holidayNo = h.value(QStringLiteral("no")).toInt();
        entry.holidayDate = utf8(h.value(QStringLiteral("date")));
        // entry.periods starts as a default CExPlanBean's, so a holiday reads at most that many
        // periods.
        decodePeriods(h.value(QStringLiteral("periods")).toArray(), entry.periods);
        read.plan.holidayPlans.push_back(entry);
    }
    plan = read;
    return true;
}

} // namespace omnilo::svc
