#pragma once

#include "svc_types.h"

#include <list>

class QMimeData;

// What a pane's drag carries and what a pane accepts from a drop: panes of its own screen,
// files from the desktop and the tree nodes it can play.
namespace PaneDrop {

enum DragType {
    kPaneDrag = 1001, // a pane being moved onto another
    kTreeNode = 1002, // one node of a resource tree
};

// Tree node types a pane plays when dropped.
enum NodeType {
    kNodeOrg = 0x1,
    kNodeDevice = 0x4,
    kNodeVideo = 0x8,
    kNodeAudio = 0x400,
    kNodeAudioOther = 0x800,
    kNodeSequence = 0x4000,
    kNodeGroup = 0x100000,
};

// "type" 1001 with the pane's screen id and index; the caller owns the data.
QMimeData* PaneDragData(int screenId, int paneIndex);
// Whether a pane of this screen takes the drag when it enters.
bool Accepts(const QMimeData* data, int screenId);
// "chnList" of a container node as 64-bit channel ids, in list order.
std::list<CHN_ID> ChannelList(const QMimeData* data);

} // namespace PaneDrop
