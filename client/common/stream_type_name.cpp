/*
 * Stream number to name, translated at call time so the current language applies.
 */
#include "common/stream_type_name.h"

#include <QCoreApplication>

namespace {

// The patrol list named the streams first; its context keeps their translations.
const char* const kStreamTypeNames[] = {
    QT_TRANSLATE_NOOP("PatrolList", "Main"),
    QT_TRANSLATE_NOOP("PatrolList", "Sub"),
    QT_TRANSLATE_NOOP("PatrolList", "Third"),
};
const char* const kStreamAutoName = QT_TRANSLATE_NOOP("PatrolList", "Auto");
constexpr int kStreamTypeAuto = 255;

} // namespace

QString StreamTypeName(int stream)
{
    if (stream >= 0 && stream < 3)
        return QCoreApplication::translate("PatrolList", kStreamTypeNames[stream]);
    if (stream == kStreamTypeAuto)
        return QCoreApplication::translate("PatrolList", kStreamAutoName);
    // Any other number, negative ones included, gives an empty string.
    return QString();
}
