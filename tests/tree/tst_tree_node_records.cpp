/*
 * Tests for TreeNodeRecords, which turns channel, device and organisation records into
 * CTreeItemBean values for the tree. Table-driven cases pin down the node type chosen for each
 * channel type and the icon path chosen for each combination of device type, status and update
 * flag. channelRecord and orgRecords check where each record field ends up in the bean.
 * initTestCase only resets the site fixture, and the cases share no other state.
 */
#include "tree/tree_node_records.h"

#include "device_records.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace tree_tst_tree_node_records {

class TestTreeNodeRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void channelNodeTypes_data();
    void channelNodeTypes();
    void channelRecord();
    void deviceIcons_data();
    void deviceIcons();
    void orgRecords();
};

void TestTreeNodeRecords::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
}

void TestTreeNodeRecords::channelNodeTypes_data()
{
    QTest::addColumn<int>("chnType");
    QTest::addColumn<int>("audioKind");
    QTest::addColumn<int>("nodeType");
    // Channel types 0 to 10 each map to a node type flag, and types 5, 8 and 10 give 0, so no node
    // is made for them. Ring (9) shares 0x20 with alarm input. Audio (4) is split by audioKind:
    // kind 0 gives 0x400 and kind 1 gives 0x800.
    QTest::newRow("video") << 0 << 0 << 0x8;
    QTest::newRow("decoding output") << 1 << 0 << 0x10;
    QTest::newRow("alarm input") << 2 << 0 << 0x20;
    QTest::newRow("alarm output") << 3 << 0 << 0x40;
    QTest::newRow("audio") << 4 << 0 << 0x400;
    QTest::newRow("audio, second kind") << 4 << 1 << 0x800;
    QTest::newRow("ADU encoder: no node") << 5 << 0 << 0;
    QTest::newRow("alarm point") << 6 << 0 << 0x100;
    QTest::newRow("door") << 7 << 0 << 0x200;
    QTest::newRow("reserved: no node") << 8 << 0 << 0;
    QTest::newRow("ring") << 9 << 0 << 0x20;
    QTest::newRow("unknown: no node") << 10 << 0 << 0;
}

void TestTreeNodeRecords::channelNodeTypes()
{
    QFETCH(int, chnType);
    QFETCH(int, audioKind);
    QFETCH(int, nodeType);
    // Only chnType and audioKind are set; every other field keeps its default, so these are the
    // only inputs a row can vary.
    CChannelBean channel;
    channel.chnType = chnType;
    channel.audioKind = audioKind;
    QCOMPARE(TreeNodeRecords::ChannelNodeType(channel), nodeType);
}

void TestTreeNodeRecords::channelRecord()
{
    CChannelBean channel;
    channel.id = MakeChannelId(2, 33); // above 32 bits
    channel.name = "大门 Gate";
    channel.state = 5095;
    channel.orderNo = 7;
    channel.chnType = CHN_DOOR;
    const CTreeItemBean bean = TreeNodeRecords::Channel(channel);
    // The id has to stay a LongLong QVariant, because an id above 32 bits would not fit if it were
    // held as an int.
    QCOMPARE(bean.id.userType(), int(QMetaType::LongLong));
    QCOMPARE(bean.IdValue(), MakeChannelId(2, 33));
    QCOMPARE(bean.name, QStringLiteral("大门 Gate"));
    QCOMPARE(bean.status, 5095);
    // orderNo becomes sortKey, and a door channel gets the same 0x200 node type as the door row in
    // the table above.
    QCOMPARE(bean.sortKey, 7);
    QCOMPARE(bean.nodeType, 0x200);

    CDeviceBean device;
    device.id = 12;
    device.name = "NVR 录像机";
    device.status = 2005;
    const CTreeItemBean dev = TreeNodeRecords::Device(device);
    QCOMPARE(dev.IdValue(), 12LL);
    QCOMPARE(dev.name, QStringLiteral("NVR 录像机"));
    QCOMPARE(dev.status, 2005);
    // A device bean gets sortKey 0, since the record has no order number, and node type 0x4.
    QCOMPARE(dev.sortKey, 0);
    QCOMPARE(dev.nodeType, 0x4);
}

