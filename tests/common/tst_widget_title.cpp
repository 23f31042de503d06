// The title bar of frameless windows: dragging its window, and where a press or a double
// click counts.
#include "common/widget_title.h"
#include "test_main.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace common_tst_widget_title {

class TestWidgetTitle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dragMovesTheWindow();
    void buttonAreaNeitherDragsNorMaximises();
    void notMovableAndNoPressMeanNoDrag();
    void buttonsEmitTheirSignals();

private:
    // Presses at from, sends one move to from + by with the left button held, and releases there.
    void Drag(const QPoint& from, const QPoint& by);

    // Created in init and deleted in cleanup for each test; deleting it also deletes the title.
    QWidget* m_window = nullptr;
    WidgetTitle* m_title = nullptr; // owned by m_window
};

void TestWidgetTitle::init()
{
    m_window = new QWidget;
    m_title = new WidgetTitle(m_window);
    auto* layout = new QVBoxLayout(m_window);
    layout->addWidget(m_title);
    m_window->resize(400, 100);
    // A known size and place, so positions after a drag are compared against a fixed start.
    m_window->move(100, 100);
    m_window->show();
    // Waits until the window is shown, so mapToGlobal and moves refer to a window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestWidgetTitle::cleanup()
{
    delete m_window;
}

void TestWidgetTitle::Drag(const QPoint& from, const QPoint& by)
{
    QTest::mousePress(m_title, Qt::LeftButton, Qt::NoModifier, from);
    // The event's own button is NoButton while buttons() reports LeftButton, as in a move during a
    // drag; its global position is mapped from the title's coordinates.
    QMouseEvent move(QEvent::MouseMove,
                     from + by,
                     m_title->mapToGlobal(from + by),
                     Qt::NoButton,
                     Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(m_title, &move);
    QTest::mouseRelease(m_title, Qt::LeftButton, Qt::NoModifier, from + by);
}

void TestWidgetTitle::dragMovesTheWindow()
{
    const QPoint before = m_window->pos();
    Drag(QPoint(20, 10), QPoint(30, 15));
    // The window moves by exactly the drag offset, (30, 15).
    QCOMPARE(m_window->pos(), before + QPoint(30, 15));
}

void TestWidgetTitle::buttonAreaNeitherDragsNorMaximises()
{
    QSignalSpy maximise(m_title, &WidgetTitle::maxWdtSig);
    const QPoint before = m_window->pos();
    // A point 30 pixels from the right edge lies in the button area.
    const QPoint inButtons(m_title->width() - 30, 10);
    Drag(inButtons, QPoint(30, 15));
    QCOMPARE(m_window->pos(), before);
    QTest::mouseDClick(m_title, Qt::LeftButton, Qt::NoModifier, inButtons);
    // A double click among the buttons emits no maxWdtSig, while one at (20, 10) emits it once.
    QCOMPARE(maximise.count(), 0);
    QTest::mouseDClick(m_title, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QCOMPARE(maximise.count(), 1);
}

void TestWidgetTitle::notMovableAndNoPressMeanNoDrag()
{
    const QPoint before = m_window->pos();
    // A move with the button held but with no press before it.
    QMouseEvent move(QEvent::MouseMove,
                     QPoint(50, 10),
                     m_title->mapToGlobal(QPoint(50, 10)),
                     Qt::NoButton,
                     Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(m_title, &move);
    QCOMPARE(m_window->pos(), before);
    // Once not movable, even a full press, move and release leaves the window in place.
    m_title->SetMovable(false);
    Drag(QPoint(20, 10), QPoint(30, 15));
    QCOMPARE(m_window->pos(), before);
}

void TestWidgetTitle::buttonsEmitTheirSignals()
{
    QSignalSpy maximise(m_title, &WidgetTitle::maxWdtSig);
    QSignalSpy close(m_title, &WidgetTitle::closeWdtSig);
    m_title->GetMaxButton()->click();
    m_title->findChild<QPushButton*>(QStringLiteral("FrameClose"))->click();
    QCOMPARE(maximise.count(), 1);
    QCOMPARE(close.count(), 1);
    // The max button stays checked after its click.
    QVERIFY(m_title->GetMaxButton()->isChecked());
    m_title->SetTitle(QStringLiteral("Camera"));
    // SetTitle and GetTitle return the same text.
    QCOMPARE(m_title->GetTitle(), QStringLiteral("Camera"));
}

} // namespace common_tst_widget_title

OMNILO_TEST_MAIN(common_tst_widget_title::TestWidgetTitle)
#include "tst_widget_title.moc"
