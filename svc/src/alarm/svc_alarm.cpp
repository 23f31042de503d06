// Stored alarms: acknowledging, sub-type names and the pictures of an alarm.
#include "service_manager.h"

#include "alarm/alarm_store.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// The catalogue right doAlarmCheck demands before it checks anything else.
constexpr int kAlarmAckRight = 801;

struct AlarmSubTypeName
{
    long long subType;
    const char* english; // nullptr: the sub type has no name
    const char* chinese;
    bool listed;         // false: kept for stored alarms, no longer offered
};

// Door events lie in 100400-100999, the range by which the client tells them from the alarm
// host's zone and host types (from 200101). The zones' and three door events' earlier
// numbers keep their names for the alarms stored under them.
const AlarmSubTypeName kAlarmSubTypeNames[] = {
    {100501, "Door Forced Open", "门被强行打开", true},
    {100502, "Door Open Too Long", "开门超时", true},
    {100503, "Invalid Card", "无效卡", true},
    {100504, "Duress Code", "胁迫码", true},
    {100505, "Door Opened", "门已打开", true},
    {100506, "Door Closed", "门已关闭", true},
    {100507, "Anti-Passback", "反潜回", true},
    {100508, "Tailgating", "尾随进入", true},
    {100509, "First Card Unlock", "首卡开门", true},
    {100999, nullptr, nullptr, true},
    {200101, "Mains Power Lost", "交流电掉电", true},
    {200102, "Host Battery Low", "主机电池欠压", true},
    {200103, "Phone Line Cut", "电话线断开", true},
    {200104, "Zone Intrusion", "防区入侵", true},
    {200105, "Zone Fire", "防区火警", true},
    {200106, "Zone Tamper", "防区防拆", true},
    {200107, "Zone Low Battery", "防区电池欠压", true},
    {200108, "Gas Leak", "燃气泄漏", true},
    {200109, "Panic Button", "紧急按钮", true},
    {200110, "Zone Bypassed", "防区旁路", true},
    {200111, "Zone Restored", "防区恢复", true},
    {100401, "Zone Intrusion", "防区入侵", false},
    {100402, "Zone Fire", "防区火警", false},
    {100403, "Zone Tamper", "防区防拆", false},
    {100404, "Zone Low Battery", "防区电池欠压", false},
    {100405, "Gas Leak", "燃气泄漏", false},
    {100406, "Panic Button", "紧急按钮", false},
    {100407, "Zone Bypassed", "防区旁路", false},
    {100408, "Zone Restored", "防区恢复", false},
    {200201, "Anti-Passback", "反潜回", false},
    {200202, "Tailgating", "尾随进入", false},
    {200203, "First Card Unlock", "首卡开门", false},
};

// Prefix of every picture address AlarmFindAlarmSnapShotURL makes and the only one
// AlarmSaveSnapshotFile accepts; source, time, type and index follow it, separated by slashes.
const char kSnapshotScheme[] = "sim://alarm/";

// FNV-1a over the three values, so that one alarm always lists the same pictures.
quint64 alarmPictureHash(long long sourceId, int time, int type)
{
    quint64 h = 1469598103934665603ULL;
    const long long values[] = {sourceId, time, type};
    // Each value adds its eight low-order bytes, lowest first, so 24 bytes go into the hash; the
    // int time is sign-extended to long long first.
    for (long long v : values) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<quint64>(v >> (i * 8)) & 0xff;
            h *= 1099511628211ULL;
        }
    }
    return h;
}

QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// Acknowledges alarms for the logged-in user after checking, in this order, the catalogue right,
// an online session (status 1) and a non-empty id list. The alarm store receives the ids with the
// user, the current time and the remark, and the lambda writes the ids it is given as stored.
int CServiceManager::doAlarmCheck(std::list<long long>& ids, const char* remark)
{
    SVC_ENTER("AlarmCheck", ids);
    if (const int rc = m_core->requireCatalogueRight(kAlarmAckRight))
        return rc;
    const SessionState s = m_core->session();
    if (s.status != 1)
        return SVC_ERR_USER_OFFLINE;
    if (ids.empty())
        return SVC_ERR_INVALID_PARAM;
    // Alarms raised a moment ago may still wait for their batch.
    m_core->alarms().flush();
    const QString user = QString::fromUtf8(s.user.userName.c_str());
    const QString time = nowText();
    // A null remark is stored as an empty one.
    const QString text = QString::fromUtf8(remark ? remark : "");
    // An alarm the store has not taken yet keeps the acknowledgement until its row is written.
    return m_core->alarms().acknowledge(
        ids, user.toStdString(), time.toStdString(), text.toStdString(),
        [&](const std::list<long long>& stored) {
            return InTransaction(m_core->store(), [&](QSqlQuery& q) {
                if (!q.prepare(QStringLiteral("UPDATE alarm SET state = 1, ack_user = ?,"
                                              " ack_time = ?, remarks = ? WHERE id = ?")))
                    return int(SVC_ERR_DB_OPERATE);
                // The prepared statement runs once per id with its four values bound in order; an
                // id that matches no row stops the loop with SVC_ERR_NOT_FOUND.
                for (long long id : stored) {
                    q.addBindValue(user);
                    q.addBindValue(time);
                    q.addBindValue(text);
                    q.addBindValue(id);
                    if (!q.exec())
                        return int(SVC_ERR_DB_OPERATE);
                    if (q.numRowsAffected() < 1)
                        return int(SVC_ERR_NOT_FOUND);
                }
                return 0;
            });
        });
}

