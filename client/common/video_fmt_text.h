#pragma once

#include <QString>

// The text of a decoder output format code (0 to 26); an unknown code is logged and gives an
// empty text. The reference stays valid; its text changes with the next call.
const QString& videoFmtText(int code);
