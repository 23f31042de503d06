#pragma once

#include "config_records.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

// The decisions of the configuration dialog that need no widget.
namespace SysConfigRules {

// The stack index a tree text shows, by the dialog's page keys and their texts; -1 when no
// text matches. Keys are compared in a fixed order, so two equal texts show the first.
int StackIndexOfText(const QString& text, const QMap<int, QString>& names);

// Runs the saves in order and stops at the first that fails: 0, or 1 after a failure.
int SaveInOrder(const QList<std::function<int()>>& saves);

// What storing a changed GPU switch means: nothing to say, a restart is needed, or the GPU
// decodes nothing and the switch goes back off.
enum class GpuOutcome { Unchanged, Restart, Unsupported };
GpuOutcome GpuDecision(int storedMode, int wantedMode, const tagGpuAbleState& ability);

// A chosen folder: refused when longer than 128 characters, else given a final "/" and the
// platform's separators.
enum class FolderOutcome { Cancelled, TooLong, Accepted };
FolderOutcome ChooseFolder(const QString& chosen, QString& shown);
constexpr int kMaxFolderLength = 128;

// Only AAC-LC (6) leaves the sampling rate to choose; every other compression takes 8 kHz.
bool SampleRateFree(int compression);
constexpr int kAacLc = 6;

// The value a combo box or button group gives back: the current entry's, or, with none, the
// stored value untouched, so that a value no entry carries survives a save.
int ChoiceValue(bool hasCurrent, int current, int stored);
// A check box gives 1 or 0 only when the operator changed what the stored value showed.
int CheckValue(bool checked, bool shownChecked, int stored);

// The archive an export writes: the chosen name, with ".zip" appended unless it ends in
// exactly that (case-sensitive, so "a.ZIP" becomes "a.ZIP.zip").
QString ExportArchivePath(const QString& chosen);

// The folder a chosen alarm sound is copied into: the folder of the row's file, or, for a
// row without a file, soundFolder (the data folder's "Sound/"), never the file system's root.
QString SoundFolder(const QString& rowPath, const QString& soundFolder);
// The copy of a chosen sound in that folder, under its own file name.
QString SoundTarget(const QString& folder, const QString& chosen);

} // namespace SysConfigRules
