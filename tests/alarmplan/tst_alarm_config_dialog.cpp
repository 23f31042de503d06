// The alarm plan wizard: its steps' buttons and captions, the checks between the steps, and
// saving the plan whole.
#include "alarmplan/alarm_config_dialog.h"
#include "alarmplan/alarm_config_link_action.h"
#include "alarmplan/alarm_config_link_info.h"
#include "alarmplan/alarm_config_link_live.h"
#include "alarmplan/alarm_config_link_preset.h"
#include "alarmplan/alarm_config_link_switch.h"
#include "alarmplan/alarm_config_source.h"
#include "alarmplan/alarm_config_src_list.h"
#include "alarmplan/alarm_src_panel.h"
#include "common/custom_edit.h"
#include "tree/treemodel.h"
#include "test_support.h"
#include "test_main.h"
#include "wizard_helpers.h"

#include "../tree/panel_probe.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace alarmplan_tst_alarm_config_dialog {

using namespace WizardHelpers;

namespace {

// Caption sheet of the current step.
const QString kOrange = QStringLiteral("QLabel{color:#FF9933;}");
const QString kOther = QStringLiteral("QLabel{color:#c8c8c8;}"); // readable on the dark panel

// Writes into the info step's name edit, the field the wizard checks when leaving a step.
void SetName(AlarmConfigDialog& wizard, const QString& name)
{
    wizard.infoStep()->findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(name);
}

QString Shown(AlarmConfigDialog& wizard)
{
    // One character each for Prev, Next and OK, '+' when shown and '-' when hidden; step 0 gives
    // "-+-".
    QString out;
    for (const char* name : {"btnPrev", "btnNext", "btnOK"})
        out += wizard.formButton(QLatin1String(name))->isHidden() ? QLatin1Char('-')
                                                                   : QLatin1Char('+');
    return out;
}

bool RemoveTemplate(long long id)
{
    // A private connection name, so the app's own connection is not touched.
    const QLatin1String connection("tst_wizard_peek");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(TestSupport::DataDir() + QStringLiteral("omnilo.db"));
        ok = db.open()
             && QSqlQuery(db).exec(QStringLiteral("DELETE FROM rec_plan_template WHERE id = %1")
                                       .arg(id));
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Ticks the node of the id and type in the panel's tree.
void Tick(DevicePanel* panel, qlonglong id, int nodeType)
{
    TreeModel* model = panel->GetModel();
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    // Every node matching both id and type is checked through the model's check-state role.
    for (TreeItem* item : qAsConst(all)) {
        if (item->bean.IdValue() == id && item->bean.nodeType == nodeType)
            model->setData(model->IndexOfItem(item), Qt::Checked, Qt::CheckStateRole);
    }
}

// Chooses the type of the group in the source step's tree of types.
void ChooseType(AlarmConfigSource* step, int group, int type)
{
    TreeModel* model = step->typeModel();
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    for (TreeItem* item : qAsConst(all)) {
        // The type must sit under the given group, since the same type id can appear in more than
        // one group.
        if (item->bean.IdValue() == type && item->parent()->bean.IdValue() == group) {
            QModelIndex index = model->IndexOfItem(item);
            // Makes the node current, then calls the step's click handler directly with -1.
            model->View()->setCurrentIndex(index);
            step->OnClickAlarmTypeTree(-1, index);
        }
    }
}

template<class Action>
QList<CHN_ID> ChannelsOf(const std::list<Action>& actions)
{
    // Channel ids in list order, so comparisons check order as well as content.
    QList<CHN_ID> out;
    for (const Action& action : actions)
        out << action.chnId;
    return out;
}

} // namespace

class TstAlarmConfigDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonTableAndSheets_data();
    void buttonTableAndSheets();
    void sourceStepNeedsAName();
    void actionStepNeedsASource();
    void previousChecksTheNameFromTheLastStep();
    void nextNeedsATemplate();
    void deletedTemplateBringsBackStepZero();
    void refusedModifyStaysOpen();
    void unreadablePlanRejects();
    void untouchedPlanKeepsItsLists_data();
    void untouchedPlanKeepsItsLists();
    void newPlanIsAdded();
    void stepsAndTabsInAnyOrderSaveTheSamePlan_data();
    void stepsAndTabsInAnyOrderSaveTheSamePlan();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstAlarmConfigDialog::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmConfigDialog::cleanup()
{
    m_messages.reset();
    // Drops faults a test armed but did not use, so they cannot hit the next test.
    SvcTest::ClearFaults();
}

void TstAlarmConfigDialog::buttonTableAndSheets_data()
{
    // Sheets come in order: the three step buttons, then the three captions.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("sheets");
    const QString global1 = QStringLiteral(
        "QPushButton#btnGlobal{background-image:url(:/pic/wizard/1_active.png);border:none;}");
    const QString globalN = QStringLiteral(
        "QPushButton#btnGlobal{background-image:url(:/pic/wizard/1_normal.png);border:none;}"
        "#btnGlobal:hover{background-image:url(:/pic/wizard/1_active.png);border:none;}");
    const QString src1 = QStringLiteral("background-image:url(:/pic/wizard/2_active.png);border:none;");
    const QString srcN = QStringLiteral(
        "QPushButton#btnSrc{background-image:url(:/pic/wizard/2_normal.png);border:none;}"
        "#btnSrc:hover{background-image:url(:/pic/wizard/2_active.png);border:none;}");
    const QString link1 = QStringLiteral("background-image:url(:/pic/wizard/3_active.png);border:none;");
    const QString linkN = QStringLiteral(
        "QPushButton#btnLink{background-image:url(:/pic/wizard/3_normal.png);border:none;}"
        "#btnLink:hover{background-image:url(:/pic/wizard/3_active.png);border:none;}");
    // Step 0 shows only Next, step 1 all three buttons, step 2 Prev and OK.
    QTest::newRow("basic info") << 0 << "-+-"
                                << QStringList{global1, srcN, linkN, kOrange, kOther, kOther};
    QTest::newRow("alarm source") << 1 << "+++"
                                  << QStringList{globalN, src1, linkN, kOther, kOrange, kOther};
    QTest::newRow("trigger actions") << 2 << "+-+"
                                     << QStringList{globalN, srcN, link1, kOther, kOther, kOrange};
}

void TstAlarmConfigDialog::buttonTableAndSheets()
{
    QFETCH(int, step);
    QFETCH(QString, shown);
    QFETCH(QStringList, sheets);
    AlarmConfigDialog wizard(int(PlanIdOf("大堂 Lobby Intrusion")), nullptr);
    // True when the plan was read and the steps were built.
    QVERIFY(wizard.StepsBuilt());
    wizard.SetStep(step);
    QCOMPARE(wizard.CurrentStep(), step);
    QCOMPARE(Shown(wizard), shown);
    const QStringList actual{wizard.formButton(QStringLiteral("btnGlobal"))->styleSheet(),
                             wizard.formButton(QStringLiteral("btnSrc"))->styleSheet(),
                             wizard.formButton(QStringLiteral("btnLink"))->styleSheet(),
                             wizard.caption(0)->styleSheet(), wizard.caption(1)->styleSheet(),
                             wizard.caption(2)->styleSheet()};
    QCOMPARE(actual, sheets);
    // The style sheet's names; the slots stay connected.
    QCOMPARE(wizard.formButton(QStringLiteral("btnNext"))->objectName(), QStringLiteral("btnStep"));
    QCOMPARE(wizard.formButton(QStringLiteral("btnOK"))->objectName(), QStringLiteral("btnOk"));
    QVERIFY(m_messages->Take().isEmpty());
}

void TstAlarmConfigDialog::sourceStepNeedsAName()
{
    AlarmConfigDialog wizard(-1, nullptr);
    QCOMPARE(Shown(wizard), QStringLiteral("-+-"));
    // Clears recorded library calls, so ArgsOf sees only the calls made from here on.
    SvcTest::ClearCalls();
    wizard.formButton(QStringLiteral("btnSrc"))->click();
    // An empty name keeps step 0, shows a message, and never asks the library whether the name
    // exists.
    QCOMPARE(wizard.CurrentStep(), 0);
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Please enter alarm plan name.")});
    QVERIFY(ArgsOf("CheckAlarmNameExit").isEmpty());
    // A name of spaces passes; a new plan's check sends the id -1.
    SetName(wizard, QStringLiteral("   "));
    wizard.formButton(QStringLiteral("btnSrc"))->click();
    QCOMPARE(wizard.CurrentStep(), 1);
    // The name check receives "<plan id>,<name>", with -1 for a new plan and the spaces kept.
    QCOMPARE(ArgsOf("CheckAlarmNameExit"), QStringList{QStringLiteral("-1,   ")});
}

void TstAlarmConfigDialog::actionStepNeedsASource()
{
    AlarmConfigDialog wizard(-1, nullptr);
    SetName(wizard, QStringLiteral("New plan"));
    // The action step's button passes the info step but stops at step 1, because the source list
    // is empty.
    wizard.formButton(QStringLiteral("btnLink"))->click();
    QCOMPARE(wizard.CurrentStep(), 1);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Please add at least one alarm source.")});
    // Next on step 1 falls back to step 1 the same way.
    wizard.formButton(QStringLiteral("btnNext"))->click();
    QCOMPARE(wizard.CurrentStep(), 1);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Please add at least one alarm source.")});
}

void TstAlarmConfigDialog::previousChecksTheNameFromTheLastStep()
{
    const long long id = PlanIdOf("Night Doors 夜间");
    AlarmConfigDialog wizard(int(id), nullptr);
    wizard.SetStep(2);
    QCOMPARE(wizard.CurrentStep(), 2);
    SvcTest::ClearCalls();
    // On the last step an empty name blocks Prev with the bare message text.
    SetName(wizard, QString());
    wizard.formButton(QStringLiteral("btnPrev"))->click();
    QCOMPARE(wizard.CurrentStep(), 2);
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please enter alarm plan name.")});
    SetName(wizard, QStringLiteral("Night Doors 夜间"));
    wizard.formButton(QStringLiteral("btnPrev"))->click();
    // Prev moves back one step, from 2 to 1, after the name check passes.
    QCOMPARE(wizard.CurrentStep(), 1);
    // An edited plan's check sends its own id.
    QCOMPARE(ArgsOf("CheckAlarmNameExit"),
             QStringList{QStringLiteral("%1,Night Doors 夜间").arg(id)});
    SetName(wizard, QString());
    wizard.formButton(QStringLiteral("btnPrev"))->click();
    // From step 1, Prev with an empty name reaches step 0 with no message.
    QCOMPARE(wizard.CurrentStep(), 0);
    QVERIFY(m_messages->Take().isEmpty());
}

void TstAlarmConfigDialog::nextNeedsATemplate()
{
    AlarmConfigDialog wizard(-1, nullptr);
    SetName(wizard, QStringLiteral("New plan"));
    wizard.infoStep()->ClearTemplate();
    QStringList texts;
    // Gathers the text of the box raised by the click into texts.
    ConfirmNextBox(&texts);
    wizard.formButton(QStringLiteral("btnNext"))->click();
    QVERIFY(texts.contains(QStringLiteral("Please select one time template.")));
    QCOMPARE(wizard.CurrentStep(), 0);
    // The step buttons do not ask for one.
    wizard.formButton(QStringLiteral("btnSrc"))->click();
    QCOMPARE(wizard.CurrentStep(), 1);
}

void TstAlarmConfigDialog::deletedTemplateBringsBackStepZero()
{
    const long long id = PlanIdOf("大堂 Lobby Intrusion");
    AlarmConfigDialog wizard(int(id), nullptr);
    wizard.SetStep(1);
    // Deletes time template 1 from the database while the wizard is open; the test expects the
    // plan to use it.
    QVERIFY(RemoveTemplate(1));
    SvcTest::ClearCalls();
    QStringList texts;
    ConfirmNextBox(&texts);
    // OK then reports the deletion, returns to step 0, clears the template in both the info step
    // and the plan, and never calls AlarmModifyPlan.
    wizard.formButton(QStringLiteral("btnOK"))->click();
    QVERIFY(texts.contains(QStringLiteral("The time template has been deleted.")));
    QCOMPARE(wizard.CurrentStep(), 0);
    QCOMPARE(wizard.infoStep()->TemplateIndex(), -1);
    QCOMPARE(wizard.plan().templateId, -1LL);
    QVERIFY(ArgsOf("AlarmModifyPlan").isEmpty());
    QVERIFY(wizard.result() != QDialog::Accepted);
}

void TstAlarmConfigDialog::refusedModifyStaysOpen()
{
    const long long id = PlanIdOf("Night Doors 夜间");
    AlarmConfigDialog wizard(int(id), nullptr);
    wizard.SetStep(1);
    SvcTest::ClearCalls();
    // Only the first modify fails, with 5070: one call and one message, the wizard stays on step
    // 1, and the second OK calls again and is accepted.
    SvcTest::FailNext("AlarmModifyPlan", 5070);
    wizard.formButton(QStringLiteral("btnOK"))->click();
    QCOMPARE(ArgsOf("AlarmModifyPlan").size(), 1);
    QCOMPARE(m_messages->Take().size(), 1);
    QVERIFY(wizard.result() != QDialog::Accepted);
    QCOMPARE(wizard.CurrentStep(), 1);
    wizard.formButton(QStringLiteral("btnOK"))->click();
    QCOMPARE(ArgsOf("AlarmModifyPlan").size(), 2);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
}

void TstAlarmConfigDialog::unreadablePlanRejects()
{
    // The plan cannot be read (failure 8), so the steps are never built and one message is shown.
    SvcTest::FailNext("AlarmGetPlan", 8);
    AlarmConfigDialog wizard(int(PlanIdOf("Busy")), nullptr);
    QVERIFY(!wizard.StepsBuilt());
    QCOMPARE(m_messages->TakeTyped().size(), 1);
    // No button reaches a missing step, and the dialog ends at once.
    wizard.on_btnNext_clicked();
    wizard.on_btnPrev_clicked();
    wizard.on_btnOK_clicked();
    wizard.on_btnLink_clicked();
    wizard.SetStep(2);
    // exec returns Rejected at once, without waiting for input.
    QCOMPARE(wizard.exec(), int(QDialog::Rejected));
    QVERIFY(!wizard.isVisible());
}

void TstAlarmConfigDialog::untouchedPlanKeepsItsLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("library's lists") << QStringLiteral("Legacy");
    QTest::newRow("wall actions") << QStringLiteral("大堂 Lobby Intrusion");
}

