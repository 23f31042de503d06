// The zone and partition forms of the alarm host page: the hosts' tree, the alarm points of
// each kind with their states, their commands, check-all and rows that cannot be found.
#include "access/alarmhost_chnform.h"
#include "access/alarmhost_groupform.h"
#include "access_fixture.h"
#include "common/txt_err_code.h"
#include "test_main.h"

#include <QHeaderView>

#include <QtTest>

namespace access_tst_alarmhost_forms {

using namespace AccessFixture;

namespace {

// Panel 51 carries both zones and partitions. Host 53 carries partitions only, so the zone form
// shows no rows for it.
const long long kPanel = 51;
const long long kPartitionHost = 53;

} // namespace

class TstAlarmHostForms : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void panelListsHosts();
    void kindsGoToTheirForms_data();
    void kindsGoToTheirForms();
    void rowStates_data();
    void rowStates();
    void actionsSendTheirCodes_data();
    void actionsSendTheirCodes();
    void partitionsOnlyHost();
    void tickedRowsAndNone();
    void checkAll_data();
    void checkAll();
    void rowThatCannotBeFound();

private:
    // Lets the data-driven tests run the same steps on either form. The static_cast gives both
    // operands of the conditional the same pointer type.
    PointCtrlForm* Form(bool zones)
    {
        return zones ? static_cast<PointCtrlForm*>(m_zones) : m_partitions;
    }

    // The two forms and the probe are made in init and deleted in cleanup, so each test function
    // starts from a fresh site and login.
    AlarmHostChnForm* m_zones = nullptr;
    AlarmHostGroupForm* m_partitions = nullptr;
    MessageProbe* m_messages = nullptr;
};

void TstAlarmHostForms::init()
{
    TestSupport::FreshSite();
    LogIn();
    m_messages = new MessageProbe;
    m_zones = new AlarmHostChnForm;
    m_partitions = new AlarmHostGroupForm;
}

void TstAlarmHostForms::cleanup()
{
    delete m_zones;
    delete m_partitions;
    delete m_messages;
}

void TstAlarmHostForms::panelListsHosts()
{
    // Classes 3 and 6; a host without alarm points stays a node.
    QCOMPARE(DeviceIds(m_zones->Panel()), (QList<qlonglong>{7, 39, 51, 53}));
    QCOMPARE(Node(m_zones->Panel(), 39, 4)->childCount(), 0);
    QCOMPARE(m_partitions->findChild<QPushButton*>(QStringLiteral("PanelCtrl"))->text(),
             QStringLiteral("Device"));
    // QTRY_VERIFY polls until organisation node 6 has a name without a parenthesis, so the name
    // may still change after the form is shown.
    m_partitions->show();
    QTRY_VERIFY(!Node(m_partitions->Panel(), 6, 1)->bean.name.contains(QLatin1Char('(')));
}

void TstAlarmHostForms::kindsGoToTheirForms_data()
{
    QTest::addColumn<bool>("zones");
    QTest::addColumn<qlonglong>("host");
    QTest::addColumn<QStringList>("names");
    // Row names are the host name, a dash, then the point. Panel 51's points 1 to 4 go to the zone
    // form and 5 to 8 go to the partition form.
    QTest::newRow("zones of the panel") << true << qlonglong(kPanel)
                                        << QStringList{"Security Panel 安防主机-Zone 1",
                                                       "Security Panel 安防主机-Zone 2",
                                                       "Security Panel 安防主机-Zone 3",
                                                       "Security Panel 安防主机-Zone 4"};
    QTest::newRow("partitions of the panel") << false << qlonglong(kPanel)
                                             << QStringList{"Security Panel 安防主机-Partition 5",
                                                            "Security Panel 安防主机-Partition 6",
                                                            "Security Panel 安防主机-Partition 7",
                                                            "Security Panel 安防主机-Partition 8"};
    // Kinds 1 and 2 alike are partitions.
    QTest::newRow("partitions of the host") << false << qlonglong(kPartitionHost)
                                            << QStringList{"Partition Host 分区主机-Partition 1",
                                                           "Partition Host 分区主机-Partition 2",
                                                           "Partition Host 分区主机-Partition 3"};
}

void TstAlarmHostForms::kindsGoToTheirForms()
{
    QFETCH(bool, zones);
    QFETCH(qlonglong, host);
    QFETCH(QStringList, names);
    PointCtrlForm* form = Form(zones);
    // Selecting host node type 4 fills the table. Column 1 holds each point's name.
    QVERIFY(Choose(form->Panel(), host, 4));
    QStringList shown;
    for (int row = 0; row < form->Table()->rowCount(); ++row)
        shown << form->Table()->item(row, 1)->text();
    QCOMPARE(shown, names);
    QCOMPARE(form->Table()->horizontalHeaderItem(4)->text(), QStringLiteral("Alarm Status"));
}

