/*
 * Turns alarm type, group and emergency bell codes into translated texts. QT_TRANSLATE_NOOP only
 * marks the source strings for extraction; the tables keep the untranslated text. Translation
 * happens at each call under the "AlarmRecordForm" context, so a language switch shows on the next
 * call. TypeText asks the service for a sub type name for two types and otherwise scans the type
 * table. GroupText indexes the group array by the code's offset from 5000.
 */
#include "common/alarm_texts.h"

#include "base/svc.h"
#include "base/sys_log.h"

#include <QCoreApplication>

namespace {

// One row of the type table: the alarm type code and its untranslated source text.
struct AlarmTypeName
{
    int type;
    const char* text;
};

// Searched front to back by TypeText, so order does not change the result while each code appears
// once; a code listed twice would only ever show its first text.
const AlarmTypeName kAlarmTypeNames[] = {
    {1, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline")},
    {9, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal")},
    {11, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Back to Normal")},
    {12, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged")},
    {14, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded")},
    {16, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online")},
    {18, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Online")},
    {19, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Offline")},
    {22, QT_TRANSLATE_NOOP("AlarmRecordForm", "High Temperature")},
    {23, QT_TRANSLATE_NOOP("AlarmRecordForm", "Low Temperature")},
    {24, QT_TRANSLATE_NOOP("AlarmRecordForm", "Temperature Alarm Cleared")},
    {300, QT_TRANSLATE_NOOP("AlarmRecordForm", "Illegal Access")},
    {301, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection")},
    {302, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection Cleared")},
    {303, QT_TRANSLATE_NOOP("AlarmRecordForm", "IP Conflict")},
    {501, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Started")},
    {502, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Ended")},
    {503, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Started")},
    {504, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Ended")},
    {505, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Lost Started")},
    {506, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Lost Ended")},
    {507, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Online")},
    {508, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Offline")},
    {601, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Started")},
    {602, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Ended")},
    // Their sub type names the text when the library knows one.
    {701, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Control Panel")},
    {801, QT_TRANSLATE_NOOP("AlarmRecordForm", "Door Access Control")},
    {901, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Started")},
    {902, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Ended")},
    {903, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Detection")},
    {904, QT_TRANSLATE_NOOP("AlarmRecordForm", "Intrusion Detection")},
    {905, QT_TRANSLATE_NOOP("AlarmRecordForm", "Cross Line Detection")},
    {906, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Started")},
    {907, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Ended")},
    {908, QT_TRANSLATE_NOOP("AlarmRecordForm", "Scene Change Detection")},
    {909, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Blacklist")},
    {910, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Blacklist Cleared")},
    {911, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Whitelist")},
    {912, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Whitelist Cleared")},
    {913, QT_TRANSLATE_NOOP("AlarmRecordForm", "People Gathering")},
    {914, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Left Behind")},
    {915, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking")},
    {916, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking Alarm Cleared")},
    {917, QT_TRANSLATE_NOOP("AlarmRecordForm", "Loitering Detection")},
    {918, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Blacklist")},
    {919, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Blacklist Cleared")},
    {920, QT_TRANSLATE_NOOP("AlarmRecordForm", "Enter Area")},
    {921, QT_TRANSLATE_NOOP("AlarmRecordForm", "Leave Area")},
    {922, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Removed")},
    {1200, QT_TRANSLATE_NOOP("AlarmRecordForm", "Manual Alarm")},
};


// Indexed by group code minus kFirstAlarmGroupCode, so position decides the code: entry 0 is group
// 5000 and the ninth entry is 5008. An entry appended here widens GroupText's accepted range
// through its sizeof count.
const char* const kAlarmGroupTexts[] = {
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Device"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "System"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Channel"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "VCA"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Control Panel"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Door Access Control"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "External Alarm"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Event"),
};
// The code of the array's first entry.
const int kFirstAlarmGroupCode = 5000;

} // namespace

namespace AlarmTexts {

const QString& TypeText(bool device, int type, qint64 subType)
{
    Q_UNUSED(device)
    static QString text;
    // Only these two types ask the service. Any non-zero result falls through to the table, so 801
    // with a sub type the service cannot name shows "Door Access Control".
    if (type == 701 || type == 801) {
        std::string name;
        // Zero is taken as success; the returned name is read as UTF-8.
        if (Svc()->AlarmGetSubTypeName(subType, name) == 0) {
            text = QString::fromUtf8(name.c_str());
            return text;
        }
    }
    // A linear scan of the whole table; the first matching code wins.
    for (const AlarmTypeName& name : kAlarmTypeNames) {
        if (name.type == type) {
            text = QCoreApplication::translate("AlarmRecordForm", name.text);
            return text;
        }
    }
    // Logged at level 4, with the empty text returned below.
    OMNILO_LOG(4, QStringLiteral("Invalid alarm type [%1]").arg(type));
    // Cleared so that the previous call's text does not come back for an unknown type.
    text.clear();
    return text;
}

const QString& GroupText(int group)
{
    static QString text;
    // For example, 5003 gives index 3, "VCA". 4999 gives -1 and 5009 gives 9; both fail the bounds
    // test below.
    const int i = group - kFirstAlarmGroupCode;
    // Both bounds are checked before indexing, so any code outside the array yields an empty
    // string, never a read past its ends.
    text = i >= 0 && i < int(sizeof(kAlarmGroupTexts) / sizeof(kAlarmGroupTexts[0]))
               ? QCoreApplication::translate("AlarmRecordForm", kAlarmGroupTexts[i])
               : QString();
    return text;
}

const QString& EmergencyBellText(int kind)
{
    static QString text;
    // Kinds 0 and 1 each have their own text.
    switch (kind) {
    case 0: text = QCoreApplication::translate("AlarmRecordForm", "Seho Emergency Bell"); break;
    case 1: text = QCoreApplication::translate("AlarmRecordForm", "Hitec Emergency Bell"); break;
    // Any other kind gets the empty text, cleared so no earlier bell name remains.
    default: text.clear(); break;
    }
    return text;
}

} // namespace AlarmTexts
