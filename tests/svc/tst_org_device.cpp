// Organisations, logic groups, devices and channels as the resource trees query them, and
// the change event their changes raise.
#include "common_util.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "test_support.h"
#include "test_main.h"

#include <QtSql>
#include <QtTest>

#include <algorithm>
#include <thread>
#include <tuple>

namespace svc_tst_org_device {

namespace {

class Recorder : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&mutex);
        types.append(e->eventType);
    }
    QList<int> Types()
    {
        QMutexLocker lock(&mutex);
        return types;
    }
    QMutex mutex;
    QList<int> types;
};

template<class T, class F>
QList<long long> ids(const std::list<T>& records, F id)
{
    QList<long long> out;
    for (const T& r : records)
        out << id(r);
    return out;
}

QList<long long> orgIds(const std::list<COrgBean>& orgs)
{
    return ids(orgs, [](const COrgBean& o) { return o.id; });
}

QList<long long> channelIds(const std::list<CChannelBean>& channels)
{
    return ids(channels, [](const CChannelBean& c) { return c.id; });
}

// Renames a channel behind the library's back, through a connection of the test's own: the
// library's lists show it only once they read the site again.
bool RenameOutside(long long channelId, const QString& name)
{
    const QString connection = QStringLiteral("outside");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(TestSupport::DataDir() + QStringLiteral("omnilo.db"));
        QSqlQuery q(db);
        ok = db.open() && q.prepare(QStringLiteral("UPDATE channel SET name = ? WHERE id = ?"));
        q.addBindValue(name);
        q.addBindValue(channelId);
        ok = ok && q.exec() && q.numRowsAffected() == 1;
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace

class TestOrgDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void organisations();
    void channelsByType();
    void downloadUseListsDownloadableChannels();
    void listedChannelsMatchTheirOwnRecord();
    void listedDevicesMatchTheirOwnRecord();
    void elements();
    void channelIdReadsItsDevice();
    void subDevicesListTheirParent_data();
    void subDevicesListTheirParent();
    void textKeysOfDevices();
    void logicGroups();
    void changesRaiseTheTreeEvent();
    void siteListsFollowEveryChange();
    void channelListsKeptOverOtherWrites();
    void recordsFollowEveryWrite();
    void largeSite();

private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
};

void TestOrgDevice::init()
{
    TestSupport::FreshSite();
}

void TestOrgDevice::organisations()
{
    std::list<COrgBean> orgs;
    QCOMPARE(svc()->OrgGetOrgList(0, orgs), 0);
    QCOMPARE(orgIds(orgs), QList<long long>{1});
    QCOMPARE(svc()->OrgGetOrgList(1, orgs), 0);
    QCOMPARE(orgIds(orgs), (QList<long long>{2, 3, 4, 7, 8, 9}));
    QCOMPARE(orgs.back().kind, int(ORG_LOGIC_GROUP)); // the cloud devices' group
    QCOMPARE(QString::fromUtf8(orgs.back().name.c_str()), QStringLiteral("云设备 Cloud"));
    QCOMPARE(svc()->OrgGetOrgList(7, orgs), 0);
    QVERIFY(orgs.empty());
    std::list<CDeviceBean> devices;
    QCOMPARE(svc()->OrgGetDevList(2, devices), 0);
    QCOMPARE(ids(devices, [](const CDeviceBean& d) { return d.id; }),
             (QList<long long>{1, 2, 51, 54}));
    QCOMPARE(std::next(devices.begin())->channelCount, 41);
    QCOMPARE(std::next(devices.begin(), 2)->channelCount, 12); // the security panel's doors
                                                               // and alarm points
    QCOMPARE(devices.back().channelCount, 2); // the emergency bells
}

