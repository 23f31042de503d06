/*
 * Draws the horizontal header of the week plan table. Section 0, the name column, gets only its
 * bottom and right border. Section 1 gets a ruler of 96 quarter-hour ticks whose height grows with
 * their rank, with an hour label every eight ticks.
 */
#include "recplan/rec_plan_view_header.h"

#include "recplan/rec_plan_colours.h"

#include <QPainter>

RecPlanViewHeader::RecPlanViewHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // At 22 px the unit e in paintSection is 22 / 8 = 2, so labels sit at y1 + 10.
    setFixedHeight(22);
}

void RecPlanViewHeader::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    painter->save();
    painter->setPen(RecPlanColours::line());
    if (section == 0) {
        painter->drawLine(x1, y2, x2, y2);
        painter->drawLine(x2, y2, x2, y1);
    } else if (section == 1) {
        // Tick heights are in eighths of the section height. Every tick reaches up to 7e, even
        // ones to 5e, every fourth to 3e and every eighth to the top, and each longer line is
        // drawn over the shorter one.
        const int e = (y2 - y1 + 1) / 8;
        const int w = x2 - x1 + 1;
        painter->setPen(RecPlanColours::text());
        painter->drawText(QPoint(x1 + 3, y1 + 4 * e + 2), QStringLiteral("0"));
        painter->setPen(RecPlanColours::line());
        painter->drawLine(x1, y2, x2, y2);
        for (int i = 1; i <= 96; ++i) {
            // Mark i sits at i/96 of the width; i = 48 on a 960 px section lands 480 px in, at
            // hour 12.
            const int x = int(double(i) / 96 * w + x1);
            painter->drawLine(x, y2, x, y1 + 7 * e);
            if (i % 2 == 0)
                painter->drawLine(x, y2, x, y1 + 5 * e);
            if (i % 4 == 0)
                painter->drawLine(x, y2, x, y1 + 3 * e);
            if (i % 8 == 0) {
                painter->drawLine(x, y2, x, y1);
                painter->setPen(RecPlanColours::text());
                if (i < 96) {
                    // i / 4 turns quarter-hour marks into hours: i = 8 labels "2" and i = 88
                    // labels "22".
                    painter->drawText(QPoint(x + 3, y1 + 4 * e + 2), QString::number(i / 4));
                } else {
                    // The day's end inside the ruler, left of its last mark.
                    const QString end = QStringLiteral("24");
                    const int width = painter->fontMetrics().horizontalAdvance(end);
                    painter->drawText(QPoint(x - width - 3, y1 + 4 * e + 2), end);
                }
                painter->setPen(RecPlanColours::line());
            }
        }
    }
    painter->restore();
}
