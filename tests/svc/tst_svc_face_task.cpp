// Face monitoring tasks in the store: their checks, the cameras one task holds, the demo
// site's tasks and the devices' face capability.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QDateTime>
#include <QMutex>
#include <QtTest>

#include <map>
#include <set>

namespace svc_tst_svc_face_task {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Logs in with fixed credentials and fails the calling test unless the login returns 0.
void logIn()
{
    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
}

// Counts the task events of group 21.
class TaskEvents : public IObserver<CEventBean>
{
public:
    // Registered only for the object's lifetime. Creating it after setup keeps events from the
    // setup steps out of the count.
    TaskEvents() { svc()->AttachServiceEvent(this, EVT_GROUP_FACE_TASK); }
    ~TaskEvents() override { svc()->DetachServiceEvent(this, EVT_GROUP_FACE_TASK); }
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&m_mutex);
        if (e->eventType == EVT_FACE_TASK_CHANGED)
            ++m_count;
    }
    // Flushes pending events, then returns and resets the count. Each call therefore reports only
    // the task changes since the previous call.
    int Take()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&m_mutex);
        const int n = m_count;
        m_count = 0;
        return n;
    }

private:
    QMutex m_mutex;
    int m_count = 0;
};

// FaceAddLib writes the new id back into lib. A failed add gives -1, which no task can refer to.
long long addLib(int type, const char* name)
{
    CFaceLibInfo lib;
    lib.nType = tagFaceLibType(type);
    lib.strName = name;
    return svc()->FaceAddLib(lib) == 0 ? lib.nId : -1;
}

// Each field passes the add checks: a short name, threshold 85 within 1 to 100, a begin time
// before the end, at least one channel, and blacklist type to match the library. Each data row
// breaks just one of these.
CFaceTaskInfo validTask(long long libId, std::list<long long> channels)
{
    CFaceTaskInfo t;
    t.nLibId = libId;
    t.nLibType = FACE_LIB_BLACK;
    t.strName = "Gate";
    t.strRemark = "备注";
    t.nThreshold = 85;
    t.listChnId = std::move(channels);
    t.nBeginTime = 1700000000;
    t.nEndTime = 1800000000;
    return t;
}

} // namespace

class TstSvcFaceTask : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addChecksEachField_data();
    void addChecksEachField();
    void addModifyAndReadBack();
    void aCameraBelongsToOneTask();
    void the33rdTaskIsRefused();
    void deleteReportsEachItem();
    void loggedOutIsRefused();
    void demoSiteTasksAndCapabilities();
    void capabilityControl();
};

void TstSvcFaceTask::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    logIn();
}

void TstSvcFaceTask::addChecksEachField_data()
{
    // Each row's field is "key=value" and overrides one field of the valid task. The row "valid"
    // has no key and changes nothing.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("expected");
    QTest::newRow("valid") << "" << 0;
    QTest::newRow("empty name") << "name=" << int(SVC_ERR_INVALID_PARAM);
    // Twenty Chinese characters take 60 bytes in UTF-8 yet pass, while 21 Latin letters are
    // refused, so the name limit counts characters, not bytes.
    QTest::newRow("20 Chinese characters")
        << QStringLiteral("name=一二三四五六七八九十一二三四五六七八九十") << 0;
    QTest::newRow("21 characters") << "name=abcdefghijklmnopqrstu" << int(SVC_ERR_INVALID_PARAM);
    // The library is a blacklist, so a whitelist task on it is refused.
    QTest::newRow("library of the other type") << "type=1" << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("unknown library") << "lib=9999" << int(SVC_ERR_NOT_FOUND);
    // Thresholds 1 and 100 pass and 0 and 101 do not, so the range is 1 to 100 inclusive.
    QTest::newRow("threshold 0") << "threshold=0" << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("threshold 1") << "threshold=1" << 0;
    QTest::newRow("threshold 100") << "threshold=100" << 0;
    QTest::newRow("threshold 101") << "threshold=101" << int(SVC_ERR_INVALID_PARAM);
    // An end equal to the begin is refused as well as an earlier one, so the period must be
    // non-empty.
    QTest::newRow("begin equals end") << "end=1700000000" << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("begin after end") << "end=1600000000" << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("no channel") << "channels=" << int(SVC_ERR_INVALID_PARAM);
}

