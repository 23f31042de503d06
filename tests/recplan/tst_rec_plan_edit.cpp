// The schedule editor, its table's limit message and the template and holiday dialogs.
#include "recplan/add_holiday_dlg.h"
#include "recplan/rec_plan_edit.h"
#include "recplan/rec_plan_table_view_ex.h"
#include "recplan/template_dlg.h"

#include "service_manager.h"
#include "../tree/panel_probe.h"
#include "common/my_messag_box.h"
#include "common_util.h"
#include "question_helpers.h"
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace recplan_tst_rec_plan_edit {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Asks for the actions of ids 0 to 19 and skips ids that have none.
QStringList menuTexts(const RecPlanEdit& edit)
{
    QStringList texts;
    for (int id = 0; id < 20; ++id) {
        if (QAction* a = edit.templateAction(id))
            texts << a->text();
    }
    return texts;
}

// The text in column 0 of each row, which is the day or holiday date.
QStringList rowNames(const RecPlanEdit& edit)
{
    QStringList names;
    const QAbstractItemModel* model = edit.table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

// Only the date is set; the editor assigns holidayNo itself, as holidaysAreInsertedInDateOrder
// checks.
CExPlanBean holiday(const std::string& date)
{
    CExPlanBean h;
    h.holidayDate = date;
    return h;
}

// Presses OK on every question box that shows, counting them.
class BoxCounter : public QObject
{
public:
    BoxCounter()
    {
        // Each tick scans every top-level widget, and each visible MyMessagBox is counted and
        // closed with OK.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<MyMessagBox*>(w);
                if (box && box->isVisible()) {
                    ++count;
                    box->on_btnOK_clicked();
                }
            }
        });
        // Polls every 5 ms for as long as the counter exists; the timer is a member, so it stops
        // with it.
        m_timer.start(5);
    }
    int count = 0;

private:
    QTimer m_timer;
};

} // namespace

class TestRecPlanEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void templateMenuLabels();
    void holidaysAreInsertedInDateOrder();
    void holidayButtonOffAtSixteen();
    void fixedTemplatesAreReadOnly();
    void editedTemplateAsksBeforeASwitch();
    void limitMessage();
    void rowNamesFitTheirColumn();

private:
    void addHoliday(RecPlanEdit& edit, const QDate& date);

    std::unique_ptr<MessageProbe> m_messages;
};

void TestRecPlanEdit::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    // Logging in must return 0 before the editor can read templates.
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages.reset(new MessageProbe);
}

void TestRecPlanEdit::cleanup()
{
    m_messages.reset();
}

void TestRecPlanEdit::templateMenuLabels()
{
    SvcTest::ClearCalls();
    RecPlanEdit edit;
    QCOMPARE(menuTexts(edit), (QStringList{"All Day", "Work Day", "Template 3"}));
    // The fixture holds a template with id 21, which the menu rejects and logs at level 3.
    QVERIFY(SvcTest::HasLogLine(3, "Invalid template id: 21"));
    // Each build logs it again: the template dialog's close rebuilds the menu.
    int before = 0;
    for (const SvcTest::LogLine& line : SvcTest::LogLines())
        before += line.text == "Invalid template id: 21" ? 1 : 0;
    // The zero-delay timer runs from the event loop that the click handler enters, so it rejects
    // the template dialog once it is open.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dlg = qobject_cast<TemplateDlg*>(w))
                dlg->reject();
        }
    });
    edit.on_oEditTemp_clicked();
    int after = 0;
    for (const SvcTest::LogLine& line : SvcTest::LogLines())
        after += line.text == "Invalid template id: 21" ? 1 : 0;
    // Both editors log the invalid id again: the dialog's own editor on opening, and the rebuilt
    // menu on close.
    QCOMPARE(after, before + 2); // the dialog's own editor and the rebuilt menu
}

void TestRecPlanEdit::addHoliday(RecPlanEdit& edit, const QDate& date)
{
    // Same pattern for the holiday dialog: fill in the date and press OK once it is visible.
    QTimer::singleShot(0, [date] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<AddHolidayDlg*>(w);
            if (dlg && dlg->isVisible()) {
                dlg->dateText(date);
                dlg->on_okBtn_clicked();
            }
        }
    });
    edit.on_oAddHolidayBtn_clicked();
}

