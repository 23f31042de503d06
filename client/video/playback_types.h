#pragma once

#include "record_records.h"

#include <QMap>
#include <QPair>

#include <map>

// The containers a pane's worker hands its playback controller, by the names their queued
// signals carry.
using DAY_RECORD_MAP = QMap<RECORD_SRC_E, RECORD_LIST>; // storage to recordings
using ALARM_RECORD_MAP = QMap<CHN_ID, DAY_RECORD_MAP>;  // channel to storage
using CHN_RECORD_MAP = std::map<CHN_ID, RECORD_LIST>;
using CHN_SNAP_MAP = std::map<CHN_ID, SNAP_LIST>;
using CHN_TAG_MAP = std::map<CHN_ID, RECORDTAG_LIST>;
using CHN_LOCK_MAP = std::map<CHN_ID, RECORDLOCK_LIST>;
using SMART_RESULT = QPair<RECORD_SRC_E, RECORD_LIST>; // storage and motion hits
