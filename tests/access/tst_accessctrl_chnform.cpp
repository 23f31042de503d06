// The door control form: the access control devices' tree, a device's doors with their
// states, and door commands from a row or for the ticked rows, with their messages.
#include "access/accessctrl_chnform.h"
#include "access_fixture.h"
#include "common/custom_icon_btn.h"
#include "common/txt_err_code.h"
#include "test_main.h"

#include <QHeaderView>

#include <QtTest>

namespace access_tst_accessctrl_chnform {

using namespace AccessFixture;

namespace {

// Device 51 is the fixture's panel with four doors; the door ids combine its id with door indices
// 0, 1 and 3.
const long long kPanel = 51;
const CHN_ID kDoor0 = MakeChannelId(kPanel, 0);
const CHN_ID kDoor1 = MakeChannelId(kPanel, 1);
const CHN_ID kDoor3 = MakeChannelId(kPanel, 3);

} // namespace

// Each test gets a fresh site, a login, a new message probe and a new form from init; cleanup
// deletes both, so no state carries between tests.
class TstAccessCtrlChnForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void panelListsAccessDevicesWithoutCounts();
    void rowsShowDoorStates();
    void choiceWithoutDoorsEmptiesTable_data();
    void choiceWithoutDoorsEmptiesTable();
    void rowButtonSendsItsDoor();
    void tickedDoorsInRowOrder();
    void nothingToSend();
    void refusedAndFailedCommands();
    void rowThatCannotBeFound();

private:
    QTableWidget* Table() { return m_form->Table(); }
    QPushButton* Toolbar(const char* name)
    {
        return m_form->findChild<QPushButton*>(QLatin1String(name));
    }
    // Choosing the panel's device node (type 4) must fill one row per door, four in all; later
    // checks rely on this row count.
    void ChoosePanel()
    {
        QVERIFY(Choose(m_form->Panel(), kPanel, 4));
        QCOMPARE(Table()->rowCount(), 4);
    }

    AccessCtrlChnForm* m_form = nullptr;
    MessageProbe* m_messages = nullptr;
};

void TstAccessCtrlChnForm::init()
{
    TestSupport::FreshSite();
    LogIn();
    m_messages = new MessageProbe;
    m_form = new AccessCtrlChnForm;
    m_form->resize(900, 500);
}

void TstAccessCtrlChnForm::cleanup()
{
    delete m_form;
    delete m_messages;
}

// Only devices 5, 39, 51, 52 and 53 are listed; once shown, QTRY_VERIFY polls the event loop until
// organisation node 4's name carries no "(" count, and controller 52 has no child nodes.
void TstAccessCtrlChnForm::panelListsAccessDevicesWithoutCounts()
{
    QCOMPARE(m_form->findChild<QPushButton*>(QStringLiteral("PanelCtrl"))->text(),
             QStringLiteral("Device"));
    // Classes 3 and 7 only, as leaves: the alarm host (6) and the cameras stay out.
    QCOMPARE(DeviceIds(m_form->Panel()), (QList<qlonglong>{5, 39, 51, 52, 53}));
    m_form->show();
    QTRY_VERIFY(!Node(m_form->Panel(), 4, 1)->bean.name.contains(QLatin1Char('(')));
    QCOMPARE(Node(m_form->Panel(), 52, 4)->childCount(), 0);
    QCOMPARE(Node(m_form->Panel(), kPanel, 4)->bean.name,
             QStringLiteral("Security Panel 安防主机"));
    QVERIFY(!Node(m_form->Panel(), 2, 1)->bean.name.contains(QLatin1Char('(')));
}

