#pragma once

#include <QString>
#include <QVector>

class QCPAxis;

// The axis calls the charts were designed with, on the library's tickers: a fixed tick
// step, labels given as vectors, a sub-tick count, and the automatic step (a range divided
// by 6, its mantissa below 5 rounded down to a half, else down to an even digit).
namespace PlotAxisCompat {

void SetFixedStep(QCPAxis* axis, double step, int subTicks = 0);
void SetVectorLabels(QCPAxis* axis,
                     const QVector<double>& ticks,
                     const QVector<QString>& labels,
                     int subTicks = 0);
void SetSubTickCount(QCPAxis* axis, int subTicks);
// The automatic step of a range of the given size; 1 for an empty or inverted range.
double AutoTickStep(double rangeSize);
// The automatic step applied as the axis's fixed step, from its current range.
void SetAutoStep(QCPAxis* axis, int subTicks = 0);

} // namespace PlotAxisCompat
