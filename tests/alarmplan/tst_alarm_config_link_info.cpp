// The wizard's basic information step and its sound text edit: what a plan shows, what it
// writes back, and every way a character could reach the sound text.
#include "alarmplan/alarm_config_link_info.h"
#include "alarmplan/sound_text_edit.h"
#include "common/custom_edit.h"
#include "test_support.h"
#include "test_main.h"
#include "wizard_helpers.h"

#include "../tree/panel_probe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace alarmplan_tst_alarm_config_link_info {

namespace {

// A plan named "Plan" with sound enabled; the caller gives the sound text and the template, and
// other fields keep their defaults.
CAlarmPlanBean Plan(const char* sound, long long templateId = 1)
{
    CAlarmPlanBean plan;
    plan.name = "Plan";
    plan.soundText = sound;
    plan.templateId = templateId;
    plan.soundEnable = 1;
    return plan;
}

// The expression menu's action texts in menu order, used to see which expressions are still
// offered.
QStringList MenuTexts(AlarmConfigLinkInfo& step)
{
    QStringList out;
    for (QAction* a : step.expressionMenuForTest()->actions())
        out << a->text();
    return out;
}

} // namespace

class TstAlarmConfigLinkInfo : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsAndStoresTheSoundText();
    void menuInsertsAtTheCursor();
    void insertionPastTheLimitChangesNothing();
    void fieldKeysAndClicks();
    void nothingExcludedComesIn();
    void nameChecks();
    void unknownTemplateSelectsTheFirst();
    void writesBackEveryField();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

// Each test starts on a fresh, logged-in site with a new message probe.
void TstAlarmConfigLinkInfo::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmConfigLinkInfo::cleanup()
{
    m_messages.reset();
    // Clearing the injected faults stops a fault from FailNext in one test from reaching the next.
    SvcTest::ClearFaults();
}

// Stored text uses numbered placeholders that the edit shows by name: ${1} is shown as ${Device}
// and ${3} as ${Alarm Time}, while ${9} has no name and stays as written.
void TstAlarmConfigLinkInfo::showsAndStoresTheSoundText()
{
    AlarmConfigLinkInfo step(nullptr);
    step.SetPlanInfo(Plan("Alarm ${1} at ${3} ${9}"));
    auto* edit = step.findChild<SoundTextEdit*>(QStringLiteral("oSoundTextEdit"));
    QCOMPARE(edit->text(), QStringLiteral("Alarm ${Device} at ${Alarm Time} ${9}"));
    // The menu offers only expressions that are not yet in the text, so Device and Alarm Time are
    // missing from it.
    QCOMPARE(MenuTexts(step), (QStringList{QStringLiteral("${Organization}"),
                                           QStringLiteral("${Alarm Source}"),
                                           QStringLiteral("${Alarm Type}")}));
    CAlarmPlanBean back;
    step.GetPlanInfo(back);
    // GetPlanInfo turns the names back into numbers and leaves ${9} untouched.
    QCOMPARE(back.soundText, std::string("Alarm ${1} at ${3} ${9}"));
}

void TstAlarmConfigLinkInfo::menuInsertsAtTheCursor()
{
    AlarmConfigLinkInfo step(nullptr);
    step.SetPlanInfo(Plan("Alarm now"));
    auto* edit = step.findChild<SoundTextEdit*>(QStringLiteral("oSoundTextEdit"));
    // Position 6 is just after "Alarm ".
    edit->setCursorPosition(6);
    // With no expression in the text, the menu is full, and index 1 is Device.
    QAction* device = step.expressionMenuForTest()->actions().at(1);
    QCOMPARE(device->text(), QStringLiteral("${Device}"));
    device->trigger();
    QCOMPARE(edit->text(), QStringLiteral("Alarm ${Device}now"));
    // After the insertion, the cursor ends at the end of the whole text, 18 here, not just after
    // the inserted expression at 15.
    QCOMPARE(edit->cursorPosition(), edit->text().size());
    QVERIFY(!MenuTexts(step).contains(QStringLiteral("${Device}")));
    // A signal without action only logs.
    step.OnTriggered(nullptr);
    QCOMPARE(edit->text(), QStringLiteral("Alarm ${Device}now"));
    QVERIFY(SvcTest::HasLogLine(4, "action is null"));
}

