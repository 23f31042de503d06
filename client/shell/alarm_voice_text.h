#pragma once

#include <QString>

#include <array>

// A sound text of an alarm linkage with its placeholders ${0} to ${4} replaced by the
// matching values, each with a space on either side. The replacement order is ${4},
// ${0}, ${1}, ${3}, ${2}.
QString FillAlarmVoiceText(const QString& text, const std::array<QString, 5>& values);
