/*
 * Runs the people-counting report: the ticked channels, a period type and a time range become a
 * traffic search condition. A search started through Svc is polled every kProgressMs. At 100
 * percent, or when a poll fails, its results are collected, summed per period for the chart and
 * turned into table rows. m_searching keeps searches from overlapping and makes a second stop do
 * nothing. m_shown holds the condition of the displayed result, which regrouping and the export
 * title use. Export writes the table rows as CSV through QSaveFile.
 */
#include "passenger/passenger_report.h"
#include "ui_passenger_report.h"

#include "passenger/c_passenger_model_ex.h"
#include "passenger/custom_plot_ex.h"
#include "passenger/passenger_progress.h"
#include "passenger/passenger_report_rules.h"
#include "passenger/passenger_video_chn_panel.h"

#include "base/svc.h"
#include "common/csv_line.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "video/pane_prompts.h"

#include "common_util.h"

#include <QButtonGroup>
#include <QStringList>
#include <QHeaderView>
#include <QListView>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>

namespace ReportRules = PassengerReportRules;

namespace {

QString legendStyle(const char* picture)
{
    // Builds a button stylesheet whose icon is the named picture under the statistic resources,
    // with the border removed.
    return QStringLiteral("QPushButton {qproperty-icon: url(:/pic/statistic/%1.png); border: 0px;}")
        .arg(QLatin1String(picture));
}

QDateTime reportNow()
{
    // The default and quick ranges are both worked out from this clock, in whole seconds since the
    // epoch.
    return QDateTime::fromSecsSinceEpoch(CCommonUtil::GetCurTime());
}

} // namespace

PassengerReport::PassengerReport(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PassengerReport)
{
    ui->setupUi(this);
    // The channel pane keeps its size, and the chart side takes any extra width.
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    SetRunTimeNames();
    ui->btn_Export->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    ui->cbx_Formtype->setView(new QListView(ui->cbx_Formtype));
    connect(ui->cusotom_entercheck, qOverload<bool>(&CustomCheck::clicked), this,
            &PassengerReport::OnCheckedEnterClicked);
    connect(ui->custom_leftcheck, qOverload<bool>(&CustomCheck::clicked), this,
            &PassengerReport::OnCheckedLeftClicked);
    // Both legend icons are drawn in their shown state before there is any result.
    SetLegendIcon(true, true);
    SetLegendIcon(false, true);
    ui->cusotom_entercheck->setText(tr("People Entered"));
    ui->custom_leftcheck->setText(tr("People Left"));

    m_chartTypes = new QButtonGroup(this);
    m_chartTypes->setExclusive(true);
    m_chartTypes->addButton(ui->btn_Curvegraph);
    m_chartTypes->addButton(ui->btn_Bargraph);
    // The group is exclusive, so only one chart type can be checked.
    ui->btn_Curvegraph->setChecked(true);

    SetUpCombo();
    connect(ui->btnToday, &QPushButton::clicked, this, &PassengerReport::OnBtnTodayClicked);
    connect(ui->btnLastSeven, &QPushButton::clicked, this, &PassengerReport::OnBtnLastSevenClicked);
    connect(ui->btnLastThirty, &QPushButton::clicked, this, &PassengerReport::OnBtnLastThirtyClicked);
    ui->oDateTimeBegin->SetPopupAbove(false);
    ui->oDateTimeEnd->SetPopupAbove(false);
    ui->HScrollBar->setMinimum(0);
    SetUpTable();

    // The chart's controls stay hidden until ShowResult has a result to show; ResetReport hides
    // them again.
    ui->framePlotIcon->hide();
    ui->btn_Curvegraph->hide();
    ui->btn_Bargraph->hide();
    ui->HScrollBar->hide();
    ui->frame_2->setFrameShape(QFrame::NoFrame);
    ui->framePlotTitle->setFrameShape(QFrame::NoFrame);

    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(kProgressMs);
    connect(m_progressTimer, &QTimer::timeout, this, &PassengerReport::OnGetSearchProgress);
    m_progress = new PassengerProgress(this);
    m_progress->hide();
    connect(m_progress, &PassengerProgress::stop_search, this, &PassengerReport::OnStopSearchData);
    // Moving the bar changes the range of periods the chart shows.
    connect(ui->HScrollBar, &QScrollBar::valueChanged, ui->oFormgraph, &CustomPlotEx::OnXAxisChanged);
}