void TestTreeNodeRecords::deviceIcons_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("updateFlag");
    QTest::addColumn<QString>("icon");
    // Helper for rows with fixed names; the IPC loop below calls newRow directly because each of
    // its row names is built from the type.
    const auto add = [](const char* name, int type, int state, int update, const char* icon) {
        QTest::newRow(name) << type << state << update << QString::fromLatin1(icon);
    };
    add("nvr", 1, 0, 0, ":/pic/tree_node/dev_nvr.png");
    // Update flag 1 gives the refresh icon for an online NVR. In the next row, the state these
    // rows call offline wins over the same flag.
    add("nvr update", 1, 2014, 1, ":/picomnilo/tree_node/refresh_dev_notify.png");
    add("nvr offline, update", 1, 2005, 1, ":/pic/tree_node/dev_nvr_offline.png");
    // Four device types share the IPC icons. With state 5095, update flag 1 still gives the plain
    // icon. State 1 gives the offline icon, so more than one state value counts as offline.
    for (int type : {2, 256, 1024, 2048}) {
        QTest::newRow(qPrintable(QStringLiteral("ipc %1").arg(type)))
            << type << 5095 << 1 << QStringLiteral(":/pic/tree_node/dev_ipc.png");
        QTest::newRow(qPrintable(QStringLiteral("ipc %1 offline").arg(type)))
            << type << 1 << 0 << QStringLiteral(":/pic/tree_node/dev_ipc_offline.png");
    }
    // Several types share each family of icons: DC covers 4 and 8, DA covers 64, 4096 and 8192,
    // and ADU covers 128 and 512.
    add("dc 4", 4, 0, 0, ":/pic/tree_node/dev_dc.png");
    add("dc 8 offline", 8, 2005, 0, ":/pic/tree_node/dev_dc_offline.png");
    add("ec", 16, 0, 0, ":/pic/tree_node/dev_ec.png");
    add("ec offline", 16, 2005, 0, ":/pic/tree_node/dev_ec_offline.png");
    add("vms", 32, 0, 0, ":/pic/tree_node/dev_vms.png");
    add("vms offline", 32, 2005, 0, ":/pic/tree_node/dev_vms_offline.png");
    add("da 64", 64, 0, 0, ":/pic/tree_node/dev_da.png");
    add("da 8192", 8192, 0, 0, ":/pic/tree_node/dev_da.png");
    add("da 4096 offline", 4096, 2005, 0, ":/pic/tree_node/dev_da_offline.png");
    add("adu 128", 128, 0, 0, ":/pic/tree_node/dev_ADU.png");
    add("adu 512 offline", 512, 2005, 0, ":/pic/tree_node/dev_ADU_offline.png");
    // Types 36868 and 36869 share the cloud icons. Update flag 3 picks the update icon, and an
    // offline state picks cloud_dev_off even with update flag 1. The update and offline icons come
    // from the :/picomnilo prefix, not :/pic.
    add("cloud", 36868, 0, 0, ":/pic/tree_node/cloud_dev.png");
    add("cloud update", 36869, 0, 3, ":/picomnilo/tree_node/cloud_dev_update.png");
    add("cloud offline", 36869, 2005, 1, ":/picomnilo/tree_node/cloud_dev_off.png");
    // Type 0 and the unlisted 36870 both fall back to the unknown icons, and update flag 1 does
    // not change the unknown icon.
    add("unknown", 0, 0, 1, ":/pic/tree_node/dev_unknown.png");
    add("unknown offline", 36870, 2005, 0, ":/pic/tree_node/dev_unknown_offline.png");
}

void TestTreeNodeRecords::deviceIcons()
{
    QFETCH(int, devType);
    QFETCH(int, state);
    QFETCH(int, updateFlag);
    QFETCH(QString, icon);
    CDeviceBean device;
    device.deviceType = devType;
    device.status = state;
    device.updateFlag = updateFlag;
    QCOMPARE(TreeNodeRecords::DeviceIcon(device), icon);
}

void TestTreeNodeRecords::orgRecords()
{
    COrgBean org;
    org.id = 1;
    org.name = "Headquarters";
    // Organisation id 1 is named root whatever its own name is, and gets node type 0x1.
    CTreeItemBean bean = TreeNodeRecords::Org(org);
    QCOMPARE(bean.name, QStringLiteral("root"));
    QCOMPARE(bean.nodeType, 0x1);
    org.id = 9;
    org.name = "云设备";
    org.kind = ORG_LOGIC_GROUP;
    // With id 9 the record's own name is kept. The kind then picks the node type: a logic group
    // gives 0x100000, and favourites, with the same id, gives 0x10000000.
    bean = TreeNodeRecords::Org(org);
    QCOMPARE(bean.name, QStringLiteral("云设备"));
    QCOMPARE(bean.nodeType, 0x100000);
    org.kind = ORG_FAVORITES;
    QCOMPARE(TreeNodeRecords::Org(org).nodeType, 0x10000000);
    // Counts puts its first argument before the slash and its second after it, inside parentheses.
    QCOMPARE(TreeNodeRecords::Counts(3, 5), QStringLiteral("(3/5)"));
}

} // namespace tree_tst_tree_node_records

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file.
OMNILO_TEST_MAIN(tree_tst_tree_node_records::TestTreeNodeRecords)
#include "tst_tree_node_records.moc"
