/*
 * Checks the custom-view configuration page through Qt Test. IdTableFixture is instantiated with
 * the form and its model and supplies the page, table, tick and lookup helpers and the message
 * probe that these tests use. Readings are loaded once for the run, and the page is opened before
 * each test and closed after it. Tests call the form's slots directly, then use
 * EventHelpers::Deliver to flush the service events that make the page reload. They then check the
 * model's rows, ticked ids and the messages shown.
 */
#include "live/view_config_dlg.h"
#include "live/view_config_form.h"
#include "live/view_config_model.h"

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

namespace live_tst_view_config_form {

namespace {

// Shorthand for the service manager singleton; tests change records through it so that the page
// learns of them only through delivered events.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

class TestViewConfigForm : public IdTableFixture<ViewConfigForm, ViewConfigModel>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void onlyCustomViews();
    void checkAllWithFilter();
    void deleteReportsBatchAndClearsTicks();
    void reloadOnlyOnViewEvent();
    void selectionMessages();
    void addAndEditOpenEditor();
};

void TestViewConfigForm::initTestCase()
{
    // A failed QVERIFY in initTestCase makes Qt Test skip every test in the class, so no test runs
    // without the readings.
    QVERIFY(LoadReadings());
}

void TestViewConfigForm::init()
{
    OpenPage();
}

void TestViewConfigForm::cleanup()
{
    ClosePage();
}

void TestViewConfigForm::onlyCustomViews()
{
    // The built-in splits, the reserved record 6 and the imported view stay out.
    QCOMPARE(names(),
             (QStringList{QStringLiteral("大堂 Lobby"), QStringLiteral("Sequences"),
                          QStringLiteral("Cloud 云"), QStringLiteral("Overview 全景")}));
    QCOMPARE(model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Remarks"));

    // Arms a 2005 failure for the next ViewQueryElement, so the reload caused by the add gets no
    // rows; the table empties and exactly one message is shown.
    SvcTest::FailNext("ViewQueryElement", 2005);
    CViewBean added;
    added.name = "Added";
    QCOMPARE(svc()->ViewAddElement(added), 0);
    EventHelpers::Deliver();
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(m_messages->Take().size(), 1);
}

void TestViewConfigForm::checkAllWithFilter()
{
    // Only the Lobby row (id 7) survives the filter, and a click on the header of column 0 ticks
    // just the visible rows.
    m_form->onFilter(QStringLiteral("Lobby"));
    m_form->onTableViewHeaderClicked(0);
    QCOMPARE(model()->CheckedIds(), QList<int>{7});
    // Not every view is ticked, so the visible rows are ticked again.
    m_form->onTableViewHeaderClicked(0);
    QCOMPARE(model()->CheckedIds(), QList<int>{7});

    // With the filter cleared, the first click ticks all four rows; the second unticks them,
    // because every view is then ticked.
    m_form->onFilter(QString());
    m_form->onTableViewHeaderClicked(0);
    QCOMPARE(model()->CheckedIds().size(), 4);
    m_form->onTableViewHeaderClicked(0);
    QVERIFY(model()->CheckedIds().isEmpty());

    // Ticks follow the ids through a sort.
    tickRow(rowOf(QStringLiteral("Sequences")));
    // Sorts by column 1 in descending order; the tick must move with the Sequences row rather than
    // stay at its old row number.
    model()->sort(1, Qt::DescendingOrder);
    QCOMPARE(model()->index(rowOf(QStringLiteral("Sequences")), 0).data(Qt::CheckStateRole).toInt(),
             int(Qt::Checked));
}

void TestViewConfigForm::deleteReportsBatchAndClearsTicks()
{
    for (const QString& name : {QStringLiteral("Sequences"), QStringLiteral("Cloud 云"),
                                QStringLiteral("Overview 全景")})
        tickRow(rowOf(name));
    // Three views are ticked, but one is already gone, so the batch reports 2 succeeded and 1
    // failed.
    QVERIFY(SvcTest::RemoveView(9)); // gone before the page heard of it

    // Answering no to the confirmation means the service's delete is never called.
    PatrolFixture::AnswerQuestion(false);
    m_form->on_btnDel_clicked();
    QCOMPARE(SvcTest::CountCalls("ViewDelElements"), 0);

    PatrolFixture::AnswerQuestion(true);
    m_form->on_btnDel_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Result: 2 succeeded, 1 failed.")});
    QVERIFY(model()->CheckedIds().isEmpty());
    // The rows stay until the delete events are delivered; after that only Lobby is left.
    QCOMPARE(model()->rowCount(), 4); // until the event arrives
    EventHelpers::Deliver();
    QCOMPARE(names(), QStringList{QStringLiteral("大堂 Lobby")});

    tickRow(0);
    // Even when the batch delete fails, one message is shown and the ticks are cleared.
    SvcTest::FailNext("ViewDelElements", 2005);
    PatrolFixture::AnswerQuestion(true);
    m_form->on_btnDel_clicked();
    QCOMPARE(m_messages->Take().size(), 1);
    QVERIFY(model()->CheckedIds().isEmpty());
}

void TestViewConfigForm::reloadOnlyOnViewEvent()
{
    // Forty views named "View 00" to "View 39"; the zero-padding keeps their text order the same
    // as their number order.
    for (int i = 0; i < 40; ++i) {
        CViewBean v;
        v.name = QStringLiteral("View %1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        QCOMPARE(svc()->ViewAddElement(v), 0);
    }
    EventHelpers::Deliver();
    // The form is built again after the adds so that it starts with all the rows, and it is sized
    // small enough for the table to scroll.
    m_form.reset(new ViewConfigForm(nullptr));
    m_form->resize(600, 300);
    m_form->show();
    m_form->onFilter(QStringLiteral("View"));
    model()->sort(1, Qt::DescendingOrder);
    // QTRY_VERIFY waits for the layout to give the scroll bar a range before the position is set.
    QTRY_VERIFY(view()->verticalScrollBar()->maximum() > 5);
    view()->verticalScrollBar()->setValue(5);
    tickRow(0);

    // A sequence event leaves the table alone.
    CPatrolBean tour;
    tour.name = "New tour";
    QCOMPARE(svc()->PatrolAddElement(tour), 0);
    EventHelpers::Deliver();
    QCOMPARE(model()->CheckedIds().size(), 1);

    const QStringList order = names();
    CViewBean changed;
    // Record 12 is the row named "View 00", as the check on its column 2 below confirms.
    QCOMPARE(svc()->ViewGetElement(12, changed), 0);
    changed.remarks = "Changed";
    QCOMPARE(svc()->ViewModifyElement(changed), 0);
    EventHelpers::Deliver();
    // A view event reloads the data and clears the ticks. It keeps the sort order, the scroll
    // position and the rows that the filter hides.
    QVERIFY(model()->CheckedIds().isEmpty());
    QCOMPARE(names(), order);
    QCOMPARE(model()->index(rowOf(QStringLiteral("View 00")), 2).data().toString(),
             QStringLiteral("Changed"));
    QCOMPARE(view()->verticalScrollBar()->value(), 5);
    QVERIFY(view()->isRowHidden(rowOf(QStringLiteral("Sequences"))));
    QVERIFY(!view()->isRowHidden(rowOf(QStringLiteral("View 39"))));
}

void TestViewConfigForm::selectionMessages()
{
    // With nothing ticked, edit and delete each show a message; with two rows ticked, edit shows
    // "select one" again.
    m_form->on_btnEdit_clicked();
    m_form->on_btnDel_clicked();
    tickRow(0);
    tickRow(1);
    m_form->on_btnEdit_clicked();
    QCOMPARE(m_messages->Take(),
             (QStringList{QStringLiteral("Please select one item."),
                          QStringLiteral("Please select at least one item."),
                          QStringLiteral("Please select one item.")}));
}

void TestViewConfigForm::addAndEditOpenEditor()
{
    QString opened;
    // Arms a handler for the next ViewConfigDlg that records the view name in brackets and rejects
    // the dialog; it is armed again before each click.
    const auto note = [&opened] {
        PatrolFixture::OnModal<ViewConfigDlg>([&opened](ViewConfigDlg* dlg) {
            opened = QStringLiteral("[%1]").arg(QString::fromStdString(dlg->View().name));
            dlg->reject();
        });
    };
    note();
    m_form->on_btnAdd_clicked();
    // "[]" shows that Add opens the editor on a view with an empty name.
    QCOMPARE(opened, QStringLiteral("[]"));

    tickRow(rowOf(QStringLiteral("Cloud 云")));
    note();
    m_form->on_btnEdit_clicked();
    QCOMPARE(opened, QStringLiteral("[Cloud 云]"));
    // Rejecting the editor leads to no modify call.
    QCOMPARE(SvcTest::CountCalls("ViewModifyElement"), 0);
}

} // namespace live_tst_view_config_form

OMNILO_TEST_MAIN(live_tst_view_config_form::TestViewConfigForm)
#include "tst_view_config_form.moc"
