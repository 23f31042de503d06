// The multi-channel download window: the 16-channel selection, the search and its results,
// the filters and the download of files or of the searched range; end to end with the task
// window on the demo site.
#include "download/download_rules.h"
#include "download/multi_download_chn_panel.h"
#include "download/multi_download_window.h"
#include "download/task_file_opener.h"
#include "download/task_window.h"
#include "download_fixture.h"

#include "common/custom_calendar.h"
#include "common/custom_date_time_edit.h"
#include "common/custom_table_wdt.h"
#include "test_main.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTabWidget>
#include <QtTest>

namespace download_tst_multi_download_window {

using DownloadFixture::CallsOf;

namespace {

const DEV_ID kNvr = 2; // "NVR-32 主楼", 32 cameras

// Ids of kNvr channels from..from+count-1 in ascending order; (10, 20) gives channels 10 to 29.
QList<CHN_ID> NvrChannels(int from, int count)
{
    QList<CHN_ID> ids;
    for (int i = from; i < from + count; ++i)
        ids << MakeChannelId(kNvr, i);
    return ids;
}

// Cameras of the recorder that have recordings on its disk over the span, and one without.
void SplitByRecordings(int start, int end, QList<CHN_ID>& with, QList<CHN_ID>& without)
{
    // Each of the 32 channels is searched directly in the library; a failing search leaves the
    // channel in neither list, and an empty result puts it in without.
    for (CHN_ID id : NvrChannels(0, 32)) {
        RECORD_LIST list;
        const int rc = CServiceManager::GetInstance()->AvSearchRecord(id, REC_SRC_DEVICE, 18,
                                                                      start, end, list);
        if (rc == 0)
            (list.empty() ? without : with) << id;
    }
}

} // namespace

// init logs in, builds the log and shows the window, then drops the messages and calls made during
// construction; cleanup removes the file-opener handler, deletes the window before the log and
// drops the PopInfo instance so the next test gets a new one.
class TstMultiDownloadWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void panelAsksForDownloadableChannels();
    void selectionStopsAtSixteen();
    void mergeRule();
    void searchTimesSetWithTheMouse();
    void searchSpans_data();
    void searchSpans();
    void searchKeepsChannelsWithRecordings();
    void noRecording();
    void filters_data();
    void filters();
    void downloadNeedsSearchAndRows();
    void downloadStartsAndHides();
    void endToEnd();

private:
    MultiDownloadChnPanel* Panel() const { return m_window->findChild<MultiDownloadChnPanel*>(); }
    // Index into findChildren order; SetSpan treats 0 as the start edit and 1 as the end edit.
    CustomDateTimeEdit* Edit(int i) const
    {
        return m_window->findChildren<CustomDateTimeEdit*>().at(i);
    }
    CustomTableWdt* Files() const
    {
        return m_window->findChild<CustomTableWdt*>(QStringLiteral("FileTableWdt"));
    }
    void SetSpan(int start, int end)
    {
        // Seconds since the epoch, shown as local time.
        Edit(0)->setDateTime(QDateTime::fromSecsSinceEpoch(start));
        Edit(1)->setDateTime(QDateTime::fromSecsSinceEpoch(end));
    }
    // Searches the channels over the span and waits for the result.
    void Search(const QList<CHN_ID>& channels, int start, int end)
    {
        // The panel's selection is set directly, and OnChnSelChanged is what makes the window
        // accept it.
        Panel()->SetCheckedIds(channels, 8, false);
        m_window->OnChnSelChanged();
        SetSpan(start, end);
        m_window->on_btnSearch_clicked();
        // Waits up to 20 seconds for the search to finish.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->IsBusy(), 20000);
    }
    // Selects the tab with that title; if none matches, the current tab stays.
    void ShowTab(const QString& title)
    {
        auto* tabs = m_window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == title)
                tabs->setCurrentIndex(i);
        }
    }
    int Yesterday() const
    {
        // Local midnight at the start of yesterday; with 86399 added it spans that whole day.
        return int(QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)).toSecsSinceEpoch());
    }

    MessageLog* m_log = nullptr;
    MultiDownloadWindow* m_window = nullptr;
};

void TstMultiDownloadWindow::init()
{
    DownloadFixture::LoggedIn();
    m_log = new MessageLog;
    m_window = new MultiDownloadWindow(nullptr);
    m_window->show();
    m_log->Take();
    SvcTest::ClearCalls();
}

