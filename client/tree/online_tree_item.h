#pragma once

#include <QModelIndex>

class TreeItem;

// The node a double click in a live tree hit, when it may be played: null, with a log
// line, for a bad index, a missing node or an offline node.
TreeItem* OnlineTreeItem(const QModelIndex& index);
