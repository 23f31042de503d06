#pragma once

#include <QString>

// What a download task row shows and offers in each state.
namespace DownloadTaskRules {

// Downloading (0) and waiting (3) tasks are unfinished.
bool IsUnfinished(int state);
// "Downloading", "Finished", "Stopped", "Waiting", "No Recording"; empty for other states.
QString StateText(int state);
// The text on a progress bar: "57%".
QString ProgressText(int progress);
// States 0 to 3 draw a progress bar.
bool HasProgressBar(int state);

// The picture button of a cell of columns 4 to 7; empty pictures when the cell has none.
struct CellButton
{
    QString normal;
    QString active;
    QString tip;
    bool isValid() const { return !normal.isEmpty(); }
};
CellButton Button(int column, int state);

// The file a download writes while it runs: the path without its last suffix.
QString PathWithoutSuffix(const QString& path);

} // namespace DownloadTaskRules