void TestOrgDevice::channelsByType()
{
    std::list<CChannelBean> channels;
    QCOMPARE(svc()->DevGetChannelList(2, CHN_ALARM_OUT, 0, channels), 0);
    QCOMPARE(channelIds(channels), (QList<long long>{MakeChannelId(2, 36), MakeChannelId(2, 37)}));
    QCOMPARE(channels.front().chnType, int(CHN_ALARM_OUT));
    QCOMPARE(svc()->DevGetChannelList(2, CHN_DOOR, 0, channels), 0); // a type it lacks
    QVERIFY(channels.empty());
    QCOMPARE(svc()->DevGetChannelList(999, CHN_VIDEO, 0, channels), int(SVC_ERR_NOT_FOUND));
    // The recorder's own audio, then a camera's, linked to its camera; both talk both ways.
    QCOMPARE(svc()->DevGetChannelList(2, CHN_AUDIO, 0x20010, channels), 0);
    QCOMPARE(int(channels.size()), 2);
    QCOMPARE(channels.front().audioKind, 0);
    QCOMPARE(channels.front().linkedVideo, 0LL);
    QCOMPARE(channels.back().audioKind, 1);
    QCOMPARE(channels.back().linkedVideo, MakeChannelId(2, 3));
    // The broadcast bank's channels take broadcasts only.
    QCOMPARE(svc()->DevGetChannelList(40, CHN_AUDIO, 0x20010, channels), 0);
    QVERIFY(channels.empty());
    QCOMPARE(svc()->DevGetChannelList(40, CHN_AUDIO, 32, channels), 0);
    QCOMPARE(int(channels.size()), 140);
    // The use 0xFFFFFFFF lists every camera of a device, offline and without rights too.
    std::list<CChannelBean> plain;
    QCOMPARE(svc()->DevGetChannelList(2, CHN_VIDEO, 0, plain), 0);
    QVERIFY(SvcTest::SetChannelFlags(plain.front().id, 0));
    QVERIFY(SvcTest::SetDeviceState(2, 1));
    QCOMPARE(svc()->DevGetChannelList(2, CHN_VIDEO, 0xFFFFFFFFu, channels), 0);
    QCOMPARE(channelIds(channels), channelIds(plain));
    QCOMPARE(svc()->DevGetChannelList(2, CHN_VIDEO, 4, channels), 0);
    QCOMPARE(int(channels.size()), int(plain.size()) - 1);
}

// The lists come from the whole-site read, GetChnInfo from a query of its own: stream counts
// and audio channels must agree.
void TestOrgDevice::listedChannelsMatchTheirOwnRecord()
{
    int compared = 0;
    int withAudio = 0;
    for (long long device = 1; device <= 100; ++device) {
        for (int type = CHN_VIDEO; type <= CHN_RING; ++type) {
            std::list<CChannelBean> channels;
            if (svc()->DevGetChannelList(device, tagChannelType(type), 0, channels) != 0)
                break;
            for (CChannelBean listed : channels) {
                if (ChannelIndexOf(listed.id) == 0)
                    continue; // that id answers for the device, with the device's rights
                CChannelBean own;
                QCOMPARE(svc()->GetChnInfo(listed.id, own), 0);
                listed.outputModes = own.outputModes; // read by decoder operations only
                QVERIFY2(listed == own, qPrintable(QString::number(listed.id)));
                ++compared;
                withAudio += listed.audioChannel != 0;
            }
        }
    }
    QVERIFY(compared > 50);
    QVERIFY(withAudio > 0);
}

// The device lists come from the whole-site read too, DevGetElement from a query of its own.
void TestOrgDevice::listedDevicesMatchTheirOwnRecord()
{
    int compared = 0;
    std::list<COrgBean> orgs;
    QCOMPARE(svc()->OrgGetOrgList(1, orgs), 0);
    orgs.push_back(COrgBean());
    orgs.back().id = 1;
    for (const COrgBean& org : orgs) {
        std::list<CDeviceBean> devices;
        QCOMPARE(svc()->OrgGetDevList(org.id, devices), 0);
        const CDeviceBean* before = nullptr;
        for (const CDeviceBean& listed : devices) {
            CDeviceBean own;
            QCOMPARE(svc()->DevGetElement(listed.id, own), 0);
            QVERIFY2(listed == own, qPrintable(QString::number(listed.id)));
            QCOMPARE(listed.orgId, org.id);
            if (before) {
                QVERIFY(std::make_pair(before->orderNo, before->id)
                        < std::make_pair(listed.orderNo, listed.id));
            }
            before = &listed;
            ++compared;
        }
    }
    QVERIFY(compared > 20);
    std::list<CDeviceBean> none{CDeviceBean()};
    QCOMPARE(svc()->OrgGetDevList(999, none), 0);
    QVERIFY(none.empty());
}

