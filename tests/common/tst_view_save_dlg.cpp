// The save dialog of a view or scene: which choice it offers and what it hands back.
#include "common/view_save_dlg.h"

#include "service_manager.h"

#include "../tree/panel_probe.h"
#include "test_support.h"
#include "test_main.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace common_tst_view_save_dlg {

class TestViewSaveDlg : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from a freshly reset fixture site.
    void init() { TestSupport::FreshSite(SvcTest::Site::Fixture); }
    void nothingToSaveOver_data();
    void nothingToSaveOver();
    void saveOverTheCurrentItem();
};

// Ids 0 and -1 both mean there is no current item to save over.
void TestViewSaveDlg::nothingToSaveOver_data()
{
    QTest::addColumn<long long>("id");
    QTest::newRow("0") << 0LL;
    QTest::newRow("-1") << -1LL;
}

void TestViewSaveDlg::nothingToSaveOver()
{
    QFETCH(long long, id);
    MessageProbe messages;
    ViewSaveDlg dialog(nullptr);
    dialog.SetCurView(id, QStringLiteral("Old"));
    dialog.show();
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("oViewName"));
    // With no current item the Save choice is disabled and the name field is open.
    QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("btnSave"))->isEnabled());
    QVERIFY(name->isEnabled());
    // With an empty name, pressing OK keeps the dialog open and shows exactly one message.
    dialog.on_btnOK_clicked();
    QVERIFY(dialog.isVisible());
    QCOMPARE(messages.Take(), QStringList{QStringLiteral("The name cannot be empty.")});
    // The name field takes at most 20 characters.
    QCOMPARE(name->maxLength(), 20);
    name->setText(QStringLiteral("New"));
    dialog.on_btnOK_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QString got;
    // Returns true and fills in the name because Save As was chosen.
    QVERIFY(dialog.GetSaveAsName(got));
    QCOMPARE(got, QStringLiteral("New"));
}

// With a current item, Save is labelled with its name and starts checked. The name field is
// enabled only while Save As is checked.
void TestViewSaveDlg::saveOverTheCurrentItem()
{
    ViewSaveDlg dialog(nullptr);
    dialog.SetCurView(6, QStringLiteral("Hall"));
    auto* save = dialog.findChild<QRadioButton*>(QStringLiteral("btnSave"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("oViewName"));
    QCOMPARE(save->text(), QStringLiteral("Save (Hall)"));
    QVERIFY(save->isChecked());
    QVERIFY(!name->isEnabled());
    dialog.findChild<QRadioButton*>(QStringLiteral("btnSaveAs"))->setChecked(true);
    QVERIFY(name->isEnabled());
    save->setChecked(true);
    QVERIFY(!name->isEnabled());
    dialog.show();
    dialog.on_btnOK_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QString untouched = QStringLiteral("keep");
    // With Save chosen, GetSaveAsName returns false and leaves its argument as it was.
    QVERIFY(!dialog.GetSaveAsName(untouched));
    QCOMPARE(untouched, QStringLiteral("keep"));
    // A dialog with no current item set can still be cancelled, which rejects it.
    ViewSaveDlg cancelled(nullptr);
    cancelled.show();
    cancelled.on_btnCancel_clicked();
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
}

} // namespace common_tst_view_save_dlg

OMNILO_TEST_MAIN(common_tst_view_save_dlg::TestViewSaveDlg)
#include "tst_view_save_dlg.moc"
