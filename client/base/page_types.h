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
    // Pages of the system menu, made when first opened after a login and deleted at logout.
    TAB_PAGE_ACCESS_CTRL = 19,
    TAB_PAGE_ALARM_HOST = 20,
    TAB_PAGE_ALARM_PLAN = 21,
    TAB_PAGE_FACE = 22,
    TAB_PAGE_VEHICLE = 23,
    TAB_PAGE_END = 24, // one past the last page: the bound of tables indexed by page
};

// Whether a page is one the system menu opens (and the main window makes on demand).
constexpr bool IsMenuPage(int page)
{
    return page > TAB_PAGE_COUNT && page < TAB_PAGE_END;
}

Q_DECLARE_METATYPE(TAB_PAGE_E)

// The modules of the client, one a module button of the home page or a system menu entry.
enum PAGE_BTN_E {
    PAGE_BTN_HOME = 0,
    PAGE_BTN_LIVE = 1,
    PAGE_BTN_PLAYBACK = 2,
    PAGE_BTN_EMAP = 3,
    PAGE_BTN_WALL = 4,
    PAGE_BTN_VIEW = 5,
    PAGE_BTN_ALARM_CONFIG = 6,
    PAGE_BTN_ALARM_RECORD = 7,
    PAGE_BTN_SYS_CONFIG = 8,
    PAGE_BTN_SEQUENCE = 9,
    PAGE_BTN_AUDIO = 10,
    PAGE_BTN_PASSENGER = 11,
    PAGE_BTN_DEVICE = 12,
    PAGE_BTN_USER = 13,
    PAGE_BTN_RECPLAN = 14,
    PAGE_BTN_LOG = 15,
    PAGE_BTN_COUNT = 16,
};

Q_DECLARE_METATYPE(PAGE_BTN_E)

// The user permission that opens the client configuration, from any place.
constexpr int kClientConfigRight = 32;
// The user permission to control the video walls, from any place.
constexpr int kWallControlRight = 8;
