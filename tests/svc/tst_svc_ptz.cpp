#include "service_manager.h"

#include "test_support.h"

#include <QtTest>

class TestSvcPtz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void presetList_data();
    void presetList();
};

void TestSvcPtz::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
}

void TestSvcPtz::presetList_data()
{
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("count");

    QTest::newRow("ptz camera") << qlonglong(MakeChannelId(2, 16)) << 0 << 4;
    QTest::newRow("ptz camera without presets") << qlonglong(MakeChannelId(3, 0)) << 0 << 0;
    QTest::newRow("offline camera") << qlonglong(MakeChannelId(10, 0)) << int(SVC_ERR_CAMERA_OFFLINE) << 0;
    QTest::newRow("fixed camera") << qlonglong(MakeChannelId(2, 1)) << int(SVC_ERR_NOT_SUPPORTED) << 0;
    QTest::newRow("alarm input") << qlonglong(MakeChannelId(2, 32)) << int(SVC_ERR_NOT_FOUND) << 0;
    QTest::newRow("unknown channel") << qlonglong(MakeChannelId(99, 0)) << int(SVC_ERR_NOT_FOUND) << 0;
}

void TestSvcPtz::presetList()
{
    QFETCH(qlonglong, channel);
    QFETCH(int, result);
    QFETCH(int, count);

    std::list<CResourceBean> presets = {{99, "stale"}};
    QCOMPARE(CServiceManager::GetInstance()->PtzGetPresetList(channel, presets), result);
    QCOMPARE(int(presets.size()), count);
    if (count > 0) {
        QCOMPARE(presets.front(), (CResourceBean{1, "Gate"}));
        QCOMPARE(presets.back(), (CResourceBean{12, "Parking 停车场"}));
    }
}

QTEST_GUILESS_MAIN(TestSvcPtz)
#include "tst_svc_ptz.moc"