// Offers only the entries marked listed, in table order. 100999 is listed though it has no name,
// so AlarmGetSubTypeName gives SVC_ERR_NOT_FOUND for it.
int CServiceManager::AlarmGetSubTypeList(std::list<long long>& subTypes)
{
    subTypes.clear();
    SVC_ENTER("AlarmGetSubTypeList");
    for (const AlarmSubTypeName& entry : kAlarmSubTypeNames) {
        if (entry.listed)
            subTypes.push_back(entry.subType);
    }
    return 0;
}

// The first entry with the number decides, and unlisted sub types still resolve. Example: 100401
// gives Zone Intrusion, or its Chinese name when subTypesChinese() is set.
int CServiceManager::AlarmGetSubTypeName(long long subType, std::string& name)
{
    SVC_ENTER("AlarmGetSubTypeName", subType);
    for (const AlarmSubTypeName& entry : kAlarmSubTypeNames) {
        if (entry.subType != subType)
            continue;
        if (!entry.english)
            return SVC_ERR_NOT_FOUND;
        name = m_core->subTypesChinese() ? entry.chinese : entry.english;
        return 0;
    }
    return SVC_ERR_NOT_FOUND;
}

int CServiceManager::AlarmFindAlarmSnapShotURL(long long sourceId, int time, ALARM_TYPE_E type,
                                               std::list<CAlarmSnapshotPic>& pictures)
{
    pictures.clear();
    SVC_ENTER("AlarmFindAlarmSnapShotURL", sourceId, time, type);
    const quint64 h = alarmPictureHash(sourceId, time, type);
    switch (h % 16) {
    case 0: return SVC_ERR_NO_MATCH;
    case 1: return SVC_ERR_NO_DATA;
    default: break;
    }
    const int count = static_cast<int>((h >> 8) % 8);
    for (int k = 0; k < count; ++k) {
        pictures.push_back({std::string(kSnapshotScheme) + std::to_string(sourceId) + '/'
                            + std::to_string(time) + '/' + std::to_string(type) + '/'
                            + std::to_string(k)});
    }
    return 0;
}

int CServiceManager::AlarmSaveSnapshotFile(std::string url, std::string path)
{
    SVC_ENTER("AlarmSaveSnapshotFile", url, path);
    const QString address = QString::fromUtf8(url.c_str());
    if (!address.startsWith(QLatin1String(kSnapshotScheme)) || path.empty())
        return SVC_ERR_INVALID_PARAM;
    // Drops the scheme (sizeof counts its terminating null) and splits the rest into source, time,
    // type and picture index; any count other than four parts is refused.
    const QStringList parts = address.mid(int(sizeof(kSnapshotScheme)) - 1).split(QLatin1Char('/'));
    if (parts.size() != 4)
        return SVC_ERR_INVALID_PARAM;
    // Fields that are not numbers read as 0, so a malformed value still draws a picture instead of
    // failing.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(parts.at(1).toLongLong());
    QImage picture(640, 360, QImage::Format_RGB32);
    // The background depends only on source and picture index. OR-ing 0xff202020 makes it opaque
    // and keeps each colour channel at 0x20 or more.
    picture.fill(QColor::fromRgb(static_cast<QRgb>(alarmPictureHash(parts.at(0).toLongLong(), 0,
                                                                    parts.at(3).toInt()))
                                 | 0xff202020));
    {
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        QFont font;
        font.setPixelSize(22);
        painter.setFont(font);
        // Pictures are numbered from 1 on the image, and indexed from 0 in the address.
        painter.drawText(picture.rect(), Qt::AlignCenter,
                         QStringLiteral("Alarm %1\nSource %2\n%3\nPicture %4")
                             .arg(parts.at(2), parts.at(0),
                                  when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                  QString::number(parts.at(3).toInt() + 1)));
    }
    // .jpg is always appended to path; a failed save gives SVC_ERR_IO.
    const QString target = QString::fromUtf8(path.c_str()) + QStringLiteral(".jpg");
    return picture.save(target, "JPEG") ? 0 : SVC_ERR_IO;
}

// Raises a manual alarm that carries the channel's name. A database error gives SVC_ERR_DB_OPERATE
// and an unknown id gives SVC_ERR_NOT_FOUND; once the name is found the call returns 0, whatever
// raise does.
int CServiceManager::AlarmTriggerEmergency(long long channel)
{
    SVC_ENTER("AlarmTriggerEmergency", channel);
    QString name;
    bool found = false;
    if (!SelectRows(m_core->store(),
                    QStringLiteral("SELECT name FROM channel WHERE id = ?"),
                    {channel},
                    [&](const QSqlQuery& q) {
                        name = q.value(0).toString();
                        found = true;
                    }))
        return SVC_ERR_DB_OPERATE;
    if (!found)
        return SVC_ERR_NOT_FOUND;
    CAlarmBean alarm;
    alarm.alarmType = kManualAlarmType;
    alarm.sourceId = channel;
    alarm.sourceName = name.toStdString();
    alarm.alarmTime =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    m_core->alarms().raise(alarm);
    return 0;
}