void TstAlarmHostForms::rowStates_data()
{
    QTest::addColumn<bool>("zones");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("buttons");
    // A bypassed zone offers only cancel-bypass and an unbypassed zone offers only bypass. A row
    // whose state is shown as "--" offers both, and the partitions follow the same pattern.
    QTest::newRow("zones: bypassed, unbypassed, other")
        << true << QStringList{"Bypassed", "Unbypassed", "--"}
        << QStringList{"Action_CancelBypass", "Action_Bypass", "Action_Bypass Action_CancelBypass"};
    QTest::newRow("partitions: armed, disarmed, other")
        << false << QStringList{"Armed", "Disarmed", "--"}
        << QStringList{"Action_Disarm", "Action_Arm", "Action_Arm Action_Disarm"};
}

void TstAlarmHostForms::rowStates()
{
    QFETCH(bool, zones);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, buttons);
    PointCtrlForm* form = Form(zones);
    QVERIFY(Choose(form->Panel(), kPanel, 4));
    QTableWidget* table = form->Table();
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(CellText(table, row, 3), QStringLiteral("Online"));
        QCOMPARE(CellText(table, row, 4), texts.at(row));
        QCOMPARE(ShownButtons(table, row).join(QLatin1Char(' ')), buttons.at(row));
    }
    // A known state is drawn as a button with an icon, while the "--" row in row 2 has no icon.
    auto* state = qobject_cast<QPushButton*>(table->cellWidget(0, 4));
    QVERIFY(!state->icon().isNull());
    QVERIFY(qobject_cast<QPushButton*>(table->cellWidget(2, 4))->icon().isNull());
    QCOMPARE(CellText(table, 3, 3), QStringLiteral("Offline"));
    // Row 3 is offline, so it has neither a state widget nor action buttons. Its row id, kept in
    // the UserRole of column 1, is channel 7 for zones and channel 11 for partitions.
    QVERIFY(!table->cellWidget(3, 4));
    QVERIFY(!table->cellWidget(3, 5));
    QCOMPARE(table->item(3, 1)->data(Qt::UserRole).toLongLong(),
             MakeChannelId(kPanel, zones ? 7 : 11));
}

void TstAlarmHostForms::actionsSendTheirCodes_data()
{
    QTest::addColumn<bool>("zones");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("state");
    // For each action the code sent equals the stored state afterwards: bypass 2, unbypass 3, arm
    // 0, disarm 1.
    QTest::newRow("bypass") << true << 1 << "Action_Bypass" << 2 << 2;
    QTest::newRow("unbypass") << true << 0 << "Action_CancelBypass" << 3 << 3;
    QTest::newRow("arm") << false << 1 << "Action_Arm" << 0 << 0;
    QTest::newRow("disarm") << false << 0 << "Action_Disarm" << 1 << 1;
}

void TstAlarmHostForms::actionsSendTheirCodes()
{
    QFETCH(bool, zones);
    QFETCH(int, row);
    QFETCH(QString, button);
    QFETCH(int, action);
    QFETCH(int, state);
    PointCtrlForm* form = Form(zones);
    QVERIFY(Choose(form->Panel(), kPanel, 4));
    // The row's channel id is read from the UserRole of column 1, so the stored channel can be
    // checked after the click.
    const CHN_ID id = form->Table()->item(row, 1)->data(Qt::UserRole).toLongLong();
    SvcTest::ClearCalls();
    RowButton(form->Table(), row, button.toLatin1().constData())->click();
    // A row button sends exactly one call, "action,1", updates the stored state and shows no
    // message when it succeeds.
    QCOMPARE(CallsOf("AlarmPointSetCommand"), QStringList{QStringLiteral("%1,1").arg(action)});
    QCOMPARE(Channel(id, CHN_ALARM_POINT).alarmPointState, state);
    QCOMPARE(m_messages->Take(), QStringList());

    // The toolbar's second action on the ticked row: the other code.
    Tick(form->Table(), row);
    // The toolbar button acts on the ticked row and sends the opposite code, 3 for cancel-bypass
    // or 1 for disarm.
    form->findChild<QPushButton*>(QLatin1String(zones ? "btnCancelBypass" : "btnDisarm"))->click();
    QCOMPARE(CallsOf("AlarmPointSetCommand").last(), QStringLiteral("%1,1").arg(zones ? 3 : 1));
    QCOMPARE(Channel(id, CHN_ALARM_POINT).alarmPointState, zones ? 3 : 1);
}

