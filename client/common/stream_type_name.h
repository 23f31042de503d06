#pragma once

#include <QString>

// The name of a stream as the stream menus and pickers show it: 0 "Main", 1 "Sub",
// 2 "Third", 255 "Auto"; empty for any other value. Translated where it is asked for.
QString StreamTypeName(int stream);
