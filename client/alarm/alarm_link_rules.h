#pragma once

#include "alarm_link_records.h"
#include "device_records.h"

#include <QList>
#include <QString>

#include <string>

// The decisions of the alarm linkage editor that need no widget.
namespace AlarmLinkRules {

// The key the library keeps a linkage under, from the source's device record: sourceId is
// the device's id, or a camera's own 64-bit channel id.
void LinkKey(const CDeviceBean& device, qint64 sourceId, int alarmType, qint64& id,
             std::string& text);

// One submenu of alarm types; title is untranslated, in the context AlarmConfigLinkCfg.
struct TypeGroup
{
    const char* title = nullptr;
    QList<int> types;
};

struct TypeMenu
{
    QList<TypeGroup> groups; // one group without title: a flat menu
    int defaultType = 1202;
};

// The menu of a camera, by whether its device is a recorder (type 1).
TypeMenu CameraMenu(bool onRecorder);
// The menu of a device; false for a device type that has no device alarms.
bool DeviceMenu(int deviceType, bool hasInputs, TypeMenu& menu);
// Whether the alarm type has settings of its own ("Alarm Parameters").
bool HasParameters(int alarmType);

// "%1[%2]" of a picker item, and back: split at the first "[" and the last "]", so a name
// holding brackets survives. False for a text without both.
QString FormatPicked(const QString& number, const QString& name);
bool SplitPicked(const QString& text, QString& number, QString& name);

// The cells of one linkage row as the table shows them.
struct LinkRow
{
    qint64 id = 0;
    bool toWall = false;
    bool hasLive = false;
    int liveSeconds = -1;
    bool hasPreset = false;
    QString presetText;
    bool hasOutput = false;
    QString outputText;
};

// The actions of a row, without its device id and key; false when it has none.
bool RowActions(const LinkRow& row, CAlarmLinkActBean& act);

} // namespace AlarmLinkRules