void TstAlarmConfigDialog::untouchedPlanKeepsItsLists()
{
    QFETCH(QString, name);
    // PlanIdOf takes a UTF-8 C string.
    const long long id = PlanIdOf(name.toUtf8().constData());
    CAlarmPlanBean before;
    QCOMPARE(Svc()->AlarmGetPlan(id, before), 0);
    {
        // The wizard is scoped, so it is destroyed before the plan is read back.
        AlarmConfigDialog wizard(int(id), nullptr);
        wizard.SetStep(2);
        // OK from step 2 with nothing changed must save the plan as it was read.
        wizard.formButton(QStringLiteral("btnOK"))->click();
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
    }
    CAlarmPlanBean after;
    QCOMPARE(Svc()->AlarmGetPlan(id, after), 0);
    QCOMPARE(after.rules.size(), before.rules.size());
    auto b = before.rules.cbegin();
    // Compares rule by rule in order: whole lists for most members, and only sizes plus the first
    // live entry's play time for the live, preset and switch lists.
    for (auto a = after.rules.cbegin(); a != after.rules.cend(); ++a, ++b) {
        QVERIFY(a->src == b->src);
        QVERIFY(a->wallList == b->wallList);
        QVERIFY(a->tvwallList == b->tvwallList);
        QVERIFY(a->dxTvwallList == b->dxTvwallList);
        QVERIFY(a->storeList == b->storeList);
        QVERIFY(a->textList == b->textList);
        QCOMPARE(a->liveList.size(), b->liveList.size());
        QCOMPARE(a->presetList.size(), b->presetList.size());
        QCOMPARE(a->switchList.size(), b->switchList.size());
        QCOMPARE(a->liveList.empty() ? 0 : a->liveList.front().playTime,
                 b->liveList.empty() ? 0 : b->liveList.front().playTime);
    }
    QCOMPARE(after.soundText, before.soundText);
    QCOMPARE(after.name, before.name);
}