void TstMultiDownloadWindow::cleanup()
{
    // An empty handler removes endToEnd's lambda, which captures a local list.
    TaskFileOpener::SetHandler({});
    delete m_window;
    delete m_log;
    PopInfo::DelInstance();
}

void TstMultiDownloadWindow::panelAsksForDownloadableChannels()
{
    // A panel of its own, apart from the window's.
    MultiDownloadChnPanel panel;
    SvcTest::ClearCalls();
    panel.ResetTree();
    panel.GetModel(); // built as it is read
    const QStringList calls = CallsOf("DevGetChannelList");
    QVERIFY(!calls.isEmpty());
    // Every DevGetChannelList call the panel makes must end with ",0,4".
    for (const QString& call : calls)
        QVERIFY2(call.endsWith(QStringLiteral(",0,4")), qPrintable(call));
}

void TstMultiDownloadWindow::selectionStopsAtSixteen()
{
    const QList<CHN_ID> ten = NvrChannels(0, 10);
    Panel()->SetCheckedIds(ten, 8, false);
    m_window->OnChnSelChanged();
    // Ten channels are within the limit: no message.
    QVERIFY(m_log->Take().isEmpty());
    // A node of 20 more: one message, the ten stay and the first six new ones join.
    Panel()->SetCheckedIds(ten + NvrChannels(10, 20), 8, false);
    m_window->OnChnSelChanged();
    QCOMPARE(m_log->Take(), QStringList{QStringLiteral("Up to 16 video channels are allowed at a time.")});
    QList<CHN_ID> checked;
    Panel()->GetCheckedChannels(checked, false);
    // Exactly 16 stay checked, and the window accepts channels 0 to 15.
    QCOMPARE(checked.size(), 16);
    QCOMPARE(m_window->AcceptedChannels(), NvrChannels(0, 16));
}

void TstMultiDownloadWindow::mergeRule()
{
    bool over = true;
    // MergeSelection(old, new, &over): a new selection within the limit replaces the old one and
    // clears over.
    QCOMPARE(DownloadRules::MergeSelection({1, 2}, {3}, &over), QList<CHN_ID>{3});
    QVERIFY(!over);
    QList<CHN_ID> many;
    for (CHN_ID id = 100; id < 120; ++id)
        many << id;
    // With {5} kept and ids 100 to 119 added, over is set and 16 remain: 5 first, then 100 to 114.
    const QList<CHN_ID> merged = DownloadRules::MergeSelection({5}, many, &over);
    QVERIFY(over);
    QCOMPARE(merged.size(), 16);
    QCOMPARE(merged.first(), CHN_ID(5));
    QCOMPARE(merged.last(), CHN_ID(114));
}

// A press on a search time opens the pop-up with its time row; its OK sets date and time.
void TstMultiDownloadWindow::searchTimesSetWithTheMouse()
{
    m_window->show();
    // Mouse clicks need the window mapped on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    for (int i = 0; i < 2; ++i) {
        CustomDateTimeEdit* edit = Edit(i);
        const QDate day = edit->date();
        // The press lands 10 pixels in, halfway down the edit.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
        CustomCalendar* calendar = edit->calendar();
        QTRY_VERIFY(calendar->isVisible());
        auto* time = calendar->findChild<QTimeEdit*>(QStringLiteral("timeEdit"));
        QVERIFY(time && time->isVisible());
        QCOMPARE(time->displayFormat(), QStringLiteral("HH:mm:ss"));
        // Seconds 15 and 16 tell the two edits apart; the date must stay as it was.
        time->setTime(QTime(6, 30, 15 + i));
        QTest::mouseClick(calendar->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QCOMPARE(edit->dateTime(), QDateTime(day, QTime(6, 30, 15 + i)));
        // The pop-up is closed before the next edit is tried.
        calendar->hide();
    }
}

void TstMultiDownloadWindow::searchSpans_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<QString>("message");
    // A zero span is refused as not earlier; 604800 seconds (one week) is accepted and one second
    // more is refused.
    QTest::newRow("none") << 0 << "The start time should be earlier than the end time.";
    QTest::newRow("a week") << 604800 << "";
    QTest::newRow("a week and a second") << 604801 << "The search time should not exceed one week.";
}

