/*
 * Checks the decoder side of the service on the Demo site: which device ids fall under each device
 * kind, the ADU capability read, how many walls use a device and which wall kinds it drives, and
 * the events and output modes that follow changes. The site is seeded once in initTestCase, so
 * every slot reads the same state. Qt runs the slots in declaration order, and
 * outputModesFollowChanges comes last because it changes device 9's wall limit, which the
 * capabilities rows still read as 4. Changes go in through SvcTest setters, and their events
 * arrive only after FlushEvents.
 */
#include "service_manager.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <vector>

namespace svc_tst_svc_decoder {

// Decoders, their outputs' output modes, ADU capabilities and the walls that use them.
class TestSvcDecoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deviceListByKind();
    void capabilities_data();
    void capabilities();
    void wallUse_data();
    void wallUse();
    void outputModesFollowChanges();

private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
};

void TestSvcDecoder::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
}

void TestSvcDecoder::deviceListByKind()
{
    std::list<long long> ids;
    QCOMPARE(svc()->DevGetDeviceList(DEV_KIND_DECODE, ids), 0);
    // Decode devices come back in ascending id order.
    QCOMPARE(ids, (std::list<long long>{8, 9, 24, 31, 32, 33, 34}));
    QCOMPARE(svc()->DevGetDeviceList(DEV_KIND_ENCODE, ids), 0);
    // The same list object is reused; a successful call replaces its contents.
    QCOMPARE(ids.front(), 1LL);
    QVERIFY(std::find(ids.begin(), ids.end(), 6LL) != ids.end()); // class 4
    QVERIFY(std::find(ids.begin(), ids.end(), 41LL) != ids.end()); // class 5
    QVERIFY(std::find(ids.begin(), ids.end(), 5LL) == ids.end()); // a door controller
    QVERIFY(std::find(ids.begin(), ids.end(), 8LL) == ids.end());
    // A refused kind leaves the list as it was.
    QCOMPARE(svc()->DevGetDeviceList(tagDeviceType(2), ids), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(ids.front(), 1LL);
}

void TestSvcDecoder::capabilities_data()
{
    QTest::addColumn<qlonglong>("device");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("maxWalls");

    QTest::newRow("ADU 129") << 8LL << 0 << 1;
    QTest::newRow("ADU 128") << 9LL << 0 << 4;
    // The card is a decoder yet has no ADU capability; on both refusals the preset 99 stays.
    QTest::newRow("decoding card") << 33LL << int(SVC_ERR_NOT_SUPPORTED) << 99;
    QTest::newRow("unknown") << 99LL << int(SVC_ERR_NOT_FOUND) << 99;
}

void TestSvcDecoder::capabilities()
{
    QFETCH(qlonglong, device);
    QFETCH(int, result);
    QFETCH(int, maxWalls);

    CADUCapability capability;
    // No answer gives 99, so a refused call must leave this preset as it was.
    capability.maxWallNum = 99;
    QCOMPARE(svc()->DxDevGetCap(device, capability), result);
    QCOMPARE(capability.maxWallNum, maxWalls);
}

void TestSvcDecoder::wallUse_data()
{
    QTest::addColumn<qlonglong>("device");
    QTest::addColumn<int>("walls");
    QTest::addColumn<QList<int>>("kinds"); // CheckDecDevWallExist for kinds 0, 1, 2

    // Device 8 is on one wall and answers 1 only for kind 1; each decoder row sets exactly one
    // kind.
    QTest::newRow("ADU driving a wall") << 8LL << 1 << QList<int>{0, 1, 0};
    QTest::newRow("card on a card wall") << 33LL << 1 << QList<int>{0, 0, 1};
    QTest::newRow("card on a DC wall") << 34LL << 1 << QList<int>{1, 0, 0};
    QTest::newRow("DC decoder") << 31LL << 1 << QList<int>{1, 0, 0};
    QTest::newRow("unused") << 24LL << 0 << QList<int>{0, 0, 0};
    // An encoder counts no walls and fails every kind check.
    QTest::newRow("encoder") << 1LL << 0 << QList<int>{0, 0, 0};
}

void TestSvcDecoder::wallUse()
{
    QFETCH(qlonglong, device);
    QFETCH(int, walls);
    QFETCH(QList<int>, kinds);

    QCOMPARE(svc()->VideoWallGetDevWallNum(device), walls);
    // The list index is the wall kind passed to CheckDecDevWallExist.
    for (int kind = 0; kind < kinds.size(); ++kind)
        QCOMPARE(svc()->CheckDecDevWallExist(device, kind), kinds.at(kind));
}

namespace {
struct EventCounter : IObserver<CEventBean>
{
    // Keeps only event types, in arrival order.
    void Update(CEventBean* event) override { types.push_back(event->eventType); }
    std::vector<int> types;
};
} // namespace

void TestSvcDecoder::outputModesFollowChanges()
{
    std::list<CChannelBean> outputs;
    // Device 31 has six decode outputs; the first offers modes 0, 1 and 2, and the third none yet.
    QCOMPARE(svc()->DevGetChannelList(31, CHN_DECODE, 0, outputs), 0);
    QCOMPARE(int(outputs.size()), 6);
    QCOMPARE(outputs.front().outputModes, (std::vector<int>{0, 1, 2}));
    QVERIFY(std::next(outputs.begin(), 2)->outputModes.empty());
    // A video channel of device 2 offers no output modes.
    QCOMPARE(svc()->DevGetChannelList(2, CHN_VIDEO, 0, outputs), 0);
    QVERIFY(outputs.front().outputModes.empty());

    EventCounter counter;
    svc()->AttachServiceEvent(&counter, EVT_GROUP_DECODER);
    // Sets modes 7, 3, 3 on output 2 of device 31; the read below gives 3, 7, so duplicates are
    // dropped and the modes are sorted.
    QVERIFY(SvcTest::SetOutputModes(MakeChannelId(31, 2), {7, 3, 3}));
    QVERIFY(SvcTest::SetDeviceState(31, 2005));
    QVERIFY(SvcTest::SetDeviceState(2, 2005)); // no decoder: no event of the group
    QVERIFY(SvcTest::SetAduMaxWalls(9, 1));
    // Flushes before detaching so queued events still reach the counter.
    SvcTest::FlushEvents();
    svc()->DetachServiceEvent(&counter, EVT_GROUP_DECODER);
    // One output change and two decoder changes, for device 31's state and device 9's wall limit;
    // device 2's state change adds none.
    QCOMPARE(counter.types, (std::vector<int>{EVT_DECODE_OUTPUT_CHANGED, EVT_DECODER_CHANGED,
                                              EVT_DECODER_CHANGED}));
    QCOMPARE(svc()->DevGetChannelList(31, CHN_DECODE, 0, outputs), 0);
    QCOMPARE(std::next(outputs.begin(), 2)->outputModes, (std::vector<int>{3, 7}));
    CADUCapability capability;
    QCOMPARE(svc()->DxDevGetCap(9, capability), 0);
    // The new limit of 1 replaces the 4 read in capabilities.
    QCOMPARE(capability.maxWallNum, 1);
}

} // namespace svc_tst_svc_decoder

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_decoder::TestSvcDecoder)
#include "tst_svc_decoder.moc"