void TstSvcFaceTask::addChecksEachField()
{
    QFETCH(QString, field);
    QFETCH(int, expected);
    const long long libId = addLib(FACE_LIB_BLACK, "Black");
    CFaceTaskInfo task = validTask(libId, {1});
    // Splits at the first "=". "channels=" gives the key channels with an empty value, which
    // clears the list.
    const QString key = field.section(QLatin1Char('='), 0, 0);
    const QString value = field.section(QLatin1Char('='), 1);
    if (key == QLatin1String("name"))
        task.strName = value.toStdString();
    else if (key == QLatin1String("type"))
        task.nLibType = tagFaceLibType(value.toInt());
    else if (key == QLatin1String("lib"))
        task.nLibId = value.toLongLong();
    else if (key == QLatin1String("threshold"))
        task.nThreshold = value.toInt();
    else if (key == QLatin1String("end"))
        task.nEndTime = value.toInt();
    else if (key == QLatin1String("channels"))
        task.listChnId.clear();
    TaskEvents events;
    QCOMPARE(svc()->FaceAddTaskInfo(task), expected);
    std::list<CFaceTaskInfo> stored;
    QCOMPARE(svc()->FaceGetTaskList(task.nLibType, stored), 0);
    // A refused add stores nothing. The list is read for the task's own type, so the type=1 row
    // reads the whitelist tasks.
    QCOMPARE(stored.size(), size_t(expected == 0 ? 1 : 0));
    QCOMPARE(events.Take(), expected == 0 ? 1 : 0);
    // The library counts as monitored only when the add succeeded.
    QCOMPARE(svc()->isFaceLibMonitor(libId) != 0, expected == 0);
}

