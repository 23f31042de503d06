#pragma once

#include <QString>

namespace omnilo::svc {

// The one table of play speed codes: (code, factor). Backward codes have negative factors.
// 0 for a code that is not in the table.
double SpeedFactor(int speed);
// The speed as the picture shows it: "x2", "x-4", "x1/4"; empty at normal forward speed.
QString SpeedText(int speed);

} // namespace omnilo::svc
