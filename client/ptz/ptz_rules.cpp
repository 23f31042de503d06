/*
 * Holds the PTZ panel's rules without touching any widget. It maps a control's object name to the
 * PTZ command it sends, chooses the stop command on release, and builds and parses the
 * "number[name]" text of list items. For each patrol state it lists which named controls to show,
 * hide, enable or disable, and callers apply those names to widgets.
 */
#include "ptz/ptz_rules.h"

#include "ptz_records.h"

#include <QHash>

// The table is built once, on first call; a name not in it gives 0.
int PtzRules::CommandOf(const QString& button)
{
    static const QHash<QString, int> codes = {
        {QStringLiteral("btnN"), PTZ_CMD_UP},
        {QStringLiteral("btnS"), PTZ_CMD_DOWN},
        {QStringLiteral("btnE"), PTZ_CMD_RIGHT},
        {QStringLiteral("btnW"), PTZ_CMD_LEFT},
        {QStringLiteral("btnNW"), PTZ_CMD_LEFT_UP},
        {QStringLiteral("btnSW"), PTZ_CMD_LEFT_DOWN},
        {QStringLiteral("btnNE"), PTZ_CMD_RIGHT_UP},
        {QStringLiteral("btnSE"), PTZ_CMD_RIGHT_DOWN},
        {QStringLiteral("btnZoomPlus"), PTZ_CMD_ZOOM_IN},
        {QStringLiteral("btnZoomSub"), PTZ_CMD_ZOOM_OUT},
        {QStringLiteral("btnFocusPlus"), PTZ_CMD_FOCUS_NEAR},
        {QStringLiteral("btnFocusSub"), PTZ_CMD_FOCUS_FAR},
        {QStringLiteral("btnStop"), PTZ_CMD_STOP},
        {QStringLiteral("btnIROn_2"), PTZ_CMD_INFRARED_ON},
        {QStringLiteral("btnIROff_2"), PTZ_CMD_INFRARED_OFF},
        {QStringLiteral("btnWiperOn_2"), PTZ_CMD_WIPER_ON},
        {QStringLiteral("btnWiperOff_2"), PTZ_CMD_WIPER_OFF},
        {QStringLiteral("btnLightOn_2"), PTZ_CMD_LIGHT_ON},
        {QStringLiteral("btnLightOff_2"), PTZ_CMD_LIGHT_OFF},
        {QStringLiteral("btnHeatOn_2"), PTZ_CMD_HEATER_ON},
        {QStringLiteral("btnHeatOff_2"), PTZ_CMD_HEATER_OFF},
        {QStringLiteral("btnSnowOn_2"), PTZ_CMD_SNOW_ON},
        {QStringLiteral("btnSnowOff_2"), PTZ_CMD_SNOW_OFF},
    };
    return codes.value(button, 0);
}

// Focus wins over zoom: with both pressed the focus stop is sent, and with neither the general
// stop.
int PtzRules::ReleaseCommand(bool focusPressed, bool zoomPressed)
{
    if (focusPressed)
        return PTZ_CMD_FOCUS_STOP;
    return zoomPressed ? PTZ_CMD_ZOOM_STOP : PTZ_CMD_STOP;
}

// Example: 3 and "Gate" give "3[Gate]".
QString PtzRules::ItemText(int number, const QString& name)
{
    return QString::number(number) + QLatin1Char('[') + name + QLatin1Char(']');
}

// Example: "3[Gate]" gives 3 and "Gate". Text with no '[' or more than one fails and leaves number
// and name untouched. A non-numeric prefix parses as 0, and anything after ']' is dropped.
bool PtzRules::ParseItemText(const QString& text, int& number, QString& name)
{
    const QStringList parts = text.split(QLatin1Char('['));
    if (parts.size() != 2)
        return false;
    number = parts.at(0).toInt();
    name = parts.at(1).section(QLatin1Char(']'), 0, 0);
    return true;
}

// Idle and Running swap the start and stop buttons and enable or disable the route controls;
// Recording and NotRecording swap the record buttons and disable or enable the RecordingLocked
// set. Lists a state does not set stay empty.
PtzRules::StateControls PtzRules::PatrolControls(PatrolState state, bool trackSupport)
{
    StateControls c;
    const QStringList patrolEdits = {QStringLiteral("btnAddPatrol"), QStringLiteral("btnDelPatrol"),
                                     QStringLiteral("btnRec"), QStringLiteral("cbxPatrol"),
                                     QStringLiteral("btnPatrolEdit")};
    switch (state) {
    case Idle:
        c.shown = QStringList(QStringLiteral("btnStartPatrol"));
        c.hidden = QStringList(QStringLiteral("stopBtn"));
        c.enabled = patrolEdits;
        break;
    case Running:
        c.shown = QStringList(QStringLiteral("stopBtn"));
        c.hidden = QStringList(QStringLiteral("btnStartPatrol"));
        c.disabled = patrolEdits;
        break;
    case Recording:
        c.shown = QStringList(QStringLiteral("stopRecordBtn"));
        c.hidden = QStringList(QStringLiteral("btnRec"));
        c.disabled = RecordingLocked();
        break;
    case NotRecording:
        c.shown = QStringList(QStringLiteral("btnRec"));
        c.hidden = QStringList(QStringLiteral("stopRecordBtn"));
        c.enabled = RecordingLocked();
        break;
    }
    // Only Idle lists btnRec as enabled; without track support it is moved to disabled there, so
    // it never comes back enabled.
    if (!trackSupport && c.enabled.removeAll(QStringLiteral("btnRec")) > 0)
        c.disabled << QStringLiteral("btnRec");
    return c;
}

// Built once; neither record button is in it, since the recording states show and hide those
// instead.
const QStringList& PtzRules::RecordingLocked()
{
    static const QStringList locked = {
        QStringLiteral("btnStartPatrol"), QStringLiteral("btnDelPatrol"), QStringLiteral("btnPlan"),
        QStringLiteral("btnStop"),        QStringLiteral("cbxPatrol"),    QStringLiteral("btnAddPatrol"),
        QStringLiteral("btnPatrolEdit"),  QStringLiteral("btnIROn_2"),    QStringLiteral("btnIROff_2"),
        QStringLiteral("btnWiperOn_2"),   QStringLiteral("btnWiperOff_2"), QStringLiteral("btnHeatOn_2"),
        QStringLiteral("btnHeatOff_2"),   QStringLiteral("btnLightOn_2"), QStringLiteral("btnLightOff_2"),
        QStringLiteral("btnSnowOn_2"),    QStringLiteral("btnSnowOff_2"), QStringLiteral("btn3D"),
        QStringLiteral("btn3DOff"),       QStringLiteral("btnZoomPlus"),  QStringLiteral("btnZoomSub"),
        QStringLiteral("btnZoom"),        QStringLiteral("btnFocus"),     QStringLiteral("btnFocusPlus"),
        QStringLiteral("btnFocusSub"),    QStringLiteral("btnPreset"),    QStringLiteral("btnGotoPreset"),
        QStringLiteral("btnAddPreset"),   QStringLiteral("btnDelPreset"), QStringLiteral("btnWatch"),
    };
    return locked;
}
