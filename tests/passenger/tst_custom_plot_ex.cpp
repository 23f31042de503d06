// The report chart with its note, and the search overlay: ranges, labels and steps, bars
// and their minimum height, the pointer's note and highlight; the overlay's hold on its
// parent and its stop requests.
#include "passenger/c_infornote.h"
#include "passenger/custom_plot_ex.h"
#include "passenger/passenger_progress.h"

#include "common/widget_title.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <ctime>

namespace passenger_tst_custom_plot_ex {

namespace {

// The entered series' colour; the bar, frame and line checks compare against it.
const QColor kEnteredColour(126, 192, 54);

// Fills every slot, not just the first count: slot i gets enterBase + i entered and leaveBase + i
// left, so with the defaults index 2 holds 12 and 6.
CTrafficStatisticsData totals(int count, unsigned enterBase = 10, unsigned leaveBase = 4)
{
    CTrafficStatisticsData data;
    data.count = count;
    for (int i = 0; i < TRAFFIC_MAX_SLOTS; ++i) {
        data.enter[i] = enterBase + unsigned(i);
        data.leave[i] = leaveBase + unsigned(i);
    }
    return data;
}

// The chart as the report leaves it after a search.
void showResult(CustomPlotEx& chart, const CTrafficStatisticsData& data, bool line = true)
{
    chart.SetEnterVisible(true);
    chart.SetLeaveVisible(true);
    chart.SetLineChart(line);
    chart.SetStatisticsData(data);
    chart.SetPeriodType(1);
    // The range starts at midnight of a fixed day in UTC, which initTestCase sets, and the note
    // texts checked below carry that day.
    chart.SetTimeRange(unsigned(QDateTime(QDate(2024, 3, 7), QTime(0, 0)).toSecsSinceEpoch()), 0);
    // The y axis is sized from the maximum GetMaxValue finds in the two series over count slots.
    chart.SetupAxes(unsigned(data.count),
                    CustomPlotEx::GetMaxValue(data.enter, data.leave, unsigned(data.count)));
    chart.DrawData(true, true, line, data);
}

void moveTo(CustomPlotEx& chart, double x, double y)
{
    // Maps plot coordinates to pixels through the axes, so tests aim at a slot and a count rather
    // than a pixel; the move carries no button.
    const QPointF pos(chart.xAxis->coordToPixel(x), chart.yAxis->coordToPixel(y));
    QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
}

QList<double> keys(QCPBars* bars)
{
    QList<double> out;
    for (auto it = bars->data()->constBegin(); it != bars->data()->constEnd(); ++it)
        out << it->key;
    return out;
}

QList<double> values(QCPBars* bars)
{
    QList<double> out;
    for (auto it = bars->data()->constBegin(); it != bars->data()->constEnd(); ++it)
        out << it->value;
    return out;
}

// Counts presses that reach the watched object; returning false lets every event go on to its
// target unchanged.
class PressCounter : public QObject
{
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

} // namespace

class TstCustomPlotEx : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void overlayHoldsItsParent();
    void overlayStopsOncePerRequest();
    void noteLinesAndMouse();
    void rangesLabelsAndSteps();
    void scrollWindows();
    void barsKeysWidthsAndMinimumHeight();
    void emptyRecordChangesNothing();
    void pointerOverBars();
    void pointerOverLines();

private:
    // Made, sized to 1200 by 400 and shown by init for each test, then deleted by cleanup.
    CustomPlotEx* m_chart = nullptr;
};

void TstCustomPlotEx::initTestCase()
{
    // tzset makes the C runtime reread TZ after qputenv, so epoch seconds and hour labels agree on
    // any machine.
    qputenv("TZ", "UTC");
    tzset();
}

void TstCustomPlotEx::init()
{
    m_chart = new CustomPlotEx;
    m_chart->resize(1200, 400);
    m_chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_chart));
}

void TstCustomPlotEx::cleanup()
{
    delete m_chart;
    m_chart = nullptr;
}

// The overlay starts hidden and covers its parent's whole rect while shown. It refuses the
// parent's close and follows resizes while shown, and it takes the current size when shown again.
// Once hidden, it lets the close through.
void TstCustomPlotEx::overlayHoldsItsParent()
{
    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    auto* overlay = new PassengerProgress(&parent);
    QVERIFY(overlay->isHidden());
    overlay->show();
    QCOMPARE(overlay->geometry(), parent.rect());
    QVERIFY(!parent.close());
    QVERIFY(parent.isVisible());

    parent.resize(900, 700);
    QCOMPARE(overlay->geometry(), QRect(0, 0, 900, 700));

    overlay->hide();
    parent.resize(500, 300);
    overlay->show();
    QCOMPARE(overlay->geometry(), QRect(0, 0, 500, 300));

    overlay->hide();
    QVERIFY(parent.close());
}

