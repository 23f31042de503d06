/*
 * Paints a customer-service card. The widget's type picks a resource icon, the static helpers turn
 * the card and icon sizes into four frame lines and an icon corner, and paintEvent loads the icon
 * and draws both on each repaint.
 */
#include "shell/custom_draw.h"

#include <QPainter>
#include <QPixmap>

CustomDraw::CustomDraw(QWidget* parent)
    : QWidget(parent)
{
}

QString CustomDraw::iconPath(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral(":/pic/service/custom_qq.png");
    case 2:
        return QStringLiteral(":/pic/service/custom_wechat.png");
    case 3:
        return QStringLiteral(":/pic/service/custom_hotline.png");
    case 4:
        return QStringLiteral(":/pic/service/custom_support.png");
    default:
        return QString();
    }
}

// Card 200x100 with a 40x40 icon: top 20, right 199, bottom 99, so the frame starts halfway down
// the icon. A type with no icon gives a null 0x0 pixmap, and the frame then fills the card.
QVector<QLine> CustomDraw::FrameLines(const QSize& card, const QSize& icon)
{
    const int top = icon.height() / 2;
    const int right = card.width() - 1;
    const int bottom = card.height() - 1;
    return {QLine(0, top, right, top),
            QLine(right, top, right, bottom),
            QLine(right, bottom, 0, bottom),
            QLine(0, bottom, 0, top)};
}

QPoint CustomDraw::IconPos(const QSize& card, const QSize& icon)
{
    // Same example: 199 / 2 - 20 = 79, so the icon spans x 79 to 118 around the card's middle
    // column.
    return QPoint((card.width() - 1) / 2 - icon.width() / 2, 0);
}

void CustomDraw::paintEvent(QPaintEvent*)
{
    const QPixmap icon(iconPath(m_type));
    QPainter painter(this);
    painter.setPen(QPen(QColor(0xee, 0xee, 0xee)));
    for (const QLine& line : FrameLines(size(), icon.size()))
        painter.drawLine(line);
    painter.drawPixmap(IconPos(size(), icon.size()), icon);
}
