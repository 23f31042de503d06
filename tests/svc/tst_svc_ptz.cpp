/*
 * Checks the library's PTZ calls on the demo site: preset lists, command codes, the recorded
 * command calls, cruise state, the video config's shortPtz default and the pane count of each view
 * layout. initTestCase loads the site and logs in once for the whole class, so tests that reset
 * the store log in again to leave a session for the tests after them.
 */
#include "service_manager.h"

#include "common_util.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace svc_tst_svc_ptz {

class TestSvcPtz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void presetList_data();
    void presetList();
    void ptzCommand_data();
    void ptzCommand();
    void commandLogKeepsEachCode();
    void cruiseState();
    void videoRecordDefaultsToShortPtz();
    void paneCountsOfLayouts();
};

void TestSvcPtz::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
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

    // The list starts with a stale entry, so the test shows the call replaces its contents,
    // leaving it empty when the call fails.
    std::list<CResourceBean> presets = {{99, "stale"}};
    QCOMPARE(CServiceManager::GetInstance()->PtzGetPresetList(channel, presets), result);
    QCOMPARE(int(presets.size()), count);
    if (count > 0) {
        // The four presets run from 1 Gate to 12 Parking.
        QCOMPARE(presets.front(), (CResourceBean{1, "Gate"}));
        QCOMPARE(presets.back(), (CResourceBean{12, "Parking 停车场"}));
    }
}

void TestSvcPtz::ptzCommand_data()
{
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("result");
    const qlonglong ptz = MakeChannelId(2, 16);
    QTest::newRow("up") << ptz << 1026 << 0;
    QTest::newRow("zoom stop") << ptz << 2313 << 0;
    // A code the library does not know is refused; channel checks give offline, not supported for
    // a fixed camera, and not found.
    QTest::newRow("no such code") << ptz << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("offline camera") << qlonglong(MakeChannelId(10, 0)) << 1026
                                    << int(SVC_ERR_CAMERA_OFFLINE);
    QTest::newRow("fixed camera") << qlonglong(MakeChannelId(2, 1)) << 1026
                                  << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("no channel") << qlonglong(MakeChannelId(99, 0)) << 1026
                                << int(SVC_ERR_NOT_FOUND);
}

void TestSvcPtz::ptzCommand()
{
    QFETCH(qlonglong, channel);
    QFETCH(int, command);
    QFETCH(int, result);
    QCOMPARE(CServiceManager::GetInstance()->PtzSetCommand(channel, command), result);
}

void TestSvcPtz::commandLogKeepsEachCode()
{
    const CHN_ID ptz = MakeChannelId(2, 16);
    // Clears earlier calls so only the three commands below are recorded, each as channel id and
    // code, duplicates kept in order.
    SvcTest::ClearCalls();
    for (int command : {1794, 1794, 2312})
        CServiceManager::GetInstance()->PtzSetCommand(ptz, command);
    std::vector<std::string> args;
    for (const SvcTest::Call& call : SvcTest::Calls())
        args.push_back(call.args);
    const std::string id = std::to_string(ptz);
    QCOMPARE(args, (std::vector<std::string>{id + ",1794", id + ",1794", id + ",2312"}));
}

void TestSvcPtz::cruiseState()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const CHN_ID ptz = MakeChannelId(2, 16);
    CIpcCruiseStatus status;
    // Seeded with 5 to show the call overwrites it; before any cruise is set the state is 0.
    status.cruiseState = 5;
    QCOMPARE(svc->PtzGetCruiseStatus(ptz, status), 0);
    QCOMPARE(status.cruiseState, 0);
    SvcTest::SetCruiseState(ptz, 1);
    QCOMPARE(svc->PtzGetCruiseStatus(ptz, status), 0);
    QCOMPARE(status.cruiseState, 1);
    QCOMPARE(svc->PtzGetCruiseStatus(MakeChannelId(2, 1), status), int(SVC_ERR_NOT_SUPPORTED));
    // Resetting the store drops the state set by SetCruiseState, and a fresh login is needed
    // before the next call.
    SvcTest::ResetStore();
    QCOMPARE(TestSupport::LogIn(), 0);
    QCOMPARE(svc->PtzGetCruiseStatus(ptz, status), 0);
    QCOMPARE(status.cruiseState, 0);
}

void TestSvcPtz::videoRecordDefaultsToShortPtz()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoParam video;
    // The 7 is overwritten: reading gives a default CVideoParam, whose shortPtz is 1.
    video.shortPtz = 7;
    QCOMPARE(svc->GetSysConfig(CFG_VIDEO, video), 0);
    QCOMPARE(video, CVideoParam());
    QCOMPARE(video.shortPtz, 1);
    video.shortPtz = 0;
    video.transProtocol = 1;
    QCOMPARE(svc->SetSysConfig(CFG_VIDEO, video), 0);
    CVideoParam read;
    QCOMPARE(svc->GetSysConfig(CFG_VIDEO, read), 0);
    // The written values read back; asking for the audio config with a video bean is refused.
    QCOMPARE(read, video);
    QCOMPARE(svc->GetSysConfig(CFG_AUDIO, read), int(SVC_ERR_INVALID_PARAM));
    // Resets so later tests see the default config, and logs in again.
    SvcTest::ResetStore();
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TestSvcPtz::paneCountsOfLayouts()
{
    // Expected pane counts for layouts 0 to 20, by index; any other layout number, negative or too
    // large, gives 4.
    const std::vector<int> counts = {1,  4,  3,  4,  4,  4,  4,  5,  6,  7, 8,
                                     9,  10, 10, 13, 16, 17, 25, 32, 36, 64};
    for (int layout = 0; layout <= 20; ++layout)
        QCOMPARE(CCommonUtil::GetWndCountByViewLayout(layout), counts[size_t(layout)]);
    for (int unknown : {-1, 21, 27, 1000})
        QCOMPARE(CCommonUtil::GetWndCountByViewLayout(unknown), 4);
}

} // namespace svc_tst_svc_ptz

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_ptz::TestSvcPtz)
#include "tst_svc_ptz.moc"
