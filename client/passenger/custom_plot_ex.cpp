/*
 * Draws counts of people entered and left per slot, as two curves or two bar sets, with a note for
 * the slot under the pointer. SetupAxes fixes the ranges, steps and labels and then replots.
 * DrawData comes after it, because it turns counts into bar heights through the current pixel
 * mapping. Hover reads the copy given to SetStatisticsData, not DrawData's argument, and it runs
 * only after SetChartVisible(true). UpdateTip picks the slot and leaves the highlight to CurveTip
 * or BarTip, which reuse the guide graph and the frame and hovered bar sets.
 */
#include "passenger/custom_plot_ex.h"

#include "passenger/c_infornote.h"
#include "passenger/passenger_report_rules.h"
#include "passenger/plot_axis_compat.h"

#include <algorithm>

namespace {

const QColor kExChartBackground(38, 48, 64);
const QColor kExPlotBackground(52, 66, 87);
const QColor kExEnteredColour(126, 192, 54);
const QColor kExLeftColour(255, 185, 75);
const QColor kExWhite(255, 255, 255);
const QColor kExAxisColour(147, 159, 177);
const QColor kExTransparent(0, 0, 0, 0);

} // namespace

namespace PlotRules = PassengerReportRules;

// Bars and graphs are made once here and are only restyled later. The axes stay hidden and hover
// stays off until SetChartVisible(true).
CustomPlotEx::CustomPlotEx(QWidget* parent)
    : QCustomPlot(parent)
{
    m_note = new CInfornote(this);
    m_note->hide();
    setBackground(QBrush(kExChartBackground));
    axisRect()->setBackground(QBrush(kExPlotBackground));
    xAxis->setVisible(false);
    yAxis->setVisible(false);
    // FrameBar is added before HoveredBar, so the hovered bar is drawn over its frame and only the
    // frame's wider, taller edge shows.
    for (QCPBars*& bars : m_bars)
        bars = new QCPBars(xAxis, yAxis);
    for (int i = 0; i < 3; ++i)
        addGraph(xAxis, yAxis);
}

// Hover follows visibility, so a hidden chart ignores the pointer.
void CustomPlotEx::SetChartVisible(bool visible)
{
    xAxis->setVisible(visible);
    yAxis->setVisible(visible);
    for (int i = 0; i < graphCount(); ++i)
        graph(i)->setVisible(visible);
    for (QCPBars* bars : m_bars)
        bars->setVisible(visible);
    m_note->hide();
    m_hoverOn = visible;
}

void CustomPlotEx::ApplyChartType()
{
    xAxis->grid()->setVisible(m_lineChart);
}

// count is clamped to TRAFFIC_MAX_SLOTS, and a count of 0 gives 0. E.g. entered {3, 9}, left {5,
// 2} and count 2 give 9.
unsigned CustomPlotEx::GetMaxValue(const unsigned* entered, const unsigned* left, unsigned count)
{
    unsigned top = 0;
    const unsigned n = std::min(count, unsigned(TRAFFIC_MAX_SLOTS));
    for (unsigned i = 0; i < n; ++i)
        top = std::max({top, entered[i], left[i]});
    return top;
}

void CustomPlotEx::SetTimeRange(unsigned begin, unsigned)
{
    m_begin = begin;
}

void CustomPlotEx::SetupAxes(unsigned count, unsigned maximum)
{
    SetChartVisible(true);
    yAxis->setLabel(tr("People"));
    yAxis->setLabelColor(kExWhite);
    // Slot 1 sits at x = 1, so starting the range at 0.5 leaves half a slot of room before it.
    xAxis->setRange(0.5, PlotRules::XUpper(count));
    yAxis->setRange(0, PlotRules::YTop(maximum));
    const QPen axisPen(kExAxisColour);
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->setTickLabelColor(kExAxisColour);
        axis->setBasePen(axisPen);
        axis->setTickPen(axisPen);
        axis->setTickLength(0, 5);
        PlotAxisCompat::SetSubTickCount(axis, 0);
    }
    xAxis->setTickLabels(false);
    // The steps the library would choose, fixed: one a slot, and the nearest whole number.
    PlotAxisCompat::SetFixedStep(xAxis, 1);
    // The step is the automatic one rounded half up: 2.5 gives 3 and 2.4 gives 2.
    const double autoStep = PlotAxisCompat::AutoTickStep(yAxis->range().size());
    PlotAxisCompat::SetFixedStep(yAxis, double(unsigned(autoStep + 0.5)));
    SetXAxisLabels(1, int(count));
    // Lays the axis rect out with its labels, so the bars' minimum height maps to the pixels
    // they are drawn at.
    replot();
}

