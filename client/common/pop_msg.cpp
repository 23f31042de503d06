/*
 * Builds a message, cutting its text with an ellipsis to 720 pixels in the application font and
 * stamping it with the current time.
 */
#include "common/pop_msg.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTime>

namespace {
const int kMaxTextWidth = 720;
} // namespace

PopMsg::PopMsg(
    int type, const QString& text, const std::string& path, int taskTab, const std::string& extra)
    : nType(type)
    , strMsg(QFontMetrics(QApplication::font()).elidedText(text, Qt::ElideRight, kMaxTextWidth))
    , strTime(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")))
    , strPath(path)
    , nTaskTab(taskTab)
    , strExtra(extra)
{
}
