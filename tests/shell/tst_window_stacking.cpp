// Managed windows: a frameless dialog stays a dialog a window manager stacks and focuses, the
// file and message dialogs it opens are transient for it, and the alarm's video window that
// comes up by itself leaves the keyboard with the dialog in use.
#include "alarm/alarm_view_widget.h"
#include "base/dialog_ex.h"
#include "base/window_focus.h"
#include "test_support.h"
#include "test_main.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QWindow>
#include <QtTest>

namespace shell_tst_window_stacking {

class TstWindowStacking : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::FreshSite(SvcTest::Site::Fixture); }

    void framelessDialogsAreManagedAndTransient();
    void alarmWindowLeavesTheKeyboardWithADialog();
    void alarmWindowIsActivatedOverAPage();
};

void TstWindowStacking::framelessDialogsAreManagedAndTransient()
{
    QWidget main;
    main.setGeometry(100, 100, 800, 600);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    DialogEx dialog(&main);
    dialog.resize(300, 200);
    dialog.show();
    dialog.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    QVERIFY(!(dialog.windowFlags() & Qt::BypassWindowManagerHint));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // A dialog type: X11 makes it transient for its parent window.
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    QCOMPARE(dialog.windowHandle()->transientParent(), main.windowHandle());

    // "Export Configuration" asks for a file with the dialog as parent.
    QFileDialog files(&dialog);
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    QCOMPARE(files.windowHandle()->transientParent(), dialog.windowHandle());
    files.hide();
    dialog.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);

    // A box without a parent (the shared message box) stays above the dialog that asked.
    DialogEx box(nullptr);
    box.show();
    QCOMPARE(box.windowHandle()->transientParent(), dialog.windowHandle());
}

void TstWindowStacking::alarmWindowLeavesTheKeyboardWithADialog()
{
    QWidget main;
    main.show();
    DialogEx dialog(&main);
    auto* edit = new QLineEdit(&dialog);
    dialog.show();
    dialog.activateWindow();
    edit->setFocus();
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);

    AlarmViewWidget view(5, nullptr);
    QCOMPARE(view.windowModality(), Qt::NonModal);
    QVERIFY(!WindowFocus::ShowBesideDialog(&view));
    QVERIFY(view.isVisible());
    QVERIFY(view.testAttribute(Qt::WA_ShowWithoutActivating));
    // Offscreen activates every window shown; the dialog gets the keyboard back all the same.
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    QCOMPARE(edit->text(), QStringLiteral("abc"));
}

void TstWindowStacking::alarmWindowIsActivatedOverAPage()
{
    QWidget main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    AlarmViewWidget view(5, nullptr);
    QVERIFY(WindowFocus::ShowBesideDialog(&view));
    QVERIFY(!view.testAttribute(Qt::WA_ShowWithoutActivating));
    QTRY_COMPARE(QApplication::activeWindow(), &view);
}

} // namespace shell_tst_window_stacking

OMNILO_TEST_MAIN(shell_tst_window_stacking::TstWindowStacking)
#include "tst_window_stacking.moc"
