/*
 * Writes and reads the drag properties on a QMimeData. Each writer returns a new QMimeData with
 * the same five properties set, and the reader takes back the channel ids.
 */
#include "tree/tree_drag_data.h"

#include "tree/tree_item.h"

#include <QMimeData>

namespace TreeDragData {

QMimeData* ForNode(const TreeItem& node, const QVariantList& channels)
{
    auto* data = new QMimeData;
    data->setProperty("type", int(kTreeNode));
    data->setProperty("id", node.bean.id);
    // The number of direct children, not of the channels in chnList.
    data->setProperty("nCount", node.childCount());
    data->setProperty("lNodeType", node.bean.nodeType);
    data->setProperty("chnList", channels);
    return data;
}

QMimeData* ForChannels(const QList<qlonglong>& channelIds)
{
    QVariantList channels;
    channels.reserve(channelIds.size());
    for (qlonglong id : channelIds)
        channels.append(id);
    auto* data = new QMimeData;
    data->setProperty("type", int(kCheckedChannels));
    data->setProperty("id", qlonglong(0));
    data->setProperty("nCount", channels.size());
    data->setProperty("lNodeType", int(TREE_NODE_ANY));
    data->setProperty("chnList", channels);
    return data;
}

QList<qlonglong> Channels(const QMimeData* data)
{
    QList<qlonglong> ids;
    // A null drop gives no ids; so does one without chnList, since an invalid QVariant converts to
    // an empty list.
    if (!data)
        return ids;
    const QVariantList channels = data->property("chnList").toList();
    for (const QVariant& v : channels)
        ids.append(CTreeItemBean::IdValue(v));
    return ids;
}

} // namespace TreeDragData