void TstMultiDownloadWindow::searchSpans()
{
    QFETCH(int, span);
    QFETCH(QString, message);
    // The span starts a week before yesterday's midnight, so even the longest case ends by that
    // midnight.
    const int start = Yesterday() - 604800;
    Search(NvrChannels(0, 1), start, start + span);
    const QStringList shown = m_log->Take();
    if (message.isEmpty()) {
        // An accepted span searches the one channel once; a refused span shows only its message
        // and searches nothing.
        QCOMPARE(CallsOf("AvSearchRecord").size(), 1);
    } else {
        QCOMPARE(shown, QStringList{message});
        QVERIFY(CallsOf("AvSearchRecord").isEmpty());
    }
    // Equal start and end times give NotEarlier.
    QCOMPARE(DownloadRules::CheckSearchRange(10, 10), DownloadRules::Range::NotEarlier);
}

void TstMultiDownloadWindow::searchKeepsChannelsWithRecordings()
{
    const int start = Yesterday();
    const int end = start + 86399;
    QList<CHN_ID> with, without;
    SplitByRecordings(start, end, with, without);
    // The demo site must offer at least two channels with recordings and one without.
    QVERIFY(with.size() >= 2 && !without.isEmpty());
    SvcTest::ClearCalls();
    // The search of one of the three fails.
    SvcTest::FailFor("AvSearchRecord",
                     QStringLiteral("%1,2,18,%2,%3").arg(with.at(0)).arg(start).arg(end).toStdString(),
                     SVC_ERR_CAMERA_OFFLINE);
    // One failing channel, one empty channel and one with recordings.
    Search({with.at(0), without.at(0), with.at(1)}, start, end);
    // Neither the failure nor the empty channel shows a message when another channel has results.
    QVERIFY(m_log->Take().isEmpty());
    // Only the channel with recordings whose search succeeded keeps results.
    QCOMPARE(m_window->FileResults().keys(), QList<CHN_ID>{with.at(1)});
    QVERIFY(Files()->rowCount() > 0);
    // Column 1 has the same text in every row, all rows belonging to the one remaining channel.
    for (int row = 0; row < Files()->rowCount(); ++row)
        QCOMPARE(Files()->item(row, 1)->text(), Files()->item(0, 1)->text());
    // The start field is shown when there are results; noRecording shows it hidden when there are
    // none.
    QVERIFY(!m_window->findChild<QLineEdit*>(QStringLiteral("lineEdit_start"))->isHidden());
    // Both panels unchecked, and the accepted list with them.
    QList<CHN_ID> checked;
    Panel()->GetCheckedChannels(checked, false);
    QVERIFY(checked.isEmpty());
    QVERIFY(m_window->AcceptedChannels().isEmpty());
}

void TstMultiDownloadWindow::noRecording()
{
    const int start = Yesterday();
    QList<CHN_ID> with, without;
    SplitByRecordings(start, start + 86399, with, without);
    QVERIFY(!without.isEmpty());
    Search({without.at(0)}, start, start + 86399);
    // The only channel had nothing, so the search shows "No recording." and leaves no rows.
    QCOMPARE(m_log->Take(), QStringList{QStringLiteral("No recording.")});
    QCOMPARE(Files()->rowCount(), 0);
    QVERIFY(m_window->findChild<QLineEdit*>(QStringLiteral("lineEdit_start"))->isHidden());
}

void TstMultiDownloadWindow::filters_data()
{
    QTest::addColumn<QString>("rowChannel");
    QTest::addColumn<QString>("rowType");
    QTest::addColumn<qint64>("channel");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("visible");
    // FileRowVisible(row name, row type, channel, chosen name "A", type): channel 0 and type 18
    // pass any row, type 1 passes "Event" but not "VCA", and a channel filter passes rows by name,
    // not by channel number.
    QTest::newRow("all") << "A" << "VCA" << qint64(0) << 18 << true;
    QTest::newRow("event under all channels") << "A" << "Event" << qint64(0) << 1 << true;
    QTest::newRow("vca only under all types") << "A" << "VCA" << qint64(0) << 1 << false;
    QTest::newRow("same name, other channel") << "A" << "Normal" << qint64(7) << 18 << true;
    QTest::newRow("other name") << "B" << "Normal" << qint64(7) << 18 << false;
    QTest::newRow("name and type") << "A" << "Normal" << qint64(7) << 1 << false;
}

void TstMultiDownloadWindow::filters()
{
    QFETCH(QString, rowChannel);
    QFETCH(QString, rowType);
    QFETCH(qint64, channel);
    QFETCH(int, type);
    QFETCH(bool, visible);
    QCOMPARE(DownloadRules::FileRowVisible(rowChannel, rowType, channel, QStringLiteral("A"), type),
             visible);
}