// Gives one label a slot from first to last, in the short form. E.g. first 1 and last 3 give ticks
// 0 to 3, the first one blank.
void CustomPlotEx::SetXAxisLabels(int first, int last)
{
    QVector<double> ticks;
    QVector<QString> labels;
    // The first label stands for the tick one step left of the first slot.
    ticks << first - 1;
    labels << QString();
    for (int i = first; i <= last; ++i) {
        QString text;
        GetSlotText(m_periodType, i, text, true);
        ticks << i;
        labels << text;
    }
    PlotAxisCompat::SetVectorLabels(xAxis, ticks, labels);
    xAxis->setTickLabels(true);
    // Rotation goes by last, not by how many labels show: slots 31 to 60 are turned though there
    // are 30 labels.
    xAxis->setTickLabelRotation(last < 21 ? 0 : 60);
}

// ScrollWindow turns the scroll value into the visible range and the slots to label.
void CustomPlotEx::OnXAxisChanged(int value)
{
    double lower = 0;
    double upper = 0;
    int first = 0;
    int last = 0;
    PlotRules::ScrollWindow(value, lower, upper, first, last);
    xAxis->setRange(lower, upper);
    SetXAxisLabels(first, last);
    replot();
}

// Works in pixels: the value's pixel and the zero line's pixel go to MinBarPixel, and its answer
// maps back to a value.
double CustomPlotEx::RaisedBarValue(double value) const
{
    const double zero = yAxis->coordToPixel(yAxis->range().lower);
    return yAxis->pixelToCoord(PlotRules::MinBarPixel(yAxis->coordToPixel(value), zero));
}

// Clamps count to 0..TRAFFIC_MAX_SLOTS and puts slot i+1 at x = i + 1. entered and left choose
// which series is drawn, but keys and widths follow the shown flags from SetEnterVisible and
// SetLeaveVisible.
void CustomPlotEx::DrawData(bool entered, bool left, bool line, const CTrafficStatisticsData& data)
{
    const int n = std::clamp(data.count, 0, TRAFFIC_MAX_SLOTS);
    // An empty result leaves the earlier drawing as it was.
    if (n == 0)
        return;
    const bool both = m_enterShown && m_leftShown;
    QVector<double> x(n), enterY(n), leftY(n), enterKeys(n), leftKeys(n), enterBars(n), leftBars(n);
    for (int i = 0; i < n; ++i) {
        x[i] = i + 1;
        enterY[i] = data.enter[i];
        leftY[i] = data.leave[i];
        enterKeys[i] = PlotRules::BarKey(i + 1, true, both);
        leftKeys[i] = PlotRules::BarKey(i + 1, false, both);
        // Bars get the raised height so every bar reaches the minimum; the curves keep the true
        // counts.
        enterBars[i] = RaisedBarValue(data.enter[i]);
        leftBars[i] = RaisedBarValue(data.leave[i]);
    }
    // Whatever was drawn before goes, unless drawn again below.
    for (QCPBars* bars : m_bars)
        bars->setBrush(QBrush(kExTransparent));
    // This also hides the guide line, and the loop above hides the frame and hovered bars of an
    // earlier tip. Old data stays, only unseen.
    for (int i = 0; i < graphCount(); ++i)
        graph(i)->setPen(QPen(kExTransparent));
    if (line) {
        if (entered)
            DrawCurve(x, enterY, EnteredLine, kExEnteredColour);
        if (left)
            DrawCurve(x, leftY, LeftLine, kExLeftColour);
    } else {
        const struct
        {
            bool drawn;
            QCPBars* bars;
            const QVector<double>& keys;
            const QVector<double>& values;
            QColor colour;
        } sets[] = {{entered, m_bars[EnteredBars], enterKeys, enterBars, kExEnteredColour},
                    {left, m_bars[LeftBars], leftKeys, leftBars, kExLeftColour}};
        for (const auto& set : sets) {
            if (!set.drawn)
                continue;
            set.bars->setWidth(PlotRules::BarWidth(both));
            set.bars->setData(set.keys, set.values, true);
            set.bars->setPen(Qt::NoPen);
            set.bars->setBrush(QBrush(set.colour));
        }
    }
    replot();
}

void CustomPlotEx::DrawCurve(const QVector<double>& x,
                             const QVector<double>& y,
                             int index,
                             const QColor& colour)
{
    QCPGraph* g = graph(index);
    g->setData(x, y, true);
    g->setPen(QPen(colour, 2));
    g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 4));
}

// Both calls here pass m_periodType; the begin time is the one given to SetTimeRange.
void CustomPlotEx::GetSlotText(int type, int index, QString& text, bool shortForm) const
{
    text = PlotRules::SlotText(type, m_begin, index, shortForm);
}

double CustomPlotEx::YTickStep() const
{
    const auto fixed = yAxis->ticker().dynamicCast<QCPAxisTickerFixed>();
    return fixed ? fixed->tickStep() : 0;
}

