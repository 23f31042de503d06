#pragma once

#include "record_records.h"

#include <QMap>

#include <map>

class QWidget;

// Gives the panes and grids the dialogs of other pages that their actions open.
namespace PaneDialogs {

void Wire();

// The recording download dialog, run modally with the playback page's results; for the
// playback page's download port.
void RunRecordDownload(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& records, CRecordBean& clip,
                       std::map<CHN_ID, RECORDTAG_LIST>& tags,
                       std::map<CHN_ID, RECORDLOCK_LIST>& locks, int playbackType,
                       QWidget* parent);

} // namespace PaneDialogs