// The Stop button and the title bar's close button each emit stop_search once. The close button
// only asks, so the overlay stays visible.
void TstCustomPlotEx::overlayStopsOncePerRequest()
{
    QWidget parent;
    auto* overlay = new PassengerProgress(&parent);
    parent.show();
    overlay->show();
    QSignalSpy stops(overlay, &PassengerProgress::stop_search);
    auto* stop = overlay->findChild<QPushButton*>(QStringLiteral("btnOk"));
    QVERIFY(stop);
    QCOMPARE(stop->text(), QStringLiteral("Stop"));
    QTest::mouseClick(stop, Qt::LeftButton);
    QCOMPARE(stops.count(), 1);
    overlay->findChild<WidgetTitle*>()->on_closeBtn_clicked();
    QCOMPARE(stops.count(), 2);
    QVERIFY(overlay->isVisible());
    QVERIFY(overlay->findChild<WidgetTitle*>()->GetMaxButton()->isHidden());
    overlay->SetProgress(68);
    QCOMPARE(overlay->Progress(), 68);
}

void TstCustomPlotEx::noteLinesAndMouse()
{
    CInfornote* note = m_chart->Note();
    QCOMPARE(note->objectName(), QStringLiteral("InfoBody"));
    QCOMPARE(note->findChildren<QLabel*>(QStringLiteral("Infolabel")).size(), 3);
    note->SetAxisText(QStringLiteral("2024/03/07 01"));
    note->SetEnterText(QStringLiteral("Total People Entered: 5"));
    note->SetLeftText(QStringLiteral("Total People Left: 3"));
    note->FitToContents();
    // Height with all three lines, the base for the one-line difference below.
    const int threeLines = note->height();

    // Hiding the number line drops the entered line, and the note shrinks by exactly one label's
    // height; the entered text is still held.
    note->SetNumVisible(false);
    note->SetLeftText(QStringLiteral("Total People Left: 3"));
    note->FitToContents();
    QVERIFY(!note->EnterShown());
    QVERIFY(note->LeftShown());
    const int lineHeight = note->findChildren<QLabel*>().first()->sizeHint().height();
    QCOMPARE(note->height(), threeLines - lineHeight);
    QCOMPARE(note->EnterText(), QStringLiteral("Total People Entered: 5"));

    // The note lets presses through to the chart under it.
    note->move(200, 100);
    note->show();
    const QPoint inside = note->geometry().center();
    // childAt passing over the note shows the note is transparent to the mouse.
    QVERIFY(m_chart->childAt(inside) != note);
    PressCounter counter;
    m_chart->installEventFilter(&counter);
    // The press goes through the window, as a real click would, and the chart's filter sees
    // exactly one.
    QTest::mousePress(m_chart->windowHandle(), Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(m_chart->windowHandle(), Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(counter.presses, 1);
}

void TstCustomPlotEx::rangesLabelsAndSteps()
{
    const struct
    {
        int count;
        double upper;
        double rotation;
    } cases[] = {{5, 7.6, 0}, {24, 24.6, 60}, {60, 30.6, 60}};
    for (const auto& c : cases) {
        showResult(*m_chart, totals(c.count));
        QCOMPARE(m_chart->xAxis->range().lower, 0.5);
        QCOMPARE(m_chart->xAxis->range().upper, c.upper);
        QCOMPARE(m_chart->xAxis->tickLabelRotation(), c.rotation);
        const QMap<double, QString> labels = m_chart->XLabels();
        // Labels cover keys 0 to count, with key 0 blank and slot 1 labelled 01.
        QCOMPARE(labels.size(), c.count + 1);
        QCOMPARE(labels.value(0), QString());
        QCOMPARE(labels.value(1), QStringLiteral("01"));
    }
    QVERIFY(m_chart->HoverOn());
    QVERIFY(m_chart->xAxis->visible());

    const struct
    {
        unsigned maximum;
        double top;
    } tops[] = {{0, 10}, {9, 10}, {50, 60}};
    // A maximum of 0 or 9 gives a top of 10, and 50 gives 60.
    for (const auto& t : tops) {
        m_chart->SetupAxes(5, t.maximum);
        QCOMPARE(m_chart->yAxis->range().upper, t.top);
    }
    // 0 to 10: the automatic step 1.5 is fixed to 2.
    m_chart->SetupAxes(5, 0);
    QCOMPARE(m_chart->YTickStep(), 2.0);
    QCOMPARE(m_chart->yAxis->label(), QStringLiteral("People"));

    // Hiding the chart also turns off hover, the x axis and the bars.
    m_chart->SetChartVisible(false);
    QVERIFY(!m_chart->HoverOn());
    QVERIFY(!m_chart->xAxis->visible());
    QVERIFY(!m_chart->Bars(CustomPlotEx::EnteredBars)->visible());
}

void TstCustomPlotEx::scrollWindows()
{
    showResult(*m_chart, totals(60));
    const struct
    {
        int value;
        double lower;
        double upper;
        int first;
        int last;
    } cases[] = {{0, 0.5, 30.6, 1, 30}, {1, 0.5, 31.6, 1, 31}, {30, 29.5, 60.6, 30, 60}};
    // Scroll value 30 shows slots 30 to 60 on 29.5 to 60.6, and value 1 shows slots 1 to 31;
    // values 0 and 1 both start at 0.5. The label keys run from the slot before the first to the
    // last, and the last text matches GetSlotText for that slot.
    for (const auto& c : cases) {
        m_chart->OnXAxisChanged(c.value);
        QCOMPARE(m_chart->xAxis->range().lower, c.lower);
        QCOMPARE(m_chart->xAxis->range().upper, c.upper);
        const QMap<double, QString> labels = m_chart->XLabels();
        QCOMPARE(labels.firstKey(), double(c.first - 1));
        QCOMPARE(labels.lastKey(), double(c.last));
        QString text;
        m_chart->GetSlotText(1, c.last, text, true);
        QCOMPARE(labels.last(), text);
    }
}

void TstCustomPlotEx::barsKeysWidthsAndMinimumHeight()
{
    CTrafficStatisticsData data = totals(5);
    data.enter[2] = 0;
    showResult(*m_chart, data, false);
    QCPBars* entered = m_chart->Bars(CustomPlotEx::EnteredBars);
    QCPBars* left = m_chart->Bars(CustomPlotEx::LeftBars);
    // With both series shown, each slot k holds two bars of width 0.3, entered at k - 0.2 and left
    // at k + 0.2.
    QCOMPARE(keys(entered), (QList<double>{0.8, 1.8, 2.8, 3.8, 4.8}));
    QCOMPARE(keys(left), (QList<double>{1.2, 2.2, 3.2, 4.2, 5.2}));
    QCOMPARE(entered->width(), 0.3);
    QCOMPARE(left->width(), 0.3);
    QCOMPARE(entered->brush().color(), kEnteredColour);
    // A zero count stands 5 pixels tall.
    const double zeroRow = m_chart->yAxis->coordToPixel(0);
    // Entered count 0 at index 2 gets a value the axis places 5 pixels above zero; the left count
    // 6 beside it is drawn as it is.
    QVERIFY(qAbs(zeroRow - m_chart->yAxis->coordToPixel(values(entered).at(2)) - 5) < 0.01);
    QCOMPARE(values(left).at(2), 6.0);

    // One series alone stands centred and wider.
    m_chart->SetLeaveVisible(false);
    m_chart->DrawData(true, false, false, data);
    QCOMPARE(keys(entered), (QList<double>{1, 2, 3, 4, 5}));
    QCOMPARE(entered->width(), 0.5);
    // The hidden left series keeps its bars but with a fully transparent brush.
    QCOMPARE(left->brush().color().alpha(), 0);

    // Lines: the bars go transparent, the curves take the counts.
    m_chart->DrawData(true, false, true, data);
    QCOMPARE(entered->brush().color().alpha(), 0);
    QCOMPARE(m_chart->graph(0)->pen().color(), kEnteredColour);
    QCOMPARE(m_chart->graph(0)->data()->size(), 5);
    // Graph 1 stays invisible while the left series is hidden.
    QCOMPARE(m_chart->graph(1)->pen().color().alpha(), 0);
}

// A record with count 0 leaves the bars' keys and brush as they were and does not switch to lines,
// so graph 0 keeps the transparent pen of the bar drawing.
void TstCustomPlotEx::emptyRecordChangesNothing()
{
    showResult(*m_chart, totals(5), false);
    QCPBars* entered = m_chart->Bars(CustomPlotEx::EnteredBars);
    const QList<double> before = keys(entered);
    const QColor brush = entered->brush().color();
    m_chart->DrawData(true, true, true, totals(0));
    QCOMPARE(keys(entered), before);
    QCOMPARE(entered->brush().color(), brush);
    QCOMPARE(m_chart->graph(0)->pen().color().alpha(), 0);
}

void TstCustomPlotEx::pointerOverBars()
{
    const CTrafficStatisticsData data = totals(5);
    showResult(*m_chart, data, false);
    CInfornote* note = m_chart->Note();
    QVERIFY(note->isHidden());

    // The right half of slot 2: the left-count bar, framed in the entered colour.
    moveTo(*m_chart, 2.3, 5);
    QVERIFY(note->isVisible());
    QCOMPARE(note->AxisText(), QStringLiteral("2024/03/07 02"));
    QVERIFY(!note->EnterShown());
    QVERIFY(note->LeftShown());
    // Slot 2's count sits at index 1 of the arrays, since slots start at 1.
    QCOMPARE(note->LeftText(), QStringLiteral("Total People Left: %1").arg(data.leave[1]));
    QCOMPARE(m_chart->Bars(CustomPlotEx::FrameBar)->brush().color(), kEnteredColour);
    // The hovered series holds two points at the bar's key 2.2, the last at the hovered count.
    QCOMPARE(keys(m_chart->Bars(CustomPlotEx::HoveredBar)), (QList<double>{2.2, 2.2}));
    QCOMPARE(values(m_chart->Bars(CustomPlotEx::HoveredBar)).last(), double(data.leave[1]));
    // The note is kept inside the chart rather than placed past its right edge.
    QVERIFY(note->geometry().right() < m_chart->width());

    // The left half is the entered bar's.
    moveTo(*m_chart, 1.8, 5);
    QVERIFY(note->EnterShown());
    QVERIFY(!note->LeftShown());

    // Beyond the slot count the note stays as it was.
    const QRect place = note->geometry();
    // x 7 lies past the 5 slots.
    moveTo(*m_chart, 7, 5);
    QCOMPARE(note->geometry(), place);
    QCOMPARE(note->AxisText(), QStringLiteral("2024/03/07 02"));

    // With both series hidden the pointer changes nothing.
    m_chart->SetEnterVisible(false);
    m_chart->SetLeaveVisible(false);
    moveTo(*m_chart, 4, 5);
    QCOMPARE(note->AxisText(), QStringLiteral("2024/03/07 02"));

    // Leaving hides the note; the highlight stays until the next draw.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_chart, &leave);
    QVERIFY(note->isHidden());
    // Leave hides only the note; the hovered bar data stays.
    QCOMPARE(keys(m_chart->Bars(CustomPlotEx::HoveredBar)).size(), 2);
}

void TstCustomPlotEx::pointerOverLines()
{
    const CTrafficStatisticsData data = totals(24);
    showResult(*m_chart, data, true);
    // x 3.1 picks slot 3 on the line chart, whose counts are at index 2 of both series, and the
    // note shows both lines.
    moveTo(*m_chart, 3.1, 12);
    CInfornote* note = m_chart->Note();
    QVERIFY(note->isVisible());
    QCOMPARE(note->EnterText(), QStringLiteral("Total People Entered: %1").arg(data.enter[2]));
    QCOMPARE(note->LeftText(), QStringLiteral("Total People Left: %1").arg(data.leave[2]));
    QCPGraph* guide = m_chart->graph(CustomPlotEx::GuideLine);
    QCOMPARE(guide->data()->size(), 2);
    QCOMPARE(guide->data()->at(0)->key, 3.0);
    // The guide runs up from key 3.0 to 39, which is the largest entered count, 10 + 23, times 1.2
    // and truncated.
    QCOMPARE(guide->data()->at(1)->value, double(unsigned((10 + 23) * 1.2)));
    QCOMPARE(guide->pen().style(), Qt::DotLine);

    // Outside the plot area nothing moves.
    const QRect place = note->geometry();
    // Pixel (2, 2) is outside the plot area, so the move leaves the note in place.
    QMouseEvent outside(QEvent::MouseMove, QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(m_chart, &outside);
    QCOMPARE(note->geometry(), place);
}

} // namespace passenger_tst_custom_plot_ex

OMNILO_TEST_MAIN(passenger_tst_custom_plot_ex::TstCustomPlotEx)
#include "tst_custom_plot_ex.moc"
