/*
 * Checks the sequence-interval dialog. Typed intervals are pulled into the range 5 to 300 when
 * editing ends. An emptied field stays blank on screen but reads back as 5. OK and Cancel end exec
 * with Accepted and Rejected respectively.
 */
#include "live/multi_seq_edit_dlg.h"

#include "common/custom_edit.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace live_tst_multi_seq_edit_dlg {

class TstMultiSeqEditDlg : public QObject
{
    Q_OBJECT

private slots:
    void interval_data();
    void interval();
    void buttons();
};

void TstMultiSeqEditDlg::interval_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("interval");
    // Each row gives the text typed, the text left in the field, and the value GetInterval
    // returns. For example, 1 is raised to 5, 700 is cut to 300, and 42 is kept.
    QTest::newRow("untouched") << QString() << "5" << 5;
    QTest::newRow("1") << "1" << "5" << 5;
    QTest::newRow("700") << "700" << "300" << 300;
    QTest::newRow("42") << "42" << "42" << 42;
    // An empty field would step the view sequence every 0 ms.
    QTest::newRow("empty") << "" << "" << 5;
}

void TstMultiSeqEditDlg::interval()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, interval);
    MultiSeqEditDlg dlg(nullptr);
    auto* edit = dlg.findChild<CustomEdit*>(QStringLiteral("oInterval"));
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("5"));
    // The untouched row types nothing, so it checks the field's default of 5 as it stands.
    if (QTest::currentDataTag() != QByteArray("untouched")) {
        edit->clear();
        QTest::keyClicks(edit, typed);
        // The signal is emitted by hand because typed keys alone do not finish editing, and the
        // clamping is only expected after it.
        emit edit->editingFinished();
    }
    QCOMPARE(edit->text(), shown);
    QCOMPARE(dlg.GetInterval(), interval);
}

void TstMultiSeqEditDlg::buttons()
{
    MultiSeqEditDlg dlg(nullptr);
    auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("btnOk"));
    auto* cancel = dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    QVERIFY(ok && cancel);
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lblInterval"))->text(),
             QStringLiteral("Sequence Display Interval(s)"));
    // The click is queued so that it runs inside the event loop exec starts; without that, exec
    // would wait forever.
    QTimer::singleShot(0, ok, &QPushButton::click);
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QTimer::singleShot(0, cancel, &QPushButton::click);
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
}

} // namespace live_tst_multi_seq_edit_dlg

OMNILO_TEST_MAIN(live_tst_multi_seq_edit_dlg::TstMultiSeqEditDlg)
#include "tst_multi_seq_edit_dlg.moc"