void TstAlarmHostForms::partitionsOnlyHost()
{
    // On a host that only has partitions, the zone table is empty. Bypass stays enabled, but
    // clicking it sends nothing and shows no message, unlike the prompt an empty tick set gets in
    // tickedRowsAndNone.
    QVERIFY(Choose(m_zones->Panel(), kPartitionHost, 4));
    QCOMPARE(m_zones->Table()->rowCount(), 0);
    auto* bypass = m_zones->findChild<QPushButton*>(QStringLiteral("btnBypass"));
    QVERIFY(bypass->isEnabled());
    bypass->click();
    QCOMPARE(SvcTest::CountCalls("AlarmPointSetCommand"), 0);
    QCOMPARE(m_messages->Take(), QStringList());

    // An organisation: empty, both disabled.
    QVERIFY(Choose(m_zones->Panel(), 6, 1));
    QVERIFY(!bypass->isEnabled());
    QVERIFY(!m_zones->findChild<QPushButton*>(QStringLiteral("btnCancelBypass"))->isEnabled());
}

void TstAlarmHostForms::tickedRowsAndNone()
{
    QVERIFY(Choose(m_partitions->Panel(), kPanel, 4));
    auto* arm = m_partitions->findChild<QPushButton*>(QStringLiteral("btnArm"));
    // With rows present but none ticked, Arm shows a prompt and sends no command.
    arm->click();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select at least one item.")});
    QCOMPARE(SvcTest::CountCalls("AlarmPointSetCommand"), 0);

    // The offline partition goes too, and fails alone.
    Tick(m_partitions->Table(), 3);
    Tick(m_partitions->Table(), 1);
    arm->click();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Result: 1 succeeded, 1 failed.")});
    QCOMPARE(Channel(MakeChannelId(kPanel, 9), CHN_ALARM_POINT).alarmPointState, 0);
    // Nothing refilled: the ticks and the old state stay.
    QVERIFY(Ticked(m_partitions->Table(), 1));
    QCOMPARE(CellText(m_partitions->Table(), 1, 4), QStringLiteral("Disarmed"));

    // With permission 14 turned off, Arm shows the error text for code 5070.
    SvcTest::SetPermission(14, false);
    arm->click();
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(5070)});
}

void TstAlarmHostForms::checkAll_data()
{
    QTest::addColumn<bool>("zones");
    QTest::newRow("zones") << true;
    QTest::newRow("partitions") << false;
}

void TstAlarmHostForms::checkAll()
{
    QFETCH(bool, zones);
    PointCtrlForm* form = Form(zones);
    QVERIFY(Choose(form->Panel(), kPanel, 4));
    QTableWidget* table = form->Table();
    QHeaderView* header = table->horizontalHeader();
    // Row 2 is already ticked, yet a click on section 0 ticks all four rows rather than flipping
    // each one. A second click on section 0 unticks them all.
    Tick(table, 2);
    emit header->sectionClicked(0);
    for (int row = 0; row < 4; ++row)
        QVERIFY(Ticked(table, row));
    emit header->sectionClicked(1); // other sections tick nothing
    QVERIFY(Ticked(table, 0));
    emit header->sectionClicked(0);
    for (int row = 0; row < 4; ++row)
        QVERIFY(!Ticked(table, row));
}

void TstAlarmHostForms::rowThatCannotBeFound()
{
    QVERIFY(Choose(m_partitions->Panel(), kPanel, 4));
    SvcTest::ClearLog();
    // The stray button lives outside the table, so the slot cannot map its sender to a row. The
    // slot logs "Invalid row [-1]" from code/UI/alarmhost_groupform, sends nothing and shows no
    // message.
    QWidget elsewhere;
    auto* stray = new QPushButton(&elsewhere);
    // The string-based connect reaches OnClickArm by name, whatever access the slot has.
    connect(stray, SIGNAL(clicked()), m_partitions, SLOT(OnClickArm()));
    stray->click();
    QVERIFY(SvcTest::HasLogLine(4, "Invalid row [-1]"));
    const auto lines = SvcTest::LogLines();
    QCOMPARE(lines.back().file, std::string("code/UI/alarmhost_groupform"));
    QCOMPARE(SvcTest::CountCalls("AlarmPointSetCommand"), 0);
    QCOMPARE(m_messages->Take(), QStringList());
}

} // namespace access_tst_alarmhost_forms

OMNILO_TEST_MAIN(access_tst_alarmhost_forms::TstAlarmHostForms)
#include "tst_alarmhost_forms.moc"
