/*
 * Paints each cell of the week plan table. Holiday rows get a darker fill, and the bar column
 * draws the row's periods from planData through rowPeriods. Grid lines mark row edges, hours and
 * the current row, and column 0 draws the name text.
 */
#include "recplan/rec_plan_delegate.h"

#include "recplan/plan_math.h"
#include "recplan/rec_plan_colours.h"

#include <QApplication>
#include <QPainter>

RecPlanDelegate::RecPlanDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

void RecPlanDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int x1 = r.left();
    const int y1 = r.top();
    const int x2 = r.right();
    const int y2 = r.bottom();
    // right() is left + width - 1, so w is the full cell width.
    const int w = x2 - x1 + 1;
    const int row = index.row();
    // save and restore keep the pen and fill changes from reaching the next cell.
    painter->save();
    if (row >= PlanMath::kDayRows)
        painter->fillRect(r, RecPlanColours::holidayRow());
    if (index.column() == 1 && planData) {
        if (const CTimePeriods* periods = PlanMath::rowPeriods(*planData, row)) {
            for (const CTimePeriodBean& p : *periods) {
                const int s = PlanMath::seconds(p.startTime);
                const int e = PlanMath::seconds(p.endTime);
                if (s <= 0 && e <= 0)
                    continue;
                // Seconds scale to pixels: with w 960, [21600, 43200) runs from x1 + 240 to x1 +
                // 480, spanning y1 + 3 to y1 + 18.
                const int left = x1 + int(double(s) / PlanMath::kDaySeconds * w);
                const int right = x1 + int(double(e) / PlanMath::kDaySeconds * w);
                painter->fillRect(QRect(QPoint(left, y1 + 3), QPoint(right, y1 + 18)),
                                  RecPlanColours::bar());
            }
        }
    }
    painter->setPen(RecPlanColours::line());
    painter->drawLine(x1, y2, x2, y2);
    painter->drawLine(x2, y1 + 22, x2, y1);
    if (row == currentRow)
        painter->drawLine(x1, y1 + 22, x2, y1 + 22);
    if (index.column() == 1) {
        // Every fourth of the 96 slots is an hour, giving 24 lines with the last at x1 + w; a w of
        // 960 puts them 40 px apart.
        for (int i = 4; i <= 96; i += 4) {
            const int x = int(double(i) / 96 * w + x1);
            painter->drawLine(x, y1 + 22, x, y1);
        }
    }
    painter->setPen(RecPlanColours::text());
    if (index.column() == 0) {
        const QRect textRect(QPoint(x1 + kNameIndent, y1), QPoint(x2, y1 + 22));
        QApplication::style()->drawItemText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter,
                                            option.palette, true,
                                            index.data(Qt::DisplayRole).toString(),
                                            QPalette::NoRole);
    }
    painter->restore();
}
