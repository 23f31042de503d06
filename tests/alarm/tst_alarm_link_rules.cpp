// The linkage editor's decisions without widgets: link keys, type menus, picker texts, rows.
#include "alarm/alarm_link_rules.h"
#include "test_main.h"

#include <QtTest>

namespace alarm_tst_alarm_link_rules {

using namespace AlarmLinkRules;

} // namespace alarm_tst_alarm_link_rules

Q_DECLARE_METATYPE(std::string)

namespace alarm_tst_alarm_link_rules {

class TestAlarmLinkRules : public QObject
{
    Q_OBJECT

private slots:
    void linkKey_data();
    void linkKey();
    void cameraMenus();
    void deviceMenus();
    void pickedTexts_data();
    void pickedTexts();
    void rowActions();
};

// The device in linkKey always has id 40 and parent id 9. Each row sets its type and lookup key,
// the source id and the alarm type, and gives the id and text LinkKey should set.
void TestAlarmLinkRules::linkKey_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("source");
    QTest::addColumn<int>("alarmType");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("text");
    // Puts 7 in the upper 32 bits and 40 in the lower, so this source differs from the device id
    // 40 even though the low part matches.
    const qint64 camera = (7LL << 32) | 40;
    // For this type and alarm, the id becomes the parent 9 and the key loses its last two
    // characters: "ABCD1234" becomes "ABCD12".
    QTest::newRow("18 on 36870: parent and key less two")
        << 36870 << "ABCD1234" << 40LL << 18 << 9LL << "ABCD12";
    // A key shorter than two characters is kept whole rather than cut to nothing.
    QTest::newRow("19 on 36870, short key whole") << 36870 << "A" << 40LL << 19 << 9LL << "A";
    QTest::newRow("19 on 36866: parent") << 36866 << "" << 40LL << 19 << 9LL << "";
    QTest::newRow("18 on 36868: key") << 36868 << "K68" << 40LL << 18 << 40LL << "K68";
    QTest::newRow("501 on 36868: key") << 36868 << "K68" << 40LL << 501 << 40LL << "K68";
    QTest::newRow("501 on 36870: key whole") << 36870 << "ABCD1234" << 40LL << 501 << 40LL
                                             << "ABCD1234";
    QTest::newRow("18 on 36869: key") << 36869 << "K69" << 40LL << 18 << 40LL << "K69";
    QTest::newRow("904 on 36871: key") << 36871 << "K71" << 40LL << 904 << 40LL << "K71";
    QTest::newRow("501 on 36866: itself") << 36866 << "" << 40LL << 501 << 40LL << "";
    // For device type 1, both alarm 501 and alarm 19 give the source id itself and empty text.
    QTest::newRow("recorder camera: its channel id")
        << 1 << "" << camera << 501 << camera << "";
    QTest::newRow("recorder camera offline: its channel id")
        << 1 << "" << camera << 19 << camera << "";
}

void TestAlarmLinkRules::linkKey()
{
    QFETCH(int, deviceType);
    QFETCH(QString, key);
    QFETCH(qint64, source);
    QFETCH(int, alarmType);
    CDeviceBean device;
    device.id = 40;
    device.parentId = 9;
    device.deviceType = deviceType;
    device.lookupKey = key.toStdString();
    // Both outputs start with values no row expects, so each row proves LinkKey overwrites them,
    // text "stale" included.
    qint64 id = 0;
    std::string text = "stale";
    LinkKey(device, source, alarmType, id, text);
    QTEST(id, "id");
    QTEST(QString::fromStdString(text), "text");
}

void TestAlarmLinkRules::cameraMenus()
{
    // The camera menu with true has default 19 and three groups, the first holding 19 alone.
    const TypeMenu recorder = CameraMenu(true);
    QCOMPARE(recorder.defaultType, 19);
    QCOMPARE(recorder.groups.size(), 3);
    QCOMPARE(QString(recorder.groups[0].title), QStringLiteral("Online/Offline"));
    QCOMPARE(recorder.groups[0].types, QList<int>{19});
    // Type 901 appears in the second group with true but in the third group with false.
    QVERIFY(recorder.groups[1].types.contains(901)); // audio under "VCA"
    QVERIFY(!recorder.groups[2].types.contains(901));

    const TypeMenu other = CameraMenu(false);
    QCOMPARE(other.defaultType, 18);
    QCOMPARE(other.groups[0].types, (QList<int>{18, 19}));
    QVERIFY(!other.groups[1].types.contains(901));
    // mid(7) takes the third group from index 7 on, so 901 and 902 must be exactly its last two
    // types.
    QCOMPARE(other.groups[2].types.mid(7), (QList<int>{901, 902})); // audio under "Event"
}

