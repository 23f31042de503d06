// The device registry's writes, the simulated network that discovery probes, the demo
// timer's device changes and the password form of the settings file.
#include "common_util.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QThread>
#include <QtTest>

namespace svc_tst_device_registry {

namespace {

// Tests the device registry through the service facade on a fresh site: adding, changing and
// deleting encoders and decoders, the refusals, the status a new address gets, simulated ONVIF
// discovery and address change, the demo toggle, and the password cipher in CCommonUtil. Two
// RegistryEvents, one per event group, are attached in init and cleared after detaching in
// cleanup. types() reads what arrived without clearing it, while take() drains it. newDevice
// builds the add request, and deviceIds and defaultGroupMembers read the registry and group 1 back
// so a test can compare before and after.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Events of groups 0 and 2 as (group, type, lParam1, lParam2).
class RegistryEvents : public IObserver<CEventBean>
{
public:
    // m_group becomes the first entry of every record, so take() results can be compared whole,
    // e.g. {0, EVT_DEVICE_STATUS, id, 2005}.
    explicit RegistryEvents(int group) : m_group(group) {}
    // Called on the dispatcher's thread; each event is flattened under the mutex to four numbers,
    // and only these survive.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&mutex);
        seen << QList<long long>{m_group, e->eventType, e->lParam1, e->lParam2};
    }
    // Flushes first, then lists only the types and leaves seen intact, so a later take() still
    // returns the same events.
    QList<int> types()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&mutex);
        QList<int> out;
        for (const QList<long long>& e : qAsConst(seen))
            out << static_cast<int>(e.at(1));
        return out;
    }
    QList<QList<long long>> take()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&mutex);
        QList<QList<long long>> out;
        out.swap(seen);
        return out;
    }
    // Discards through take, so events still pending delivery are flushed and dropped too.
    void clear() { take(); }

    QMutex mutex;
    QList<QList<long long>> seen;

private:
    int m_group;
};

// Collects the address of each discovery answer and notes whether any answer arrived on caller,
// the thread that built the object, so it must be constructed on the test thread.
class Answers : public IObserver<CDiscoveryBean>
{
public:
    void Update(CDiscoveryBean* d) override
    {
        QMutexLocker lock(&mutex);
        addresses << QString::fromStdString(d->address);
        // Sticky: once one callback runs on the caller's thread, the flag stays true.
        onCallerThread = onCallerThread || QThread::currentThread() == caller;
    }
    QStringList take()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&mutex);
        QStringList out;
        out.swap(addresses);
        out.sort();
        return out;
    }

    QMutex mutex;
    QStringList addresses;
    QThread* caller = QThread::currentThread();
    bool onCallerThread = false;
};

// id -1 marks a new device. deviceClass 1 asks for deviceType 130 and anything else for -1, which
// the service stores as 0 (see addEncoderJoinsDefaultGroup).
CDeviceBean newDevice(const char* name, const char* address, int deviceClass = 0)
{
    CDeviceBean d;
    d.id = -1;
    d.name = name;
    d.address = address;
    d.port = 8000;
    d.userName = "admin";
    d.password = "secret";
    d.deviceClass = deviceClass;
    d.deviceType = deviceClass == 1 ? 130 : -1;
    return d;
}

// The call's result is ignored; on failure the list stays empty.
std::list<long long> deviceIds(tagDeviceType kind)
{
    std::list<long long> ids;
    svc()->DevGetDeviceList(kind, ids);
    return ids;
}

// GroupGetElement's result is ignored, so a failure yields an empty list rather than an error.
QList<long long> defaultGroupMembers()
{
    CGroupBean group;
    svc()->GroupGetElement(1, group);
    QList<long long> ids;
    for (const CGroupCamera& c : group.cameras)
        ids << c.id;
    return ids;
}

// Dotted text to the numeric form that DevOnvifDiscovery's address range takes.
unsigned int ip(const char* text)
{
    return static_cast<unsigned int>(CCommonUtil::ToULongIp(text));
}

} // namespace

class TestDeviceRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::FreshSite();
        QCOMPARE(TestSupport::LogIn(), 0);
        // Attach results are not checked here; events raised by the reset and login come before
        // the attach.
        svc()->AttachServiceEvent(&m_devices, EVT_GROUP_DEVICE);
        svc()->AttachServiceEvent(&m_decoders, EVT_GROUP_DECODER);
    }
    void cleanup()
    {
        svc()->DetachServiceEvent(&m_devices, EVT_GROUP_DEVICE);
        svc()->DetachServiceEvent(&m_decoders, EVT_GROUP_DECODER);
        // Cleared only after detaching, so no late delivery refills a list once it is empty.
        m_devices.clear();
        m_decoders.clear();
    }

    void addEncoderJoinsDefaultGroup()
    {
        const QList<long long> before = defaultGroupMembers();
        CDeviceBean d = newDevice("Yard", "10.9.9.9");
        // Group -1 puts the device in the default group: orgId is stored as 1, and its camera is
        // appended to group 1's members.
        QCOMPARE(svc()->DevAddElement(d, -1), 0);
        QVERIFY(d.id > 0);
        QCOMPARE(d.deviceType, 0);
        QCOMPARE(d.status, 0);

        CDeviceBean stored;
        QCOMPARE(svc()->DevGetElement(d.id, stored), 0);
        QCOMPARE(stored.name, std::string("Yard"));
        QCOMPARE(stored.deviceClass, 0);
        QCOMPARE(stored.orgId, 1LL);
        std::list<CChannelBean> cameras;
        QCOMPARE(svc()->DevGetChannelList(d.id, CHN_VIDEO, 0, cameras), 0);
        // An encoder is given one video channel, whose id is what joins the group.
        QCOMPARE(cameras.size(), size_t(1));
        QCOMPARE(defaultGroupMembers(), before + QList<long long>{cameras.front().id});

        // List-changed then tree-changed, in that order, and in the device group only.
        QCOMPARE(m_devices.types(), (QList<int>{EVT_DEVICE_LIST_CHANGED, EVT_DEVICE_TREE_CHANGED}));
        QVERIFY(m_decoders.types().isEmpty());
    }

    void addDecoderKinds_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<QString>("model");
        // An address not on the simulated network keeps the requested type 130 with 4 outputs and
        // no model; one found there takes type 128, 8 outputs and its model from the network.
        QTest::newRow("unknown address") << "10.9.9.10" << 130 << 4 << "";
        QTest::newRow("ADU on the network") << "192.168.1.121" << 128 << 8 << "OM-ADU8620";
    }
    void addDecoderKinds()
    {
        QFETCH(QString, address);
        QFETCH(int, type);
        QFETCH(int, outputs);
        QFETCH(QString, model);
        const std::string text = address.toStdString();
        CDeviceBean d = newDevice("Wall decoder", text.c_str(), 1);
        QCOMPARE(svc()->DevAddElement(d, -1), 0);
        CDeviceBean stored;
        QCOMPARE(svc()->DevGetElement(d.id, stored), 0);
        QCOMPARE(stored.deviceClass, 1);
        QCOMPARE(stored.deviceType, type);
        QCOMPARE(QString::fromStdString(stored.model), model);
        std::list<CChannelBean> outs;
        QCOMPARE(svc()->DevGetChannelList(d.id, CHN_DECODE, 0, outs), 0);
        QCOMPARE(int(outs.size()), outputs);
        // Each output offers modes 0, 1 and 2; only the first output is checked.
        QCOMPARE(outs.front().outputModes, (std::vector<int>{0, 1, 2}));
        const std::list<long long> decoders = deviceIds(DEV_KIND_DECODE);
        QVERIFY(std::find(decoders.begin(), decoders.end(), d.id) != decoders.end());
        // A decoder add raises one EVT_DECODER_CHANGED in the decoder group.
        QCOMPARE(m_decoders.types(), QList<int>{EVT_DECODER_CHANGED});
    }

    void addRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<long long>("group");
        QTest::addColumn<int>("code");
        QTest::newRow("empty name") << "" << "10.9.9.9" << -1LL << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("empty address") << "X" << "" << -1LL << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("managed address") << "X" << "192.168.1.10" << -1LL << 2032;
        QTest::newRow("unknown group") << "X" << "10.9.9.9" << 999LL << int(SVC_ERR_NOT_FOUND);
    }
    void addRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(long long, group);
        QFETCH(int, code);
        const std::list<long long> before = deviceIds(DEV_KIND_ENCODE);
        const std::string n = name.toStdString(), a = address.toStdString();
        CDeviceBean d = newDevice(n.c_str(), a.c_str());
        // Each refusal leaves the encoder list as it was and raises no device event.
        QCOMPARE(svc()->DevAddElement(d, group), code);
        QCOMPARE(deviceIds(DEV_KIND_ENCODE), before);
        QVERIFY(m_devices.types().isEmpty());
    }

    void addIntoNamedGroup()
    {
        CDeviceBean d = newDevice("Parking cam", "10.9.9.11");
        // Group 12 takes the new member at its end, under the device id itself, and group 1
        // doesn't get it.
        QCOMPARE(svc()->DevAddElement(d, 12), 0);
        CGroupBean group;
        QCOMPARE(svc()->GroupGetElement(12, group), 0);
        QCOMPARE(group.cameras.back().id, (long long)d.id);
        QVERIFY(!defaultGroupMembers().contains(d.id));
    }

    void statusRule_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        // Status comes from the address and the password: last octets 250 and 254 give 2005, their
        // neighbours 249 and 255 give 0, an empty password gives 2009, and a host name gives 0.
        QTest::newRow("online") << "10.9.9.249" << "pw" << 0;
        QTest::newRow("250 offline") << "10.9.9.250" << "pw" << 2005;
        QTest::newRow("254 offline") << "10.9.9.254" << "pw" << 2005;
        QTest::newRow("255 online") << "10.9.9.255" << "pw" << 0;
        QTest::newRow("no password") << "10.9.9.12" << "" << 2009;
        QTest::newRow("domain") << "cam.example" << "pw" << 0;
    }
    void statusRule()
    {
        QFETCH(QString, address);
        QFETCH(QString, password);
        QFETCH(int, status);
        const std::string a = address.toStdString();
        CDeviceBean d = newDevice("S", a.c_str());
        d.password = password.toStdString();
        QCOMPARE(svc()->DevAddElement(d, -1), 0);
        CDeviceBean stored;
        QCOMPARE(svc()->DevGetElement(d.id, stored), 0);
        QCOMPARE(stored.status, status);
    }

    void modifyKeepsIdAndEvaluatesStatus()
    {
        CDeviceBean d = newDevice("M", "10.9.9.13");
        QCOMPARE(svc()->DevAddElement(d, -1), 0);
        m_devices.clear();
        d.name = "Renamed";
        d.address = "10.9.9.251";
        d.id = d.id;
        QCOMPARE(svc()->DevModifyElement(d), 0);
        CDeviceBean stored;
        QCOMPARE(svc()->DevGetElement(d.id, stored), 0);
        QCOMPARE(stored.name, std::string("Renamed"));
        QCOMPARE(stored.status, 2005);
        QCOMPARE(stored.deviceType, 0);
        // Four device events: the first is list-changed, and the last is the status change for
        // this id.
        const QList<QList<long long>> events = m_devices.take();
        QCOMPARE(events.size(), 4);
        QCOMPARE(events.at(0).at(1), (long long)EVT_DEVICE_LIST_CHANGED);
        QCOMPARE(events.at(3), (QList<long long>{0, EVT_DEVICE_STATUS, d.id, 2005}));
        std::list<CChannelBean> cameras;
        svc()->DevGetChannelList(d.id, CHN_VIDEO, 0, cameras);
        // The device's camera channel takes the same state.
        QCOMPARE(cameras.front().state, 2005);

        CDeviceBean clash = stored;
        clash.address = "192.168.1.10";
        // Moving to an address held by another device is refused with the same 2032 as adding one.
        QCOMPARE(svc()->DevModifyElement(clash), 2032);
        CDeviceBean unknown = stored;
        unknown.id = 999;
        QCOMPARE(svc()->DevModifyElement(unknown), int(SVC_ERR_NOT_FOUND));
    }

    void deleteTakesChannelsMembersAndFavourites()
    {
        const long long camera = 1; // "Lobby Camera", its channel 0 is in the default group
        QVERIFY(defaultGroupMembers().contains(camera));
        COrgBean favourites;
        favourites.id = 500;
        favourites.kind = ORG_FAVORITES;
        favourites.name = "Fav";
        // Favourites group 500 holds device 1's member and one other member, so the test can show
        // that only device 1's entry leaves it.
        QVERIFY(SvcTest::SetLogicGroup(favourites, {camera, (1LL << 32) | 2}));
        m_devices.clear();

        std::list<long long> ids{1};
        // One delete removes the device, its member in group 1 and its favourites entry; the other
        // favourite stays.
        QCOMPARE(svc()->DevDelElements(ids), 0);
        CDeviceBean gone;
        QCOMPARE(svc()->DevGetElement(1, gone), int(SVC_ERR_NOT_FOUND));
        QVERIFY(!defaultGroupMembers().contains(camera));
        std::list<CChannelBean> left;
        QCOMPARE(svc()->DevGetLogicChannelList(500, CHN_VIDEO, 0, left), 0);
        QCOMPARE(left.size(), size_t(1));
        QCOMPARE(left.front().id, (1LL << 32) | 2);
        QCOMPARE(m_devices.types(), (QList<int>{EVT_DEVICE_LIST_CHANGED, EVT_DEVICE_TREE_CHANGED}));
    }

    void deleteWithUnknownIdDeletesNothing()
    {
        const std::list<long long> before = deviceIds(DEV_KIND_ENCODE);
        std::list<long long> ids{1, 999};
        // One unknown id fails the whole delete: device 1 survives and no event is raised.
        QCOMPARE(svc()->DevDelElements(ids), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(deviceIds(DEV_KIND_ENCODE), before);
        QVERIFY(m_devices.types().isEmpty());

        std::list<long long> decoder{8};
        // Deleting device 8 raises EVT_DECODER_CHANGED in the decoder group, not a device event.
        QCOMPARE(svc()->DevDelElements(decoder), 0);
        QCOMPARE(m_decoders.types(), QList<int>{EVT_DECODER_CHANGED});
    }

    void checkExistAndName()
    {
        CDeviceBean probe;
        probe.deviceType = -1;
        probe.address = "192.168.1.10";
        // With deviceType -1, an address already registered gives NAME_EXISTS and a free one gives
        // 0.
        QCOMPARE(svc()->DevCheckExist(probe), int(SVC_ERR_NAME_EXISTS));
        probe.address = "192.168.0.64";
        QCOMPARE(svc()->DevCheckExist(probe), 0);
        // Model and address are joined with '_'; an empty model gives the address alone.
        QCOMPARE(svc()->MakeupDevCamName(1, "OM-IPC2130", "192.168.0.64"),
                 std::string("OM-IPC2130_192.168.0.64"));
        QCOMPARE(svc()->MakeupDevCamName(1, "", "192.168.0.64"), std::string("192.168.0.64"));
    }

    void discoveryAnswersOnDispatcherThread()
    {
        Answers answers;
        QCOMPARE(svc()->DevOnvifAttachEvent(&answers), 0);
        QCOMPARE(svc()->DevOnvifDiscovery(), 0);
        // Discovery with no range answers for all 8 simulated devices, and none of the answers
        // arrives on the test thread.
        QCOMPARE(answers.take().size(), 8);
        QVERIFY(!answers.onCallerThread);

        QCOMPARE(svc()->DevOnvifDiscovery(ip("192.168.0.1"), ip("192.168.0.255")), 0);
        QCOMPARE(answers.take(), (QStringList{"192.168.0.108", "192.168.0.120", "192.168.0.64",
                                              "192.168.0.65"}));
        // A range whose ends are equal still answers that one address, so both ends are inclusive.
        QCOMPARE(svc()->DevOnvifDiscovery(ip("192.168.1.64"), ip("192.168.1.64")), 0);
        QCOMPARE(answers.take(), QStringList{"192.168.1.64"});

        // After detaching, a discovery reaches no callback.
        QCOMPARE(svc()->DevOnvifDetachEvent(&answers), 0);
        QCOMPARE(svc()->DevOnvifDiscovery(), 0);
        QVERIFY(answers.take().isEmpty());
    }

    void networkReplacedAndAddressChanged()
    {
        CDiscoveryBean only;
        only.address = "172.16.0.9";
        only.serialNo = "X1";
        only.deviceTypeText = "ADU";
        // Replaces the simulated network with a single device, serial X1.
        SvcTest::SetNetworkDevices({only});
        Answers answers;
        svc()->DevOnvifAttachEvent(&answers);
        svc()->DevOnvifDiscovery();
        QCOMPARE(answers.take(), QStringList{"172.16.0.9"});

        CDeviceMarker marker;
        marker.serialNo = "X1";
        CDeviceAddrBean address{"172.16.0.10", "255.255.0.0", "172.16.0.1"};
        // The device is found by serialNo, and the next discovery sees its new address; an unknown
        // serial is NOT_FOUND.
        QCOMPARE(svc()->DevOnvifModifyIpAddr(marker, "admin", "", address), 0);
        svc()->DevOnvifDiscovery();
        QCOMPARE(answers.take(), QStringList{"172.16.0.10"});
        marker.serialNo = "nobody";
        QCOMPARE(svc()->DevOnvifModifyIpAddr(marker, "admin", "", address),
                 int(SVC_ERR_NOT_FOUND));
        svc()->DevOnvifDetachEvent(&answers);
    }

    void demoTimerTakesADeviceOfflineAndBack()
    {
        // The first toggle's last event is a status change to 2005; its device id is taken from
        // the event, and the second toggle must bring that same device back to 0.
        QVERIFY(SvcTest::ToggleDemoDevice(7));
        const QList<QList<long long>> off = m_devices.take();
        QCOMPARE(off.last().at(1), (long long)EVT_DEVICE_STATUS);
        QCOMPARE(off.last().at(3), 2005LL);
        const long long device = off.last().at(2);
        QVERIFY(SvcTest::ToggleDemoDevice(8));
        const QList<QList<long long>> on = m_devices.take();
        QCOMPARE(on.last(), (QList<long long>{0, EVT_DEVICE_STATUS, device, 0}));
        CDeviceBean stored;
        QCOMPARE(svc()->DevGetElement(device, stored), 0);
        QCOMPARE(stored.status, 0);
    }

    void cipherRoundTrip_data()
    {
        QTest::addColumn<QString>("clear");
        QTest::newRow("ascii") << "admin12345";
        QTest::newRow("empty") << "";
        QTest::newRow("utf8") << "密码 pass";
    }
    // The round trip must produce text unlike the input, hold no copy of it and decrypt byte for
    // byte; UTF-8 is passed through as bytes.
    void cipherRoundTrip()
    {
        QFETCH(QString, clear);
        const std::string text = clear.toUtf8().toStdString();
        std::string stored, back;
        QCOMPARE(CCommonUtil::ClearTextEncrypt(text, stored), 0);
        QVERIFY(stored != text);
        // Skipped for empty text, since find of an empty string always matches.
        QVERIFY(text.empty() || stored.find(text) == std::string::npos);
        QCOMPARE(CCommonUtil::ClearTextDecrypt(stored, back), 0);
        QCOMPARE(back, text);
    }

    void unmarkedTextDecryptsUnchanged()
    {
        std::string out;
        // Text that can't be decrypted comes back unchanged, with or without the "OMX1:" prefix.
        CCommonUtil::ClearTextDecrypt("plain-password", out);
        QCOMPARE(out, std::string("plain-password"));
        CCommonUtil::ClearTextDecrypt("OMX1:not base64 !!", out);
        QCOMPARE(out, std::string("OMX1:not base64 !!"));
    }

private:
    // Member initialisers run before init; each instance records the group it is attached to.
    RegistryEvents m_devices{EVT_GROUP_DEVICE};
    RegistryEvents m_decoders{EVT_GROUP_DECODER};
};

} // namespace svc_tst_device_registry

OMNILO_TEST_GUILESS_MAIN(svc_tst_device_registry::TestDeviceRegistry)
#include "tst_device_registry.moc"
