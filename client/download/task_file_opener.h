#pragma once

#include <QString>

#include <functional>

// How the task window opens downloaded files and folders; tests put their own in place.
namespace TaskFileOpener {

// Opens a file or folder with the desktop's handler; false when that fails.
bool Open(const QString& path);
// Shows the file selected in the system's file browser; false when that fails.
bool Select(const QString& path);

enum class Action { Open, Select };
using Handler = std::function<bool(Action action, const QString& path)>;
// An empty handler puts the desktop's own back.
void SetHandler(Handler handler);

} // namespace TaskFileOpener
