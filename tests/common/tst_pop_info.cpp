/*
 * Drives the PopInfo pop-up panel and the ScreenPlacement helper it uses. ShowMsg queues messages
 * and shows the first at once; a repeating timer, called here directly through OnTimeout, the Next
 * button and the close button move through the queue. Each message the panel shows, and each
 * unshown one dropped by close, is emitted through already_show_msg, which init records in order.
 * init wires the panel to a local main-frame widget each test, and cleanup deletes the singleton
 * so no queue or connection outlives a test. placement checks the position arithmetic of
 * ScreenPlacement::Place.
 */
#include "common/pop_info.h"
#include "common/screen_placement.h"

#include "batch_records.h"
#include "test_support.h"
#include "test_main.h"

#include <QCommandLinkButton>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace common_tst_pop_info {

using ScreenPlacement::Anchor;

class TstPopInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void droppedWithoutMainFrame();
    void showsQueuedMessagesOnePerTick();
    void queuedWhileShowingStaysInPlace();
    void closeHandsUnshownToHistory();
    void nextOnLastHides();
    void linkFollowsRememberedPath();
    void batchResult();
    void longTextIsElided();
    void longWordsWrapAndShowWholeOnHover();
    void placement_data();
    void placement();

private:
    // GetInstance after the DelInstance in cleanup yields a new panel, so each test starts with an
    // empty queue.
    PopInfo* Panel() { return PopInfo::GetInstance(); }
    QString ShownText()
    {
        // The panel has several labels named Infolabel; index 1 holds the message text the tests
        // read.
        return Panel()->findChildren<QLabel*>(QStringLiteral("Infolabel")).at(1)->text();
    }
    QPushButton* NextButton()
    {
        return Panel()->findChild<QPushButton*>(QStringLiteral("btnStep"));
    }
    QCommandLinkButton* LinkButton()
    {
        return Panel()->findChild<QCommandLinkButton*>(QStringLiteral("CommandLinkBtn"));
    }
    // findChild returns the first QTimer child found; the tests treat it as the panel's tick
    // timer.
    QTimer* Timer() { return Panel()->findChild<QTimer*>(); }
    // Type 1 with empty paths and −1 as the value show_task would carry.
    static PopMsg Info(const QString& text) { return PopMsg(1, text, "", -1, ""); }

    QWidget m_mainFrame;
    QStringList m_handedOn; // texts of already_show_msg, in order
    // Message types, in the same order as m_handedOn.
    QList<int> m_handedOnTypes;
};

void TstPopInfo::initTestCase()
{
    TestSupport::FreshSite();
}

void TstPopInfo::init()
{
    m_handedOn.clear();
    m_handedOnTypes.clear();
    PopInfo* panel = Panel();
    // ShowMsg drops messages while pMainFrame is null, so it is set first; nScreenWidth comes from
    // the frame's available area.
    panel->pMainFrame = &m_mainFrame;
    panel->nScreenWidth = ScreenPlacement::AvailableArea(&m_mainFrame).width();
    // Connected anew each test; the connection goes when cleanup destroys the panel, so the lambda
    // never runs twice for one message.
    connect(panel, &PopInfo::already_show_msg, this, [this](PopMsg& msg) {
        m_handedOn << msg.strMsg;
        m_handedOnTypes << msg.nType;
    });
}

void TstPopInfo::cleanup()
{
    PopInfo::DelInstance();
}

void TstPopInfo::droppedWithoutMainFrame()
{
    SvcTest::ClearLog();
    Panel()->pMainFrame = nullptr;
    // Without a main frame the message is dropped, not queued: nothing shows, nothing is handed
    // on, and an error is logged.
    Panel()->ShowMsg(Info(QStringLiteral("lost")));
    QVERIFY(Panel()->isHidden());
    QVERIFY(m_handedOn.isEmpty());
    QVERIFY(SvcTest::HasLogLine(4, "pMainFrame is null"));
    // Once the main window is known, the next message shows: nothing was queued before.
    Panel()->pMainFrame = &m_mainFrame;
    Panel()->ShowMsg(Info(QStringLiteral("kept")));
    QCOMPARE(m_handedOn, QStringList{QStringLiteral("kept")});
}