PassengerReport::~PassengerReport()
{
    // Every search that started is ended, also one left running.
    if (m_searching)
        Svc()->AvStopTrafficSearch(m_handle);
    delete m_model;
    delete ui;
}

void PassengerReport::SetRunTimeNames()
{
    ui->frameLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frameRight->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btn_Stacondition->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frameCount->setObjectName(QStringLiteral("PanelBackground8"));
    ui->oDateTimeBegin->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->oDateTimeEnd->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->btn_Statistics->setObjectName(QStringLiteral("btnPublic"));
    for (QPushButton* quick : {ui->btnToday, ui->btnLastSeven, ui->btnLastThirty})
        quick->setObjectName(QStringLiteral("QuickSearchBtn"));
    ui->btn_Curvegraph->setObjectName(QStringLiteral("btnIcon_Curv"));
    ui->btn_Bargraph->setObjectName(QStringLiteral("btnIcon_Bar"));
}

void PassengerReport::SetUpCombo()
{
    // Each item's data is its index, 0 to 3, and the period constants are looked up among these
    // values with findData.
    const QString names[] = {tr("By Minute"), tr("By Hour"), tr("By Day"), tr("By Month")};
    for (int type = 0; type < 4; ++type)
        ui->cbx_Formtype->addItem(QIcon(), names[type], type);
    connect(ui->cbx_Formtype, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PassengerReport::OnCustomSearchType);
    // Connected after the items are added, so adding them does not run OnCustomSearchType; this
    // index change does, if the index moves.
    ui->cbx_Formtype->setCurrentIndex(ui->cbx_Formtype->findData(TRAFFIC_BY_DAY));
}

void PassengerReport::SetUpTable()
{
    // The model is given the address of m_rows, the same list the export reads.
    m_model = new CPassengerModelEx(ui->oListgraph, &m_rows);
    ui->oListgraph->setModel(m_model);
    ui->oListgraph->SetCheckable(false);
    for (int column = 0; column < 4; ++column)
        ui->oListgraph->setColumnWidth(column, 250);
    // A header press regroups the rows by channel or by time, see onHeaderClicked.
    connect(ui->oListgraph->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &PassengerReport::onHeaderClicked);
    connect(ui->oListgraph, &QTableView::entered, this, &PassengerReport::mouseEnterEncView);
    ui->oListgraph->setSortingEnabled(true);
    ui->oListgraph->horizontalHeader()->setSortIndicatorShown(true);
}

void PassengerReport::InitReport()
{
    ResetReport();
}

void PassengerReport::CloseReport()
{
    // A running search is ended through the normal stop path, which collects its data and releases
    // the handle.
    if (m_searching)
        OnStopSearchData();
    ui->oGrouppanel->UncheckAll();
    SelectPeriodType(TRAFFIC_BY_DAY);
}

void PassengerReport::SelectPeriodType(int type)
{
    ui->cbx_Formtype->setCurrentIndex(ui->cbx_Formtype->findData(type));
}

void PassengerReport::OnCustomSearchType(int index)
{
    const int type = ui->cbx_Formtype->itemData(index).toInt();
    QString format;
    // Only minute and hour set a time format; for day and month the editors keep the time format
    // they had.
    int calendarMode = 3;
    int timeFormat = 0;
    switch (type) {
    case TRAFFIC_BY_MINUTE:
        calendarMode = 2;
        timeFormat = 1;
        format = QStringLiteral("yyyy/MM/dd HH:mm");
        break;
    case TRAFFIC_BY_HOUR:
        calendarMode = 2;
        timeFormat = 2;
        format = QStringLiteral("yyyy/MM/dd HH");
        break;
    case TRAFFIC_BY_DAY:
        calendarMode = 1;
        format = QStringLiteral("yyyy/MM/dd");
        break;
    default:
        format = QStringLiteral("yyyy/MM");
        break;
    }
    QDateTime begin;
    QDateTime end;
    // The range the editors show for the new type is worked out from the current time.
    ReportRules::DefaultRange(type, reportNow(), begin, end);
    for (CustomDateTimeEdit* edit : {ui->oDateTimeBegin, ui->oDateTimeEnd}) {
        edit->SetCalendarMode(calendarMode);
        if (timeFormat)
            edit->SetTimeFormat(timeFormat);
        edit->setDisplayFormat(format);
    }
    ui->oDateTimeBegin->setDateTime(begin);
    ui->oDateTimeEnd->setDateTime(end);
}

