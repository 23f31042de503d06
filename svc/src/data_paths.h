#pragma once

#include <QString>

namespace omnilo::svc {

// The data folder, ending with a separator: OMNILO_DATA_DIR when set, else the user's
// data location.
QString DataDir();
// The folder of the executable, ending with a separator.
QString ModuleDir();

} // namespace omnilo::svc
