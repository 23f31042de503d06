/*
 * Exercises ProgressBarDialog, which fills a bar toward a total given at construction as
 * OnChangeProgress adds steps. OnFinish closes it without a stop request; pressing Ok part-way
 * emits close_dialog once with false, and the title-bar close emits it only while the bar is not
 * full. Work is posted with a zero-delay single shot so it runs inside exec's event loop and can
 * end it.
 */
#include "common/progress_bar_dialog.h"
#include "test_main.h"

#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace common_tst_progress_bar_dialog {

class TstProgressBarDialog : public QObject
{
    Q_OBJECT

private slots:
    void finishesWithoutStoppingTheJob();
    void stopAsksOnce();
    void stepOfHundredIsAStep();
    void closingByTitleBar_data();
    void closingByTitleBar();
    void stepPastTheEndIsIgnored();

private:
    static QProgressBar* Bar(ProgressBarDialog& d)
    {
        return d.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    }
};

void TstProgressBarDialog::finishesWithoutStoppingTheJob()
{
    ProgressBarDialog dialog(nullptr, 300);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Progress"));
    QSignalSpy stop(&dialog, &ProgressBarDialog::close_dialog);
    // The single shot fires once exec's loop is running, so OnFinish can end the modal loop.
    QTimer::singleShot(0, &dialog, [&dialog] {
        for (int i = 0; i < 300; ++i)
            dialog.OnChangeProgress(1);
        dialog.OnFinish();
    });
    // exec returns 0, the bar reached the total, and no stop was requested.
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(Bar(dialog)->value(), 300);
    QCOMPARE(stop.count(), 0);
}

void TstProgressBarDialog::stopAsksOnce()
{
    ProgressBarDialog dialog(nullptr, 300);
    QSignalSpy stop(&dialog, &ProgressBarDialog::close_dialog);
    QTimer::singleShot(0, &dialog, [&dialog] {
        for (int i = 0; i < 200; ++i)
            dialog.OnChangeProgress(1);
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(stop.count(), 1);
    // Emitted exactly once, carrying false; the bar stays at 200.
    QCOMPARE(stop.at(0).at(0).toBool(), false);
    QCOMPARE(Bar(dialog)->value(), 200);
}

void TstProgressBarDialog::stepOfHundredIsAStep()
{
    ProgressBarDialog dialog(nullptr, 300);
    QSignalSpy stop(&dialog, &ProgressBarDialog::close_dialog);
    dialog.show();
    dialog.OnChangeProgress(100);
    dialog.OnChangeProgress(100);
    QVERIFY(dialog.isVisible());
    // A step of 100 adds 100 like any other step.
    QCOMPARE(Bar(dialog)->value(), 200);
    dialog.OnChangeProgress(100);
    QCOMPARE(Bar(dialog)->value(), 300);
    // A step that fills the bar does not end the dialog; only the finish does.
    QVERIFY(dialog.isVisible());
    dialog.OnFinish();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(stop.count(), 0);
}

void TstProgressBarDialog::closingByTitleBar_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("stops");
    QTest::newRow("early") << 10 << 1;
    // 10 of 50 stops once; a full bar, 50 of 50, closes without a stop.
    QTest::newRow("bar full") << 50 << 0;
}

// The title bar's close button stops a job that has not filled the bar, once.
void TstProgressBarDialog::closingByTitleBar()
{
    QFETCH(int, filled);
    QFETCH(int, stops);
    ProgressBarDialog dialog(nullptr, 50);
    QSignalSpy stop(&dialog, &ProgressBarDialog::close_dialog);
    dialog.show();
    dialog.OnChangeProgress(filled);
    // OnCloseWindow hides the dialog in both rows; only the stop signal differs.
    dialog.OnCloseWindow();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(stop.count(), stops);
}

void TstProgressBarDialog::stepPastTheEndIsIgnored()
{
    ProgressBarDialog dialog(nullptr, 20);
    dialog.OnChangeProgress(15);
    dialog.OnChangeProgress(10);
    // 15 + 10 exceeds 20, so the whole step is dropped rather than clamped to 20.
    QCOMPARE(Bar(dialog)->value(), 15);
}

} // namespace common_tst_progress_bar_dialog

OMNILO_TEST_MAIN(common_tst_progress_bar_dialog::TstProgressBarDialog)
#include "tst_progress_bar_dialog.moc"
