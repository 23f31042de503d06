#pragma once

#include <QMetaType>

// The kinds of node of every resource tree, drag and drop; a node has exactly one bit.
// TREE_NODE_ANY also stands for "any type" in every lookup that takes a type.
enum TREE_NODE_TYPE_E {
    TREE_NODE_ORG = 0x1,              // organisation; also the root of a logic tree
    TREE_NODE_FOLDER = 0x2,           // favourites folder, play history root
    TREE_NODE_DEVICE = 0x4,
    TREE_NODE_VIDEO = 0x8,            // camera
    TREE_NODE_DECODE = 0x10,          // decoder output
    TREE_NODE_ALARM_IN = 0x20,        // also the ring channel of an intercom
    TREE_NODE_ALARM_OUT = 0x40,
    TREE_NODE_ALARM_POINT = 0x100,
    TREE_NODE_DOOR = 0x200,
    TREE_NODE_AUDIO = 0x400,
    TREE_NODE_AUDIO_OTHER = 0x800,    // audio channel of the second audio kind
    TREE_NODE_ALARM_SUB_TYPE = 0x1000,
    TREE_NODE_ALARM_TYPE = 0x2000,
    TREE_NODE_SEQUENCE = 0x4000,
    TREE_NODE_MAP = 0x8000,
    TREE_NODE_MAP_OTHER = 0x10000,
    TREE_NODE_WALL_TASK = 0x20000,
    TREE_NODE_WALL_SCENE = 0x40000,
    TREE_NODE_WALL_SOURCE = 0x80000,
    TREE_NODE_GROUP = 0x100000,       // device group or logic group
    TREE_NODE_ANY = 0x10000000,
};
Q_DECLARE_METATYPE(TREE_NODE_TYPE_E)
