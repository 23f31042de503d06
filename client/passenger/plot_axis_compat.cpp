/*
 * Rebuilds the charts' axis helpers on the library's ticker classes. The two local tickers return
 * a stored sub-tick count instead of deriving one. SetFixedStep and SetVectorLabels install a new
 * ticker, and SetSubTickCount changes the count in place. SetAutoStep computes a step from the
 * axis's present range, so that range must be set first.
 */
#include "passenger/plot_axis_compat.h"

#include "passenger/qcustomplot_include.h"

#include <cmath>

namespace {

// Tickers whose sub-tick count is set rather than derived from the step.
class CompatFixedTicker : public QCPAxisTickerFixed
{
public:
    explicit CompatFixedTicker(int subTicks)
        : m_subTicks(subTicks)
    {
    }
    void setSubTicks(int subTicks) { m_subTicks = subTicks; }

protected:
    // The step argument is ignored: the stored count holds for every step.
    int getSubTickCount(double) override { return m_subTicks; }

private:
    int m_subTicks;
};

class CompatTextTicker : public QCPAxisTickerText
{
public:
    explicit CompatTextTicker(int subTicks)
        : m_subTicks(subTicks)
    {
    }
    void setSubTicks(int subTicks) { m_subTicks = subTicks; }

protected:
    int getSubTickCount(double) override { return m_subTicks; }

private:
    int m_subTicks;
};

} // namespace

namespace PlotAxisCompat {

void SetFixedStep(QCPAxis* axis, double step, int subTicks)
{
    QSharedPointer<CompatFixedTicker> ticker(new CompatFixedTicker(subTicks));
    // A zero or negative step falls back to 1.
    ticker->setTickStep(step > 0 ? step : 1.0);
    // ssNone keeps the step exactly as given rather than letting the ticker rescale it.
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    axis->setTicker(ticker);
    // Sub-ticks are drawn only when a count above 0 was asked for.
    axis->setSubTicks(subTicks > 0);
}

void SetVectorLabels(QCPAxis* axis,
                     const QVector<double>& ticks,
                     const QVector<QString>& labels,
                     int subTicks)
{
    QSharedPointer<CompatTextTicker> ticker(new CompatTextTicker(subTicks));
    ticker->setTicks(ticks, labels);
    axis->setTicker(ticker);
    axis->setSubTicks(subTicks > 0);
}

void SetSubTickCount(QCPAxis* axis, int subTicks)
{
    const QSharedPointer<QCPAxisTicker> current = axis->ticker();
    // Only the two local ticker types store a count; for any other ticker only the drawing switch
    // below changes.
    if (auto* fixed = dynamic_cast<CompatFixedTicker*>(current.data()))
        fixed->setSubTicks(subTicks);
    else if (auto* text = dynamic_cast<CompatTextTicker*>(current.data()))
        text->setSubTicks(subTicks);
    axis->setSubTicks(subTicks > 0);
}

double AutoTickStep(double rangeSize)
{
    // A NaN also fails rangeSize > 0 and gives 1.
    if (!(rangeSize > 0) || !std::isfinite(rangeSize))
        return 1.0;
    const double exact = rangeSize / 6.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(exact)));
    const double mantissa = exact / magnitude;
    // A range of 100 gives 16.67, mantissa 1.67, rounded down to 1.5, so the step is 15. A range
    // of 45 gives 7.5, rounded down to the even 6.
    if (mantissa < 5)
        return std::floor(mantissa * 2) / 2.0 * magnitude;
    return std::floor(mantissa / 2.0) * 2.0 * magnitude;
}

void SetAutoStep(QCPAxis* axis, int subTicks)
{
    SetFixedStep(axis, AutoTickStep(axis->range().size()), subTicks);
}

} // namespace PlotAxisCompat