void TstMultiDownloadWindow::downloadNeedsSearchAndRows()
{
    m_window->on_btnDownLoad_clicked(); // "By Time" is current at first
    QCOMPARE(m_log->Take(), QStringList{QStringLiteral("Please search first.")});
    QVERIFY(m_window->isVisible());
    ShowTab(QStringLiteral("By File"));
    m_window->on_btnDownLoad_clicked();
    QCOMPARE(m_log->Take(), QStringList{QStringLiteral("Please select at least one item.")});
    // Neither prompt stores the configuration or starts a download, and the window stays open.
    QVERIFY(CallsOf("SetSysConfig").isEmpty());
    QVERIFY(CallsOf("AvRecordStartDownload").isEmpty());
    QVERIFY(m_window->isVisible());
}

void TstMultiDownloadWindow::downloadStartsAndHides()
{
    const int start = Yesterday();
    QList<CHN_ID> with, without;
    SplitByRecordings(start, start + 86399, with, without);
    // The first two channels that have recordings.
    Search(with.mid(0, 2), start, start + 86399);
    ShowTab(QStringLiteral("By File"));
    // Filtered to the second channel: the first channel's checked rows stay hidden and idle.
    auto* names = m_window->findChild<QComboBox*>(QStringLiteral("cbxChnName"));
    names->setCurrentIndex(2);
    // The index is set on the combo and handed to the filter directly.
    m_window->OnNameAndTypeFilter(2);
    // The check is applied to hidden rows as well, so only rows left visible are counted.
    Files()->CheckAllTableRow(0);
    int visible = 0;
    for (int row = 0; row < Files()->rowCount(); ++row)
        visible += Files()->isRowHidden(row) ? 0 : 1;
    SvcTest::ClearCalls();
    m_window->on_btnDownLoad_clicked();
    const QStringList calls = CallsOf("AvRecordStartDownload");
    // One download per visible checked row, each for the second channel, with "2" as the second
    // argument.
    QCOMPARE(calls.size(), visible);
    for (const QString& call : calls)
        QVERIFY(call.startsWith(QString::number(with.at(1)) + QStringLiteral(",2,")));
    // The window hides, every row is unchecked, including hidden ones, and the configuration is
    // stored once.
    QVERIFY(m_window->isHidden());
    for (int row = 0; row < Files()->rowCount(); ++row)
        QVERIFY(!Files()->IsRowChecked(row));
    QCOMPARE(CallsOf("SetSysConfig").size(), 1);
}

void TstMultiDownloadWindow::endToEnd()
{
    // The task window shows the tasks; the handler records each open request and reports success.
    TaskWindow tasks(nullptr);
    QList<QPair<int, QString>> opened;
    TaskFileOpener::SetHandler([&opened](TaskFileOpener::Action action, const QString& path) {
        opened.append({int(action), path});
        return true;
    });
    // A short span of a recording on the lobby camera's own disk.
    const CHN_ID lobby = MakeChannelId(1, 0);
    // A four-second span ending ten minutes ago.
    const int end = int(QDateTime::currentSecsSinceEpoch()) - 600;
    Search({lobby}, end - 4, end);
    QVERIFY(!m_window->FileResults().isEmpty());
    m_window->on_btnDownLoad_clicked(); // the searched range, "By Time"
    QCOMPARE(CallsOf("AvRecordStartDownload").size(), 1);
    // Waits up to 60 seconds for the first task to finish.
    QTRY_VERIFY_WITH_TIMEOUT(!tasks.Tasks().isEmpty()
                                 && tasks.Tasks().first().task.state == TASK_STATE_FINISHED,
                             60000);
    const CDownloadTaskBean done = tasks.Tasks().first().task;
    // The file path is the folder and file name joined; the file must not be empty.
    const QString path = QString::fromStdString(done.folder + done.fileName);
    QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
    // Cell (0, 6) of the task table asks for a Select of the finished file's path.
    tasks.OnBtnOpenFolderAndDel(0, 6);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().first, int(TaskFileOpener::Action::Select));
    QCOMPARE(opened.first().second, path);
}

} // namespace download_tst_multi_download_window

// Runs the test class.
OMNILO_TEST_MAIN(download_tst_multi_download_window::TstMultiDownloadWindow)
#include "tst_multi_download_window.moc"
