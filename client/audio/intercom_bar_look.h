#pragma once

#include "play_records.h"

#include <QString>

// How the audio control bar shows a voice state: in two-way audio mode or in broadcast
// mode. Checked switches mean off; the bar starts nothing it cannot stop.
struct IntercomBarLook
{
    bool speakerVisible = true;
    bool speakerChecked = true;
    bool speakerEnabled = false;
    QString speakerTip;
    bool speakerSliderEnabled = false;
    int speakerVolume = 100;

    bool micChecked = true;
    bool micEnabled = false;
    QString micTip;
    bool micSliderEnabled = false;
    int micVolume = 100;

    bool talkVisible = true; // the two-way audio button
    bool talkChecked = false;
    bool talkEnabled = false;
    QString talkTip;

    bool broadcastVisible = false;
    bool broadcastChecked = false;
    bool broadcastEnabled = false;
    QString broadcastTip;
};

// talkMode: the bar under the two-way audio form; else under the broadcast form.
IntercomBarLook BarLook(bool talkMode, const CVoiceStateInfo& state);
