#pragma once

#include <QString>

// The text of a decoder output format code (0 to 26); an unknown code is logged and gives an
// empty text.
QString videoFmtText(int code);
