/*
 * Turns numeric log ids into translated operation texts and fills their numbered placeholders with
 * values. The single instance is built on first use by GetInstance, whose Fill translates
 * kLogTexts under the current translator. GetLogText returns a template, which FillLogText then
 * completes with the values given. PlaceholderCount decides how many values a template takes, so
 * extra values are dropped and missing ones become empty.
 */
#include "common/txt_log_str.h"

#include "common/text_table.h"

#include <QRegularExpression>

namespace {

// Most templates are fragments that follow "User %1"; 0 to 2 are whole sentences.
const TextEntry kLogTexts[] = {
    {0, QT_TRANSLATE_NOOP("TxtLogStr", "User %1 login, result: succeeded")},
    {1,
     QT_TRANSLATE_NOOP("TxtLogStr",
                       "User %1 login, result: failed, cause: incorrect password (%2)")},
    {2, QT_TRANSLATE_NOOP("TxtLogStr", "User %1 logout, result: succeeded")},
    {3, QT_TRANSLATE_NOOP("TxtLogStr", "add device(%1)(%2)")},
    {4, QT_TRANSLATE_NOOP("TxtLogStr", "edit device(%1)(%2)")},
    {5, QT_TRANSLATE_NOOP("TxtLogStr", "delete device(%1)(%2)")},
    {6, QT_TRANSLATE_NOOP("TxtLogStr", "add group(%1)")},
    {7, QT_TRANSLATE_NOOP("TxtLogStr", "modify group(%1)")},
    {8, QT_TRANSLATE_NOOP("TxtLogStr", "delete group(%1)")},
    {9, QT_TRANSLATE_NOOP("TxtLogStr", "add user(%1)(%2)")},
    {10, QT_TRANSLATE_NOOP("TxtLogStr", "delete user(%1)(%2)")},
    {11, QT_TRANSLATE_NOOP("TxtLogStr", "edit user(%1)(%2)")},
    {12, QT_TRANSLATE_NOOP("TxtLogStr", "alarm-triggered storage(%1)")},
    {13, QT_TRANSLATE_NOOP("TxtLogStr", "alarm-triggered live view")},
    {14, QT_TRANSLATE_NOOP("TxtLogStr", "alarm-triggered preset(%1)")},
    {15, QT_TRANSLATE_NOOP("TxtLogStr", "alarm-triggered alarm output(%1)")},
    {16, QT_TRANSLATE_NOOP("TxtLogStr", "alarm-triggered sending email(%1)")},
    {17, QT_TRANSLATE_NOOP("TxtLogStr", "add alarm-triggered recording")},
    {18, QT_TRANSLATE_NOOP("TxtLogStr", "delete alarm-triggered recording")},
    {19, QT_TRANSLATE_NOOP("TxtLogStr", "add alarm record")},
    {20, QT_TRANSLATE_NOOP("TxtLogStr", "acknowledge alarm")},
    {21, QT_TRANSLATE_NOOP("TxtLogStr", "add %1 alarm-triggered %2 live view configuration")},
    {22, QT_TRANSLATE_NOOP("TxtLogStr", "delete %1 alarm-triggered %2 live view configuration")},
    {23, QT_TRANSLATE_NOOP("TxtLogStr", "modify %1 alarm-triggered %2 live view configuration")},
    {24, QT_TRANSLATE_NOOP("TxtLogStr", "add %1 alarm-triggered %2 preset configuration")},
    {25, QT_TRANSLATE_NOOP("TxtLogStr", "delete %1 alarm-triggered %2 preset configuration")},
    {26, QT_TRANSLATE_NOOP("TxtLogStr", "modify %1 alarm-triggered %2 preset configuration")},
    {27, QT_TRANSLATE_NOOP("TxtLogStr", "add %1 alarm-triggered %2 record configuration")},
    {28, QT_TRANSLATE_NOOP("TxtLogStr", "delete %1 alarm-triggered %2 record configuration")},
    {29, QT_TRANSLATE_NOOP("TxtLogStr", "modify %1 alarm-triggered %2 record configuration")},
    {30, QT_TRANSLATE_NOOP("TxtLogStr", "add %1 alarm-triggered %2 alarm output configuration")},
    {31, QT_TRANSLATE_NOOP("TxtLogStr", "delete %1 alarm-triggered %2 alarm output configuration")},
    {32, QT_TRANSLATE_NOOP("TxtLogStr", "modify %1 alarm-triggered %2 alarm output configuration")},
    {33, QT_TRANSLATE_NOOP("TxtLogStr", "add %1 alarm-triggered sending email configuration")},
    {34, QT_TRANSLATE_NOOP("TxtLogStr", "delete %1 alarm-triggered sending email configuration")},
    {35, QT_TRANSLATE_NOOP("TxtLogStr", "modify %1 alarm-triggered sending email configuration")},
    {36, QT_TRANSLATE_NOOP("TxtLogStr", "add Storage Device(%1)")},
    {37, QT_TRANSLATE_NOOP("TxtLogStr", "delete Storage Device(%1)")},
    {38, QT_TRANSLATE_NOOP("TxtLogStr", "modify Storage Device(%1)")},
    {39, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration items(%1)(%2)")},
    {40, QT_TRANSLATE_NOOP("TxtLogStr", "save system configuration")},
    {41, QT_TRANSLATE_NOOP("TxtLogStr", "add video records(%1)")},
    {42, QT_TRANSLATE_NOOP("TxtLogStr", "start live view(%1)")},
    {43, QT_TRANSLATE_NOOP("TxtLogStr", "start reqMode(%1)")},
    {44, QT_TRANSLATE_NOOP("TxtLogStr", "stop live view")},
    {45, QT_TRANSLATE_NOOP("TxtLogStr", "start playback(%1)(start time:%2 %3, end time:%4 %5)")},
    {46, QT_TRANSLATE_NOOP("TxtLogStr", "stop playback")},
    {47, QT_TRANSLATE_NOOP("TxtLogStr", "play file(%1)")},
    {48, QT_TRANSLATE_NOOP("TxtLogStr", "stop playing file")},
    {49, QT_TRANSLATE_NOOP("TxtLogStr", "pause play")},
    {50, QT_TRANSLATE_NOOP("TxtLogStr", "start downloading recording(%1)")},
    {51, QT_TRANSLATE_NOOP("TxtLogStr", "stop downloading recording")},
    {52, QT_TRANSLATE_NOOP("TxtLogStr", "snapshot(%1)")},
    {53, QT_TRANSLATE_NOOP("TxtLogStr", "start local recording(%1)")},
    {54, QT_TRANSLATE_NOOP("TxtLogStr", "stop local recording")},
    {55, QT_TRANSLATE_NOOP("TxtLogStr", "start remote recording(%1)")},
    {56, QT_TRANSLATE_NOOP("TxtLogStr", "stop remote recording")},
    {57, QT_TRANSLATE_NOOP("TxtLogStr", "start voice broadcast(%1)")},
    {58, QT_TRANSLATE_NOOP("TxtLogStr", "stop voice broadcast(%1)")},
    {59, QT_TRANSLATE_NOOP("TxtLogStr", "start two-way audio(%1)")},
    {60, QT_TRANSLATE_NOOP("TxtLogStr", "stop two-way audio(%1)")},
    {61, QT_TRANSLATE_NOOP("TxtLogStr", "set preset(%2) for device[%1]")},
    {62, QT_TRANSLATE_NOOP("TxtLogStr", "delete preset(%2) for device[%1]")},
    {63, QT_TRANSLATE_NOOP("TxtLogStr", "activate preset (%2) for device [%1]")},
    {64, QT_TRANSLATE_NOOP("TxtLogStr", "set home position(%2) for device[%1] ")},
    {65, QT_TRANSLATE_NOOP("TxtLogStr", "cancel home position")},
    {66, QT_TRANSLATE_NOOP("TxtLogStr", "set patrol route(%2) for device[%1]")},
    {67, QT_TRANSLATE_NOOP("TxtLogStr", "delete patrol route(%2) for device[%1]")},
    {68, QT_TRANSLATE_NOOP("TxtLogStr", "start recording patrol route(%2) for device[%1] ")},
    {69, QT_TRANSLATE_NOOP("TxtLogStr", "stop recording patrol route(%2) for device[%1] ")},
    {70, QT_TRANSLATE_NOOP("TxtLogStr", "start patrol route(%2) for device[%1] ")},
    {71, QT_TRANSLATE_NOOP("TxtLogStr", "stop patrol route(%2) for device[%1] ")},
    {72, QT_TRANSLATE_NOOP("TxtLogStr", "set patrol plan of device[%1]")},
    {73, QT_TRANSLATE_NOOP("TxtLogStr", "start patrol plan of device[%1]")},
    {74, QT_TRANSLATE_NOOP("TxtLogStr", "stop patrol plan of device[%1]")},
    {75, QT_TRANSLATE_NOOP("TxtLogStr", "set System Time(%2) for device[%1]")},
    {76, QT_TRANSLATE_NOOP("TxtLogStr", "set NTP Server(%2) for device[%1] ")},
    {77, QT_TRANSLATE_NOOP("TxtLogStr", "configure storage resource(%1) for camera(%2)")},
    {78, QT_TRANSLATE_NOOP("TxtLogStr", "delete storage resource(%1) of camera(%2)")},
    {79, QT_TRANSLATE_NOOP("TxtLogStr", "configure recording plan(%1) of camera(%2)")},
    {80, QT_TRANSLATE_NOOP("TxtLogStr", "delete recording schedule(%1) of camera(%2)")},
    {81, QT_TRANSLATE_NOOP("TxtLogStr", "add schedule template(%1)")},
    {82, QT_TRANSLATE_NOOP("TxtLogStr", "modify schedule template(%1)")},
    {83, QT_TRANSLATE_NOOP("TxtLogStr", "delete schedule template(%1)")},
    {84, QT_TRANSLATE_NOOP("TxtLogStr", "add video wall(%1)")},
    {85, QT_TRANSLATE_NOOP("TxtLogStr", "delete video wall(%1)")},
    {86, QT_TRANSLATE_NOOP("TxtLogStr", "modify video wall(%1)")},
    {87, QT_TRANSLATE_NOOP("TxtLogStr", "bind video wall(%1) channel")},
    {88, QT_TRANSLATE_NOOP("TxtLogStr", "unbind video wall(%1) channel")},
    {89, QT_TRANSLATE_NOOP("TxtLogStr", "set layout of video wall(%1)")},
    {90, QT_TRANSLATE_NOOP("TxtLogStr", "start live view(%1)")},
    {91, QT_TRANSLATE_NOOP("TxtLogStr", "stop live view(%1)")},
    {92, QT_TRANSLATE_NOOP("TxtLogStr", "add e-map(%1)")},
    {93, QT_TRANSLATE_NOOP("TxtLogStr", "delete e-map(%1)")},
    {94, QT_TRANSLATE_NOOP("TxtLogStr", "modify e-map(%1)")},
    {95, QT_TRANSLATE_NOOP("TxtLogStr", "add hot spot (%1)")},
    {96, QT_TRANSLATE_NOOP("TxtLogStr", "delete hot spot(%1)")},
    {97, QT_TRANSLATE_NOOP("TxtLogStr", "modify hot spot(%1)")},
    {98, QT_TRANSLATE_NOOP("TxtLogStr", "clear hot spot(%1) alarm")},
    {99, QT_TRANSLATE_NOOP("TxtLogStr", "add hot zone(%1)")},
    {100, QT_TRANSLATE_NOOP("TxtLogStr", "delete hot zone(%1)")},
    {101, QT_TRANSLATE_NOOP("TxtLogStr", "modify hot zone(%1)")},
    {102, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Video)")},
    {103, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Audio)")},
    {104, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Picture)")},
    {105, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Recording)")},
    {106, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Startup)")},
    {107, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Serial Port)")},
    {108, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Log)")},
    {109, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Alarm)")},
    {110, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Service)")},
    {111, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Email)")},
    {112, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (File Management)")},
    {113, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Language)")},
    {114,
     QT_TRANSLATE_NOOP("TxtLogStr",
                       "add %1 alarm-triggered %2 playing on video wall configuration")},
    {115,
     QT_TRANSLATE_NOOP("TxtLogStr",
                       "delete %1 alarm-triggered %2 playing on video wall configuration")},
    {116,
     QT_TRANSLATE_NOOP("TxtLogStr",
                       "modify %1 alarm-triggered %2 playing on video wall configuration")},
    {117, QT_TRANSLATE_NOOP("TxtLogStr", "alarm triggered playing on video wall(%1)")},
    {118,
     QT_TRANSLATE_NOOP("TxtLogStr",
                       "add %1 alarm-triggered %2 playing on video wall configuration")},
    {119,
     QT_TRANSLATE_NOOP("TxtLogStr",
                       "delete %1 alarm-triggered %2 playing on video wall configuration")},
    {120,
     QT_TRANSLATE_NOOP("TxtLogStr",
                       "modify %1 alarm-triggered %2 playing on video wall configuration")},
    {121, QT_TRANSLATE_NOOP("TxtLogStr", "alarm triggered playing on video wall(%1)")},
};

// The highest placeholder number in a template (templates number theirs from %1 on).
int PlaceholderCount(const QString& tmpl)
{
    // Only one digit after the percent sign is read, so markers run from %1 to %9. The expression
    // is static and is compiled once for all calls.
    static const QRegularExpression marker(QStringLiteral("%([1-9])"));
    int highest = 0;
    // Takes the highest marker number rather than the number of matches. For example, "set
    // preset(%2) for device[%1]" gives 2, and a template that uses %1 twice still gives 1.
    auto it = marker.globalMatch(tmpl);
    while (it.hasNext())
        highest = qMax(highest, it.next().capturedRef(1).toInt());
    // A template without markers gives 0.
    return highest;
}

} // namespace

// Set only by GetInstance.
TxtLogStr* TxtLogStr::s_instance = nullptr;

TxtLogStr::TxtLogStr(QObject* parent)
    : QObject(parent)
{
}

TxtLogStr* TxtLogStr::GetInstance()
{
    if (!s_instance) {
        // Created without a parent, so the instance lives as long as the process. Fill runs only
        // here, so the texts follow the translator installed at first use.
        s_instance = new TxtLogStr(nullptr);
        s_instance->Fill();
    }
    return s_instance;
}

void TxtLogStr::Fill()
{
    // The context matches the one given to QT_TRANSLATE_NOOP in kLogTexts, which lets the
    // translator find the texts.
    m_texts = TranslateTexts("TxtLogStr", kLogTexts);
}

QString TxtLogStr::GetLogText(int id) const
{
    // value() returns an empty QString for an id with no entry, so unknown ids give an empty
    // template.
    return m_texts.value(id);
}

QString TxtLogStr::FillLogText(const QString& tmpl, const QStringList& values)
{
    // The count comes from the template, not from the values, so the number of arguments always
    // matches its markers.
    const int count = PlaceholderCount(tmpl);
    // Values beyond the highest marker are dropped.
    QStringList v = values.mid(0, count);
    // Missing values are filled with empty strings. For example, "add device(%1)(%2)" with only
    // "cam" becomes "add device(cam)()".
    while (v.size() < count)
        v.append(QString());
    // One arg() call with every value: chained calls would rescan what the previous
    // value put in.
    switch (v.size()) {
    case 0:
        // With no markers, the template is returned as it stands and no value is used.
        return tmpl;
    case 1:
        return tmpl.arg(v[0]);
    case 2:
        // The multi-argument arg gives the first value to the lowest-numbered marker. So "set
        // preset(%2) for device[%1]" with "dev" and "p" gives "set preset(p) for device[dev]".
        return tmpl.arg(v[0], v[1]);
    case 3:
        return tmpl.arg(v[0], v[1], v[2]);
    case 4:
        return tmpl.arg(v[0], v[1], v[2], v[3]);
    case 5:
        return tmpl.arg(v[0], v[1], v[2], v[3], v[4]);
    case 6:
        return tmpl.arg(v[0], v[1], v[2], v[3], v[4], v[5]);
    case 7:
        return tmpl.arg(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    case 8:
        return tmpl.arg(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    default:
        // PlaceholderCount never exceeds 9, so this branch always has exactly nine values.
        return tmpl.arg(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    }
}