void TstAlarmConfigLinkInfo::insertionPastTheLimitChangesNothing()
{
    AlarmConfigLinkInfo step(nullptr);
    const std::string long120(120, 'a');
    step.SetPlanInfo(Plan(long120.c_str()));
    auto* edit = step.findChild<SoundTextEdit*>(QStringLiteral("oSoundTextEdit"));
    // With 120 characters and a maximum length of 128, an insertion happens only if the whole
    // result still fits. ${Organization} would make 135, so both insertions are refused whole, not
    // cut short.
    edit->setCursorPosition(10);
    step.expressionMenuForTest()->actions().at(0)->trigger(); // ${Organization}, 15
    QCOMPARE(edit->text(), QString::fromStdString(long120));
    step.expressionMenuForTest()->actions().at(1)->trigger(); // ${Device}, 9: 129
    QCOMPARE(edit->text(), QString::fromStdString(long120));
}

// In "ab${Device}cd" the expression spans positions 2 to 11 and moves as one unit: Left from 11
// lands on 2, Right from 2 lands on 11, and Backspace at 11 removes all of it.
void TstAlarmConfigLinkInfo::fieldKeysAndClicks()
{
    SoundTextEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setText(QStringLiteral("ab${Device}cd"));
    edit.setCursorPosition(11);
    QTest::keyClick(&edit, Qt::Key_Left);
    QCOMPARE(edit.cursorPosition(), 2);
    QTest::keyClick(&edit, Qt::Key_Right);
    QCOMPARE(edit.cursorPosition(), 11);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("abcd"));
    QCOMPARE(edit.cursorPosition(), 2);

    edit.setText(QStringLiteral("ab${Device}cd"));
    edit.setCursorPosition(5);
    // With the cursor at 5, inside the expression, a release selects the whole expression and
    // leaves the cursor at its end, 11.
    QTest::mouseRelease(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(edit.selectedText(), QStringLiteral("${Device}"));
    QCOMPARE(edit.cursorPosition(), 11);
    edit.setCursorPosition(2);
    // At 2, on the expression's edge, a release selects nothing.
    QTest::mouseRelease(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(edit.selectedText().isEmpty());
}

// The cursor stays at 2 through every attempt below. Because the closing X lands at position 2, no
// attempt moved the cursor or added text.
void TstAlarmConfigLinkInfo::nothingExcludedComesIn()
{
    SoundTextEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    const QString text = QStringLiteral("ab${Device}cd");
    edit.setText(text);
    edit.setCursorPosition(2);
    // None of these ten characters can be typed.
    for (const QChar c : QStringLiteral("/\\*<>|&${}"))
        QTest::keyClick(&edit, c.toLatin1());
    // Delete with the cursor at the expression's start leaves the text unchanged.
    QTest::keyClick(&edit, Qt::Key_Delete);
    QApplication::clipboard()->setText(QStringLiteral("x$y"));
    // The selection clipboard is filled as well, because a middle click pastes from it on
    // platforms that have one.
    QApplication::clipboard()->setText(QStringLiteral("x$y"), QClipboard::Selection);
    // Each of the three paste routes carries a '$', and none of them changes the text.
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(&edit, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    QMimeData mime;
    mime.setText(QStringLiteral("{dropped}"));
    // The drag is not accepted, and the drop that follows is sent anyway and must not change the
    // text.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &drop);
    // Text committed by an input method with excluded characters is refused too.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("<b>"));
    QApplication::sendEvent(&edit, &composed);
    QCOMPARE(edit.text(), text);
    QVERIFY(!edit.acceptDrops());
    QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
    // 128 is the limit that the insertion test relies on.
    QCOMPARE(edit.maxLength(), 128);
    // Plain typing still works.
    QTest::keyClick(&edit, Qt::Key_X);
    QCOMPARE(edit.text(), QStringLiteral("abx${Device}cd"));
}

void TstAlarmConfigLinkInfo::nameChecks()
{
    // Name checks: an empty name is refused with a message, a name of spaces passes CheckName, and
    // the field takes at most 64 characters.
    AlarmConfigLinkInfo step(nullptr);
    step.SetPlanInfo(Plan(""));
    auto* name = step.findChild<CustomEdit*>(QStringLiteral("oNameEdit"));
    QCOMPARE(name->maxLength(), 64);
    name->setText(QString());
    QVERIFY(!step.CheckName());
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Please enter alarm plan name.")});
    name->setText(QStringLiteral("  "));
    QVERIFY(step.CheckName());
    // A name another plan has is refused with the library's text.
    name->setText(QStringLiteral("Busy"));
    SvcTest::ClearCalls();
    // IsNameUsed asks the service with the plan id and the name joined by a comma, and it shows
    // one message when the name is taken.
    QVERIFY(step.IsNameUsed(-1));
    QCOMPARE(WizardHelpers::ArgsOf("CheckAlarmNameExit"), QStringList{QStringLiteral("-1,Busy")});
    QCOMPARE(m_messages->Take().size(), 1);
    // Passing Busy's own plan id returns false, so a plan's own name does not count as used.
    QVERIFY(!step.IsNameUsed(int(WizardHelpers::PlanIdOf("Busy"))));
}

void TstAlarmConfigLinkInfo::unknownTemplateSelectsTheFirst()
{
    // Template 4242 is not in the list, so the first entry is selected and its description is
    // shown.
    AlarmConfigLinkInfo step(nullptr);
    step.SetPlanInfo(Plan("", 4242));
    QCOMPARE(step.TemplateIndex(), 0);
    auto* combo = step.findChild<QComboBox*>(QStringLiteral("cbxTemplate"));
    CPlanTemplateInfo first;
    QCOMPARE(Svc()->TempGetInfo(combo->itemData(0).toLongLong(), first), 0);
    QCOMPARE(step.findChild<QTextEdit*>(QStringLiteral("oTempDesc"))->toPlainText(),
             QString::fromStdString(first.description));
    step.ClearTemplate();
    // After ClearTemplate nothing is selected, and GetPlanInfo writes template id 0.
    QCOMPARE(step.TemplateIndex(), -1);
    CAlarmPlanBean back;
    step.GetPlanInfo(back);
    QCOMPARE(back.templateId, 0LL);
    // Templates that cannot be read leave the box empty.
    SvcTest::FailNext("TemplateGetAll", 2023);
    step.SetPlanInfo(Plan("", 1));
    QCOMPARE(step.TemplateIndex(), -1);
    QCOMPARE(m_messages->Take().size(), 1);
}

// GetPlanInfo writes every field except id: back.id stays 5 instead of taking 77. The text ${0} is
// written back as given.
void TstAlarmConfigLinkInfo::writesBackEveryField()
{
    AlarmConfigLinkInfo step(nullptr);
    CAlarmPlanBean plan = Plan("${0}", 2);
    plan.id = 77;
    plan.enable = 0;
    plan.soundEnable = 0;
    plan.remarks = "备注 remarks";
    step.SetPlanInfo(plan);
    CAlarmPlanBean back;
    back.id = 5;
    step.GetPlanInfo(back);
    QCOMPARE(back.id, 5LL);
    QCOMPARE(back.templateId, 2LL);
    QCOMPARE(back.enable, 0);
    QCOMPARE(back.soundEnable, 0);
    QCOMPARE(back.soundText, std::string("${0}"));
    QCOMPARE(back.name, std::string("Plan"));
    QCOMPARE(back.remarks, std::string("备注 remarks"));
}

} // namespace alarmplan_tst_alarm_config_link_info

OMNILO_TEST_MAIN(alarmplan_tst_alarm_config_link_info::TstAlarmConfigLinkInfo)
#include "tst_alarm_config_link_info.moc"
