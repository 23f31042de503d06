// The counting report on the demo site: Count and the quick ranges with their checks, the
// search behind its overlay, the collected totals, chart and table, the regrouping, the
// export and the page's close.
#include "passenger/c_passenger_model_ex.h"
#include "passenger/custom_plot_ex.h"
#include "passenger/passenger_progress.h"
#include "passenger/passenger_report.h"
#include "passenger/passenger_video_chn_panel.h"

#include "common/csv_line.h"
#include "common/custom_date_time_edit.h"
#include "common/table_view_ex.h"
#include "video/pane_prompts.h"

#include "service_manager.h"
#include "svc_test_counting.h"

#include "../tree/panel_probe.h"
#include "test_support.h"
#include "test_main.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <ctime>

namespace passenger_tst_passenger_report {

namespace {

// Spring forward on 2024-03-31.
void pinZone()
{
    // The zone is pinned before any local time is built, so every at() value and every slot count
    // below follows Berlin rules: 2024-03-31 has 23 hours because 02:00 jumps to 03:00. tzset()
    // makes the C library reread TZ after the change.
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

// Builds a local wall-clock time in the pinned zone; the hour and minute default to midnight, so
// at(2024, 3, 31) is the start of that day.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

void tick(PassengerReport& report, const QList<qlonglong>& ids)
{
    // Ticks the given channel ids in the report's tree panel, the same way a user's checkboxes
    // would.
    report.ChannelPanel()->SetCheckedIds(ids, 8, true);
}

void count(PassengerReport& report, int type, const QDateTime& begin, const QDateTime& end)
{
    // The period is chosen by the item data, not by its position, so the tests stay valid if the
    // combo's order changes. Data 0 gives minutes and 2 gives days, as the export titles show.
    report.PeriodCombo()->setCurrentIndex(report.PeriodCombo()->findData(type));
    report.BeginEdit()->setDateTime(begin);
    report.EndEdit()->setDateTime(end);
    // Calls the Count slot directly, so no event loop runs and the refusal checks and the search
    // start happen before this returns.
    report.on_btn_Statistics_clicked();
}

void finish(PassengerReport& report)
{
    // Drives the progress poll by hand instead of waiting for the one-second timer. A normal
    // search ends on the third poll, so five is enough, and the loop stops early once the search
    // has ended.
    for (int i = 0; i < 5 && report.IsSearching(); ++i)
        report.OnGetSearchProgress();
}

// Reads the display text of one column for every model row, in the model's current order, so it
// reflects any regrouping.
QStringList column(const PassengerReport& report, int col)
{
    QStringList out;
    for (int row = 0; row < report.Model()->rowCount(); ++row)
        out << report.Model()->index(row, col).data().toString();
    return out;
}

QString channelName(CHN_ID id)
{
    CChannelBean channel;
    // Asks the service for the channel's record and decodes its name as UTF-8, matching the text
    // the report shows for a channel it can resolve.
    CServiceManager::GetInstance()->GetChnInfo(id, channel);
    return QString::fromUtf8(channel.name.c_str());
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty list, so any size check on it fails.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // A leading UTF-8 byte-order mark collapses the result to one marker entry, so any line
    // comparison fails instead of quietly matching a title with hidden bytes in front.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {QStringLiteral("BOM")};
    // Splitting on '\n' keeps the empty piece after a final newline, which is why the export
    // checks count one extra line.
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'));
}

} // namespace

class TstPassengerReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionAndClose();
    void checksRefuseWithMessages();
    void quickRanges();
    void searchPollsCollectsAndLists();
    void stopAndFailuresOfTheSearch();
    void scrollBarFromThirtyOneSlots();
    void refusedCountKeepsTheShownResult();
    void namesAndResults();
    void exportWritesWellFormedCsv();
    void exportFailuresAreReported();
    void treeListsCountingCameras();

private:
    // Caption, suggested name and filter of the last save dialog, joined with '|' so one
    // comparison checks all three.
    QString m_asked;
    // Path the fake dialog returns; an empty value acts as a cancelled dialog.
    QString m_answer;
    // Number of save dialogs the report asked for, so a test can prove that no dialog was opened.
    int m_dialogs = 0;
};

void TstPassengerReport::initTestCase()
{
    pinZone();
    // Replaces the real save dialog with a lambda for the whole run, so exports work without a
    // user and record what they asked for.
    PanePrompts::SetSaveFileChooser(
        [this](QWidget*, const QString& caption, const QString& start, const QString& filter) {
            ++m_dialogs;
            m_asked = caption + QLatin1Char('|') + start + QLatin1Char('|') + filter;
            return m_answer;
        });
}

void TstPassengerReport::init()
{
    TestSupport::FreshSite();
    // Pins the service clock to 2024-03-31 15:20, the day of the spring change. The default week
    // and the Today range are worked out from this moment.
    SvcTest::SetCurTime(int(at(2024, 3, 31, 15, 20).toSecsSinceEpoch()));
    // Each test starts logged in to a fresh demo site; a login result other than 0 stops the test
    // here.
    QCOMPARE(TestSupport::LogIn(), 0);
    m_asked.clear();
    m_answer.clear();
    m_dialogs = 0;
}

void TstPassengerReport::cleanup()
{
    // Every test must leave no traffic search open in the service. This also checks that closing
    // or deleting a report ends its running search.
    QCOMPARE(SvcTest::OpenTrafficSearches(), 0);
    SvcTest::SetCurTime(0);
}

void TstPassengerReport::constructionAndClose()
{
    PassengerReport report;
    // Defaults are By Day out of four periods, over the last seven days: 25 to 31 March, ending on
    // the pinned day.
    QCOMPARE(report.PeriodCombo()->currentData().toInt(), 2);
    QCOMPARE(report.PeriodCombo()->count(), 4);
    QCOMPARE(report.BeginEdit()->dateTime(), at(2024, 3, 25));
    QCOMPARE(report.EndEdit()->dateTime(), at(2024, 3, 31));
    QCOMPARE(report.BeginEdit()->displayFormat(), QStringLiteral("yyyy/MM/dd"));
    QVERIFY(report.LegendFrame()->isHidden());
    QVERIFY(report.ChartTypeButton(true)->isHidden());
    QVERIFY(report.ScrollBar()->isHidden());
    QVERIFY(report.Progress()->isHidden());
    QCOMPARE(report.ChartTypeButton(true)->objectName(), QStringLiteral("btnIcon_Curv"));
    QVERIFY(report.LegendIcon(true)->styleSheet().contains(QStringLiteral("enter_line.png")));
    // One-second polling is what the test helper finish() replaces by direct calls.
    QCOMPARE(report.ProgressTimer()->interval(), 1000);

    // Closed mid-search: collected, unticked, back to "By Day".
    tick(report, {1, 10});
    // A minute count of one hour passes the checks and starts a search. The date edits then show
    // hours and minutes, which CloseReport must undo.
    count(report, 0, at(2024, 3, 31, 10), at(2024, 3, 31, 11));
    QVERIFY(report.IsSearching());
    QCOMPARE(report.BeginEdit()->displayFormat(), QStringLiteral("yyyy/MM/dd HH:mm"));
    report.CloseReport();
    QVERIFY(!report.IsSearching());
    QVERIFY(report.Progress()->isHidden());
    QCOMPARE(report.PeriodCombo()->currentData().toInt(), 2);
    QCOMPARE(report.BeginEdit()->displayFormat(), QStringLiteral("yyyy/MM/dd"));
    QList<qlonglong> ticked;
    // After the close no channel remains ticked, so reading the ticked channels reports failure.
    QVERIFY(!report.ChannelPanel()->GetCheckedChannels(ticked, false));

    // A fresh start after the close shows no rows and turns chart hover off until a new result
    // arrives.
    report.InitReport();
    QVERIFY(report.Rows().isEmpty());
    QVERIFY(!report.Chart()->HoverOn());
}

void TstPassengerReport::checksRefuseWithMessages()
{
    MessageProbe messages;
    PassengerReport report;
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    SvcTest::ClearCalls();

    // Count and Today both refuse with the same channel message when nothing is ticked.
    report.on_btn_Statistics_clicked();
    report.OnBtnTodayClicked();
    QCOMPARE(messages.TakeTyped(),
             (QStringList{QStringLiteral("1: Please select at least one video channel."),
                          QStringLiteral("1: Please select at least one video channel.")}));

    tick(report, {1});
    // From 29 March 00:00 to 31 March 14:00 is 61 wall-clock hours less the skipped hour, which
    // gives 61 real hours. That is more than 60, so the count is refused and focus goes to the end
    // edit.
    count(report, 1, at(2024, 3, 29), at(2024, 3, 31, 14));
    QCOMPARE(messages.TakeTyped(),
             QStringList{QStringLiteral(
                 "1: The counting time should not exceed 60 time units (min/hour/day/month).")});
    QCOMPARE(report.focusWidget(), report.EndEdit());
    QVERIFY(!report.IsSearching());

    // A range whose begin equals its end is refused as well, with focus on the begin edit.
    count(report, 0, at(2024, 3, 7, 10), at(2024, 3, 7, 10));
    QCOMPARE(messages.TakeTyped(),
             QStringList{QStringLiteral("1: The start time should be earlier than the end time.")});
    QCOMPARE(report.focusWidget(), report.BeginEdit());
    // None of the refused counts reached the search service.
    for (const SvcTest::Call& call : SvcTest::Calls())
        QVERIFY(call.op != "AvSearchPassengerFlow");

    // 60 hours across the spring change pass.
    count(report, 1, at(2024, 3, 29), at(2024, 3, 31, 13));
    // Ending one hour earlier, at 13:00, gives 60 real hours, which is allowed, and the totals
    // hold exactly 60 hourly slots.
    QVERIFY(report.IsSearching());
    QCOMPARE(report.Condition().beginTime, unsigned(at(2024, 3, 29).toSecsSinceEpoch()));
    QCOMPARE(report.Condition().kind, 2);
    finish(report);
    QCOMPARE(report.Totals().count, 60);
    QVERIFY(messages.Take().isEmpty());
}

void TstPassengerReport::quickRanges()
{
    PassengerReport report;
    tick(report, {1});

    // Today counts hours from midnight to the next midnight. The spring change makes that 23
    // slots, and the end edit shows 1 April 00:00.
    report.OnBtnTodayClicked();
    QCOMPARE(report.Condition().periodType, 1);
    QCOMPARE(report.Condition().beginTime, unsigned(at(2024, 3, 31).toSecsSinceEpoch()));
    QCOMPARE(report.Condition().endTime, unsigned(at(2024, 4, 1).toSecsSinceEpoch()));
    QCOMPARE(report.PeriodCombo()->currentData().toInt(), 1);
    QCOMPARE(report.EndEdit()->dateTime(), at(2024, 4, 1));
    finish(report);
    QCOMPARE(report.Totals().count, 23);
    QCOMPARE(report.Rows().size(), 23);

    // Last seven days runs from 25 March up to 1 April 00:00, but the end edit shows the last
    // counted day, 31 March. That gives seven daily slots, and the final row is labelled
    // 2024/03/31.
    report.OnBtnLastSevenClicked();
    QCOMPARE(report.Condition().periodType, 2);
    QCOMPARE(report.Condition().beginTime, unsigned(at(2024, 3, 25).toSecsSinceEpoch()));
    QCOMPARE(report.Condition().endTime, unsigned(at(2024, 4, 1).toSecsSinceEpoch()));
    QCOMPARE(report.EndEdit()->dateTime().date(), QDate(2024, 3, 31));
    finish(report);
    QCOMPARE(report.Totals().count, 7);
    QCOMPARE(column(report, 1).last(), QStringLiteral("2024/03/31"));

    // Last thirty days starts on 2 March, so 2 March to 31 March inclusive makes 30 slots.
    report.OnBtnLastThirtyClicked();
    QCOMPARE(report.Condition().beginTime, unsigned(at(2024, 3, 2).toSecsSinceEpoch()));
    finish(report);
    QCOMPARE(report.Totals().count, 30);
    QCOMPARE(report.EndEdit()->dateTime().date(), QDate(2024, 3, 31));
}

void TstPassengerReport::searchPollsCollectsAndLists()
{
    PassengerReport report;
    report.resize(1400, 800);
    tick(report, {1, 10});
    count(report, 1, at(2024, 3, 7), at(2024, 3, 8));

    // This passes even when the report was never shown; the next line checks the overlay's own
    // hidden flag.
    QVERIFY(report.Progress()->isVisible() || !report.isVisible());
    QVERIFY(!report.Progress()->isHidden());
    QCOMPARE(report.Progress()->Progress(), 0);
    QVERIFY(report.ProgressTimer()->isActive());
    // The overlay starts at 0 and reads 34 after one poll. The third poll ends the search, stops
    // the timer and hides the overlay.
    report.OnGetSearchProgress();
    QCOMPARE(report.Progress()->Progress(), 34);
    QVERIFY(report.IsSearching());
    report.OnGetSearchProgress();
    report.OnGetSearchProgress();
    QVERIFY(!report.IsSearching());
    QVERIFY(!report.ProgressTimer()->isActive());
    QVERIFY(report.Progress()->isHidden());

    // The totals sum both channels slot by slot.
    QCOMPARE(report.Totals().count, 24);
    // One day by hour gives 24 slots per channel, so two channels list 48 rows.
    const QStringList entered = column(report, 2);
    QCOMPARE(entered.size(), 48);
    // Slots are checked at the start, middle and end: each total is the first channel's row plus
    // the row 24 further on for the same slot in the second channel.
    for (int slot : {0, 11, 23}) {
        QCOMPARE(report.Totals().enter[slot],
                 entered.at(slot).toUInt() + entered.at(24 + slot).toUInt());
    }
    QVERIFY(report.Chart()->HoverOn());
    QVERIFY(!report.LegendFrame()->isHidden());
    QVERIFY(!report.ChartTypeButton(false)->isHidden());
    // 24 slots fit without the scroll bar, which appears only from 31 slots.
    QVERIFY(report.ScrollBar()->isHidden());

    // By channel: 24 of the first, then 24 of the second; each hour shows its end.
    const QStringList names = column(report, 0);
    QCOMPARE(names.mid(0, 24), QStringList(QVector<QString>(24, channelName(1)).toList()));
    QCOMPARE(names.mid(24), QStringList(QVector<QString>(24, channelName(10)).toList()));
    // Each hour is labelled by its end: the 00–01 slot reads "07 01", and the last slot reads "08
    // 00" of the next day.
    QCOMPARE(column(report, 1).first(), QStringLiteral("2024/03/07 01"));
    QCOMPARE(column(report, 1).at(23), QStringLiteral("2024/03/08 00"));

    // "Statistics Time" alternates them; "Channel Name" restores; the others move the arrow.
    QHeaderView* header = report.Table()->horizontalHeader();
    // Pressing "Statistics Time" interleaves the channels, so rows pair up by slot.
    emit header->sectionPressed(1);
    QCOMPARE(column(report, 0).mid(0, 4),
             (QStringList{channelName(1), channelName(10), channelName(1), channelName(10)}));
    QCOMPARE(column(report, 1).mid(0, 3),
             (QStringList{QStringLiteral("2024/03/07 01"), QStringLiteral("2024/03/07 01"),
                          QStringLiteral("2024/03/07 02")}));
    const QStringList byTime = column(report, 2);
    // Pressing the count and result headers only moves the sort arrow and leaves the row order as
    // it was.
    for (int section : {2, 3, 4})
        emit header->sectionPressed(section);
    QCOMPARE(column(report, 2), byTime);
    emit header->sectionPressed(0);
    QCOMPARE(column(report, 0), names);
    QCOMPARE(column(report, 2), entered);

    // Bars and back; a series hidden and shown again.
    report.on_btn_Bargraph_clicked();
    // After switching to bars no line chart is active, and the legend icons change to their bar
    // images.
    QVERIFY(!report.LineChart());
    QVERIFY(report.LegendIcon(false)->styleSheet().contains(QStringLiteral("leave_bar.png")));
    // Hiding the entered series greys its legend icon. The entered bars keep their width of 0.5.
    report.OnCheckedLeftClicked(false);
    QVERIFY(report.LegendIcon(false)->styleSheet().contains(QStringLiteral("bar_gray.png")));
    QCOMPARE(report.Chart()->Bars(CustomPlotEx::EnteredBars)->width(), 0.5);
    report.OnCheckedLeftClicked(true);
    report.on_btn_Curvegraph_clicked();
    QVERIFY(report.LegendIcon(true)->styleSheet().contains(QStringLiteral("enter_line.png")));
}

void TstPassengerReport::stopAndFailuresOfTheSearch()
{
    MessageProbe messages;
    PassengerReport report;
    tick(report, {1, 10, 27});

    // Stop collects what the library holds at that moment.
    SvcTest::HoldTrafficProgress(true);
    // With progress held, the three-channel, seven-day search never finishes by itself. Two polls
    // bring the overlay to 68.
    count(report, 2, at(2024, 3, 1), at(2024, 3, 7));
    report.OnGetSearchProgress();
    report.OnGetSearchProgress();
    QCOMPARE(report.Progress()->Progress(), 68);
    emit report.Progress()->stop_search();
    QVERIFY(!report.IsSearching());
    QVERIFY(report.Progress()->isHidden());
    // Stop keeps only whole channels of seven days each. Fewer than all three channels, so fewer
    // than 21 rows, proves the result is partial.
    const int partial = report.Rows().size();
    QVERIFY(partial > 0 && partial < 21);
    QCOMPARE(partial % 7, 0);
    // A second stop has nothing to collect and keeps the result.
    emit report.Progress()->stop_search();
    QCOMPARE(report.Rows().size(), partial);
    SvcTest::HoldTrafficProgress(false);

    // A failed start shows its text and keeps the shown result.
    SvcTest::FailNext("AvSearchPassengerFlow", 2023);
    // The failed start leaves the earlier partial result on screen. Its shown end is 8 March
    // 00:00, the midnight after the last counted day.
    count(report, 2, at(2024, 3, 1), at(2024, 3, 3));
    QCOMPARE(messages.TakeTyped().size(), 1);
    QVERIFY(!report.IsSearching());
    QVERIFY(report.Progress()->isHidden());
    QCOMPARE(report.Rows().size(), partial);
    QCOMPARE(report.Shown().end, unsigned(at(2024, 3, 8).toSecsSinceEpoch()));

    // A failing progress call collects at once.
    SvcTest::FailNext("AvGetTreafficSearchPro", 8);
    // When the progress poll itself fails, the search is collected and ended on that poll.
    count(report, 2, at(2024, 3, 1), at(2024, 3, 3));
    report.OnGetSearchProgress();
    QVERIFY(!report.IsSearching());

    // An empty result resets the report silently.
    SvcTest::EmptyNextTrafficResult();
    count(report, 2, at(2024, 3, 1), at(2024, 3, 3));
    finish(report);
    QVERIFY(report.Rows().isEmpty());
    QVERIFY(!report.Chart()->HoverOn());
    QVERIFY(report.LegendFrame()->isHidden());
    // An empty result clears the rows, turns hover off and hides the legend, and no message is
    // shown.
    QCOMPARE(report.Condition().periodType, 4);
    QVERIFY(messages.Take().isEmpty());

    // A report closed with its search running ends that search.
    auto* left = new PassengerReport;
    tick(*left, {1});
    count(*left, 2, at(2024, 3, 1), at(2024, 3, 3));
    QCOMPARE(SvcTest::OpenTrafficSearches(), 1);
    // Deleting the report while its search runs must end that search, or the open-search check in
    // cleanup fails.
    delete left;
}

void TstPassengerReport::scrollBarFromThirtyOneSlots()
{
    PassengerReport report;
    tick(report, {1});
    // 1 to 30 January by day is 30 slots, so no scroll bar is shown; 1 to 31 January is 31 slots,
    // and the bar appears with range 0 to 1.
    count(report, 2, at(2024, 1, 1), at(2024, 1, 30));
    finish(report);
    QCOMPARE(report.Totals().count, 30);
    QVERIFY(report.ScrollBar()->isHidden());

    count(report, 2, at(2024, 1, 1), at(2024, 1, 31));
    finish(report);
    QCOMPARE(report.Totals().count, 31);
    QVERIFY(!report.ScrollBar()->isHidden());
    QCOMPARE(report.ScrollBar()->minimum(), 0);
    QCOMPARE(report.ScrollBar()->maximum(), 1);
    // Moving the bar by one step shifts the x axis, so its upper bound becomes 31.6.
    report.ScrollBar()->setValue(1);
    QCOMPARE(report.Chart()->xAxis->range().upper, 31.6);

    // The next result starts from its first slot.
    count(report, 2, at(2024, 1, 1), at(2024, 1, 5));
    finish(report);
    QCOMPARE(report.Chart()->xAxis->range().upper, 7.6);
    QVERIFY(report.ScrollBar()->isHidden());
}

void TstPassengerReport::refusedCountKeepsTheShownResult()
{
    MessageProbe messages;
    PassengerReport report;
    tick(report, {1});
    count(report, 2, at(2024, 3, 1), at(2024, 3, 7));
    finish(report);
    // The export title is built from the shown result's period and range, not from the edits.
    QCOMPARE(report.MakeExportTitle(report.Shown().periodType),
             QStringLiteral("By Day_2024-03-01_2024-03-07"));

    // The refused minute count changes the combo and edits but not the shown result, so the title
    // and regrouping still use the daily data.
    count(report, 0, at(2024, 3, 7, 10), at(2024, 3, 7, 10));
    QCOMPARE(messages.Take().size(), 1);
    QCOMPARE(report.Shown().periodType, 2);
    QCOMPARE(report.MakeExportTitle(report.Shown().periodType),
             QStringLiteral("By Day_2024-03-01_2024-03-07"));
    emit report.Table()->horizontalHeader()->sectionPressed(1);
    QCOMPARE(column(report, 1).first(), QStringLiteral("2024/03/01"));
    QCOMPARE(column(report, 1).last(), QStringLiteral("2024/03/07"));

    // A minute result puts times in the title with '-' between hour and minute.
    count(report, 0, at(2024, 3, 7, 10), at(2024, 3, 7, 11));
    finish(report);
    QCOMPARE(report.MakeExportTitle(report.Shown().periodType),
             QStringLiteral("By Minute_2024-03-07 10-00_2024-03-07 11-00"));
}

void TstPassengerReport::namesAndResults()
{
    PassengerReport report;
    // The gate camera is offline: its rows read "Failed", its zero counts still summed.
    tick(report, {1, 4});
    // The name lookup fails for channel 1, so its rows show the id "1" as their name. Channel 4's
    // rows read "Failed".
    SvcTest::FailFor("GetChnInfo", "1", 8);
    count(report, 2, at(2024, 3, 1), at(2024, 3, 2));
    finish(report);
    QSet<QString> rows;
    for (int row = 0; row < report.Model()->rowCount(); ++row) {
        rows << column(report, 0).at(row) + QLatin1Char('|') + column(report, 4).at(row);
    }
    // Two channels over two days give four rows; the set folds them to one entry per channel.
    QCOMPARE(report.Model()->rowCount(), 4);
    QCOMPARE(rows, (QSet<QString>{QStringLiteral("1|Succeeded"),
                                  channelName(4) + QStringLiteral("|Failed")}));
    // The failed channel's zero counts are summed as well.
    const int lobbyRow = column(report, 0).indexOf(QStringLiteral("1"));
    // The failed channel's count at the first slot is zero, so the total there equals the
    // succeeded channel's row.
    QCOMPARE(report.Totals().enter[0], column(report, 2).at(lobbyRow).toUInt());
    // The regrouping keeps the stand-in name.
    emit report.Table()->horizontalHeader()->sectionPressed(1);
    QVERIFY(column(report, 0).mid(0, 2).contains(QStringLiteral("1")));
    QCOMPARE(report.Model()->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(report.Model()->columnCount(), 5);
    // A row beyond the model gives an invalid value rather than text.
    QVERIFY(!report.Model()->index(99, 0).data().isValid());
}

void TstPassengerReport::exportWritesWellFormedCsv()
{
    MessageProbe messages;
    QTemporaryDir dir;
    PassengerReport report;

    // No rows: no dialog.
    report.on_btn_Export_clicked();
    QCOMPARE(m_dialogs, 0);

    // A comma in one name and quotes in the other make the CSV writer quote and escape fields.
    QVERIFY(SvcTest::SetChannelName(1, "Lobby, east"));
    QVERIFY(SvcTest::SetChannelName(10, "仓库 \"A\""));
    tick(report, {1, 10});
    count(report, 2, at(2024, 3, 1), at(2024, 3, 7));
    finish(report);

    m_answer = dir.filePath(QStringLiteral("report.csv"));
    report.on_btn_Export_clicked();
    QCOMPARE(m_asked, QStringLiteral("Export|By Day_2024-03-01_2024-03-07|csv Files(*.csv)"));
    QCOMPARE(messages.TakeTyped(),
             QStringList{QStringLiteral("1: People counting statistics exported successfully.")});
    QStringList lines = readLines(m_answer);
    // The file holds the title, the header row, 14 rows (two channels times seven days) and the
    // empty piece after the final newline.
    QCOMPARE(lines.size(), 2 + 14 + 1);
    QCOMPARE(lines.at(0), QStringLiteral("By Day_2024-03-01_2024-03-07"));
    QCOMPARE(lines.at(1),
             QStringLiteral("Channel Name,Statistics Time,People Entered,People Left,Result"));
    QCOMPARE(CsvLine::Split(lines.at(2)),
             (QStringList{QStringLiteral("Lobby, east"), QStringLiteral("2024/03/01"),
                          column(report, 2).at(0), column(report, 3).at(0),
                          QStringLiteral("Succeeded")}));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("\"Lobby, east\",")));
    QCOMPARE(CsvLine::Split(lines.at(9)).first(), QStringLiteral("仓库 \"A\""));
    QCOMPARE(lines.last(), QString());

