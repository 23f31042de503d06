/*
 * Works out the audio bar's look from a voice state without touching widgets. In two-way audio
 * mode the mic switch, speaker switch and talk button follow whether a talk runs. In broadcast
 * mode the mic switch follows the broadcast and the speaker controls are hidden. A checked switch
 * means off, its tip offers to turn it on, and its slider is enabled only while unchecked.
 */
#include "audio/intercom_bar_look.h"

#include "audio/intercom_play_ctrl.h"
#include "video/voice_state.h"

IntercomBarLook BarLook(bool talkMode, const CVoiceStateInfo& state)
{
    IntercomBarLook look;
    if (talkMode) {
        const bool talking = IsTalkInUse(state);
        // Example: with no talk, micChecked is true and the switch is disabled whatever micOpen
        // holds; a talk with micOpen 1 gives false, the tip "Turn MIC Off" and an enabled slider.
        look.micChecked = !talking || state.micOpen == 0;
        look.micEnabled = talking;
        look.speakerChecked = !talking || state.speakerOpen == 0;
        look.speakerEnabled = talking;
        look.talkChecked = talking;
        look.talkEnabled = talking;
        look.talkTip = talking ? IntercomPlayCtrl::tr("Stop Two-way Audio")
                               : IntercomPlayCtrl::tr("Start Two-way Audio");
        look.talkVisible = true;
        look.broadcastVisible = false;
        look.speakerVisible = true;
        look.speakerTip = look.speakerChecked ? IntercomPlayCtrl::tr("Turn Audio On")
                                              : IntercomPlayCtrl::tr("Turn Audio Off");
        look.speakerSliderEnabled = !look.speakerChecked;
        look.speakerVolume = state.speakerVolume;
    } else {
        const bool broadcasting = IsBroadcastInUse(state);
        look.micChecked = !broadcasting || state.broadcastMicOpen == 0;
        look.micEnabled = broadcasting;
        look.broadcastChecked = broadcasting;
        // Enabled in both states, so the broadcast can be started as well as stopped from this
        // button.
        look.broadcastEnabled = true;
        look.broadcastTip = broadcasting ? IntercomPlayCtrl::tr("Stop Voice Broadcast")
                                         : IntercomPlayCtrl::tr("Start Voice Broadcast");
        // Apart from visibility, the speaker fields keep their defaults in broadcast mode.
        look.speakerVisible = false;
        look.broadcastVisible = true;
        look.talkVisible = false;
    }
    look.micTip = look.micChecked ? IntercomPlayCtrl::tr("Turn MIC On")
                                  : IntercomPlayCtrl::tr("Turn MIC Off");
    look.micSliderEnabled = !look.micChecked;
    // The mic volume comes from state.micVolume in both modes.
    look.micVolume = state.micVolume;
    return look;
}
