/*
 * Stateless helpers that turn stored LED values into style-sheet text, alignment flags, font
 * families and pixel spacing. They also convert text between the stored form, which separates
 * lines with carriage returns, and the shown form, which uses line feeds.
 */
#include "wall/config/wall_led_style.h"

#include <QRegularExpression>

namespace WallLedStyle {

QString colorText(int rgb)
{
    // The mask drops any bits above 24 and the padding keeps six digits. For example, 0xff00 gives
    // "#00ff00".
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

int alpha(int transparency)
{
    // Uses integer arithmetic: 0 gives 255, 50 gives 255 - 127 = 128, and 100 gives 0.
    return 255 - transparency * 255 / 100;
}

QString colorButtonStyle(const QString& color)
{
    return QStringLiteral(
               "QPushButton{background-color: %1;border: 1px solid #b2b6b9;border-radius: 2px;}")
        .arg(color);
}

QString labelStyle(int fontColor, int backColor, int transparency)
{
    // The background is split from 0xRRGGBB into channels so that its alpha can come from
    // transparency, while the text colour stays opaque.
    return QStringLiteral("QLabel{color: %1;background-color: rgba(%2, %3, %4, %5);}")
        .arg(colorText(fontColor))
        .arg((backColor >> 16) & 0xff)
        .arg((backColor >> 8) & 0xff)
        .arg(backColor & 0xff)
        .arg(alpha(transparency));
}

QString disabledLabelStyle()
{
    return QStringLiteral("QLabel{color:#6a6a6a;background-color: rgba(0, 0, 0, 80); border: 2px "
                          "Dashed #6a6a6a}");
}

// A value outside 0 to 2 adds no flag for that axis, leaving the label's default alignment for it.
Qt::Alignment alignment(int horizontal, int vertical)
{
    Qt::Alignment flags;
    switch (horizontal) {
    case 0: flags |= Qt::AlignLeft; break;
    case 1: flags |= Qt::AlignHCenter; break;
    case 2: flags |= Qt::AlignRight; break;
    default: break;
    }
    switch (vertical) {
    case 0: flags |= Qt::AlignTop; break;
    case 1: flags |= Qt::AlignVCenter; break;
    case 2: flags |= Qt::AlignBottom; break;
    default: break;
    }
    return flags;
}

QString fontFamily(int font)
{
    switch (font) {
    case 0: return QStringLiteral("宋体");
    case 1: return QStringLiteral("黑体");
    case 2: return QStringLiteral("楷体");
    case 3: return QStringLiteral("Arial");
    default: return QString();
    }
}

LED_FONT_SIZE_E requestedSize(const CVideoWallFontInfo& font)
{
    return font.fontSize == LED_FONT_AUTO ? font.autoSize : font.fontSize;
}

double letterSpacing(int spacing, double pixelSize)
{
    // For example, spacing 3 at a 20 px font adds (3 - 1) * 20 * 0.5 = 10 px.
    return (spacing - 1) * pixelSize * 0.5;
}

QString withFontSizeRule(const QString& styleSheet, int px)
{
    // Removes every earlier rule of exactly the appended form, so repeated calls leave a single
    // font-size rule.
    static const QRegularExpression rule(QStringLiteral("QLabel\\{font-size: -?\\d+px;\\}"));
    QString out = styleSheet;
    out.remove(rule);
    return out + QStringLiteral("QLabel{font-size: %1px;}").arg(px);
}

QString coordText(const QRect& pixels)
{
    return QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
        .arg(pixels.left())
        .arg(pixels.top())
        .arg(pixels.right())
        .arg(pixels.bottom());
}

QString displayText(const std::string& stored)
{
    // Decodes UTF-8 and turns each CR into LF, so a stored CR LF pair becomes two line feeds.
    return QString::fromUtf8(stored.data(), int(stored.size())).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

std::string storedText(const QString& shown)
{
    // The inverse of displayText: each LF becomes CR in a copy before encoding to UTF-8.
    return QString(shown).replace(QLatin1Char('\n'), QLatin1Char('\r')).toUtf8().toStdString();
}

} // namespace WallLedStyle