void TestAlarmLinkRules::deviceMenus()
{
    // DeviceMenu fills the menu passed in and returns whether the device type has a menu. The same
    // object is reused across calls.
    TypeMenu menu;
    QVERIFY(DeviceMenu(1, true, menu));
    QCOMPARE(menu.defaultType, 18);
    QCOMPARE(menu.groups.size(), 1);
    // The single group has a null title.
    QVERIFY(!menu.groups[0].title);
    QCOMPARE(menu.groups[0].types, (QList<int>{18, 19, 16, 1, 9, 12, 14, 11, 601, 602}));
    QVERIFY(DeviceMenu(36869, false, menu));
    QVERIFY(!menu.groups[0].types.contains(601));
    // For type 2, a different list applies with default 22, replacing the earlier contents of the
    // reused menu.
    QVERIFY(DeviceMenu(2, false, menu));
    QCOMPARE(menu.defaultType, 22);
    QCOMPARE(menu.groups[0].types, (QList<int>{22, 23, 24, 18, 19}));
    QVERIFY(DeviceMenu(36868, false, menu));
    // For these types DeviceMenu returns false; the type is printed on failure.
    for (int type : {0, 4, 36866, 36870, 128})
        QVERIFY2(!DeviceMenu(type, true, menu), qPrintable(QString::number(type)));
}

void TestAlarmLinkRules::pickedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    // Picked texts take the form number[name]. The name runs from the first '[' to the final ']'.
    QTest::newRow("plain") << "5[Door]" << true << "5" << "Door";
    QTest::newRow("brackets in the name") << "12[Gate [east] 2]" << true << "12" << "Gate [east] 2";
    // Only the last character has to be ']', so inner brackets stay in the name.
    QTest::newRow("closing bracket inside") << "3[a]b]" << true << "3" << "a]b";
    QTest::newRow("empty name") << "7[]" << true << "7" << "";
    // Text without that form does not split; the out values are not checked then.
    QTest::newRow("blank item") << " " << false << "" << "";
    QTest::newRow("no closing bracket") << "4[Door" << false << "" << "";
}

void TestAlarmLinkRules::pickedTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, split);
    QString number;
    QString name;
    QCOMPARE(SplitPicked(text, number, name), split);
    if (!split)
        return;
    QTEST(number, "number");
    QTEST(name, "name");
    // For every text that splits, FormatPicked rebuilds the exact original, so the two functions
    // are inverses.
    QCOMPARE(FormatPicked(number, name), text);
}

void TestAlarmLinkRules::rowActions()
{
    LinkRow row;
    row.hasLive = true;
    row.hasPreset = true;
    // Blank preset text counts as nothing chosen, even with hasPreset set.
    row.presetText = QStringLiteral(" ");
    row.hasOutput = true;
    CAlarmLinkActBean act;
    // Output is enabled but its text is empty, so there is no action to make.
    QVERIFY(!RowActions(row, act)); // nothing chosen
    row.outputText = QStringLiteral("1[Siren [A]]");
    QVERIFY(RowActions(row, act));
    QCOMPARE(act.m_nOutputNo, 1);
    QCOMPARE(act.m_strOutputName, std::string("Siren [A]"));
    // The blank preset leaves the preset number at -1 in the action.
    QCOMPARE(act.m_nPresetNo, -1);
    row = LinkRow();
    row.toWall = true; // a recorder row without live view or preset still drives the wall
    QVERIFY(RowActions(row, act));
    QCOMPARE(act.m_nToWall, 1);
}

} // namespace alarm_tst_alarm_link_rules

OMNILO_TEST_GUILESS_MAIN(alarm_tst_alarm_link_rules::TestAlarmLinkRules)
#include "tst_alarm_link_rules.moc"