void TstPopInfo::showsQueuedMessagesOnePerTick()
{
    Panel()->ShowMsg(Info(QStringLiteral("m1")));
    Panel()->ShowMsg(PopMsg(0, QStringLiteral("m2"), "", -1, ""));
    Panel()->ShowMsg(Info(QStringLiteral("m3")));

    // The first shows at once, at the bottom right of the main window's screen.
    QVERIFY(!Panel()->isHidden());
    const QRect area = ScreenPlacement::AvailableArea(&m_mainFrame);
    // Bottom-right: the panel is 324 wide and 171 high, so its top left sits those amounts in from
    // the area's right and bottom edges.
    QCOMPARE(Panel()->pos(), QPoint(area.x() + area.width() - 324, area.y() + area.height() - 171));
    QCOMPARE(ShownText(), QStringLiteral("m1"));
    // Next is enabled while more messages wait.
    QVERIFY(NextButton()->isEnabled());
    QVERIFY(Timer()->isActive());
    // A repeating 3000 ms timer advances the queue; only the shown message has been handed on so
    // far.
    QCOMPARE(Timer()->interval(), 3000);
    QVERIFY(!Timer()->isSingleShot());
    QCOMPARE(m_handedOn, QStringList{QStringLiteral("m1")});

    // OnTimeout is called directly in place of a timer tick.
    Panel()->OnTimeout();
    QCOMPARE(ShownText(), QStringLiteral("m2"));
    QVERIFY(NextButton()->isEnabled());
    // m2 has type 0, and its icon button's style sheet uses the alarm image.
    QVERIFY(Panel()
                ->findChild<QPushButton*>(QStringLiteral("icon"))
                ->styleSheet()
                .contains(QLatin1String("msg_alarm.png")));

    Panel()->OnTimeout();
    QCOMPARE(ShownText(), QStringLiteral("m3"));
    QVERIFY(!NextButton()->isEnabled());

    // A tick with nothing left hides the panel and stops the timer; types were handed on in the
    // order shown.
    Panel()->OnTimeout();
    QVERIFY(Panel()->isHidden());
    QVERIFY(!Timer()->isActive());
    QCOMPARE(m_handedOn, (QStringList{"m1", "m2", "m3"}));
    QCOMPARE(m_handedOnTypes, (QList<int>{1, 0, 1}));
}

void TstPopInfo::queuedWhileShowingStaysInPlace()
{
    Panel()->ShowMsg(Info(QStringLiteral("m1")));
    // A single message leaves nothing waiting, so Next is off.
    QVERIFY(!NextButton()->isEnabled());
    Panel()->move(5, 7);
    Panel()->ShowMsg(Info(QStringLiteral("m2")));
    // Queuing while visible keeps the moved position and the current text; it only enables Next.
    QCOMPARE(Panel()->pos(), QPoint(5, 7));
    QVERIFY(NextButton()->isEnabled());
    QCOMPARE(ShownText(), QStringLiteral("m1"));
}

void TstPopInfo::closeHandsUnshownToHistory()
{
    for (const char* text : {"m1", "m2", "m3"})
        Panel()->ShowMsg(Info(QString::fromLatin1(text)));
    // Closing hands the two unshown messages on after the shown one, in queue order, and empties
    // the queue.
    Panel()->findChild<QPushButton*>(QStringLiteral("PopFrameClosed"))->click();
    QVERIFY(Panel()->isHidden());
    QVERIFY(!Timer()->isActive());
    QCOMPARE(m_handedOn, (QStringList{"m1", "m2", "m3"}));

    // The queue is empty: the next message opens the panel again with itself.
    Panel()->move(5, 7);
    Panel()->ShowMsg(Info(QStringLiteral("m4")));
    QVERIFY(!Panel()->isHidden());
    // Opening again re-places the panel, so the manual position is lost.
    QVERIFY(Panel()->pos() != QPoint(5, 7));
    QCOMPARE(ShownText(), QStringLiteral("m4"));
    QVERIFY(!NextButton()->isEnabled());
}