void TestOrgDevice::elements()
{
    CDeviceBean device;
    QCOMPARE(svc()->DevGetElement(25, device), 0);
    QCOMPARE(device.deviceType, 36868);
    QCOMPARE(device.updateFlag, 1);
    QCOMPARE(device.orgId, 9LL);
    QCOMPARE(device.channelCount, 4);
    QCOMPARE(svc()->DevGetElement(999, device), int(SVC_ERR_NOT_FOUND));
    CChannelBean channel;
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(3, 62), channel), 0);
    QCOMPARE(channel.id, MakeChannelId(3, 62));
    QCOMPARE(channel.devId(), 3LL);
    QCOMPARE(channel.state, 2005); // every seventh camera of that recorder is offline
    QCOMPARE(channel.orderNo, 62);
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(3, 64), channel), 0); // an alarm input
    QCOMPARE(channel.chnType, int(CHN_ALARM_IN));
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(3, 99), channel), int(SVC_ERR_NOT_FOUND));
}

void TestOrgDevice::channelIdReadsItsDevice()
{
    CDeviceBean device;
    QCOMPARE(svc()->DevGetElement(MakeChannelId(2, 0), device), 0);
    QCOMPARE(device.id, 2LL); // the first camera answers with the recorder "NVR-32 主楼"
    QCOMPARE(device.deviceType, 1);
    // A further camera answers as a record of its own below the recorder.
    QCOMPARE(svc()->DevGetElement(MakeChannelId(2, 5), device), 0);
    QCOMPARE(device.id, MakeChannelId(2, 5));
    QCOMPARE(device.parentId, 2LL);
    // Any index, also one the device has no channel for, names the low 32 bits' device.
    QCOMPARE(svc()->DevGetElement(MakeChannelId(3, 200), device), 0);
    QCOMPARE(device.id, 3LL);
    QCOMPARE(svc()->DevGetElement(MakeChannelId(999, 5), device), int(SVC_ERR_NOT_FOUND));
}

void TestOrgDevice::subDevicesListTheirParent_data()
{
    QTest::addColumn<qlonglong>("device");
    QTest::addColumn<int>("type");
    QTest::addColumn<qlonglong>("parent");
    QTest::newRow("36865 below a recorder") << 35LL << 36865 << 12LL;
    QTest::newRow("36866 below a recorder") << 36LL << 36866 << 12LL;
    QTest::newRow("36870 below a cloud recorder") << 27LL << 36870 << 26LL;
    QTest::newRow("36871 below a cloud device") << 28LL << 36871 << 37LL;
}

void TestOrgDevice::subDevicesListTheirParent()
{
    QFETCH(qlonglong, device);
    QFETCH(int, type);
    QFETCH(qlonglong, parent);
    CDeviceBean sub;
    QCOMPARE(svc()->DevGetElement(device, sub), 0);
    QCOMPARE(sub.deviceType, type);
    QCOMPARE(sub.parentId, parent);
    std::list<CDeviceBean> listed{CDeviceBean()};
    QCOMPARE(svc()->GetSubDevList(parent, listed), 0);
    QVERIFY(ids(listed, [](const CDeviceBean& d) { return d.id; }).contains(device));
    for (const CDeviceBean& d : listed)
        QCOMPARE(d.parentId, parent);
    // Its first channel has exactly the device's id.
    std::list<CChannelBean> channels;
    QCOMPARE(svc()->DevGetChannelList(device, CHN_VIDEO, 0, channels), 0);
    QCOMPARE(channels.front().id, device);
}

void TestOrgDevice::textKeysOfDevices()
{
    // A device of each of the types 2 and 36865-36871, and a recorder: device codes on the
    // IP cameras (2, 36868), unique lookup keys on the cloud devices (36867-36871).
    const struct
    {
        long long id;
        int type;
        bool code;
        bool key;
    } devices[] = {{15, 2, true, false},
                   {35, 36865, false, false},
                   {36, 36866, false, false},
                   {37, 36867, false, true},
                   {25, 36868, true, true},
                   {26, 36869, false, true},
                   {27, 36870, false, true},
                   {28, 36871, false, true},
                   {2, 1, false, false}};
    QSet<QString> keys;
    for (const auto& d : devices) {
        CDeviceBean device;
        QCOMPARE(svc()->DevGetElement(d.id, device), 0);
        QCOMPARE(device.deviceType, d.type);
        QCOMPARE(!device.deviceCode.empty(), d.code);
        QCOMPARE(!device.lookupKey.empty(), d.key);
        if (!d.key)
            continue;
        keys.insert(QString::fromStdString(device.lookupKey));
        CDeviceBean byKey;
        QCOMPARE(svc()->DevGetElement(device.lookupKey, byKey), 0);
        QCOMPARE(byKey, device);
    }
    QCOMPARE(keys.size(), 5);
    // A cloud recorder's sub-device extends its parent's key by two characters.
    CDeviceBean recorder, sub;
    QCOMPARE(svc()->DevGetElement(26, recorder), 0);
    QCOMPARE(svc()->DevGetElement(27, sub), 0);
    QCOMPARE(sub.lookupKey.substr(0, sub.lookupKey.size() - 2), recorder.lookupKey);

    CDeviceBean none;
    QCOMPARE(svc()->DevGetElement(std::string(), none), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc()->DevGetElement(std::string("NO-SUCH-KEY"), none), int(SVC_ERR_NOT_FOUND));
    std::list<CDeviceBean> subs{CDeviceBean()};
    QCOMPARE(svc()->GetSubDevList(2, subs), 0);
    QVERIFY(subs.empty());
    QCOMPARE(svc()->GetSubDevList(999, subs), int(SVC_ERR_NOT_FOUND));
}

