#pragma once

#include "download/download_rules.h"

#include "config_records.h"

class QRadioButton;

// The end both download windows share: the speed buttons, the start calls and the stored
// speed.
namespace DownloadStart {

// Reads the recording settings into the record and selects the stored speed's button.
void LoadDownloadSpeed(CRecordParam& record, QRadioButton* low, QRadioButton* high,
                       QRadioButton* instant);
int ChosenSpeed(const QRadioButton* low, const QRadioButton* instant);

// Starts every item; true when at least one task was started. Failed starts are shown: the
// code's text for one, the batch summary for several.
bool StartAll(const QList<DownloadRules::DownloadItem>& items, int speed);

// Stores the speed over a fresh read of the settings. A failed read writes nothing, so the
// stored folder is never replaced by defaults; every failure is shown.
void SaveDownloadSettings(CRecordParam& record, int speed);

// "Please select at least one item."
void ShowNothingSelected();

// The end of a press of "Download": nothing to start shows ShowNothingSelected; otherwise
// starts the items and, when a task was started, stores the speed. True when the window is
// to close.
bool StartAndSave(const QList<DownloadRules::DownloadItem>& items, int speed,
                  CRecordParam& record);

} // namespace DownloadStart
