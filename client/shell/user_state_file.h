#pragma once

#include <QString>

// Where each user's state lives in the data folder: a group of "config.ini" named by
// the server and the user, and a screens file named by the user alone. Names are asked
// of the service library at every call, so they follow the logged-in user; each file is
// created empty, for its owner alone, when it is missing.
namespace UserStateFile {

// "<server>_<user>" of the logged-in user, each byte one character as in the stored files.
QString GroupName();
// The data folder's "config.ini" (the file name appended to the folder as it stands).
QString ConfigPath();
// "<user>_screen.ini" in the data folder, the user's name made a safe file name.
QString ScreensPath();

} // namespace UserStateFile