void TestOrgDevice::logicGroups()
{
    std::list<long long> roots;
    QCOMPARE(svc()->OrgGetRootOrgList(roots), 0);
    QCOMPARE(QList<long long>(roots.begin(), roots.end()), (QList<long long>{1, -1, 20}));
    COrgBean group;
    QCOMPARE(svc()->OrgGetLogicOrgBean(-1, group), 0);
    QCOMPARE(group.kind, int(ORG_PHYSICAL));
    QCOMPARE(svc()->OrgGetLogicOrgBean(404, group), int(SVC_ERR_NOT_FOUND));
    std::list<COrgBean> subs;
    QCOMPARE(svc()->OrgGetSubOrgList(-1, subs, 3), 0);
    QCOMPARE(orgIds(subs), (QList<long long>{1, 11, 12, 15, 17, 18}));
    std::list<CChannelBean> channels;
    QCOMPARE(svc()->DevGetLogicChannelList(11, CHN_VIDEO, 0, channels), 0);
    // In the group's order, not the devices'.
    QCOMPARE(channelIds(channels),
             (QList<long long>{MakeChannelId(2, 5), MakeChannelId(10, 0), MakeChannelId(2, 4)}));
    QCOMPARE(svc()->DevGetLogicChannelList(11, CHN_DOOR, 0, channels), 0);
    QCOMPARE(channelIds(channels), QList<long long>{MakeChannelId(5, 0)});
    QCOMPARE(svc()->DevGetLogicChannelList(14, CHN_VIDEO, 0, channels), 0);
    QVERIFY(channels.empty());
    QCOMPARE(svc()->DevGetLogicChannelList(404, CHN_VIDEO, 0, channels), int(SVC_ERR_NOT_FOUND));

    COrgBean late;
    late.id = 30;
    late.kind = ORG_LOGIC_GROUP;
    late.name = "Late";
    late.orderNo = -5;
    QVERIFY(SvcTest::SetLogicGroup(late, {}));
    QCOMPARE(svc()->OrgGetRootOrgList(roots), 0);
    QCOMPARE(QList<long long>(roots.begin(), roots.end()), (QList<long long>{30, 1, -1, 20}));
    QVERIFY(SvcTest::ClearLogicGroups());
    QCOMPARE(svc()->OrgGetRootOrgList(roots), 0);
    QVERIFY(roots.empty());
}

void TestOrgDevice::changesRaiseTheTreeEvent()
{
    Recorder recorder;
    QCOMPARE(svc()->AttachServiceEvent(&recorder, EVT_GROUP_DEVICE), 0);
    std::list<COrgBean> orgs;
    svc()->OrgGetOrgList(0, orgs);
    SvcTest::FlushEvents();
    QVERIFY(recorder.Types().isEmpty()); // queries change nothing
    QVERIFY(SvcTest::SetDeviceState(4, 0));
    SvcTest::FlushEvents();
    // The tree changed, then the device's status event.
    QCOMPARE(recorder.Types(), (QList<int>{EVT_DEVICE_TREE_CHANGED, EVT_DEVICE_STATUS}));
    CChannelBean channel;
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(4, 0), channel), 0);
    QCOMPARE(channel.state, 0);
    svc()->DetachServiceEvent(&recorder, EVT_GROUP_DEVICE);
}

