#pragma once

#include <QList>

#include <functional>

class ManualSnap;
class VideoPlay;

// Opens snapshots the way the configuration asks: in automatic mode the operation runs at
// once; in manual mode the manual snapshot dialog runs it when shown and collects what the
// panes write, their snapshots taken as manual ones and the configured format held at BMP
// while it is open.
namespace ManualSnapOpener {

void Run(const QList<VideoPlay*>& panes, const std::function<void()>& operation);

// Puts back a format that an open dialog held at BMP when the client ended before it closed.
void RestoreFormat();

// Runs the dialog modally; tests put their own operator in place. Empty restores exec().
using DialogRunner = std::function<void(ManualSnap& dialog)>;
void SetDialogRunner(DialogRunner runner);

} // namespace ManualSnapOpener