// Rows follow door index: row 0 is open and offers only Close, row 1 is closed and offers only
// Open, row 2 has unknown state "--" and offers both; the offline row 3 keeps its tick cell but
// has no status or action widgets.
void TstAccessCtrlChnForm::rowsShowDoorStates()
{
    // Enabled before any choice; the table starts empty.
    QVERIFY(Toolbar("btnOpen")->isEnabled());
    QCOMPARE(Table()->rowCount(), 0);
    ChoosePanel();
    QCOMPARE(Table()->columnCount(), 6);
    QCOMPARE(Table()->horizontalHeaderItem(0)->text(), QStringLiteral("√"));
    QCOMPARE(Table()->horizontalHeaderItem(4)->text(), QStringLiteral("Door Status"));
    QCOMPARE(Table()->item(0, 2)->text(), QStringLiteral("Security Panel 安防主机"));
    // The key keeps the channel index above the low 32 bits.
    QCOMPARE(Table()->item(3, 1)->data(Qt::UserRole).toLongLong(), kDoor3);
    // kDoor3 exceeds 2^32, so a key cut down to 32 bits would no longer equal the stored channel
    // id.
    QVERIFY(kDoor3 > (qint64(1) << 32));

    const QStringList status{"Open", "Closed", "--"};
    const QList<QStringList> shown{
        {"Action_Close"}, {"Action_Open"}, {"Action_Open", "Action_Close"}};
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(CellText(Table(), row, 3), QStringLiteral("Online"));
        QCOMPARE(CellText(Table(), row, 4), status.at(row));
        QCOMPARE(Table()->cellWidget(row, 4)->objectName(), QStringLiteral("StatusInTable"));
        QCOMPARE(ShownButtons(Table(), row), shown.at(row));
    }
    QCOMPARE(RowButton(Table(), 0, "Action_Close")->toolTip(), QStringLiteral("Close Door"));
    QCOMPARE(CellText(Table(), 3, 3), QStringLiteral("Offline"));
    QVERIFY(!Table()->cellWidget(3, 4));
    QVERIFY(!Table()->cellWidget(3, 5));
    QVERIFY(Table()->cellWidget(3, 0));
    QVERIFY(Toolbar("btnOpen")->isEnabled());
    QVERIFY(Toolbar("btnClose")->isEnabled());
}

// An organisation node and controller 52, which has no doors, both leave the table empty and
// disable both toolbar buttons.
void TstAccessCtrlChnForm::choiceWithoutDoorsEmptiesTable_data()
{
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<int>("type");
    QTest::newRow("organisation") << qlonglong(2) << 1;
    QTest::newRow("controller without doors") << qlonglong(52) << 4;
}

void TstAccessCtrlChnForm::choiceWithoutDoorsEmptiesTable()
{
    QFETCH(qlonglong, id);
    QFETCH(int, type);
    ChoosePanel();
    QVERIFY(Choose(m_form->Panel(), id, type));
    QCOMPARE(Table()->rowCount(), 0);
    QVERIFY(!Toolbar("btnOpen")->isEnabled());
    QVERIFY(!Toolbar("btnClose")->isEnabled());
}

// The DoorSetCommand args read as action,count here: close sends "1,1" and open "0,1", and the
// stored doorState takes the same action value.
void TstAccessCtrlChnForm::rowButtonSendsItsDoor()
{
    ChoosePanel();
    SvcTest::ClearCalls();
    RowButton(Table(), 0, "Action_Close")->click();
    QCOMPARE(CallsOf("DoorSetCommand"), QStringList{QStringLiteral("1,1")});
    QCOMPARE(Channel(kDoor0, CHN_DOOR).doorState, 1);
    RowButton(Table(), 1, "Action_Open")->click();
    QCOMPARE(CallsOf("DoorSetCommand").last(), QStringLiteral("0,1"));
    QCOMPARE(Channel(kDoor1, CHN_DOOR).doorState, 0);
    // All succeeded: no message; the rows follow the library's state events.
    QCOMPARE(m_messages->Take(), QStringList());
    QTRY_COMPARE(CellText(Table(), 0, 4), QStringLiteral("Closed"));
    QTRY_COMPARE(CellText(Table(), 1, 4), QStringLiteral("Open"));
    QCOMPARE(ShownButtons(Table(), 0), QStringList{"Action_Open"});
    QCOMPARE(ShownButtons(Table(), 1), QStringList{"Action_Close"});
    // Ticks survive; a failed door keeps its state.
    Tick(Table(), 2);
    // kDoor0 is made to fail with 2005, so the Close batch changes only row 2 to Closed; row 0
    // stays Closed from the earlier command and row 2's tick survives.
    SvcTest::FailItem("DoorSetCommand", kDoor0, 2005);
    Tick(Table(), 0);
    Toolbar("btnClose")->click();
    SvcTest::FlushEvents();
    QTRY_COMPARE(CellText(Table(), 2, 4), QStringLiteral("Closed"));
    QCOMPARE(CellText(Table(), 0, 4), QStringLiteral("Closed"));
    QVERIFY(Ticked(Table(), 2));
    // Another client's command shows too.
    std::list<CBatchTaskResult> items(1);
    items.front().m_llId = kDoor0;
    SvcTest::ClearFaults();
    // A command sent straight through the service manager stands in for another client; the row
    // follows its event, and choosing the panel again reads the stored states back.
    QCOMPARE(CServiceManager::GetInstance()->DoorSetCommand(DOOR_ACTION_OPEN, items), 0);
    QTRY_COMPARE(CellText(Table(), 0, 4), QStringLiteral("Open"));
    ChoosePanel();
    QCOMPARE(CellText(Table(), 0, 4), QStringLiteral("Open"));
    QCOMPARE(CellText(Table(), 2, 4), QStringLiteral("Closed"));
}

