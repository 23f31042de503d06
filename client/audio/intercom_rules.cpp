/*
 * Makes the two-way audio form's decisions from a voice state, a channel record or drag data
 * without touching any widget; the form only applies what they return.
 */
#include "audio/intercom_rules.h"

#include "audio/intercom_form.h"
#include "tree/tree_drag_data.h"
#include "tree/tree_node_type.h"
#include "video/voice_state.h"

#include <QMimeData>

namespace IntercomRules {

StripTexts StripOf(const CVoiceStateInfo& state, const CChannelBean& channel)
{
    StripTexts texts;
    // The id check keeps the strip empty when the record could not be read.
    if (IsTalkInUse(state) && channel.id != -1) {
        texts.name = IntercomForm::tr("Channel: %1").arg(QString::fromUtf8(channel.name.c_str()));
        texts.status = IntercomForm::tr("Two-way audio in use");
    }
    return texts;
}

PaneView PaneOf(const CVoiceStateInfo& state, int readResult, const CChannelBean& channel)
{
    PaneView view;
    if (!IsTalkInUse(state) || readResult != 0)
        return view;
    // Example: with readResult 0, audioKind 0 gives videoLess true and nothing played; audioKind 1
    // with linkedVideo 0 gives neither flag, so the pane is closed.
    view.videoLess = channel.audioKind == 0;
    if (!view.videoLess && channel.linkedVideo > 0) {
        view.playLinked = true;
        view.linkedVideo = channel.linkedVideo;
    }
    return view;
}

bool StopsPaneAtOnce(const CVoiceStateInfo& state, bool videoLess)
{
    // A talk that ended, or one shown by the placeholder, leaves the pane nothing to play.
    return !IsTalkInUse(state) || videoLess;
}

bool IsAudioNodeDrag(const QMimeData* data)
{
    // The drag carries its fields as dynamic properties of the QMimeData; null data is refused.
    if (!data || data->property("type").toInt() != TreeDragData::kTreeNode)
        return false;
    const int nodeType = data->property("lNodeType").toInt();
    return nodeType == TREE_NODE_AUDIO || nodeType == TREE_NODE_AUDIO_OTHER;
}

CHN_ID DraggedChannel(const QMimeData* data)
{
    // Null data gives 0.
    return data ? data->property("id").toLongLong() : 0;
}

} // namespace IntercomRules