void TestRecPlanEdit::holidaysAreInsertedInDateOrder()
{
    RecPlanEdit edit;
    // Holiday support is turned on before setPlan, so the holiday rows are built.
    edit.setHolidaySupported(true);
    CPlanBean plan;
    plan.holidayPlans = {holiday("2024-01-05"), holiday("2024-02-01")};
    edit.setPlan(plan);
    edit.setEditorEnabled(true);
    addHoliday(edit, QDate(2024, 1, 10));
    // Eight day rows come first, then the holidays sorted by date, with the new one in the middle.
    QCOMPARE(rowNames(edit),
             (QStringList{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                          "Sunday", "Holiday", "2024-01-05", "2024-01-10", "2024-02-01"}));
    int no = 1;
    // holidayNo is renumbered from 1 in date order after the insert.
    for (const CExPlanBean& h : edit.editedTemplate().plan.holidayPlans)
        QCOMPARE(h.holidayNo, no++);
    addHoliday(edit, QDate(2024, 1, 10));
    // A duplicate date is refused with a message, and the count stays at 3.
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("The date already exists.")});
    QCOMPARE(edit.editedTemplate().plan.holidayPlans.size(), size_t(3));
}

void TestRecPlanEdit::holidayButtonOffAtSixteen()
{
    RecPlanEdit edit;
    edit.setHolidaySupported(true);
    CPlanBean plan;
    // Sixteen holidays on consecutive days from 2024-01-01.
    for (int i = 0; i < 16; ++i)
        plan.holidayPlans.push_back(
            holiday(QDate(2024, 1, 1).addDays(i).toString(Qt::ISODate).toStdString()));
    edit.setPlan(plan);
    edit.setEditorEnabled(true);
    QPushButton* holidayButton = nullptr;
    for (QPushButton* b : edit.findChildren<QPushButton*>()) {
        if (b->text() == QLatin1String("Holiday"))
            holidayButton = b;
    }
    QVERIFY(holidayButton);
    // At sixteen holidays no more may be added.
    QVERIFY(!holidayButton->isEnabled());
    // Deleting one entry in the table enables it again.
    edit.table()->makeRowCurrent(8);
    edit.table()->sendDeleteSignal();
    QVERIFY(holidayButton->isEnabled());
    // Without holiday support no holiday rows show.
    edit.setHolidaySupported(false);
    edit.setPlan(plan);
    // Without support only the eight day rows remain, although the plan still holds sixteen
    // holidays.
    QCOMPARE(rowNames(edit).size(), 8);
}

void TestRecPlanEdit::fixedTemplatesAreReadOnly()
{
    TemplateDlg dlg;
    RecPlanEdit* edit = dlg.editor();
    // The dialog opens on template 1; templates 1 and 2 are fixed, 5 is editable.
    QCOMPARE(edit->editedTemplate().templateId, 1LL);
    QVERIFY(!edit->table()->isEnabled());
    edit->OnActionTriggered(edit->templateAction(2));
    QVERIFY(!edit->table()->isEnabled());
    edit->OnActionTriggered(edit->templateAction(5));
    QVERIFY(edit->table()->isEnabled());
}

