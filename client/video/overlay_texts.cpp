/*
 * Formats a stream's bit rate and packet loss for display and joins a bit rate and a resolution
 * into the control bar's bracketed text; each function works only on its arguments and returns a
 * new QString.
 */
#include "video/overlay_texts.h"

#include <QCoreApplication>
#include <QStringBuilder>

namespace OverlayTexts {

QString BitRate(int bitsPerSecond)
{
    // Example: 1500000 gives "1.50Mbps", while 1000999 itself gives "1000kbps" because whole
    // kbit/s come from integer division.
    if (bitsPerSecond > 1000999) {
        const float mbps = float(bitsPerSecond) / 1000 / 1000;
        return QString::number(mbps, 'f', 2) %
               QCoreApplication::translate("VideoCameraInfo", "Mbps");
    }
    return QCoreApplication::translate("VideoCameraInfo", "%1kbps").arg(bitsPerSecond / 1000);
}

QString PacketLoss(int hundredths)
{
    if (hundredths < 0)
        return QStringLiteral("--");
    return QString::number(float(hundredths) / 100, 'f', 2) % QLatin1Char('%');
}

QString CameraText(const QString& bitRate, const QString& resolution)
{
    if (bitRate.isEmpty())
        return QString();
    if (resolution.isEmpty())
        return QLatin1Char('(') % bitRate % QLatin1Char(')');
    return QLatin1Char('(') % bitRate % QStringLiteral(", ") % resolution % QLatin1Char(')');
}

} // namespace OverlayTexts
