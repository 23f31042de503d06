#pragma once

#include <QString>

// The texts the control bar and the camera-information pop-up show of a stream; kept apart
// from the widgets so that they can be checked directly.
namespace OverlayTexts {

// "512kbps" up to 1000999 bit/s (whole kbit/s, truncated), "1.00Mbps" above.
QString BitRate(int bitsPerSecond);
// Hundredths of a percent as "12.34%"; a negative value (no rate) as "--".
QString PacketLoss(int hundredths);
// The bar's text: empty without a bit rate, "(512kbps)" without a size, else
// "(512kbps, 704x576)".
QString CameraText(const QString& bitRate, const QString& resolution);

} // namespace OverlayTexts