QMap<double, QString> CustomPlotEx::XLabels() const
{
    const auto text = xAxis->ticker().dynamicCast<QCPAxisTickerText>();
    return text ? text->ticks() : QMap<double, QString>();
}

void CustomPlotEx::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_hoverOn)
        return;
    const QPoint pos = event->pos();
    const QRect area = axisRect()->rect();
    if (pos.x() < area.left() || pos.x() > area.left() + area.width() || pos.y() < area.top()
        || pos.y() > area.top() + area.height())
        return;
    m_pointer = pos;
    UpdateTip();
}

// Nothing happens when no series is shown or the slot is outside 1 to m_data's count, which is
// clamped as in DrawData.
void CustomPlotEx::UpdateTip()
{
    if (!m_enterShown && !m_leftShown)
        return;
    const double r = xAxis->pixelToCoord(m_pointer.x());
    const int s = PlotRules::TipSlot(r);
    const double w = yAxis->pixelToCoord(m_pointer.y());
    if (s < 1 || s > std::clamp(m_data.count, 0, TRAFFIC_MAX_SLOTS))
        return;
    QString text;
    GetSlotText(m_periodType, s, text, false);
    m_note->SetNumVisible(false);
    m_note->SetAxisText(text);
    if (m_lineChart)
        CurveTip(s);
    else
        BarTip(s, r);
    m_note->FitToContents();
    // The note is placed from the pixel 0.2 slot right of the slot and from the pointer's height.
    const QPoint place = PlotRules::NotePlace(xAxis->coordToPixel(s + 0.2), yAxis->coordToPixel(w),
                                   m_note->size(), size());
    m_note->show();
    m_note->move(place);
    replot();
}

// slot counts from 1, so m_data is read at slot - 1. The dotted guide runs from 0 to YTop of the
// largest count in m_data.
void CustomPlotEx::CurveTip(int slot)
{
    const unsigned top = GetMaxValue(m_data.enter, m_data.leave, unsigned(m_data.count));
    if (m_enterShown)
        m_note->SetEnterText(tr("Total People Entered: %1").arg(m_data.enter[slot - 1]));
    if (m_leftShown)
        m_note->SetLeftText(tr("Total People Left: %1").arg(m_data.leave[slot - 1]));
    QCPGraph* guide = graph(GuideLine);
    guide->setData(QVector<double>{double(slot), double(slot)}, QVector<double>{0.0, double(PlotRules::YTop(top))}, true);
    guide->setPen(QPen(kExWhite, 1, Qt::DotLine));
}

// Highlights one bar only, entered or left, as TipOnEntered decides from the pointer's x; it is
// drawn again over a frame in the other series' colour. E.g. width 0.4 at key 3 puts the edge at
// 3.2; if 4 pixels on is 3.25, extra is 0.05 and the frame is 0.45 wide.
void CustomPlotEx::BarTip(int slot, double x)
{
    const bool both = m_enterShown && m_leftShown;
    const bool entered = PlotRules::TipOnEntered(slot, x, m_enterShown, m_leftShown);
    const double key = PlotRules::BarKey(slot, entered, both);
    const unsigned count = entered ? m_data.enter[slot - 1] : m_data.leave[slot - 1];
    const double value = RaisedBarValue(count);
    if (entered)
        m_note->SetEnterText(tr("Total People Entered: %1").arg(count));
    else
        m_note->SetLeftText(tr("Total People Left: %1").arg(count));
    m_bars[FrameBar]->setBrush(QBrush(entered ? kExLeftColour : kExEnteredColour));
    m_bars[HoveredBar]->setBrush(QBrush(entered ? kExEnteredColour : kExLeftColour));
    const double width = PlotRules::BarWidth(both);
    const double edge = key + width / 2;
    // 4 pixels in x units: the frame stands 2 pixels out on each side and above.
    const double extra = xAxis->pixelToCoord(xAxis->coordToPixel(edge) + 4) - edge;
    // Pixels grow downward, so 2 pixels up means minus 2.
    const double frameTop = yAxis->pixelToCoord(yAxis->coordToPixel(value) - 2);
    m_bars[HoveredBar]->setWidth(width);
    m_bars[HoveredBar]->setData(QVector<double>{key, key}, QVector<double>{0.0, value});
    m_bars[HoveredBar]->setPen(Qt::NoPen);
    m_bars[FrameBar]->setWidth(width + extra);
    m_bars[FrameBar]->setData(QVector<double>{key, key}, QVector<double>{0.0, frameTop});
    m_bars[FrameBar]->setPen(Qt::NoPen);
}

// Acts only with hover on; the base class still gets the event.
void CustomPlotEx::leaveEvent(QEvent* event)
{
    if (m_hoverOn) {
        replot();
        m_note->hide();
    }
    QCustomPlot::leaveEvent(event);
}
