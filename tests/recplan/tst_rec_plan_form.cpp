// The recording schedule page over the demo site.
#include "recplan/rec_plan_copy_panel.h"
#include "recplan/rec_plan_copy_to.h"
#include "recplan/rec_plan_edit.h"
#include "recplan/rec_plan_form.h"
#include "recplan/rec_plan_table_view_ex.h"

#include "../tree/panel_probe.h"
#include "common/custom_check.h"
#include "question_helpers.h"
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace recplan_tst_rec_plan_form {

namespace {

// The camera marked as having storage capacity, and the only row where the command-link button is
// expected to be visible.
const CHN_ID kCapacity = MakeChannelId(2, 1); // plan on, storage capacity
// Used both as the camera to switch to when leaving an edited camera and as the destination ticked
// in the Copy To dialog.
const CHN_ID kOtherCamera = MakeChannelId(2, 3);
const CHN_ID kReadOnly = MakeChannelId(2, 2);
const CHN_ID kIntercom = MakeChannelId(6, 0); // plan off
const CHN_ID kGate = MakeChannelId(4, 0);     // its device is offline

// Gives the singleton service manager that the page writes through, so the tests can read back
// what each camera stored.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

// Each test works on a fresh site with login status 1, a new message probe and a new page built in
// init(), and cleanup() destroys them.
class TestRecPlanForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void statesOfTheCameras_data();
    void statesOfTheCameras();
    void leavingAnEditedCameraAsks();
    void failedSaveAsksAgain();
    void enableStartsFromTheDefault();
    void copyToSendsTheEdits();
    void refusedCopyShowsItsText();

private:
    QPushButton* button(const char* name) const;
    CustomCheck* enableBox() const { return m_page->findChild<CustomCheck*>(QStringLiteral("openCheckBox")); }
    // Adds the 10:00 quarter hour to Monday.
    void editMonday();
    // Accepts the next "Copy To" with the camera ticked.
    void pickInCopyTo(CHN_ID camera);

    // Records the messages the page shows; the tests compare its Take() result to check how many
    // messages appeared and what they said.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<RecPlanForm> m_page;
};

void TestRecPlanForm::init()
{
    // Qt runs init() before each test function and before each data row, so every row of
    // statesOfTheCameras starts on a new page.
    TestSupport::FreshSite();
    SvcTest::SetLoginStatus(1);
    m_messages.reset(new MessageProbe);
    m_page.reset(new RecPlanForm(nullptr));
    m_page->resize(1300, 700);
}

void TestRecPlanForm::cleanup()
{
    // The page is destroyed first, while the message probe still exists.
    m_page.reset();
    m_messages.reset();
}

QPushButton* TestRecPlanForm::button(const char* name) const
{
    // Returns the first descendant button with this object name, or null if there is none.
    return m_page->findChild<QPushButton*>(QLatin1String(name));
}

void TestRecPlanForm::editMonday()
{
    // Row 0 of the schedule table is the one stored as dayPlans[1], as the later checks on the
    // stored plans show.
    RecPlanTableViewEx* table = m_page->editor()->table();
    table->makeRowCurrent(0);
    // Slot 40 is the quarter hour starting at 10:00 (40 × 15 = 600 minutes). Erasing it splits a
    // period that ran to the end of the day into one ending at 10:00 and one starting at 10:15.
    QVERIFY(table->eraseSlotFromCurrentRow(40));
}

void TestRecPlanForm::statesOfTheCameras_data()
{
    QTest::addColumn<qlonglong>("camera");
    QTest::addColumn<bool>("boxEnabled");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("saveEnabled");
    QTest::addColumn<bool>("editorEnabled");
    QTest::addColumn<bool>("planShown");
    // An offline device disables everything and shows no plan.
    QTest::newRow("offline device") << qlonglong(kGate) << false << false << false << false << false;
    // A read-only plan is shown, but the tick box, the save buttons and the editor stay disabled.
    QTest::newRow("read-only plan") << qlonglong(kReadOnly) << false << false << false << false << true;
    QTest::newRow("plan on") << qlonglong(kCapacity) << true << true << true << true << true;
    // With the plan off, the box and the buttons can still be used, but the editor is disabled and
    // the plan is empty until the box is ticked.
    QTest::newRow("plan off") << qlonglong(kIntercom) << true << false << true << false << false;
}

void TestRecPlanForm::statesOfTheCameras()
{
    QFETCH(qlonglong, camera);
    QFETCH(bool, boxEnabled);
    QFETCH(bool, ticked);
    QFETCH(bool, saveEnabled);
    QFETCH(bool, editorEnabled);
    QFETCH(bool, planShown);
    m_page->show();
    m_page->switchCamera(camera);
    QCOMPARE(enableBox()->isEnabled(), boxEnabled);
    QCOMPARE(enableBox()->isChecked(), ticked);
    // btnFirst saves the plan and btnFour opens Copy To; both follow the same enabled state.
    QCOMPARE(button("btnFirst")->isEnabled(), saveEnabled);
    QCOMPARE(button("btnFour")->isEnabled(), saveEnabled);
    QCOMPARE(m_page->editor()->table()->isEnabled(), editorEnabled);
    CPlanBean shown;
    m_page->editor()->getPlan(shown);
    // A bean equal to a default-constructed CPlanBean counts as no plan shown.
    QCOMPARE(shown != CPlanBean(), planShown);
    QCOMPARE(button("CommandLinkBtn")->isVisible(), camera == kCapacity);
    // None of the camera states may raise a message.
    QCOMPARE(m_messages->Take(), QStringList());
    // Leaving a camera that was never edited asks nothing.
    m_page->switchCamera(-1);
    // With no camera selected (-1), the tick box is disabled again.
    QVERIFY(!enableBox()->isEnabled());
}

void TestRecPlanForm::leavingAnEditedCameraAsks()
{
    CLocalRecordPlanBean before;
    QCOMPARE(svc()->CameraGetLocalRecordPlan(kCapacity, before), 0);
    m_page->switchCamera(kCapacity);
    editMonday();
    // The answer is set before the switch that puts the question. No discards the edit, so the
    // stored plan must match the one read before.
    QuestionHelpers::AnswerQuestion(false);
    m_page->switchCamera(kOtherCamera);
    CLocalRecordPlanBean stored;
    QCOMPARE(svc()->CameraGetLocalRecordPlan(kCapacity, stored), 0);
    QVERIFY(stored == before);

    // Coming back reloads the stored plan, so the edit is made again before answering Yes.
    m_page->switchCamera(kCapacity);
    editMonday();
    QuestionHelpers::AnswerQuestion(true);
    m_page->switchCamera(kOtherCamera);
    QCOMPARE(svc()->CameraGetLocalRecordPlan(kCapacity, stored), 0);
    QCOMPARE(stored.plan.dayPlans[1].periods[0].endTime, std::string("10:00:00"));
    QCOMPARE(stored.plan.dayPlans[1].periods[1].startTime, std::string("10:15:00"));
    QVERIFY(m_messages->Take().contains(QStringLiteral("Configuration succeeded")));
}

void TestRecPlanForm::failedSaveAsksAgain()
{
    m_page->switchCamera(kCapacity);
    editMonday();
    // The next save returns 2020. One message follows, and the working copy stays different from
    // the stored one.
    SvcTest::FailNext("CameraSetLocalRecordPlan", 2020);
    button("btnFirst")->click();
    QCOMPARE(m_messages->Take().size(), 1);
    QVERIFY(m_page->stored() != m_page->working());
    bool asked = false;
    // A zero-delay timer fires only when an event loop runs. When asked is true after the switch,
    // the switch ran one, which is how the question is detected.
    QTimer::singleShot(0, [&asked] { asked = true; });
    QuestionHelpers::AnswerQuestion(false);
    m_page->switchCamera(kOtherCamera);
    QVERIFY(asked);
    // The answer No was taken: the camera keeps what it stored.
    CLocalRecordPlanBean stored;
    QCOMPARE(svc()->CameraGetLocalRecordPlan(kCapacity, stored), 0);
    // The failed save and the No answer leave the first Monday period ending at 24:00:00.
    QCOMPARE(stored.plan.dayPlans[1].periods[0].endTime, std::string("24:00:00"));
}

void TestRecPlanForm::enableStartsFromTheDefault()
{
    m_page->switchCamera(kIntercom);
    SvcTest::FailNext("CameraGetDefaultLocalRecordPlan", 2020);
    // The tick is set first and the slot is then called directly, not through a mouse click.
    enableBox()->setChecked(true);
    m_page->on_openCheckBox_clicked();
    QCOMPARE(m_messages->Take().size(), 1);
    QCOMPARE(m_page->working().planEnabled, 0); // untouched by the failed read
    // The box is still ticked, so the second call reads the default plan, which now succeeds.
    m_page->on_openCheckBox_clicked();
    QCOMPARE(m_page->working().planEnabled, 1);
    CPlanBean shown;
    m_page->editor()->getPlan(shown);
    // The default plan loaded into the editor has a first period at index 7 that runs to 24:00:00.
    QCOMPARE(shown.dayPlans[7].periods[0].endTime, std::string("24:00:00"));
}

// Must be called before the click that opens the dialog. The zero-delay timer runs inside that
// dialog's event loop, finds the visible RecPlanCopyTo, ticks only the given camera as a video
// node and presses OK. If no visible dialog is found, nothing happens.
void TestRecPlanForm::pickInCopyTo(CHN_ID camera)
{
    QTimer::singleShot(0, [camera] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<RecPlanCopyTo*>(w);
            if (!dlg || !dlg->isVisible())
                continue;
            auto* tree = dlg->findChild<RecPlanCopyPanel*>(QStringLiteral("oGroupPanel"));
            tree->ResetTree();
            tree->SetCheckedIds({camera}, TREE_NODE_VIDEO, true);
            dlg->on_btnOk_clicked();
        }
    });
}