bool PassengerReport::TakeCheckedChannels(CTrafficStatisticsCond& cond)
{
    QList<qlonglong> ids;
    ui->oGrouppanel->GetCheckedChannels(ids, false);
    if (ids.isEmpty()) {
        PopInfo::Show(1, tr("Please select at least one video channel."));
        return false;
    }
    // The condition is cleared only after at least one channel is known to be ticked.
    cond.Clear();
    for (const qlonglong id : ids)
        cond.chnList.push_back(CHN_ID(id));
    cond.kind = TRAFFIC_KIND_PEOPLE;
    return true;
}

void PassengerReport::on_btn_Statistics_clicked()
{
    // A local condition: a refused Count leaves the shown result's as it was.
    CTrafficStatisticsCond cond;
    if (!TakeCheckedChannels(cond))
        return;
    // The combo's item data is the period type itself.
    cond.periodType = ui->cbx_Formtype->currentData().toInt();
    int periods = 0;
    if (CheckSearchTime(cond, periods))
        StartSearch(cond, periods);
}

bool PassengerReport::CheckSearchTime(CTrafficStatisticsCond& cond, int& periods)
{
    // CheckRange returns the range to search and its number of periods, not the raw editor values.
    const ReportRules::Range range =
        ReportRules::CheckRange(cond.periodType, ui->oDateTimeBegin->dateTime(), ui->oDateTimeEnd->dateTime());
    switch (range.verdict) {
    case ReportRules::RangeVerdict::TooMany:
        PopInfo::Show(1, tr("The counting time should not exceed 60 time units (min/hour/day/month)."));
        // Focus moves to the field the user most likely has to change.
        ui->oDateTimeEnd->setFocus(Qt::OtherFocusReason);
        return false;
    case ReportRules::RangeVerdict::NotEarlier:
        PopInfo::Show(1, tr("The start time should be earlier than the end time."));
        ui->oDateTimeBegin->setFocus(Qt::OtherFocusReason);
        return false;
    case ReportRules::RangeVerdict::BadType:
        // An unknown period type is refused with no message.
        return false;
    case ReportRules::RangeVerdict::Ok:
        break;
    }
    cond.beginTime = range.begin;
    cond.endTime = range.end;
    periods = range.periods;
    return true;
}

void PassengerReport::OnBtnTodayClicked()
{
    QuickSearch(ReportRules::Quick::Today);
}

void PassengerReport::OnBtnLastSevenClicked()
{
    QuickSearch(ReportRules::Quick::LastSeven);
}

void PassengerReport::OnBtnLastThirtyClicked()
{
    QuickSearch(ReportRules::Quick::LastThirty);
}

void PassengerReport::QuickSearch(ReportRules::Quick which)
{
    CTrafficStatisticsCond cond;
    if (!TakeCheckedChannels(cond))
        return;
    // QuickSpan gives both the range to search and the range the editors show.
    const ReportRules::QuickRange span = ReportRules::QuickSpan(which, reportNow());
    cond.periodType = span.periodType;
    cond.beginTime = span.begin;
    cond.endTime = span.end;
    // Changing the type runs OnCustomSearchType, which sets a default range; the two lines below
    // must follow it to overwrite that range.
    SelectPeriodType(span.periodType);
    ui->oDateTimeBegin->setDateTime(span.beginShown);
    ui->oDateTimeEnd->setDateTime(span.endShown);
    StartSearch(cond, span.periods);
}