void TstAlarmConfigDialog::newPlanIsAdded()
{
    AlarmConfigDialog wizard(-1, nullptr);
    SetName(wizard, QStringLiteral("Gate 大门"));
    wizard.SetStep(1);
    CAlarmSrcBean src;
    src.alarmType = 501;
    src.sourceId = 1;
    // Adds the source straight to the step's list, bypassing the trees.
    wizard.sourceStep()->srcList()->AddSources({src});
    // Next from step 1 now passes, because the list holds a source.
    wizard.formButton(QStringLiteral("btnNext"))->click();
    QCOMPARE(wizard.CurrentStep(), 2);
    wizard.formButton(QStringLiteral("btnOK"))->click();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    const long long id = PlanIdOf("Gate 大门");
    QVERIFY(id >= 0);
    CAlarmPlanBean saved;
    QCOMPARE(Svc()->AlarmGetPlan(id, saved), 0);
    QCOMPARE(int(saved.rules.size()), 1);
    // The saved plan has one rule, whose source equals the one added.
    QVERIFY(saved.rules.front().src == src);
}

void TstAlarmConfigDialog::stepsAndTabsInAnyOrderSaveTheSamePlan_data()
{
    // Each stop shows a step or a tab and, the first time, ticks in its tree: a camera as a
    // new source, a camera to view live, a PTZ camera, an alarm output. "event" reports a
    // change of the site while the trees are hidden; "add" adds what the action tabs have
    // ticked, from whichever step shows.
    QTest::addColumn<QStringList>("stops");
    // Each row visits steps and tabs in a different order, yet all must save the same plan.
    QTest::newRow("in step order")
        << QStringList{"source", "live", "preset", "output", "wall", "add"};
    QTest::newRow("backwards") << QStringList{"output", "preset", "live", "source", "info", "add"};
    QTest::newRow("a change while hidden")
        << QStringList{"live", "preset", "info", "event", "output", "source", "live", "add"};
    QTest::newRow("added while hidden")
        << QStringList{"preset", "live", "output", "event", "source", "info", "add"};
}

