#pragma once

#include <QString>

namespace omnilo::svc {

// The data folder, ending with a separator: OMNILO_DATA_DIR when set, else the user's
// data location.
QString DataDir();
// Creates the data folder, for its owner alone (0700), when it is missing; false when it
// cannot be created.
bool MakeDataDir();
// Takes the group's and others' rights from the data folder and the files directly in it
// (the store, the settings files): they hold remembered passwords.
void RestrictDataDir();
// The folder of the executable, ending with a separator.
QString ModuleDir();

} // namespace omnilo::svc
