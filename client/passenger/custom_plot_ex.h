#pragma once

#include "traffic_records.h"

#include "passenger/qcustomplot_include.h"

#include <QPointF>

class CInfornote;

// The report chart: the people entered and left per slot of a search, as two lines or two
// sets of bars, 30 or 31 slots at a time as the report's scroll bar says, with a note of the
// hovered slot's time and counts beside the pointer.
class CustomPlotEx : public QCustomPlot
{
    Q_OBJECT
public:
    enum BarSet { EnteredBars, LeftBars, FrameBar, HoveredBar };
    enum GraphIndex { EnteredLine, LeftLine, GuideLine };

    explicit CustomPlotEx(QWidget* parent = nullptr);

    // Axes, graphs and bars shown or hidden; the note hides either way.
    void SetChartVisible(bool visible);
    void SetEnterVisible(bool visible) { m_enterShown = visible; }
    void SetLeaveVisible(bool visible) { m_leftShown = visible; }
    void SetLineChart(bool line) { m_lineChart = line; }
    // The x grid shows for lines only.
    void ApplyChartType();
    // The largest of the first count values of both arrays.
    static unsigned GetMaxValue(const unsigned* entered, const unsigned* left, unsigned count);
    void SetStatisticsData(const CTrafficStatisticsData& data) { m_data = data; }
    void SetPeriodType(int type) { m_periodType = type; }
    void SetTimeRange(unsigned begin, unsigned end);
    void SetupAxes(unsigned count, unsigned maximum);
    void DrawData(bool entered, bool left, bool line, const CTrafficStatisticsData& data);
    // index counts from 1, from the begin time.
    void GetSlotText(int type, int index, QString& text, bool shortForm) const;

    // For the report and the tests.
    CInfornote* Note() const { return m_note; }
    QCPBars* Bars(BarSet set) const { return m_bars[set]; }
    bool HoverOn() const { return m_hoverOn; }
    double YTickStep() const;
    // The x axis's labels by tick position.
    QMap<double, QString> XLabels() const;

public slots:
    void OnXAxisChanged(int value);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetXAxisLabels(int first, int last);
    void DrawCurve(const QVector<double>& x, const QVector<double>& y, int index, const QColor& colour);
    // The value whose bar reaches at least 5 pixels above the zero line.
    double RaisedBarValue(double value) const;
    void UpdateTip();
    void CurveTip(int slot);
    void BarTip(int slot, double x);

    CTrafficStatisticsData m_data;
    int m_periodType = 4;
    unsigned m_begin = 0;
    bool m_enterShown = false;
    bool m_leftShown = false;
    bool m_lineChart = true;
    bool m_hoverOn = false;
    QPointF m_pointer{-1, -1};
    CInfornote* m_note; // owned by the chart
    QCPBars* m_bars[4]; // owned by the chart
};
