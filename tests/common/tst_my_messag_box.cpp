/*
 * Tests MyMessagBox, the shared question box: its buttons for each message type, the value
 * ShowMessage returns for each answer, where the box places itself, and what happens when a second
 * question is asked while the first still waits. ShowMessage does not return until the box is
 * answered. Each answer is therefore queued with a zero-delay timer before the call and runs
 * inside the box's own event loop, where the helpers find the open box by its label text and press
 * a button by object name. Each test has a watchdog that rejects every box still open after five
 * seconds, and cleanup deletes the shared instance so the next test starts with a new one.
 */
#include "common/my_messag_box.h"
#include "common/screen_placement.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace common_tst_my_messag_box {

namespace {

// The open question boxes showing the text, newest last.
QList<MyMessagBox*> OpenBoxes(const QString& text)
{
    QList<MyMessagBox*> boxes;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        // Only visible boxes count; the check after the nested question relies on an answered box
        // no longer being visible.
        auto* box = qobject_cast<MyMessagBox*>(w);
        if (box && box->isVisible() &&
            box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text() == text)
            boxes << box;
    }
    return boxes;
}

void Press(MyMessagBox* box, const char* button)
{
    box->findChild<QPushButton*>(QLatin1String(button))->click();
}

// Answers the box showing the text as soon as the event loop runs; a box that never
// appears is left to the watchdog.
void AnswerLater(const QString& text, const char* button)
{
    // A zero-delay timer fires on the first pass of the event loop, which is the loop ShowMessage
    // runs, and it presses the newest matching box.
    QTimer::singleShot(0, [text, button] {
        const QList<MyMessagBox*> boxes = OpenBoxes(text);
        if (!boxes.isEmpty())
            Press(boxes.last(), button);
    });
}

} // namespace

class TstMyMessagBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttonsByType();
    void answers();
    void placement();
    void secondQuestionGetsItsOwnBox();

private:
    QTimer m_watchdog; // closes every box, so a failed answer cannot hang the test
};

void TstMyMessagBox::init()
{
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(5000);
    connect(&m_watchdog, &QTimer::timeout, this, [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows)
            if (auto* box = qobject_cast<MyMessagBox*>(w))
                box->reject();
    });
    m_watchdog.start();
}

void TstMyMessagBox::cleanup()
{
    m_watchdog.stop();
    // init connects a new lambda for every test, so dropping all connections here stops earlier
    // lambdas from piling up on the timer.
    m_watchdog.disconnect();
    MyMessagBox::DelInstance();
}

void TstMyMessagBox::buttonsByType()
{
    MyMessagBox* box = MyMessagBox::GetInstance();
    auto* ok = box->findChild<QPushButton*>(QStringLiteral("btnOk"));
    auto* cancel = box->findChild<QPushButton*>(QStringLiteral("btnCancel"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Message"));

    box->SetMessage(2, QStringLiteral("notice"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(cancel->isHidden());
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text(), QStringLiteral("notice"));

    box->SetMessage(1, QStringLiteral("sure?"));
    QCOMPARE(ok->text(), QStringLiteral("Yes"));
    QCOMPARE(cancel->text(), QStringLiteral("No"));
    QVERIFY(!cancel->isHidden());

    box->SetMessage(0, QStringLiteral("go?"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));

    // Type 7 is none of the types above, and the test expects the Cancel button shown with the
    // Cancel text, as for type 0.
    box->SetMessage(7, QStringLiteral("odd type"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(!cancel->isHidden());
}

void TstMyMessagBox::answers()
{
    AnswerLater(QStringLiteral("notice"), "btnOk");
    // OK returns 1, No returns 0, and closing the box by its title bar also returns 0.
    QCOMPARE(MyMessagBox::ShowMessage(2, QStringLiteral("notice")), 1);

    AnswerLater(QStringLiteral("sure?"), "btnCancel");
    QCOMPARE(MyMessagBox::ShowMessage(1, QStringLiteral("sure?")), 0);

    // Closed by the title bar.
    QTimer::singleShot(0, [] { MyMessagBox::GetInstance()->OnCloseWindow(); });
    QCOMPARE(MyMessagBox::ShowMessage(2, QStringLiteral("closed")), 0);
}

void TstMyMessagBox::placement()
{
    MyMessagBox* box = MyMessagBox::GetInstance();
    box->move(11, 13);
    // Without a main frame, the box keeps the position it was moved to.
    box->SetMessage(1, QStringLiteral("no main window yet"));
    QCOMPARE(box->pos(), QPoint(11, 13));

    QWidget mainFrame;
    box->pMainFrame = &mainFrame;
    box->nScreenWidth = ScreenPlacement::AvailableArea(&mainFrame).width();
    box->SetMessage(1, QStringLiteral("centred"));
    const QRect area = ScreenPlacement::AvailableArea(&mainFrame);
    // With a main frame, the box is centred in that frame's available area; for an area at (0, 0)
    // of 1920 by 1040 and a 400 by 200 box, the position is (760, 420).
    QCOMPARE(box->pos(),
             QPoint(area.x() + (area.width() - box->width()) / 2,
                    area.y() + (area.height() - box->height()) / 2));
}

void TstMyMessagBox::secondQuestionGetsItsOwnBox()
{
    // -2 is neither answer, so it shows whether the second ShowMessage ever returned.
    int second = -2;
    QString firstTextMeanwhile;
    bool ownBox = false;
    // The outer timer runs inside the first box's loop: it queues the inner timer and then blocks
    // in the second ShowMessage, so the inner timer runs inside the second box's loop.
    QTimer::singleShot(0, [&] {
        // A slot run by the first box's loop asks again while the first waits.
        QTimer::singleShot(0, [&] {
            const QList<MyMessagBox*> boxes = OpenBoxes(QStringLiteral("second"));
            // The second question must be shown by exactly one box other than the shared instance,
            // while the shared box still shows "first".
            ownBox = boxes.size() == 1 && boxes.first() != MyMessagBox::GetInstance();
            firstTextMeanwhile =
                MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
            if (!boxes.isEmpty())
                Press(boxes.first(), "btnCancel");
        });
        second = MyMessagBox::ShowMessage(1, QStringLiteral("second"));
        // The first box is answered only after the second one has returned.
        AnswerLater(QStringLiteral("first"), "btnOk");
    });
    const int first = MyMessagBox::ShowMessage(1, QStringLiteral("first"));

    QVERIFY(ownBox);
    QCOMPARE(firstTextMeanwhile, QStringLiteral("first"));
    QCOMPARE(second, 0);
    QCOMPARE(first, 1);
    QVERIFY(OpenBoxes(QStringLiteral("second")).isEmpty());

    // The shared box serves the next question again.
    AnswerLater(QStringLiteral("third"), "btnOk");
    QCOMPARE(MyMessagBox::ShowMessage(1, QStringLiteral("third")), 1);
}

} // namespace common_tst_my_messag_box

OMNILO_TEST_MAIN(common_tst_my_messag_box::TstMyMessagBox)
#include "tst_my_messag_box.moc"
