#pragma once

#include "passenger/passenger_report_rules.h"

#include "traffic_records.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <list>

class CPassengerModelEx;
class CustomDateTimeEdit;
class CustomPlotEx;
class PassengerProgress;
class PassengerVideoChnPanel;
class QButtonGroup;
class QComboBox;
class QPushButton;
class QScrollBar;
class QTimer;
class TableViewEx;

namespace Ui {
class PassengerReport;
}

// The "Report Statistics" tab: the ticked counting channels are searched over up to 60
// minutes, hours, days or months behind a progress overlay; the sums of all channels are
// charted as lines or bars, and the counts per channel and period listed and exported.
class PassengerReport : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kProgressMs = 1000;

    // What the shown result was collected with: its texts, regrouping and title read it.
    struct ShownSearch
    {
        int periodType = 4;
        unsigned begin = 0;
        unsigned end = 0;
    };

    explicit PassengerReport(QWidget* parent = nullptr);
    ~PassengerReport() override;

    void InitReport();
    void CloseReport();

    // The "Statistics Time" text of a period from index 0.
    void GetSlotText(int periodType, int index, QString& text) const;
    void FillRowsByChannel(int periodType, int periods, std::list<CTrafficStatisticsData>& results);
    void FillRowsByTime(int periodType, int periods, const std::list<CTrafficStatisticsData>& results);
    QString MakeExportTitle(int periodType) const;

    // For the page and the tests.
    bool IsSearching() const { return m_searching; }
    const CTrafficStatisticsCond& Condition() const { return m_cond; }
    const ShownSearch& Shown() const { return m_shown; }
    const CTrafficStatisticsData& Totals() const { return m_totals; }
    const QList<CPassengerInfo>& Rows() const { return m_rows; }
    bool EnterShown() const { return m_enterShown; }
    bool LeftShown() const { return m_leftShown; }
    bool LineChart() const { return m_lineChart; }
    PassengerVideoChnPanel* ChannelPanel() const;
    CustomPlotEx* Chart() const;
    PassengerProgress* Progress() const { return m_progress; }
    QTimer* ProgressTimer() const { return m_progressTimer; }
    QScrollBar* ScrollBar() const;
    TableViewEx* Table() const;
    CPassengerModelEx* Model() const { return m_model; }
    QComboBox* PeriodCombo() const;
    CustomDateTimeEdit* BeginEdit() const;
    CustomDateTimeEdit* EndEdit() const;
    QWidget* LegendFrame() const;
    QPushButton* ChartTypeButton(bool line) const;
    QPushButton* LegendIcon(bool entered) const;

public slots:
    void on_btn_Statistics_clicked();
    void on_btn_Curvegraph_clicked();
    void on_btn_Bargraph_clicked();
    void on_btn_Export_clicked();
    void OnCheckedEnterClicked(bool checked);
    void OnCheckedLeftClicked(bool checked);
    void OnCustomSearchType(int index);
    void OnBtnTodayClicked();
    void OnBtnLastSevenClicked();
    void OnBtnLastThirtyClicked();
    void OnGetSearchProgress();
    void OnStopSearchData();
    void onHeaderClicked(int section);
    void mouseEnterEncView(QModelIndex index);

private:
    void SetRunTimeNames();
    void SetUpCombo();
    void SetUpTable();
    bool TakeCheckedChannels(CTrafficStatisticsCond& cond);
    bool CheckSearchTime(CTrafficStatisticsCond& cond, int& periods);
    void QuickSearch(PassengerReportRules::Quick which);
    void SelectPeriodType(int type);
    void StartSearch(const CTrafficStatisticsCond& cond, int periods);
    void ShowResult();
    void ResetReport();
    PassengerReportRules::PeriodText PeriodTexts(int periodType, int periods) const;
    void SetLegendIcon(bool entered, bool shown);
    void SetLegendIcons();
    void GetExportFileName(QString& file, QString& title);
    bool WriteCsvFile(const QString& file, const QString& title);

    Ui::PassengerReport* ui; // owned
    CTrafficStatisticsCond m_cond; // of the search started last
    ShownSearch m_shown;
    std::list<CTrafficStatisticsData> m_results;
    CTrafficStatisticsData m_totals;
    QList<CPassengerInfo> m_rows;
    CPassengerModelEx* m_model; // owned
    bool m_enterShown = false;
    bool m_leftShown = false;
    bool m_lineChart = true;
    bool m_searching = false;
    long long m_handle = 0;
    int m_slotCount = 0;
    QTimer* m_progressTimer;       // owned by the report
    PassengerProgress* m_progress; // owned by the report
    QButtonGroup* m_chartTypes;    // owned by the report
};
