// The live chart: the labels and y range it reports, the seven samples it keeps, and the
// points it hands the three graphs.
#include "passenger/custom_plot_real.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QtTest>

namespace passenger_tst_custom_plot_real {

namespace {

// Builds one live sample with the given counts and time text.
CPassengerRealData sample(unsigned enter, unsigned leave, unsigned remain, const char* time)
{
    CPassengerRealData s;
    s.enter = enter;
    s.leave = leave;
    s.remain = remain;
    s.time = time;
    return s;
}

// Reads a graph's points in key order.
QList<QPointF> points(QCPGraph* graph)
{
    QList<QPointF> out;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        out << QPointF(it->key, it->value);
    return out;
}

} // namespace

class TstCustomPlotReal : public QObject
{
    Q_OBJECT
private slots:
    void noSampleReportsDefaults();
    void keepsTheLastSeven();
    void drawsOnlyHeldSamples();
    void axesLook();
};

// With no samples, InitAxes reports once, giving empty first and last times and a range of 0 to
// 10. The x axis ends at 6, room for seven samples at keys 0 to 6.
void TstCustomPlotReal::noSampleReportsDefaults()
{
    CustomPlotReal chart;
    QSignalSpy labels(&chart, &CustomPlotReal::update_axislabel);
    chart.InitAxes();
    QCOMPARE(labels.count(), 1);
    // The signal carries the first time, the last time, and the y lower and upper bounds as
    // unsigned values.
    QCOMPARE(labels.first(), (QVariantList{QString(), QString(), 0u, 10u}));
    QCOMPARE(chart.yAxis->range().lower, 0.0);
    QCOMPARE(chart.yAxis->range().upper, 10.0);
    QCOMPARE(chart.xAxis->range().upper, 6.0);
}

void TstCustomPlotReal::keepsTheLastSeven()
{
    CustomPlotReal chart;
    QSignalSpy labels(&chart, &CustomPlotReal::update_axislabel);
    for (int i = 1; i <= 6; ++i)
        chart.AddRealData(sample(i, 0, 0, qPrintable(QStringLiteral("t%1").arg(i))));
    // Six samples report the first time only; the last label stays empty until a seventh arrives.
    chart.InitAxes();
    QCOMPARE(labels.takeLast(), (QVariantList{QStringLiteral("t1"), QString(), 0u, 10u}));

    // The remain of 500 does not raise the top: entered 11 gives 13.
    chart.AddRealData(sample(11, 0, 500, "t7"));
    chart.InitAxes();
    QCOMPARE(labels.takeLast(),
             (QVariantList{QStringLiteral("t1"), QStringLiteral("t7"), 0u, 13u}));

    // The eighth drops the first: the second is slot 0, the newest slot 6.
    chart.AddRealData(sample(100, 0, 0, "t8"));
    QCOMPARE(chart.Samples().size(), 7);
    QCOMPARE(chart.Samples().first().time, std::string("t2"));
    // Entered 100 lifts both the reported top and the axis to 120.
    chart.InitAxes();
    QCOMPARE(labels.takeLast(),
             (QVariantList{QStringLiteral("t2"), QStringLiteral("t8"), 0u, 120u}));
    QCOMPARE(chart.yAxis->range().upper, 120.0);
}

void TstCustomPlotReal::drawsOnlyHeldSamples()
{
    CustomPlotReal chart;
    chart.AddRealData(sample(5, 2, 3, "a"));
    chart.AddRealData(sample(7, 4, 3, "b"));
    chart.AddRealData(sample(9, 9, 0, "c"));
    chart.DrawRealData();
    // Graphs 0, 1 and 2 take entered, left and remain, keyed by the sample's place counted from 0.
    QCOMPARE(points(chart.graph(0)), (QList<QPointF>{{0, 5}, {1, 7}, {2, 9}}));
    QCOMPARE(points(chart.graph(1)), (QList<QPointF>{{0, 2}, {1, 4}, {2, 9}}));
    QCOMPARE(points(chart.graph(2)), (QList<QPointF>{{0, 3}, {1, 3}, {2, 0}}));
    QCOMPARE(chart.graph(0)->pen().color(), QColor(126, 192, 54));
    QCOMPARE(chart.graph(1)->scatterStyle().shape(), QCPScatterStyle::ssSquare);

    // Cleared, the old curves stay until the next draw, which draws nothing; the labels
    // are not reported again.
    QSignalSpy labels(&chart, &CustomPlotReal::update_axislabel);
    chart.ClearRealData();
    QCOMPARE(points(chart.graph(0)).size(), 3);
    chart.DrawRealData();
    for (int i = 0; i < 3; ++i)
        QVERIFY(points(chart.graph(i)).isEmpty());
    QCOMPARE(labels.count(), 0);
}

void TstCustomPlotReal::axesLook()
{
    CustomPlotReal chart;
    // The secondary axes are visible as a frame: no ticks or labels, and a 2px line in the same
    // colour as the plot background.
    QVERIFY(chart.xAxis2->visible());
    QVERIFY(chart.yAxis2->visible());
    QVERIFY(!chart.xAxis->tickLabels());
    QVERIFY(!chart.yAxis->tickLabels());
    QVERIFY(!chart.yAxis->grid()->visible());
    for (QCPAxis* axis : {chart.xAxis, chart.yAxis, chart.xAxis2, chart.yAxis2}) {
        QVERIFY(!axis->ticks());
        QCOMPARE(axis->basePen().color(), QColor(52, 66, 87));
        QCOMPARE(axis->basePen().width(), 2);
    }
    QCOMPARE(chart.axisRect()->backgroundBrush().color(), QColor(52, 66, 87));
}

} // namespace passenger_tst_custom_plot_real

OMNILO_TEST_MAIN(passenger_tst_custom_plot_real::TstCustomPlotReal)
#include "tst_custom_plot_real.moc"