void TstSvcFaceTask::addModifyAndReadBack()
{
    const long long black = addLib(FACE_LIB_BLACK, "Black");
    const long long white = addLib(FACE_LIB_WHITE, "White");
    CFaceTaskInfo task = validTask(black, {MakeChannelId(2, 3), 1});
    TaskEvents events;
    QCOMPARE(svc()->FaceAddTaskInfo(task), 0);
    // The add writes the new task's id back into task.
    QVERIFY(task.nId > 0);
    CFaceTaskInfo read;
    QCOMPARE(svc()->FaceGetTaskInfo(task.nId, read), 0);
    QCOMPARE(read, task); // channels in the order given, 64-bit ids whole

    // After the edit, channel 1 is no longer monitored and the new channel is, even though the
    // task is now status 0. Monitoring follows the task's channel list.
    task.nStatus = 0;
    task.strName = "Gate 2";
    task.listChnId = {MakeChannelId(2, 1)};
    QCOMPARE(svc()->FaceModifyTaskInfo(task), 0);
    QCOMPARE(svc()->FaceGetTaskInfo(task.nId, read), 0);
    QCOMPARE(read, task);
    QVERIFY(!svc()->isFaceChnMonitor(1));
    QVERIFY(svc()->isFaceChnMonitor(MakeChannelId(2, 1)));
    // Two events: one for the add and one for the edit.
    QCOMPARE(events.Take(), 2);

    CFaceTaskInfo whiteTask = validTask(white, {MakeChannelId(2, 2)});
    whiteTask.nLibType = FACE_LIB_WHITE;
    QCOMPARE(svc()->FaceAddTaskInfo(whiteTask), 0);
    std::list<CFaceTaskInfo> list;
    QCOMPARE(svc()->FaceGetTaskList(FACE_LIB_WHITE, list), 0);
    QCOMPARE(list, std::list<CFaceTaskInfo>{whiteTask});
    // Type 2 is neither list and is refused.
    QCOMPARE(svc()->FaceGetTaskList(2, list), int(SVC_ERR_INVALID_PARAM));

    QCOMPARE(svc()->FaceGetTaskInfo(9999, read), int(SVC_ERR_NOT_FOUND));
    CFaceTaskInfo unknown = validTask(black, {MakeChannelId(2, 0)});
    unknown.nId = 9999;
    QCOMPARE(svc()->FaceModifyTaskInfo(unknown), int(SVC_ERR_NOT_FOUND));
    // Drops whatever the failed lookup and edit may have counted, so the next check sees only the
    // refused edit.
    events.Take();
    // A refused change writes nothing and raises nothing.
    task.nThreshold = 0;
    QCOMPARE(svc()->FaceModifyTaskInfo(task), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(events.Take(), 0);
}

void TstSvcFaceTask::aCameraBelongsToOneTask()
{
    const long long libId = addLib(FACE_LIB_BLACK, "Black");
    CFaceTaskInfo first = validTask(libId, {1, MakeChannelId(2, 0)});
    QCOMPARE(svc()->FaceAddTaskInfo(first), 0);
    CFaceTaskInfo second = validTask(libId, {MakeChannelId(2, 1), MakeChannelId(2, 0)});
    // One shared camera refuses the whole add, and the other camera is not added either. The retry
    // without the shared camera succeeds.
    QCOMPARE(svc()->FaceAddTaskInfo(second), int(SVC_ERR_FACE_CHN_IN_USE));
    second.listChnId = {MakeChannelId(2, 1)};
    QCOMPARE(svc()->FaceAddTaskInfo(second), 0);
    // A task keeps its own cameras on an edit, and cannot take another task's.
    first.strRemark = "kept";
    // Saving a task with its own cameras is not treated as a clash with itself.
    QCOMPARE(svc()->FaceModifyTaskInfo(first), 0);
    first.listChnId.push_back(MakeChannelId(2, 1));
    // The edit adds a camera that belongs to the second task. It is refused, and the stored list
    // is still the original two.
    QCOMPARE(svc()->FaceModifyTaskInfo(first), int(SVC_ERR_FACE_CHN_IN_USE));
    CFaceTaskInfo stored;
    QCOMPARE(svc()->FaceGetTaskInfo(first.nId, stored), 0);
    QCOMPARE(stored.listChnId, (std::list<long long>{1, MakeChannelId(2, 0)}));
}

void TstSvcFaceTask::the33rdTaskIsRefused()
{
    const long long libId = addLib(FACE_LIB_BLACK, "Black");
    for (int i = 0; i < kFaceTaskLimit; ++i) {
        // Each task gets a camera on its own device (100 + i), so the only refusal below is the
        // task limit, not a camera clash.
        CFaceTaskInfo task = validTask(libId, {MakeChannelId(100 + i, 0)});
        QCOMPARE(svc()->FaceAddTaskInfo(task), 0);
    }
    CFaceTaskInfo extra = validTask(libId, {MakeChannelId(200, 0)});
    QCOMPARE(svc()->FaceAddTaskInfo(extra), int(SVC_ERR_FACE_TASK_LIMIT));
    std::list<CFaceTaskInfo> list;
    QCOMPARE(svc()->FaceGetTaskList(FACE_LIB_BLACK, list), 0);
    // The refused extra task leaves the list at the limit.
    QCOMPARE(int(list.size()), kFaceTaskLimit);
}

void TstSvcFaceTask::deleteReportsEachItem()
{
    const long long libId = addLib(FACE_LIB_BLACK, "Black");
    CFaceTaskInfo a = validTask(libId, {1});
    CFaceTaskInfo b = validTask(libId, {MakeChannelId(2, 0)});
    QCOMPARE(svc()->FaceAddTaskInfo(a), 0);
    QCOMPARE(svc()->FaceAddTaskInfo(b), 0);
    SvcTest::FlushEvents(); // the adds' events reach no later observer
    TaskEvents events;
    // Each item's second field receives that item's result. The call itself returns 0 even when
    // some items fail.
    std::list<CBatchTaskResult> items{{a.nId, 0}, {9999, 0}, {b.nId, 0}};
    // Forces b's delete to fail with a database error, so one item fails for a reason other than
    // not being found.
    SvcTest::FailItem("FaceDeleteTaskInfoList", b.nId, SVC_ERR_DB_OPERATE);
    QCOMPARE(svc()->FaceDeleteTaskInfoList(items), 0);
    QCOMPARE(items,
             (std::list<CBatchTaskResult>{
                 {a.nId, 0}, {9999, int(SVC_ERR_NOT_FOUND)}, {b.nId, int(SVC_ERR_DB_OPERATE)}}));
    // Only a was deleted, so there is one event. b's camera stays monitored because its delete
    // failed.
    QCOMPARE(events.Take(), 1);
    QVERIFY(!svc()->isFaceChnMonitor(1));
    QVERIFY(svc()->isFaceChnMonitor(MakeChannelId(2, 0)));
    std::list<CBatchTaskResult> none{{9999, 0}};
    // A list with only unknown ids deletes nothing and raises no event.
    QCOMPARE(svc()->FaceDeleteTaskInfoList(none), 0);
    QCOMPARE(events.Take(), 0);
}

void TstSvcFaceTask::loggedOutIsRefused()
{
    const long long libId = addLib(FACE_LIB_BLACK, "Black");
    CFaceTaskInfo task = validTask(libId, {1});
    QCOMPARE(svc()->FaceAddTaskInfo(task), 0);
    QCOMPARE(svc()->SessionLogout(), 0);
    std::list<CFaceTaskInfo> list;
    std::list<CBatchTaskResult> items{{task.nId, 0}};
    CFaceInfo member;
    // Every call returns USER_OFFLINE, including FaceProcessPic and FaceImport with an empty
    // member. The session check comes before any check of their arguments.
    QCOMPARE(svc()->FaceGetTaskList(0, list), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(svc()->FaceGetTaskInfo(task.nId, task), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(svc()->FaceAddTaskInfo(task), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(svc()->FaceModifyTaskInfo(task), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(svc()->FaceDeleteTaskInfoList(items), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(svc()->FaceProcessPic(member), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(svc()->FaceImport(libId, member), int(SVC_ERR_USER_OFFLINE));
}

void TstSvcFaceTask::demoSiteTasksAndCapabilities()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    logIn();
    std::map<std::string, long long> libs;
    // Type 0 then type 1. Libraries are found by name below, so their ids can change without
    // breaking the test.
    for (int type : {0, 1}) {
        std::list<CFaceLibInfo> list;
        QCOMPARE(svc()->FaceGetLib(type, list), 0);
        for (const CFaceLibInfo& lib : list)
            libs[lib.strName] = lib.nId;
    }
    std::list<CFaceTaskInfo> tasks;
    for (int type : {0, 1}) {
        std::list<CFaceTaskInfo> list;
        QCOMPARE(svc()->FaceGetTaskList(type, list), 0);
        // Blacklist tasks first, then whitelist, each in the order the list call gives. The
        // expected rows below depend on that order.
        tasks.splice(tasks.end(), list);
    }
    // Valid for years, or ended long ago.
    const int years = int(QDateTime(QDate(2030, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
    const int ended = int(QDateTime(QDate(2024, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
    QStringList seen;
    std::set<long long> cameras;
    for (const CFaceTaskInfo& t : tasks) {
        QVERIFY(t.nEndTime > years || t.nEndTime < ended);
        const bool current = t.nEndTime > years;
        // Each task becomes "library id, status, threshold, camera count, current or ended" for
        // one exact comparison.
        seen << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(t.nLibId)
                    .arg(t.nStatus)
                    .arg(t.nThreshold)
                    .arg(t.listChnId.size())
                    .arg(current ? "current" : "ended");
        for (long long chn : t.listChnId)
            QVERIFY2(cameras.insert(chn).second, "a camera in two tasks");
    }
    QCOMPARE(seen,
             (QStringList{QStringLiteral("%1 1 90 1 current").arg(libs["Suspects 嫌疑人"]),
                          QStringLiteral("%1 1 90 1 ended").arg(libs["Empty"]),
                          QStringLiteral("%1 1 80 2 current").arg(libs["Staff 员工"]),
                          QStringLiteral("%1 0 75 1 current").arg(libs["Visitors 访客"]),
                          QStringLiteral("%1 2 85 1 current").arg(libs["Staff 员工"])}));
    QCOMPARE(tasks.front().listChnId, std::list<long long>{1}); // the lobby camera
    // The Wanted library has no task.
    QVERIFY(!svc()->isFaceLibMonitor(libs["Wanted 通缉"]));

    std::map<std::string, int> caps;
    // Devices 1 to 60 are read. Ids that do not exist fail DevGetElement and are skipped, as are
    // devices with no face capability.
    for (long long id = 1; id <= 60; ++id) {
        CDeviceBean d;
        if (svc()->DevGetElement(id, d) == 0 && d.nFaceCapability)
            caps[d.name] = d.nFaceCapability;
    }
    QCOMPARE(caps,
             (std::map<std::string, int>{{"Lobby Camera", 4},
                                         {"NVR-08 Upgrade", 4},
                                         {"Cloud Camera 云摄像机", 4},
                                         {"Warehouse PTZ", 8}}));
}

// Device 2 starts with no face capability. Setting 0x04 | 0x08 reads back as 0x0c (12), so both
// bits are kept together.
void TstSvcFaceTask::capabilityControl()
{
    CDeviceBean device;
    QCOMPARE(svc()->DevGetElement(2, device), 0);
    QCOMPARE(device.nFaceCapability, 0);
    QVERIFY(SvcTest::SetFaceCapability(2, 0x04 | 0x08));
    QCOMPARE(svc()->DevGetElement(2, device), 0);
    QCOMPARE(device.nFaceCapability, 0x0c);
}

} // namespace svc_tst_svc_face_task

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_face_task::TstSvcFaceTask)
#include "tst_svc_face_task.moc"