// Copy To sends the edited, unsaved plan to the other camera and leaves the source camera's stored
// plan as it was before.
void TestRecPlanForm::copyToSendsTheEdits()
{
    CLocalRecordPlanBean before;
    QCOMPARE(svc()->CameraGetLocalRecordPlan(kCapacity, before), 0);
    m_page->switchCamera(kCapacity);
    editMonday();
    pickInCopyTo(kOtherCamera);
    button("btnFour")->click();
    CLocalRecordPlanBean copied;
    QCOMPARE(svc()->CameraGetLocalRecordPlan(kOtherCamera, copied), 0);
    QCOMPARE(copied.plan.dayPlans[1].periods[1].startTime, std::string("10:15:00"));
    CLocalRecordPlanBean stored;
    QCOMPARE(svc()->CameraGetLocalRecordPlan(kCapacity, stored), 0);
    QVERIFY(stored == before);
}

void TestRecPlanForm::refusedCopyShowsItsText()
{
    m_page->switchCamera(kCapacity);
    // Error code 4 from CopyRecplan must reach the user as this single text.
    SvcTest::FailNext("CopyRecplan", 4);
    pickInCopyTo(kOtherCamera);
    button("btnFour")->click();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Function not supported.")});
}

} // namespace recplan_tst_rec_plan_form

OMNILO_TEST_MAIN(recplan_tst_rec_plan_form::TestRecPlanForm)
#include "tst_rec_plan_form.moc"