void PassengerReport::StartSearch(const CTrafficStatisticsCond& cond, int periods)
{
    // A search asked for while another runs is ignored without a message.
    if (m_searching)
        return;
    m_progress->SetProgress(0);
    // Copied because the search call takes the condition by reference; m_cond takes the copy only
    // when the search starts.
    CTrafficStatisticsCond started = cond;
    long long handle = 0;
    // On failure only the progress bar has changed, and it is still hidden.
    if (const int rc = Svc()->AvSearchPassengerFlow(started, handle)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    m_cond = started;
    m_slotCount = periods;
    m_handle = handle;
    m_progress->show();
    m_progress->raise();
    m_searching = true;
    m_progressTimer->start();
}

void PassengerReport::OnGetSearchProgress()
{
    unsigned percent = 0;
    // A failed poll goes straight to collecting. Otherwise, for example, 40 percent is shown and
    // the next tick polls again, while 100 percent is shown and the data is collected.
    if (Svc()->AvGetTreafficSearchPro(m_handle, percent) == 0) {
        m_progress->SetProgress(int(percent));
        if (percent != 100)
            return;
    }
    OnStopSearchData();
}

void PassengerReport::OnStopSearchData()
{
    // A second stop, or one after the page closed the search, has nothing to collect.
    if (!m_searching)
        return;
    // The timer is stopped and the flag cleared before collecting, so a tick or stop that arrives
    // meanwhile returns at once.
    m_progressTimer->stop();
    m_searching = false;
    m_results.clear();
    const int rc = Svc()->AvGetTrafficData(m_handle, m_results);
    // An error or an empty result clears the page without a message, and the search handle is
    // still stopped.
    if (rc != 0 || m_results.empty()) {
        m_progress->hide();
        Svc()->AvStopTrafficSearch(m_handle);
        ResetReport();
        return;
    }
    Svc()->AvStopTrafficSearch(m_handle);
    m_progress->hide();
    ShowResult();
}

void PassengerReport::ShowResult()
{
    // Taken from the search itself, so later edits to the controls do not change the regrouping or
    // the export title.
    m_shown = {m_cond.periodType, m_cond.beginTime, m_cond.endTime};
    // The results are summed over the number of periods that CheckRange or QuickSpan counted.
    m_totals = ReportRules::SumTotals(m_results, m_slotCount);
    m_enterShown = true;
    m_leftShown = true;
    SetLegendIcons();
    CustomPlotEx* chart = ui->oFormgraph;
    chart->SetEnterVisible(true);
    chart->SetLeaveVisible(true);
    ui->btn_Curvegraph->show();
    ui->btn_Bargraph->show();
    const unsigned count = unsigned(m_totals.count);
    // The larger value of the two series sets the top of the y axis.
    const unsigned max = CustomPlotEx::GetMaxValue(m_totals.enter, m_totals.leave, count);
    // The bar goes back to the start without moving the new chart's range.
    {
        const QSignalBlocker blocker(ui->HScrollBar);
        ui->HScrollBar->setValue(0);
    }
    chart->SetStatisticsData(m_totals);
    chart->SetPeriodType(m_shown.periodType);
    chart->SetTimeRange(m_shown.begin, m_shown.end);
    chart->SetupAxes(count, max);
    chart->DrawData(m_enterShown, m_leftShown, m_lineChart, m_totals);
    // The table starts grouped by channel, the same as a press on the first header.
    FillRowsByChannel(m_shown.periodType, m_totals.count, m_results);
    // The bar appears only when there are more periods than fit on the chart. For example, with
    // kVisibleSlots + 5 periods it runs from 0 to 5.
    if (m_totals.count < ReportRules::kVisibleSlots + 1) {
        ui->HScrollBar->hide();
    } else {
        ui->HScrollBar->setMaximum(m_totals.count - ReportRules::kVisibleSlots);
        ui->HScrollBar->setValue(0);
        ui->HScrollBar->show();
    }
    ui->framePlotIcon->show();
    // The check boxes are set to match the two series, which were both just made visible.
    ui->cusotom_entercheck->setChecked(true);
    ui->custom_leftcheck->setChecked(true);
}

void PassengerReport::ResetReport()
{
    // The chart, its controls, the results, the rows and both conditions are cleared, and m_shown
    // goes back to its default.
    ui->oFormgraph->SetChartVisible(false);
    ui->btn_Curvegraph->hide();
    ui->btn_Bargraph->hide();
    ui->framePlotIcon->hide();
    ui->HScrollBar->hide();
    m_results.clear();
    m_model->ReplaceRows({});
    m_cond.Clear();
    m_shown = ShownSearch();
}

void PassengerReport::SetLegendIcon(bool entered, bool shown)
{
    const char* picture = nullptr;
    // A hidden series gets the gray picture whatever its kind; a shown one gets its own colour in
    // line or bar style.
    if (m_lineChart)
        picture = shown ? (entered ? "enter_line" : "leave_line") : "line_gray";
    else
        picture = shown ? (entered ? "enter_bar" : "leave_bar") : "bar_gray";
    (entered ? ui->btn_EnterIcon : ui->btn_LeaveIcon)->setStyleSheet(legendStyle(picture));
}

void PassengerReport::SetLegendIcons()
{
    SetLegendIcon(true, m_enterShown);
    SetLegendIcon(false, m_leftShown);
}

void PassengerReport::on_btn_Curvegraph_clicked()
{
    m_lineChart = true;
    SetLegendIcons();
    // The chart changes type and is redrawn from the stored totals, with no new search.
    ui->oFormgraph->SetLineChart(m_lineChart);
    ui->oFormgraph->ApplyChartType();
    ui->oFormgraph->DrawData(m_enterShown, m_leftShown, m_lineChart, m_totals);
}

void PassengerReport::on_btn_Bargraph_clicked()
{
    m_lineChart = false;
    SetLegendIcons();
    ui->oFormgraph->SetLineChart(m_lineChart);
    ui->oFormgraph->ApplyChartType();
    ui->oFormgraph->DrawData(m_enterShown, m_leftShown, m_lineChart, m_totals);
}

void PassengerReport::OnCheckedEnterClicked(bool checked)
{
    m_enterShown = checked;
    SetLegendIcon(true, m_enterShown);
    ui->oFormgraph->SetEnterVisible(checked);
    // Only the stored totals are redrawn, with the entered series on or off.
    ui->oFormgraph->DrawData(m_enterShown, m_leftShown, m_lineChart, m_totals);
}

void PassengerReport::OnCheckedLeftClicked(bool checked)
{
    m_leftShown = checked;
    SetLegendIcon(false, m_leftShown);
    ui->oFormgraph->SetLeaveVisible(checked);
    ui->oFormgraph->DrawData(m_enterShown, m_leftShown, m_lineChart, m_totals);
}

void PassengerReport::GetSlotText(int periodType, int index, QString& text) const
{
    text.clear();
    // Only the four known types get text; any other type leaves the text empty. The chart is asked
    // for period index + 1.
    if (periodType >= TRAFFIC_BY_MINUTE && periodType <= TRAFFIC_BY_MONTH)
        ui->oFormgraph->GetSlotText(periodType, index + 1, text, false);
}

ReportRules::PeriodText PassengerReport::PeriodTexts(int periodType, int periods) const
{
    // Each period's text once, not once a row: every text is a local time conversion.
    QStringList texts;
    // The count is clamped to 0 through TRAFFIC_MAX_SLOTS, so a negative count gives no texts.
    for (int i = 0; i < std::clamp(periods, 0, TRAFFIC_MAX_SLOTS); ++i) {
        QString text;
        GetSlotText(periodType, i, text);
        texts << text;
    }
    // The lambda keeps its own copy of the list, and value() gives an empty string for an index
    // past its end.
    return [texts](int index) { return texts.value(index); };
}

void PassengerReport::FillRowsByChannel(int periodType,
                                        int periods,
                                        std::list<CTrafficStatisticsData>& results)
{
    for (CTrafficStatisticsData& record : results) {
        CChannelBean channel;
        // A channel whose details cannot be fetched is named by its numeric id.
        if (Svc()->GetChnInfo(record.chnId, channel) == 0)
            record.chnName = channel.name;
        else
            record.chnName = std::to_string(record.chnId);
    }
    // The two texts are the labels for the result column.
    m_model->ReplaceRows(ReportRules::RowsByChannel(results, periods, PeriodTexts(periodType, periods),
                                                    {tr("Succeeded"), tr("Failed")}));
}

void PassengerReport::FillRowsByTime(int periodType,
                                     int periods,
                                     const std::list<CTrafficStatisticsData>& results)
{
    m_model->ReplaceRows(ReportRules::RowsByTime(results, periods, PeriodTexts(periodType, periods),
                                                 {tr("Succeeded"), tr("Failed")}));
}

void PassengerReport::onHeaderClicked(int section)
{
    // Only the first two headers regroup the rows; a press on any other header leaves the rows as
    // they are.
    if (section == 0)
        FillRowsByChannel(m_shown.periodType, m_totals.count, m_results);
    else if (section == 1)
        FillRowsByTime(m_shown.periodType, m_totals.count, m_results);
}

void PassengerReport::mouseEnterEncView(QModelIndex index)
{
    // The model is told which row is under the mouse.
    m_model->SetHoverRow(index.row());
}

QString PassengerReport::MakeExportTitle(int periodType) const
{
    QString name;
    switch (periodType) {
    case TRAFFIC_BY_MINUTE:
        name = tr("By Minute");
        break;
    case TRAFFIC_BY_HOUR:
        name = tr("By Hour");
        break;
    case TRAFFIC_BY_DAY:
        name = tr("By Day");
        break;
    case TRAFFIC_BY_MONTH:
        name = tr("By Month");
        break;
    default:
        // An unknown type gives no title.
        return QString();
    }
    return ReportRules::ExportTitle(periodType, m_shown.begin, m_shown.end, name);
}

void PassengerReport::on_btn_Export_clicked()
{
    QString file;
    QString title;
    GetExportFileName(file, title);
    WriteCsvFile(file, title);
}

void PassengerReport::GetExportFileName(QString& file, QString& title)
{
    file.clear();
    title.clear();
    // With no rows the file name stays empty, so WriteCsvFile returns false without a message.
    if (m_rows.isEmpty())
        return;
    title = MakeExportTitle(m_shown.periodType);
    file = PanePrompts::ChooseSaveFile(this, tr("Export"), title, QStringLiteral("csv Files(*.csv)"));
}

bool PassengerReport::WriteCsvFile(const QString& file, const QString& title)
{
    if (file.isEmpty())
        return false;
    // Written whole or not at all: the old file stays until the new one is complete.
    QSaveFile out(file);
    // Where QSaveFile cannot make a temporary file beside the target, it writes into the target
    // file itself.
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly)) {
        PopInfo::Show(0, tr("Failed to open file."));
        return false;
    }
    QStringList headers;
    for (int column = 0; column < m_model->columnCount(); ++column)
        headers << m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    bool written = true;
    // Once a write is short, written stays false and the && skips every later write.
    const auto writeLine = [&out, &written](const QStringList& fields) {
        const QByteArray line = CsvLine::Join(fields);
        written = written && out.write(line) == line.size();
    };
    // Title line first, then the model's headers, then five fields for each row.
    writeLine({title});
    writeLine(headers);
    for (const CPassengerInfo& row : qAsConst(m_rows)) {
        writeLine({QString::fromUtf8(row.chnName.c_str()), QString::fromUtf8(row.time.c_str()),
                   QString::fromUtf8(row.enter.c_str()), QString::fromUtf8(row.leave.c_str()),
                   QString::fromUtf8(row.result.c_str())});
    }
    // On any failure the partial output is thrown away and an error is shown.
    if (!written || !out.commit()) {
        out.cancelWriting();
        PopInfo::Show(0, tr("Failed to open file."));
        return false;
    }
    PopInfo::Show(1, tr("People counting statistics exported successfully."));
    return true;
}

// These accessors return widgets that belong to the form, which deletes them along with this view.
PassengerVideoChnPanel* PassengerReport::ChannelPanel() const
{
    return ui->oGrouppanel;
}

CustomPlotEx* PassengerReport::Chart() const
{
    return ui->oFormgraph;
}

QScrollBar* PassengerReport::ScrollBar() const
{
    return ui->HScrollBar;
}

TableViewEx* PassengerReport::Table() const
{
    return ui->oListgraph;
}

QComboBox* PassengerReport::PeriodCombo() const
{
    return ui->cbx_Formtype;
}

CustomDateTimeEdit* PassengerReport::BeginEdit() const
{
    return ui->oDateTimeBegin;
}

CustomDateTimeEdit* PassengerReport::EndEdit() const
{
    return ui->oDateTimeEnd;
}

QWidget* PassengerReport::LegendFrame() const
{
    return ui->framePlotIcon;
}

QPushButton* PassengerReport::ChartTypeButton(bool line) const
{
    return line ? ui->btn_Curvegraph : ui->btn_Bargraph;
}

QPushButton* PassengerReport::LegendIcon(bool entered) const
{
    return entered ? ui->btn_EnterIcon : ui->btn_LeaveIcon;
}
