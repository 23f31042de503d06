/*
 * Holds the linkage editor's decisions as plain functions over their arguments and fixed lists:
 * the id and text a linkage is keyed under, the alarm types each menu offers, which types have
 * parameters, and how picker texts and table rows turn into a linkage action.
 */
#include "alarm/alarm_link_rules.h"

#include <QCoreApplication>

namespace AlarmLinkRules {

void LinkKey(const CDeviceBean& device, qint64 sourceId, int alarmType, qint64& id,
             std::string& text)
{
    id = sourceId;
    text.clear();
    const int type = device.deviceType;
    // Types 18 and 19 choose the key by device type; other alarm types take the lookup key only
    // for device types 36868 and 36870.
    if (alarmType == 18 || alarmType == 19) {
        if (type == 36870) {
            id = device.parentId;
            // Drops the last two characters, e.g. "AB12" becomes "AB"; a shorter key is kept
            // whole, so substr never gets an underflowed length.
            text = device.lookupKey.size() < 2
                       ? device.lookupKey
                       : device.lookupKey.substr(0, device.lookupKey.size() - 2);
        } else if (type == 36868) {
            text = device.lookupKey;
        } else if (type == 36866) {
            id = device.parentId;
        }
    } else if (type == 36868 || type == 36870) {
        text = device.lookupKey;
    }
    // These two device types take the lookup key whatever the alarm type, overriding the branches
    // above.
    if (type == 36869 || type == 36871)
        text = device.lookupKey;
}

TypeMenu CameraMenu(bool onRecorder)
{
    TypeMenu menu;
    TypeGroup online{QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "Online/Offline"), {}};
    // Type 18 is offered only off a recorder, and the default follows: 19 on a recorder, else 18.
    if (!onRecorder)
        online.types << 18;
    online.types << 19;
    TypeGroup vca{QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "VCA"),
                  {904, 905, 903, 906, 908, 915, 916}};
    TypeGroup event{QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "Event"),
                    {501, 502, 503, 504, 601, 602, 1200}};
    (onRecorder ? vca : event).types << 901 << 902;
    menu.groups << online << vca << event;
    menu.defaultType = onRecorder ? 19 : 18;
    return menu;
}

bool DeviceMenu(int deviceType, bool hasInputs, TypeMenu& menu)
{
    // Reset first, so on false the menu holds a default TypeMenu with no groups.
    menu = TypeMenu();
    TypeGroup flat;
    if (deviceType == 1 || deviceType == 36869) {
        flat.types = {18, 19, 16, 1, 9, 12, 14, 11};
        // Types 601 and 602 are offered only when the device has inputs.
        if (hasInputs)
            flat.types << 601 << 602;
        menu.defaultType = 18;
    } else if (deviceType == 2 || deviceType == 36868) {
        flat.types = {22, 23, 24, 18, 19};
        menu.defaultType = 22;
    } else {
        return false;
    }
    menu.groups << flat;
    return true;
}

bool HasParameters(int alarmType)
{
    static const QList<int> types = {22, 23, 24, 501, 502, 503, 504, 601, 602, 901, 902};
    return types.contains(alarmType);
}

QString FormatPicked(const QString& number, const QString& name)
{
    return QStringLiteral("%1[%2]").arg(number, name);
}

bool SplitPicked(const QString& text, QString& number, QString& name)
{
    const int open = text.indexOf(QLatin1Char('['));
    const int close = text.lastIndexOf(QLatin1Char(']'));
    // E.g. "3[Gate [A]]" splits into "3" and "Gate [A]"; "]x[" fails because its last "]" lies
    // before the first "[".
    if (open < 0 || close < open)
        return false;
    number = text.left(open);
    name = text.mid(open + 1, close - open - 1);
    return true;
}

namespace {
// The number and name of a picker's text, or -1 and empty when nothing is picked.
bool pickedAlarmLinkValue(const QString& text, int& number, std::string& name)
{
    QString no;
    QString label;
    bool ok = false;
    if (SplitPicked(text, no, label))
        number = no.toInt(&ok);
    // ok stays false when the split fails, so a text without brackets and one with a non-numeric
    // number both end as -1 and an empty name.
    if (!ok) {
        number = -1;
        name.clear();
        return false;
    }
    name = label.toUtf8().toStdString();
    return true;
}
} // namespace

bool RowActions(const LinkRow& row, CAlarmLinkActBean& act)
{
    // Each call starts from a default action, so fields of unchecked cells keep their defaults.
    act = CAlarmLinkActBean();
    if (row.toWall)
        act.m_nToWall = 1;
    if (row.hasLive)
        act.m_nLiveSeconds = row.liveSeconds;
    if (row.hasPreset)
        pickedAlarmLinkValue(row.presetText, act.m_nPresetNo, act.m_strPresetName);
    if (row.hasOutput)
        pickedAlarmLinkValue(row.outputText, act.m_nOutputNo, act.m_strOutputName);
    // A row has actions only if some field differs from the default action.
    return act != CAlarmLinkActBean();
}

} // namespace AlarmLinkRules