void TstAlarmConfigDialog::stepsAndTabsInAnyOrderSaveTheSamePlan()
{
    QFETCH(QStringList, stops);
    const long long id = PlanIdOf("Night Doors 夜间");
    CAlarmPlanBean before;
    QCOMPARE(Svc()->AlarmGetPlan(id, before), 0);
    // Source of the plan's first rule; the "add" stop sends the tabs' ticks to it.
    const CAlarmSrcBean forced = before.rules.front().src;
    const CHN_ID sourceCamera = MakeChannelId(3, 7);
    const CHN_ID liveCamera = MakeChannelId(3, 10);
    const CHN_ID ptzCamera = MakeChannelId(3, 16);
    const CHN_ID output = MakeChannelId(2, 36);
    {
        AlarmConfigDialog wizard(int(id), nullptr);
        // Shown and sized, so the tab checks below can rely on isVisible.
        wizard.resize(1200, 800);
        wizard.show();
        AlarmConfigLinkAction* actions = wizard.actionStep();
        QTabWidget* tabs = actions->findChild<QTabWidget*>();
        QSet<QString> visited;
        for (const QString& stop : qAsConst(stops)) {
            // Only the first visit to a stop ticks; later visits only show it.
            const bool first = !visited.contains(stop);
            visited.insert(stop);
            if (stop == QLatin1String("info")) {
                wizard.SetStep(0);
            } else if (stop == QLatin1String("source")) {
                wizard.SetStep(1);
                ChooseType(wizard.sourceStep(), 5002, 501);
                Tick(wizard.sourceStep()->panel(), sourceCamera, TREE_NODE_VIDEO);
                wizard.sourceStep()->on_btnAdd_clicked();
            } else if (stop == QLatin1String("event")) {
                // Changes device 4's state, then flushes and processes events, so the change
                // reaches the wizard while its trees are hidden.
                QVERIFY(SvcTest::SetDeviceState(4, 0));
                SvcTest::FlushEvents();
                QCoreApplication::processEvents();
            } else if (stop == QLatin1String("add")) {
                // Selects the forced source in the action step, then presses Add on the live,
                // preset and switch tabs; the wall stop ticks nothing.
                CAlarmSrcBean src = forced;
                actions->OnSelAlarmSrc(src);
                for (AlarmConfigLinkTab* tab : std::initializer_list<AlarmConfigLinkTab*>{
                         actions->liveTab(), actions->presetTab(), actions->switchTab()})
                    tab->on_btnAdd_clicked();
            } else {
                wizard.SetStep(2);
                QCOMPARE(wizard.CurrentStep(), 2);
                // Maps live, preset, output and wall to tabs 0 to 3.
                const int tab = QStringList{"live", "preset", "output", "wall"}.indexOf(stop);
                tabs->setCurrentIndex(tab);
                QVERIFY(tabs->widget(tab)->isVisible());
                if (!first)
                    continue;
                if (tab == 0)
                    Tick(actions->liveTab()->panel(), liveCamera, TREE_NODE_VIDEO);
                else if (tab == 1)
                    Tick(actions->presetTab()->panel(), ptzCamera, TREE_NODE_VIDEO);
                else if (tab == 2)
                    Tick(actions->switchTab()->panel(), output, TREE_NODE_ALARM_OUT);
            }
        }
        wizard.formButton(QStringLiteral("btnOK"))->click();
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
    }
    CAlarmPlanBean after;
    QCOMPARE(Svc()->AlarmGetPlan(id, after), 0);
    QList<CAlarmSrcBean> sources;
    for (const CAlarmLinkRule& rule : after.rules)
        sources << rule.src;
    // The source expected from ticking sourceCamera under group 5002, type 501.
    CAlarmSrcBean added = AlarmConfigSource::MakeSource(5002, 501, sourceCamera);
    // Three sources: the forced first rule's, then the original last rule's, then the added
    // camera's.
    QCOMPARE(sources.size(), 3);
    QVERIFY(sources.at(0) == forced);
    QVERIFY(sources.at(1) == before.rules.back().src);
    QVERIFY(sources.at(2) == added);
    const CAlarmLinkRule& rule = after.rules.front();
    // The first rule keeps its original first live entry, with the ticked camera after it.
    QCOMPARE(ChannelsOf(rule.liveList),
             (QList<CHN_ID>{before.rules.front().liveList.front().chnId, liveCamera}));
    // The preset and switch lists hold only what was ticked.
    QCOMPARE(ChannelsOf(rule.presetList), QList<CHN_ID>{ptzCamera});
    QCOMPARE(ChannelsOf(rule.switchList), QList<CHN_ID>{output});
    // The rule for the added source gets no live entries.
    QCOMPARE(ChannelsOf(after.rules.back().liveList), QList<CHN_ID>{});
    // The middle rule's live list is left as it was.
    QCOMPARE(ChannelsOf(std::next(after.rules.begin())->liveList),
             ChannelsOf(before.rules.back().liveList));
}

} // namespace alarmplan_tst_alarm_config_dialog

OMNILO_TEST_MAIN(alarmplan_tst_alarm_config_dialog::TstAlarmConfigDialog)
#include "tst_alarm_config_dialog.moc"
