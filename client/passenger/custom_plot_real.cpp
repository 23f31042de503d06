/*
 * Draws the real-time chart from a rolling list of at most kSlots samples. AddRealData and
 * ClearRealData change the list only. InitAxes then rescales y to the samples and reports the
 * first and last sample times and the y range through update_axislabel, and DrawRealData replaces
 * the three curves. PassengerReal calls them in that order after each search.
 */
#include "passenger/custom_plot_real.h"

#include "passenger/passenger_rules.h"
#include "passenger/plot_axis_compat.h"

namespace {

const QColor kRealChartBackground(38, 48, 64);
const QColor kRealPlotBackground(52, 66, 87);
const QColor kRealAxisColour(52, 66, 87);
const QColor kRealEnteredColour(126, 192, 54);
const QColor kRealLeftColour(255, 185, 75);
const QColor kRealRemainingColour(67, 141, 224);

} // namespace

// Graphs 0, 1 and 2 are entered, left and remaining, in the order DrawRealData fills them.
// InitAxes emits here before anything can be connected.
CustomPlotReal::CustomPlotReal(QWidget* parent)
    : QCustomPlot(parent)
{
    for (int i = 0; i < 3; ++i)
        addGraph(xAxis, yAxis);
    InitAxes();
}

// E.g. with seven held, an eighth drops the first, so index 0 is always the oldest.
void CustomPlotReal::AddRealData(const CPassengerRealData& sample)
{
    m_samples.append(sample);
    while (m_samples.size() > kSlots)
        m_samples.removeFirst();
}

void CustomPlotReal::ClearRealData()
{
    m_samples.clear();
}

unsigned CustomPlotReal::GetMaxValue() const
{
    return PassengerRules::ChartMaxValue(m_samples);
}

// Both labels are empty with no samples. The last label is set only once all seven are held, since
// only then does the newest sample sit at the right edge, x = 6.
void CustomPlotReal::GetAxisLabels(QString& first, QString& last) const
{
    first.clear();
    last.clear();
    if (m_samples.isEmpty())
        return;
    first = QString::fromUtf8(m_samples.first().time.c_str());
    if (m_samples.size() == kSlots)
        last = QString::fromUtf8(m_samples.last().time.c_str());
}

void CustomPlotReal::InitAxes()
{
    // One slot a sample from x 0 to 6, so a list not yet full fills from the left.
    xAxis->setRange(0, kSlots - 1);
    PlotAxisCompat::SetFixedStep(xAxis, 1);
    axisRect()->setupFullAxesBox(false);
    yAxis->grid()->setVisible(false);
    axisRect()->setBackground(QBrush(kRealPlotBackground));
    setBackground(QBrush(kRealChartBackground));
    xAxis->setTickLabels(false);
    yAxis->setTickLabels(false);
    setContentsMargins(0, 0, 0, 0);
    xAxis->setTickLabelPadding(0);
    xAxis->setLabelPadding(0);
    const QPen axisPen(kRealAxisColour, 2);
    for (QCPAxis* axis : {xAxis, yAxis, xAxis2, yAxis2}) {
        axis->setTicks(false);
        PlotAxisCompat::SetSubTickCount(axis, 0);
        axis->setBasePen(axisPen);
    }
    // The one y step spans the whole range, so only the two ends matter.
    const unsigned yMax = GetMaxValue();
    yAxis->setRange(0, yMax);
    PlotAxisCompat::SetFixedStep(yAxis, yMax);
    QString first;
    QString last;
    GetAxisLabels(first, last);
    emit update_axislabel(first, last, 0, yMax);
}

void CustomPlotReal::DrawRealData()
{
    // Only the held samples are drawn: a curve never drops to a zero that was not counted.
    QVector<double> x;
    QVector<double> entered;
    QVector<double> left;
    QVector<double> remaining;
    for (int k = 0; k < m_samples.size() && k < kSlots; ++k) {
        const CPassengerRealData& sample = m_samples.at(k);
        x.append(k);
        entered.append(sample.enter);
        left.append(sample.leave);
        remaining.append(sample.remain);
    }
    const struct
    {
        const QVector<double>& values;
        QColor colour;
        QCPScatterStyle::ScatterShape shape;
    } series[] = {
        {entered, kRealEnteredColour, QCPScatterStyle::ssCircle},
        {left, kRealLeftColour, QCPScatterStyle::ssSquare},
        {remaining, kRealRemainingColour, QCPScatterStyle::ssSquare},
    };
    for (int i = 0; i < 3; ++i) {
        QCPGraph* g = graph(i);
        g->setPen(QPen(QColor(0, 0, 0, 0)));
        g->setData(x, series[i].values, true);
        g->setPen(QPen(series[i].colour, 2));
        g->setScatterStyle(QCPScatterStyle(series[i].shape, 4));
    }
    replot();
}
