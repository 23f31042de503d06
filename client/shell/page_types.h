#pragma once

#include <QMetaType>

// The pages of the main window, by the index under which it keeps them.
enum TAB_PAGE_E {
    TAB_PAGE_HOME = 0,
    TAB_PAGE_LIVE1 = 1,
    TAB_PAGE_LIVE2 = 2,
    TAB_PAGE_LIVE3 = 3,
    TAB_PAGE_LIVE4 = 4,
    TAB_PAGE_PLAYBACK = 5,
    TAB_PAGE_EMAP = 6,
    TAB_PAGE_WALL = 7,
    TAB_PAGE_VIEW = 8,
    TAB_PAGE_ALARM_CONFIG = 9,
    TAB_PAGE_ALARM_RECORD = 10,
    TAB_PAGE_SEQUENCE = 11,
    TAB_PAGE_AUDIO = 12,
    TAB_PAGE_PASSENGER = 13,
    TAB_PAGE_DEVICE = 14,
    TAB_PAGE_USER = 15,
    TAB_PAGE_RECPLAN = 16,
    TAB_PAGE_LOG = 17,
    TAB_PAGE_COUNT = 18, // also the id of a page no main window has placed
};

Q_DECLARE_METATYPE(TAB_PAGE_E)
