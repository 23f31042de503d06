// Restarting devices, setting their clocks and the device rights on their own ids.
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QMutex>
#include <QtTest>

namespace svc_tst_device_control {

namespace {

// Short access to the single service instance used by every test here.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Status events of group 0 as (device, state), and the other types seen.
class StatusEvents : public IObserver<CEventBean>
{
public:
    // Every event type is logged. For status events, lParam1 and lParam2 are also stored as a
    // (device, state) pair.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&m_mutex);
        m_types << e->eventType;
        if (e->eventType == EVT_DEVICE_STATUS)
            m_states << qMakePair(e->lParam1, e->lParam2);
    }
    // Delivers pending events first and then hands over everything collected. Both lists are
    // emptied, so each call returns only what arrived since the last call.
    QList<QPair<long long, long long>> takeStates(QList<int>* types = nullptr)
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&m_mutex);
        if (types)
            *types = m_types;
        m_types.clear();
        QList<QPair<long long, long long>> out;
        out.swap(m_states);
        return out;
    }

private:
    QMutex m_mutex;
    QList<int> m_types;
    QList<QPair<long long, long long>> m_states;
};

// The return code of DevGetElement is ignored, so for an unknown id this returns the status of a
// default-built bean.
int stateOf(long long device)
{
    CDeviceBean d;
    svc()->DevGetElement(device, d);
    return d.status;
}

// Demo site: 18 "EC Encoder 编码器" online, 19 "EC Encoder Old" offline, 22 "DA Unit",
// 30 "Thermal IPC 热成像", 31 a decoder.
constexpr long long kOnline = 18;
constexpr long long kOffline = 19;

} // namespace

class TestDeviceControl : public QObject
{
    Q_OBJECT

private slots:
    // The observer is attached for each test. cleanup detaches it and drains what is left, so
    // events from one test cannot show up in the next.
    void init()
    {
        TestSupport::FreshSite();
        QCOMPARE(TestSupport::LogIn(), 0);
        svc()->AttachServiceEvent(&m_events, EVT_GROUP_DEVICE);
    }
    void cleanup()
    {
        svc()->DetachServiceEvent(&m_events, EVT_GROUP_DEVICE);
        m_events.takeStates();
    }

    void restartGoesOfflineAndComesBack()
    {
        // Both devices report state 2005 in list order, together with a device tree change.
        QCOMPARE(svc()->DevRebootSystem({kOnline, 13}), 0);
        QList<int> types;
        QCOMPARE(m_events.takeStates(&types),
                 (QList<QPair<long long, long long>>{{kOnline, 2005}, {13, 2005}}));
        QVERIFY(types.contains(EVT_DEVICE_TREE_CHANGED));
        QCOMPARE(stateOf(kOnline), 2005);
        // Still restarting: offline for a second restart.
        QCOMPARE(svc()->DevRebootSystem({kOnline}), int(SVC_ERR_DEVICE_OFFLINE));

        // Ends the two pending restarts. The second call returns 0 because none are left. The
        // status events are sorted first because they do not arrive in a fixed order.
        QCOMPARE(SvcTest::EndDeviceRestarts(), 2);
        QList<QPair<long long, long long>> back = m_events.takeStates(&types);
        std::sort(back.begin(), back.end());
        QCOMPARE(back, (QList<QPair<long long, long long>>{{13, 0}, {kOnline, 0}}));
        QVERIFY(types.contains(EVT_DEVICE_TREE_CHANGED));
        QCOMPARE(stateOf(kOnline), 0);
        QCOMPARE(SvcTest::EndDeviceRestarts(), 0);
    }

    void restartComesBackByItself()
    {
        QCOMPARE(svc()->DevRebootSystem({kOnline}), 0);
        // With no EndDeviceRestarts call, the state must return to 0 within 8000 ms; QTRY polls
        // until it does.
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(kOnline), 0, 8000);
    }

    void restartRefusalsChangeNothing_data()
    {
        QTest::addColumn<QList<long long>>("ids");
        QTest::addColumn<int>("code");
        QTest::newRow("offline among them") << QList<long long>{kOnline, kOffline}
                                            << int(SVC_ERR_DEVICE_OFFLINE);
        QTest::newRow("unknown among them") << QList<long long>{kOnline, 999}
                                            << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("empty") << QList<long long>{} << int(SVC_ERR_INVALID_PARAM);
    }
    // A refused restart is refused as a whole. There are no status events, and kOnline stays at 0
    // even when it is listed before the bad id.
    void restartRefusalsChangeNothing()
    {
        QFETCH(QList<long long>, ids);
        QFETCH(int, code);
        QCOMPARE(svc()->DevRebootSystem(std::list<long long>(ids.cbegin(), ids.cend())), code);
        QVERIFY(m_events.takeStates().isEmpty());
        QCOMPARE(stateOf(kOnline), 0);
    }

    void syncTime_data()
    {
        QTest::addColumn<long long>("device");
        QTest::addColumn<int>("code");
        QTest::newRow("online") << kOnline << 0;
        QTest::newRow("offline") << kOffline << int(SVC_ERR_DEVICE_OFFLINE);
        QTest::newRow("unknown") << 999LL << int(SVC_ERR_NOT_FOUND);
    }
    // Exactly one DevSyncTime call is counted whatever code is returned, and no device changes
    // status.
    void syncTime()
    {
        QFETCH(long long, device);
        QFETCH(int, code);
        SvcTest::ClearCalls();
        QCOMPARE(svc()->DevSyncTime(device), code);
        QCOMPARE(SvcTest::CountCalls("DevSyncTime"), 1);
        QVERIFY(m_events.takeStates().isEmpty());
    }

    void rightsOnOwnId_data()
    {
        QTest::addColumn<long long>("device");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<bool>("clock");
        QTest::newRow("encoder") << kOnline << true << true;
        QTest::newRow("offline encoder") << kOffline << true << true;
        QTest::newRow("thermal camera") << 30LL << true << false;
        QTest::newRow("DA unit") << 22LL << false << true;
        QTest::newRow("decoder") << 31LL << false << false;
    }
    // The rights are read from the device's own id. The offline encoder keeps both rights.
    void rightsOnOwnId()
    {
        QFETCH(long long, device);
        QFETCH(bool, remote);
        QFETCH(bool, clock);
        CChannelBean own;
        QCOMPARE(svc()->GetChnInfo(device, own), 0);
        QCOMPARE(bool(own.capFlags & CHN_RIGHT_REMOTE_CONFIG), remote);
        QCOMPARE(bool(own.capFlags & CHN_RIGHT_TIME_SYNC), clock);
    }

    void addedEncoderCarriesBothRights()
    {
        CDeviceBean d;
        d.id = -1;
        d.name = "Yard";
        d.address = "10.9.9.9";
        d.password = "pw";
        // An id of -1 asks for a new device. The assigned id is written back into d, and the
        // lookup below relies on it.
        QCOMPARE(svc()->DevAddElement(d, -1), 0);
        CChannelBean own;
        QCOMPARE(svc()->GetChnInfo(d.id, own), 0);
        QCOMPARE(own.capFlags & (CHN_RIGHT_REMOTE_CONFIG | CHN_RIGHT_TIME_SYNC),
                 CHN_RIGHT_REMOTE_CONFIG | CHN_RIGHT_TIME_SYNC);
    }

private:
    StatusEvents m_events;
};

} // namespace svc_tst_device_control

OMNILO_TEST_GUILESS_MAIN(svc_tst_device_control::TestDeviceControl)
#include "tst_device_control.moc"
