/*
 * Because replacement runs in sequence, a placeholder that an earlier value introduces, such as
 * ${0} inside values[4], is replaced in a later pass.
 */
#include "shell/alarm_voice_text.h"

QString FillAlarmVoiceText(const QString& text, const std::array<QString, 5>& values)
{
    QString filled = text;
    for (int field : {4, 0, 1, 3, 2}) {
        filled.replace(QStringLiteral("${%1}").arg(field),
                       QLatin1Char(' ') + values[field] + QLatin1Char(' '),
                       Qt::CaseSensitive);
    }
    return filled;
}