    // Again to the same name, regrouped: the file is replaced.
    emit report.Table()->horizontalHeader()->sectionPressed(1);
    report.on_btn_Export_clicked();
    lines = readLines(m_answer);
    QCOMPARE(lines.size(), 17);
    QCOMPARE(CsvLine::Split(lines.at(3)).first(), QStringLiteral("仓库 \"A\""));
    QCOMPARE(messages.Take().size(), 1);

    // A cancelled dialog writes nothing and says nothing.
    m_answer.clear();
    // An empty answer counts as a cancel: nothing is written and no message is shown.
    report.on_btn_Export_clicked();
    QVERIFY(messages.Take().isEmpty());
}

void TstPassengerReport::exportFailuresAreReported()
{
    MessageProbe messages;
    QTemporaryDir dir;
    PassengerReport report;
    tick(report, {1});
    count(report, 2, at(2024, 3, 1), at(2024, 3, 2));
    finish(report);

    // A folder that does not exist, and a folder in place of the file.
    for (const QString& path : {dir.filePath(QStringLiteral("missing/report.csv")), dir.path()}) {
        m_answer = path;
        report.on_btn_Export_clicked();
        QCOMPARE(messages.TakeTyped(), QStringList{QStringLiteral("0: Failed to open file.")});
    }
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/report.csv"))));
}

void TstPassengerReport::treeListsCountingCameras()
{
    PassengerReport report;
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    // Every counting camera of the demo's encoders can be ticked, and nothing else.
    report.ChannelPanel()->SetCheckedIds({1, 4, 10, 27, 35, 36, 2, 3}, 8, true);
    QList<qlonglong> ticked;
    report.ChannelPanel()->GetCheckedChannels(ticked, false);
    std::sort(ticked.begin(), ticked.end());
    QVERIFY(!ticked.isEmpty());
    for (const qlonglong id : ticked)
        QVERIFY2(QList<qlonglong>({1, 4, 10, 27, 35, 36}).contains(id), qPrintable(QString::number(id)));
    QVERIFY(ticked.contains(1));
}

} // namespace passenger_tst_passenger_report

// The test runner entry point; the moc include after it supplies the meta-object code for the
// Q_OBJECT class declared in this file.
OMNILO_TEST_MAIN(passenger_tst_passenger_report::TstPassengerReport)
#include "tst_passenger_report.moc"
