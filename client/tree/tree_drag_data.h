#pragma once

#include <QList>
#include <QVariantList>

class QMimeData;
class TreeItem;

// The drag-and-drop properties that the resource trees write and every drop target reads.
// They are dynamic properties of the QMimeData; no MIME formats are set.
namespace TreeDragData {

enum DragType {
    kPaneMove = 1001,    // a video pane or wall window being moved (written elsewhere)
    kTreeNode = 1002,    // one node of a tree
    kMainTab = 1003,     // a main tab (written elsewhere)
    kCheckedChannels = 1004, // the checked video channels of a tree
};

// "type" 1002: the node's id as its record holds it, its number of children, its node type
// and the visible video channels below it.
QMimeData* ForNode(const TreeItem& node, const QVariantList& channels);
// "type" 1004: the channel ids themselves in "chnList", their number in "nCount", "id" 0 and
// the node type "any".
QMimeData* ForChannels(const QList<qlonglong>& channelIds);

// The channel ids a drop carries in "chnList", as 64-bit ids.
QList<qlonglong> Channels(const QMimeData* data);

} // namespace TreeDragData
