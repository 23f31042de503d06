// The exit notice: OK accepts, the title bar's close button rejects.
#include "base/dialog_title.h"
#include "shell/exit_dialog.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace shell_tst_exit_dialog {

class TstExitDialog : public QObject
{
    Q_OBJECT
private slots:
    void result_data();
    void result();
};

void TstExitDialog::result_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << true << 1;
    QTest::newRow("title bar close") << false << 0;
}

// The click is queued on a zero-delay timer because exec blocks in its own event loop; the timer
// fires inside that loop and the click ends it.
void TstExitDialog::result()
{
    QFETCH(bool, ok);
    QFETCH(int, result);
    ExitDialog dialog(nullptr);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Poplabel"))->text(),
             QStringLiteral("The program has been running!"));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("PopIcon")));
    // The notice must be frameless yet still handled by the window manager.
    QVERIFY(!(dialog.windowFlags() & Qt::BypassWindowManagerHint));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QPushButton* button =
        ok ? dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))
           : dialog.titleBar()->findChild<QPushButton*>(QStringLiteral("FrameClose"));
    QVERIFY(button);
    QTimer::singleShot(0, button, &QPushButton::click);
    // OK must give 1, QDialog::Accepted, and the title bar's close button 0, QDialog::Rejected.
    QCOMPARE(dialog.exec(), result);
}

} // namespace shell_tst_exit_dialog

OMNILO_TEST_MAIN(shell_tst_exit_dialog::TstExitDialog)
#include "tst_exit_dialog.moc"