void TestRecPlanEdit::editedTemplateAsksBeforeASwitch()
{
    TemplateDlg dlg;
    RecPlanEdit* edit = dlg.editor();
    edit->OnActionTriggered(edit->templateAction(5));
    edit->table()->makeRowCurrent(0);
    // Slot 8 is 02:00 in row 0, which is Monday (day entry 1).
    QVERIFY(edit->table()->addSlotToCurrentRow(8));

    // A failed store keeps the edit, so the next switch asks again.
    SvcTest::FailNext("TempModifyElement", 1001);
    edit->on_oSaveBtn_clicked();
    QVERIFY(edit->editedTemplate() != edit->referenceTemplate());

    // Yes to the question stores the pending edit of template 5 before the switch.
    QuestionHelpers::AnswerQuestion(true);
    edit->OnActionTriggered(edit->templateAction(1));
    CPlanTemplateBean stored;
    QCOMPARE(svc()->TempGetElement(5, stored), 0);
    QCOMPARE(stored.plan.dayPlans[1].periods[0].startTime, std::string("02:00:00"));

    // No drops an edit.
    edit->OnActionTriggered(edit->templateAction(5));
    edit->table()->makeRowCurrent(0);
    // Slot 40 is 10:00, which would become Monday's second period.
    QVERIFY(edit->table()->addSlotToCurrentRow(40));
    QuestionHelpers::AnswerQuestion(false);
    edit->OnActionTriggered(edit->templateAction(2));
    QCOMPARE(svc()->TempGetElement(5, stored), 0);
    // No drops the edit, so the stored second period stays empty.
    QCOMPARE(stored.plan.dayPlans[1].periods[1], CTimePeriodBean());
}

void TestRecPlanEdit::limitMessage()
{
    RecPlanEdit edit;
    CPlanBean plan;
    for (int k = 0; k < 8; ++k) {
        // Eight quarter hours two hours apart (00:00-00:15, 02:00-02:15, …) fill every entry of
        // Monday.
        plan.dayPlans[1].periods[size_t(k)].startTime = CCommonUtil::SecCountToString2(k * 7200);
        plan.dayPlans[1].periods[size_t(k)].endTime =
            CCommonUtil::SecCountToString2(k * 7200 + 900);
    }
    edit.setPlan(plan);
    edit.setEditorEnabled(true);
    RecPlanTableViewEx* table = edit.table();
    table->makeRowCurrent(0);
    BoxCounter boxes;
    // A ninth separate period: the box once (the table counts its pause from its own
    // construction too), then silence while the pause lasts.
    QTRY_VERIFY_WITH_TIMEOUT((table->addSlotToCurrentRow(6), boxes.count == 1), 10000);
    // Slot 5 (01:15) is also apart from every period; during the pause it is refused without a
    // box.
    QVERIFY(!table->addSlotToCurrentRow(5));
    QCOMPARE(boxes.count, 1);
    CPlanBean shown;
    edit.getPlan(shown);
    // Refused adds leave the plan exactly as it was set.
    QVERIFY(shown == plan);
    // Once the pause is over the box shows again.
    QTRY_VERIFY_WITH_TIMEOUT((table->addSlotToCurrentRow(5), boxes.count == 2), 10000);
    // An erase that splits one of eight periods shows the box every time.
    plan.dayPlans[1].periods[0].endTime = "01:00:00";
    edit.setPlan(plan);
    table->makeRowCurrent(0);
    const int shownBefore = boxes.count;
    table->eraseSlotFromCurrentRow(1);
    table->eraseSlotFromCurrentRow(1);
    // Unlike the add limit, the split refusal shows its box on every call, back to back.
    QCOMPARE(boxes.count, shownBefore + 2);
}

// Holiday dates of one month's first days differ only in their last digit.
void TestRecPlanEdit::rowNamesFitTheirColumn()
{
    // The font is restored at the end so that later tests see the usual one; the inner block
    // destroys the editor first.
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Arial"), 12)); // the program's font
    {
        RecPlanEdit edit;
        edit.setHolidaySupported(true);
        CPlanBean plan;
        plan.holidayPlans = {holiday("2026-01-01"), holiday("2026-01-02")};
        edit.setPlan(plan);
        const RecPlanTableViewEx* table = edit.table();
        // The viewport's font is the one the names are drawn in.
        const QFontMetrics metrics = table->viewport()->fontMetrics();
        const QStringList names = rowNames(edit);
        QVERIFY(names.contains(QStringLiteral("2026-01-02")));
        for (const QString& name : names) {
            // The delegate draws a name from 20 px into the column.
            QVERIFY2(table->columnWidth(0) - 20 >= metrics.horizontalAdvance(name),
                     qPrintable(name));
        }
    }
    QApplication::setFont(before);
}

} // namespace recplan_tst_rec_plan_edit

OMNILO_TEST_MAIN(recplan_tst_rec_plan_edit::TestRecPlanEdit)
#include "tst_rec_plan_edit.moc"
