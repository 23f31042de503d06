/*
 * Drives the patrol sequence table page through its slots and checks the model, the messages and
 * the service calls that follow. Each test opens a fresh page in init and closes it in cleanup
 * through IdTableFixture, which supplies m_form, model(), view(), rowOf, tickRow, nameAt and
 * m_messages. Changes made through the service reach the table only after EventHelpers::Deliver
 * pushes the pending event, so several tests check the table both before and after delivery.
 * PatrolFixture answers the confirmation question ahead of time and intercepts modal dialogs, so
 * slots run without user input.
 */
#include "common/custom_edit.h"
#include "live/patrol_dlg.h"
#include "live/patrol_form.h"
#include "live/patrol_model.h"

#include "event_helpers.h"
#include "id_table_fixture.h"
#include "patrol_fixture.h"
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace live_tst_patrol_form {

namespace {

// Shorthand for the service singleton, used where a test changes data through the service rather
// than through the page.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

// The fixture base owns the form and its model, so test bodies only drive slots and read back
// rows, ticks and messages.
class TestPatrolForm : public IdTableFixture<PatrolForm, PatrolModel>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void columns();
    void checkAllWithFilter();
    void editAfterSorting();
    void deleteReportsBatchAndClearsTicks();
    void enableKeepsTicks();
    void reloadKeepsScrollAndFilter();
    void selectionMessages();
};

void TestPatrolForm::initTestCase()
{
    // Readings are loaded once for the whole class, not per test.
    QVERIFY(LoadReadings());
}

void TestPatrolForm::init()
{
    OpenPage();
}

void TestPatrolForm::cleanup()
{
    ClosePage();
}

// Column 0 holds the tick box, so header texts are gathered from column 1 on; Status is column 3,
// which the cell checks below read.
void TestPatrolForm::columns()
{
    QStringList headers;
    for (int column = 1; column < model()->columnCount(); ++column)
        headers << model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(
        headers,
        (QStringList{QStringLiteral("Name"), QStringLiteral("Remarks"), QStringLiteral("Status")}));
    QCOMPARE(model()->rowCount(), 4);
    QCOMPARE(model()->index(rowOf(QStringLiteral("Night 夜间")), 3).data().toString(),
             QStringLiteral("Disabled"));
    QCOMPARE(model()->index(rowOf(QStringLiteral("Empty")), 3).data().toString(),
             QStringLiteral("Enabled"));
}

void TestPatrolForm::checkAllWithFilter()
{
    // With the filter on Parking, only that row is visible, so the first header click ticks id 2
    // alone.
    m_form->onFilter(QStringLiteral("Parking"));
    m_form->onTableViewHeaderClicked(0);
    QCOMPARE(model()->CheckedIds(), QList<int>{2});
    // Not every sequence is ticked, so the visible rows are ticked again.
    m_form->onTableViewHeaderClicked(0);
    QCOMPARE(model()->CheckedIds(), QList<int>{2});
    QCOMPARE(
        model()->index(rowOf(QStringLiteral("Parking 停车场")), 0).data(Qt::CheckStateRole).toInt(),
        int(Qt::Checked));

    // With the filter cleared, the first header click ticks all four rows, and the second, now
    // that every row is ticked, clears them all.
    m_form->onFilter(QString());
    m_form->onTableViewHeaderClicked(0);
    QCOMPARE(model()->CheckedIds().size(), 4);
    m_form->onTableViewHeaderClicked(0);
    QVERIFY(model()->CheckedIds().isEmpty());
}

// Checks that Edit opens the ticked row by its sorted position: after sorting column 1 ascending,
// row 0 becomes Empty instead of the Lobby Tour, and the dialog's name field must show Empty.
void TestPatrolForm::editAfterSorting()
{
    QCOMPARE(nameAt(0), QStringLiteral("大堂巡视 Lobby Tour"));
    model()->sort(1, Qt::AscendingOrder);
    const QString first = nameAt(0);
    QCOMPARE(first, QStringLiteral("Empty"));
    tickRow(0);
    QString opened;
    // The handler is registered before the slot opens the dialog; it reads the name field and
    // rejects, so nothing blocks.
    PatrolFixture::OnModal<PatrolDlg>([&opened](PatrolDlg* dlg) {
        opened = dlg->findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->text();
        dlg->reject();
    });
    m_form->on_btnEdit_clicked();
    QCOMPARE(opened, first);
}

void TestPatrolForm::deleteReportsBatchAndClearsTicks()
{
    // Three rows are ticked, but id 2 is then removed in the service, so a yes to the batch delete
    // yields 2 successes and 1 failure.
    for (const QString& name :
         {QStringLiteral("Empty"), QStringLiteral("Parking 停车场"), QStringLiteral("Night 夜间")})
        tickRow(rowOf(name));
    QVERIFY(SvcTest::RemovePatrol(2)); // gone before the page heard of it

    // A no to the confirmation must stop before any PatrolDelElements call is made.
    PatrolFixture::AnswerQuestion(false);
    m_form->on_btnDel_clicked();
    QCOMPARE(SvcTest::CountCalls("PatrolDelElements"), 0);

    PatrolFixture::AnswerQuestion(true);
    m_form->on_btnDel_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Result: 2 succeeded, 1 failed.")});
    // The ticks are cleared right after the call, while the rows stay until the event arrives.
    QVERIFY(model()->CheckedIds().isEmpty());
    QCOMPARE(model()->rowCount(), 4); // until the event arrives
    EventHelpers::Deliver();
    // Delivery removes the two deleted rows and the one removed earlier, leaving one of the four.
    QCOMPARE(model()->rowCount(), 1);

    tickRow(0);
    // With the next PatrolDelElements failing with code 2005, the slot still reports one message
    // and still clears the ticks.
    SvcTest::FailNext("PatrolDelElements", 2005);
    PatrolFixture::AnswerQuestion(true);
    m_form->on_btnDel_clicked();
    QCOMPARE(m_messages->Take().size(), 1);
    QVERIFY(model()->CheckedIds().isEmpty());
}

// Enabling keeps the ticked ids and raises no message on success; the Status cell changes only
// once the event is delivered.
void TestPatrolForm::enableKeepsTicks()
{
    const int night = rowOf(QStringLiteral("Night 夜间"));
    tickRow(night);
    m_form->on_btnEnable_clicked();
    QCOMPARE(model()->CheckedIds(), QList<int>{3});
    QVERIFY(m_messages->Take().isEmpty());
    QCOMPARE(model()->index(night, 3).data().toString(), QStringLiteral("Disabled"));
    EventHelpers::Deliver();
    QCOMPARE(model()->index(rowOf(QStringLiteral("Night 夜间")), 3).data().toString(),
             QStringLiteral("Enabled"));

    tickRow(rowOf(QStringLiteral("Empty")));
    m_form->on_btnDisable_clicked();
    QCOMPARE(model()->CheckedIds(), (QList<int>{4}));
    // A failed Disable (code 2005 injected) gives one message and leaves the ticked ids as they
    // were.
    SvcTest::FailNext("PatrolEnable", 2005);
    m_form->on_btnDisable_clicked();
    QCOMPARE(m_messages->Take().size(), 1);
    QCOMPARE(model()->CheckedIds(), (QList<int>{4}));
}

void TestPatrolForm::reloadKeepsScrollAndFilter()
{
    // Forty sequences named Seq 00 to Seq 39 make the filtered table long enough to scroll.
    for (int i = 0; i < 40; ++i) {
        CPatrolBean p;
        p.id = 10 + i;
        // Zero-padded to two digits, so i = 5 gives Seq 05 and the names sort in number order.
        p.name = QStringLiteral("Seq %1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        QVERIFY(SvcTest::SetPatrol(p));
    }
    // The form is rebuilt so that it loads the added sequences; 600x300 is small enough for a
    // vertical scroll bar.
    m_form.reset(new PatrolForm(nullptr));
    m_form->resize(600, 300);
    m_form->show();
    m_form->onFilter(QStringLiteral("Seq"));
    // QTRY_VERIFY waits for the layout to settle, since the scroll range is set only after the
    // view lays out its rows.
    QTRY_VERIFY(view()->verticalScrollBar()->maximum() > 5);
    view()->verticalScrollBar()->setValue(5);

    std::list<CBatchTaskResult> items{{10, 0}};
    // Disabling id 10 (Seq 00) through the service and delivering the event reloads the table; the
    // reload must keep the scroll value 5 and the Seq filter, so Empty stays hidden and Seq 39
    // stays shown.
    QCOMPARE(svc()->PatrolEnable(0, items), 0);
    EventHelpers::Deliver();
    QCOMPARE(model()->index(rowOf(QStringLiteral("Seq 00")), 3).data().toString(),
             QStringLiteral("Disabled"));
    QCOMPARE(view()->verticalScrollBar()->value(), 5);
    QVERIFY(view()->isRowHidden(rowOf(QStringLiteral("Empty"))));
    QVERIFY(!view()->isRowHidden(rowOf(QStringLiteral("Seq 39"))));
}

// Edit needs exactly one ticked row, while Delete and Enable need at least one; with nothing
// ticked all three complain, and with two ticked Edit complains again.
void TestPatrolForm::selectionMessages()
{
    m_form->on_btnEdit_clicked();
    m_form->on_btnDel_clicked();
    m_form->on_btnEnable_clicked();
    tickRow(0);
    tickRow(1);
    m_form->on_btnEdit_clicked();
    QCOMPARE(m_messages->Take(),
             (QStringList{QStringLiteral("Please select one item."),
                          QStringLiteral("Please select at least one item."),
                          QStringLiteral("Please select at least one item."),
                          QStringLiteral("Please select one item.")}));
}

} // namespace live_tst_patrol_form

// Runs TestPatrolForm as the test program; the moc output is included after it because the
// Q_OBJECT class is declared in this source file.
OMNILO_TEST_MAIN(live_tst_patrol_form::TestPatrolForm)
#include "tst_patrol_form.moc"