void TstPopInfo::nextOnLastHides()
{
    Panel()->ShowMsg(Info(QStringLiteral("m1")));
    Panel()->ShowMsg(Info(QStringLiteral("m2")));
    NextButton()->click();
    QCOMPARE(ShownText(), QStringLiteral("m2"));
    QVERIFY(Timer()->isActive());
    QVERIFY(!NextButton()->isEnabled());
    // The slot is called directly on the last message; it hides the panel and stops the timer.
    Panel()->on_btnNext_clicked();
    QVERIFY(Panel()->isHidden());
    QVERIFY(!Timer()->isActive());
}

void TstPopInfo::linkFollowsRememberedPath()
{
    QSignalSpy task(Panel(), &PopInfo::show_task);
    // Type 2 shows the Open Folder link; with no path remembered, a click emits show_task with the
    // message's fourth value, 1.
    Panel()->ShowMsg(PopMsg(2, QStringLiteral("no folder"), "", 1, ""));
    QVERIFY(LinkButton()->isVisibleTo(Panel()));
    QCOMPARE(LinkButton()->text(), QStringLiteral("Open Folder"));
    LinkButton()->click();
    QCOMPARE(task.count(), 1);
    QCOMPARE(task.at(0).at(0).toInt(), 1);

    QTemporaryDir dir;
    // A real file in a temporary folder; its name holds a space, and the exact path must reach
    // SelectAssignedFile.
    const QString file = dir.filePath(QStringLiteral("snap 1.jpg"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    SvcTest::ClearCalls();
    Panel()->ShowMsg(
        PopMsg(3, QStringLiteral("saved"), dir.path().toStdString(), 2, file.toStdString()));
    // The new message waits behind the one on screen; a tick brings it up with the View Task link.
    Panel()->OnTimeout();
    QCOMPARE(LinkButton()->text(), QStringLiteral("View Task"));
    LinkButton()->click();
    QCOMPARE(task.count(), 1); // a path is remembered: the file is shown instead
    QCOMPARE(SvcTest::CountCalls("SelectAssignedFile"), 1);
    // The last recorded call carries the file's full path as its arguments.
    QCOMPARE(QString::fromStdString(SvcTest::Calls().back().args), file);

    // An information message hides the link; the remembered one stays unused.
    Panel()->ShowMsg(Info(QStringLiteral("plain")));
    Panel()->OnTimeout();
    QVERIFY(!LinkButton()->isVisibleTo(Panel()));
}

void TstPopInfo::batchResult()
{
    std::list<CBatchTaskResult> none;
    // Neither an empty list nor an all-success list without the flag shows anything.
    Panel()->ShowBatchResult(none, false);
    std::list<CBatchTaskResult> allGood = {{1, 0}, {2, 0}};
    Panel()->ShowBatchResult(allGood, false);
    QVERIFY(m_handedOn.isEmpty());
    QVERIFY(Panel()->isHidden());

    Panel()->ShowBatchResult(allGood, true);
    std::list<CBatchTaskResult> mixed = {{1, 0}, {2, 2005}};
    // With the flag set, all-success shows a type 1 success message; a list with a nonzero result
    // shows counts as type 0, brought up by the next tick.
    Panel()->ShowBatchResult(mixed, true);
    Panel()->OnTimeout();
    QCOMPARE(m_handedOn, (QStringList{"Operation succeeded.", "Result: 1 succeeded, 1 failed."}));
    QCOMPARE(m_handedOnTypes, (QList<int>{1, 0}));
}

void TstPopInfo::longTextIsElided()
{
    const PopMsg shortMsg(1, QStringLiteral("short"), "", -1, "");
    QCOMPARE(shortMsg.strMsg, QStringLiteral("short"));
    // The constructor stamps the message with the current time as hh:mm:ss.
    QVERIFY(QTime::fromString(shortMsg.strTime, QStringLiteral("hh:mm:ss")).isValid());

    const PopMsg longMsg(0, QString(400, QLatin1Char('w')), "", -1, "");
    // 400 w characters are cut with a trailing ellipsis to fit within 720 pixels in the
    // application font.
    QVERIFY(longMsg.strMsg.endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(longMsg.strMsg) <= 720);
}

void TstPopInfo::longWordsWrapAndShowWholeOnHover()
{
    const QString text =
        QStringLiteral("Successfully sent mail to [security.desk.north-building@omnilo-demo.example].");
    Panel()->ShowMsg(Info(text));
    // QTRY_VERIFY spins the event loop until the panel becomes visible.
    QTRY_VERIFY(Panel()->isVisible());
    auto* label = Panel()->findChildren<QLabel*>(QStringLiteral("Infolabel")).at(1);
    QCOMPARE(label->toolTip(), text);
    QCOMPARE(Panel()->toolTip(), text);
    // The label text carries zero-width spaces (U+200B) as break points; removed, the original
    // remains, while both tooltips hold the text without them.
    QCOMPARE(ShownText().remove(QChar(0x200B)), text);
    // The address wraps inside the panel's width; its end is not cut at the right.
    QVERIFY(label->minimumSizeHint().width() <= label->width());
    // The panel keeps its width of 324 instead of growing to fit the address.
    QCOMPARE(Panel()->width(), 324);
    // Short words stay as they are.
    Panel()->ShowMsg(Info(QStringLiteral("Operation succeeded.")));
    NextButton()->click();
    // Short words get no zero-width spaces, so the text matches exactly.
    QCOMPARE(ShownText(), QStringLiteral("Operation succeeded."));
}

void TstPopInfo::placement_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QPoint>("topLeft");
    const QRect primary(0, 25, 1920, 1055);
    const int corner = int(Anchor::BottomRight);
    const int centre = int(Anchor::Centre);
    QTest::newRow("bottom right") << primary << QPoint(100, 100) << 1920 << corner
                                  << QPoint(1920 - 324, 25 + 1055 - 171);
    QTest::newRow("pointer on the screen to the right")
        << primary << QPoint(2500, 100) << 1920 << corner << QPoint(1920 + 1920 - 324, 909);
    QTest::newRow("pointer at the stored width")
        << primary << QPoint(1920, 100) << 1920 << corner << QPoint(1596, 909);
    QTest::newRow("area not at x 0") << QRect(1920, 0, 1280, 1024) << QPoint(2500, 10) << 1280
                                     << corner << QPoint(1920 + 1280 - 324, 1024 - 171);
    QTest::newRow("centre, odd room")
        << QRect(0, 0, 1001, 600) << QPoint(0, 0) << 1001 << centre << QPoint(340, 210);
    QTest::newRow("centre beside")
        << QRect(0, 0, 1001, 600) << QPoint(1500, 0) << 1001 << centre << QPoint(1001 + 340, 210);
    QTest::newRow("centre, box larger than area")
        << QRect(0, 0, 100, 100) << QPoint(0, 0) << 100 << centre << QPoint(-110, -40);
}

void TstPopInfo::placement()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, pointer);
    QFETCH(int, screenWidth);
    QFETCH(int, anchor);
    QFETCH(QPoint, topLeft);
    // Centre rows use a 321 × 180 box, corner rows the panel's 324 × 171.
    const QSize size = anchor == int(Anchor::Centre) ? QSize(321, 180) : QSize(324, 171);
    QCOMPARE(ScreenPlacement::Place(area, size, pointer, screenWidth, Anchor(anchor)), topLeft);
}

} // namespace common_tst_pop_info

OMNILO_TEST_MAIN(common_tst_pop_info::TstPopInfo)
#include "tst_pop_info.moc"
