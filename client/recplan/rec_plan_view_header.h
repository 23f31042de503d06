#pragma once

#include <QHeaderView>

// The hour scale above the week plan's bars: 0, 2, 4 ... 22 with quarter, half, hour and
// two-hour ticks.
class RecPlanViewHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit RecPlanViewHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
};