// The lists are kept between queries: a write through any thread's connection, and a new
// store, must show in the next one.
void TestOrgDevice::siteListsFollowEveryChange()
{
    auto videoStates = [this](long long device) {
        std::list<CChannelBean> channels;
        const int rc = svc()->DevGetChannelList(device, CHN_VIDEO, 0, channels);
        QList<int> states{rc};
        for (const CChannelBean& c : channels)
            states << c.state;
        return states;
    };
    auto deviceStates = [this](long long org) {
        std::list<CDeviceBean> devices;
        const int rc = svc()->OrgGetDevList(org, devices);
        QList<long long> states{rc};
        for (const CDeviceBean& d : devices)
            states << d.id << d.status;
        return states;
    };
    CDeviceBean device;
    QCOMPARE(svc()->DevGetElement(4, device), 0);
    const QList<long long> online = deviceStates(device.orgId);
    QVERIFY(online.contains(4));
    QCOMPARE(videoStates(4).size(), 2);
    QVERIFY(SvcTest::SetDeviceState(4, 2005));
    QCOMPARE(videoStates(4), (QList<int>{0, 2005}));
    QList<long long> offline = online;
    offline[offline.indexOf(4) + 1] = 2005;
    QCOMPARE(deviceStates(device.orgId), offline);
    std::thread writer([] { SvcTest::SetDeviceState(4, 0); });
    writer.join();
    QCOMPARE(videoStates(4), (QList<int>{0, 0}));
    QList<long long> back = online;
    back[back.indexOf(4) + 1] = 0;
    QCOMPARE(deviceStates(device.orgId), back);
    QVERIFY(SvcTest::SeedLargeSite(3, 2));
    QCOMPARE(videoStates(4), QList<int>{int(SVC_ERR_NOT_FOUND)});
    QCOMPARE(videoStates(3), (QList<int>{0, 0, 0}));
    QCOMPARE(deviceStates(100), (QList<long long>{0, 1, 0, 2, 0, 3, 0}));
}

// Logins and the operation log write all the time: only a change to a device or a channel
// makes the next query read the site again, and a state change is taken over in place.
void TestOrgDevice::channelListsKeptOverOtherWrites()
{
    auto video = [this]() {
        std::list<CChannelBean> channels;
        const int rc = svc()->DevGetChannelList(4, CHN_VIDEO, 0, channels);
        QStringList out{QString::number(rc)};
        for (const CChannelBean& c : channels)
            out << QString::fromStdString(c.name) + QLatin1Char('/') + QString::number(c.state);
        return out;
    };
    // Online first, so that going offline below changes every channel's state.
    QVERIFY(SvcTest::SetDeviceState(4, 0));
    const QStringList before = video();
    QVERIFY(before.size() >= 2);
    QCOMPARE(before.at(0), QStringLiteral("0"));
    QVERIFY(!before.last().endsWith(QStringLiteral("/2005")));
    std::list<CChannelBean> channels;
    QCOMPARE(svc()->DevGetChannelList(4, CHN_VIDEO, 0, channels), 0);
    QVERIFY(RenameOutside(channels.back().id, QStringLiteral("renamed outside")));

    // A login writes the users' tables and an operation-log line.
    const int logged = SvcTest::StoredOperationLogCount();
    QCOMPARE(TestSupport::LogIn(), 0);
    QTRY_VERIFY(SvcTest::StoredOperationLogCount() > logged);
    QCOMPARE(video(), before);

    QVERIFY(SvcTest::SetDeviceState(4, 2005));
    QStringList offline = before;
    for (int i = 1; i < offline.size(); ++i)
        offline[i] = offline[i].section(QLatin1Char('/'), 0, 0) + QStringLiteral("/2005");
    QCOMPARE(video(), offline);

    // Any write to a device's row refreshes the lists.
    CDeviceBean device;
    QCOMPARE(svc()->DevGetElement(4, device), 0);
    device.name = "Renamed gate";
    QCOMPARE(svc()->DevModifyElement(device), 0);
    QVERIFY(video().last().startsWith(QStringLiteral("renamed outside/")));
}

