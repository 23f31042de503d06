#pragma once

#include <QString>
#include <QStringList>

// The PTZ panel's rules that need no widget: the codes its buttons send, the stop a release
// sends, the "number[name]" text of its lists, and which controls each patrol state shows,
// hides and disables.
class PtzRules
{
public:
    // The command a pad, lens or auxiliary button sends on press (pad and lens) or click
    // (stop and auxiliary), by the button's object name; 0 for any other name.
    static int CommandOf(const QString& button);
    // The one stop a release sends: focus first, then zoom, else the pad's stop.
    static int ReleaseCommand(bool focusPressed, bool zoomPressed);

    // "3[Gate]": the number in decimal, the name in brackets.
    static QString ItemText(int number, const QString& name);
    // Splits at "[": exactly two parts give the number (0 when not a number) and the name up
    // to the first "]"; false otherwise (a name holding "[" does not parse).
    static bool ParseItemText(const QString& text, int& number, QString& name);

    // Idle and Running show a patrol's start or stop; Recording and NotRecording the track
    // recording's record or finish button with the recording lock on or off.
    enum PatrolState { Idle, Running, Recording, NotRecording };
    struct StateControls
    {
        QStringList shown;
        QStringList hidden;
        QStringList enabled;
        QStringList disabled;
    };
    // What a state's display changes; controls it does not name stay as they are. btnRec is
    // never enabled on a channel without track capability.
    static StateControls PatrolControls(PatrolState state, bool trackSupport);
    // The controls a recording disables; the pad, cbxPreset and the record, finish and stop
    // buttons, the tabs' "Off" buttons, the slider and the bars stay as they are.
    static const QStringList& RecordingLocked();
};
