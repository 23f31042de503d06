#pragma once

#include "traffic_records.h"

#include "passenger/qcustomplot_include.h"

#include <QList>

// The live chart of the real-time view: the last seven samples as three lines (entered,
// left, remaining) over seven fixed slots, without ticks or tick labels; the view shows
// the axes' end values, which the chart reports through update_axislabel.
class CustomPlotReal : public QCustomPlot
{
    Q_OBJECT
public:
    static constexpr int kSlots = 7;

    explicit CustomPlotReal(QWidget* parent = nullptr);

    // Keeps a copy; the oldest goes once more than seven are held. Draws nothing.
    void AddRealData(const CPassengerRealData& sample);
    // Forgets the samples; what was drawn stays until the next DrawRealData.
    void ClearRealData();
    // The axes' look and ranges from the held samples; reports the labels.
    void InitAxes();
    // The three curves from the held samples, one point a sample.
    void DrawRealData();

    const QList<CPassengerRealData>& Samples() const { return m_samples; }
    unsigned GetMaxValue() const;
    void GetAxisLabels(QString& first, QString& last) const;

signals:
    void update_axislabel(QString first, QString last, uint yMin, uint yMax);

private:
    QList<CPassengerRealData> m_samples;
};
