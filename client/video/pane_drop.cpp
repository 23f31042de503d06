/*
 * Builds the mime data a pane drag carries and decides, from properties set on a drop's mime data,
 * whether a pane of a given screen accepts it; ChannelList then reads the channel ids of a dropped
 * container node from the same properties.
 */
#include "video/pane_drop.h"

#include <QMimeData>
#include <QVariant>

namespace PaneDrop {

QMimeData* PaneDragData(int screenId, int paneIndex)
{
    auto* data = new QMimeData;
    data->setProperty("type", int(kPaneDrag));
    data->setProperty("screenId", screenId);
    data->setProperty("id", paneIndex);
    return data;
}

bool Accepts(const QMimeData* data, int screenId)
{
    if (!data)
        return false;
    const int type = data->property("type").toInt();
    // A pane drag is accepted only on its own screen, and a file list is accepted before the
    // tree-node check, whatever its type property holds.
    if (type == kPaneDrag)
        return data->property("screenId").toInt() == screenId;
    if (data->hasFormat(QStringLiteral("text/uri-list")))
        return true;
    if (type != kTreeNode)
        return false;
    switch (data->property("lNodeType").toInt()) {
    case kNodeOrg:
    case kNodeDevice:
    case kNodeVideo:
    case kNodeAudio:
    case kNodeAudioOther:
    case kNodeSequence:
    case kNodeGroup:
        return true;
    default:
        return false;
    }
}

std::list<CHN_ID> ChannelList(const QMimeData* data)
{
    std::list<CHN_ID> channels;
    // A missing "chnList" property converts to an empty list, so the result is then empty.
    const QVariantList list = data->property("chnList").toList();
    for (const QVariant& id : list)
        channels.push_back(id.toLongLong());
    return channels;
}

} // namespace PaneDrop