// Ticked rows go out in one batch, "0,2" being open for two doors; the offline door 3 is still
// sent and fails alone, giving 1 succeeded, 1 failed, and the ticks remain.
void TstAccessCtrlChnForm::tickedDoorsInRowOrder()
{
    ChoosePanel();
    Tick(Table(), 3); // offline, taken all the same
    Tick(Table(), 1);
    SvcTest::ClearCalls();
    Toolbar("btnOpen")->click();
    QCOMPARE(CallsOf("DoorSetCommand"), QStringList{QStringLiteral("0,2")});
    QCOMPARE(Channel(kDoor1, CHN_DOOR).doorState, 0);
    // The offline door fails alone.
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Result: 1 succeeded, 1 failed.")});
    QVERIFY(Ticked(Table(), 1));

    // The column-0 header ticks all, and unticks all when all are ticked.
    emit Table()->horizontalHeader()->sectionClicked(0);
    for (int row = 0; row < 4; ++row)
        QVERIFY(Ticked(Table(), row));
    emit Table()->horizontalHeader()->sectionClicked(0);
    for (int row = 0; row < 4; ++row)
        QVERIFY(!Ticked(Table(), row));
}

// With no rows nothing is sent and nothing is said; with rows but no ticks the prompt appears and
// still no command is sent.
void TstAccessCtrlChnForm::nothingToSend()
{
    // An empty table: nothing at all.
    Toolbar("btnOpen")->click();
    QCOMPARE(SvcTest::CountCalls("DoorSetCommand"), 0);
    QCOMPARE(m_messages->Take(), QStringList());
    ChoosePanel();
    Toolbar("btnClose")->click();
    QCOMPARE(SvcTest::CountCalls("DoorSetCommand"), 0);
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select at least one item.")});
}

// Denying right 17 gives the text for 5070 and leaves door 0 at state 0; after overrides are
// cleared, a per-item failure yields a message of type 0 with the batch summary.
void TstAccessCtrlChnForm::refusedAndFailedCommands()
{
    ChoosePanel();
    SvcTest::SetPermission(17, false);
    RowButton(Table(), 0, "Action_Close")->click();
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(5070)});
    QCOMPARE(Channel(kDoor0, CHN_DOOR).doorState, 0);

    SvcTest::ClearOverrides();
    SvcTest::FailItem("DoorSetCommand", kDoor0, 2005);
    RowButton(Table(), 0, "Action_Close")->click();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Result: 0 succeeded, 1 failed.")});
}

// A sender outside the table resolves to row -1 and is logged with "Invalid row [-1]"; a row whose
// key item is gone logs "pItem is null" with the form's source file, and neither path sends a
// command.
void TstAccessCtrlChnForm::rowThatCannotBeFound()
{
    ChoosePanel();
    SvcTest::ClearCalls();
    SvcTest::ClearLog();
    QWidget elsewhere;
    auto* stray = new QPushButton(&elsewhere);
    // The string-based connect lets a button from another widget reach the slot as if it were a
    // row button.
    connect(stray, SIGNAL(clicked()), m_form, SLOT(OnClickOpen()));
    stray->click();
    QVERIFY(SvcTest::HasLogLine(3, "Invalid row [-1]"));

    // takeItem detaches column 1's item and the test deletes it, so the row's button finds no key
    // item.
    delete Table()->takeItem(0, 1);
    RowButton(Table(), 0, "Action_Close")->click();
    QVERIFY(SvcTest::HasLogLine(4, "pItem is null"));
    QCOMPARE(SvcTest::CountCalls("DoorSetCommand"), 0);
    const auto lines = SvcTest::LogLines();
    QVERIFY(std::any_of(lines.begin(), lines.end(), [](const SvcTest::LogLine& l) {
        return l.text == "pItem is null" && l.file == "code/UI/accessctrl_chnform";
    }));
}

} // namespace access_tst_accessctrl_chnform

OMNILO_TEST_MAIN(access_tst_accessctrl_chnform::TstAccessCtrlChnForm)
#include "tst_accessctrl_chnform.moc"