// GetChnInfo keeps what it read for the UI thread: a write through any thread, another user's
// rights and a removed device show in the very next read, before any event.
void TestOrgDevice::recordsFollowEveryWrite()
{
    const CHN_ID camera = MakeChannelId(2, 16);
    const long long spare = 29; // a device without channels answers with its own record
    auto read = [this](CHN_ID id) {
        CChannelBean c;
        const int rc = svc()->GetChnInfo(id, c);
        return std::make_tuple(rc, QString::fromStdString(c.name), c.state, c.capFlags);
    };
    QCOMPARE(TestSupport::LogIn(), 0);
    const auto [rc, name, state, flags] = read(camera);
    QCOMPARE(rc, 0);
    QVERIFY(flags & CHN_RIGHT_PLAYBACK);
    QVERIFY(flags & CHN_RIGHT_PTZ);
    QCOMPARE(read(camera), read(camera));

    QVERIFY(SvcTest::SetChannelFlags(camera, flags & ~CHN_RIGHT_PLAYBACK));
    QCOMPARE(std::get<3>(read(camera)), flags & ~CHN_RIGHT_PLAYBACK);
    std::thread writer([camera] { SvcTest::SetChannelState(camera, 2005); });
    writer.join();
    QCOMPARE(std::get<2>(read(camera)), 2005);

    QCOMPARE(std::get<1>(read(spare)), QStringLiteral("Spare IPC 无通道"));
    QVERIFY(SvcTest::SetDeviceName(spare, "Spare renamed"));
    QCOMPARE(std::get<1>(read(spare)), QStringLiteral("Spare renamed"));

    // The operator's list withholds PTZ on this camera: the administrator's read is no answer.
    std::list<CUserBean> users;
    QCOMPARE(svc()->UserQueryElement(users), 0);
    for (CUserBean u : users) {
        if (u.userName != "operator")
            continue;
        u.resourceRights[CCommonUtil::ConvertPermToNormal(101, 0)].resourceIds.remove(camera);
        QCOMPARE(svc()->UserModifyElement(u), 0);
    }
    QVERIFY(std::get<3>(read(camera)) & CHN_RIGHT_PTZ);
    QCOMPARE(TestSupport::LogIn("operator"), 0);
    QCOMPARE(std::get<3>(read(camera)) & CHN_RIGHT_PTZ, 0);

    QCOMPARE(TestSupport::LogIn(), 0);
    std::list<long long> removed{spare};
    QCOMPARE(svc()->DevDelElements(removed), 0);
    QCOMPARE(std::get<0>(read(spare)), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(std::get<0>(read(-1)), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(std::get<0>(read(0)), int(SVC_ERR_NOT_FOUND));
}

void TestOrgDevice::largeSite()
{
    QVERIFY(SvcTest::SeedLargeSite(120, 4));
    std::list<COrgBean> orgs;
    QCOMPARE(svc()->OrgGetOrgList(1, orgs), 0);
    QCOMPARE(orgs.size(), size_t(3)); // 50 devices an organisation
    std::list<CDeviceBean> devices;
    QCOMPARE(svc()->OrgGetDevList(orgs.back().id, devices), 0);
    QCOMPARE(devices.size(), size_t(20));
    std::list<CChannelBean> channels;
    QCOMPARE(svc()->DevGetChannelList(120, CHN_VIDEO, 0, channels), 0);
    QCOMPARE(channels.size(), size_t(4));
}

void TestOrgDevice::downloadUseListsDownloadableChannels()
{
    const long long nvr = 2;
    const long long kept = MakeChannelId(nvr, 1);
    const long long barred = MakeChannelId(nvr, 2);
    CChannelBean record;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(barred, record), 0);
    QVERIFY(SvcTest::SetChannelFlags(barred, record.capFlags & ~CHN_RIGHT_DOWNLOAD));
    auto listed = [](unsigned int use, long long id) {
        std::list<CChannelBean> channels;
        CServiceManager::GetInstance()->DevGetChannelList(DevIdOfChannel(id), CHN_VIDEO, use,
                                                          channels);
        return std::any_of(channels.begin(), channels.end(),
                           [id](const CChannelBean& c) { return c.id == id; });
    };
    QVERIFY(listed(4, kept));
    QVERIFY(!listed(4, barred));
    // Other uses, the playback trees' among them, are not narrowed by the right.
    QVERIFY(listed(6, barred));
    QVERIFY(listed(2048, barred));
    QVERIFY(listed(0, barred));
    // The demo site's own camera without the right.
    const long long demoBarred = MakeChannelId(3, 27);
    QVERIFY(!listed(4, demoBarred));
    QVERIFY(listed(6, demoBarred));
}

} // namespace svc_tst_org_device

OMNILO_TEST_MAIN(svc_tst_org_device::TestOrgDevice)
#include "tst_org_device.moc"
