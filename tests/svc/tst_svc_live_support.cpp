// What the live page asks of the library besides playing: the refresh of a recorder's
// channels and the path helpers of a saved recording.
#include "common_util.h"
#include "service_manager.h"

#include "test_support.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

namespace svc_tst_svc_live_support {

namespace {

// Collects the device id of each device-tree-changed event the library delivers, so the test can
// count a refresh's start and end notices; other events of the group are ignored.
class TreeEvents : public IObserver<CEventBean>
{
public:
    // Events may arrive on a thread other than the test's, so the list is only touched under the
    // mutex.
    void Update(CEventBean* event) override
    {
        QMutexLocker lock(&mutex);
        if (event->eventType == EVT_DEVICE_TREE_CHANGED)
            devices.append(event->lParam1);
    }
    // Returns a copy taken under the lock, so the test reads a snapshot while later events may
    // still arrive.
    QList<long long> Devices()
    {
        QMutexLocker lock(&mutex);
        return devices;
    }
    QMutex mutex;
    QList<long long> devices;
};

// Reads refreshState from the device's own record; the return code of DevGetElement is not
// checked.
int RefreshState(long long device)
{
    CDeviceBean bean;
    CServiceManager::GetInstance()->DevGetElement(device, bean);
    return bean.refreshState;
}

// The same as its organisation's list gives it, which the trees read.
int ListedRefreshState(long long device)
{
    CDeviceBean bean;
    CServiceManager::GetInstance()->DevGetElement(device, bean);
    std::list<CDeviceBean> devices;
    CServiceManager::GetInstance()->OrgGetDevList(bean.orgId, devices);
    for (const CDeviceBean& listed : devices) {
        if (listed.id == device)
            return listed.refreshState;
    }
    // -1 marks a device missing from its organisation's list, a value the refresh states compared
    // here never take.
    return -1;
}

} // namespace

class TstSvcLiveSupport : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Each test starts on the fixture site with a logged-in session.
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        QCOMPARE(TestSupport::LogIn(), 0);
    }
    void refreshLastsTwoSeconds();
    void paths_data();
    void paths();
    void recordFileInItsFolder();
};

// Only the recorder accepts a refresh: its state goes to 1 at once, in both its record and its
// organisation's list, then back to 0, and each edge sends one tree change, hence {2} and then {2,
// 2}.
void TstSvcLiveSupport::refreshLastsTwoSeconds()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    TreeEvents events;
    svc->AttachServiceEvent(&events, EVT_GROUP_DEVICE);
    QCOMPARE(svc->DevRefreshElements(1), int(SVC_ERR_NOT_SUPPORTED)); // a camera
    QCOMPARE(svc->DevRefreshElements(2), 0);                          // the recorder
    QCOMPARE(RefreshState(2), 1);
    QCOMPARE(ListedRefreshState(2), 1);
    QCOMPARE(RefreshState(1), 0);
    // Delivers queued events so the observer's list is complete before it is read.
    SvcTest::FlushEvents();
    QCOMPARE(events.Devices(), QList<long long>{2});
    // Polls for up to 4000 ms, twice the refresh's two seconds, so a slow run still sees the state
    // drop.
    QTRY_COMPARE_WITH_TIMEOUT(RefreshState(2), 0, 4000);
    QCOMPARE(ListedRefreshState(2), 0);
    SvcTest::FlushEvents();
    QCOMPARE(events.Devices(), (QList<long long>{2, 2}));
    // Detached before `events` leaves scope, so the library keeps no pointer to a destroyed
    // observer.
    svc->DetachServiceEvent(&events, EVT_GROUP_DEVICE);
}

// The rows cover forward slashes with a space and '$', backslashes with a drive and a non-ASCII
// name, and a bare name, whose folder is empty; each folder keeps its trailing separator.
void TstSvcLiveSupport::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("unix") << "/rec/cam 1/a$b.ts" << "/rec/cam 1/" << "a$b.ts";
    QTest::newRow("windows") << "D:\\rec\\录像.ts" << "D:\\rec\\" << "录像.ts";
    QTest::newRow("bare name") << "x.ts" << "" << "x.ts";
}

void TstSvcLiveSupport::paths()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    // Sent as UTF-8 and decoded back, so the non-ASCII row compares by characters, not bytes.
    const std::string utf8 = path.toUtf8().toStdString();
    QCOMPARE(QString::fromUtf8(CCommonUtil::GetFilePath(utf8).c_str()), folder);
    QCOMPARE(QString::fromUtf8(CCommonUtil::GetFileName(utf8).c_str()), name);
}

void TstSvcLiveSupport::recordFileInItsFolder()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a$b.ts")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const std::string folder = (dir.path() + QLatin1Char('/')).toUtf8().toStdString();
    // GetRecordFileRealName returns 0 only when the named file exists in the folder, and
    // SVC_ERR_FILE_NOT_EXIST when it does not.
    QCOMPARE(CCommonUtil::GetRecordFileRealName(folder, "a$b.ts", 0), 0);
    QCOMPARE(CCommonUtil::GetRecordFileRealName(folder, "gone.ts", 0), int(SVC_ERR_FILE_NOT_EXIST));
    QCOMPARE(QString::fromUtf8(CCommonUtil::ConvertFolderPath(folder).c_str()),
             QDir::toNativeSeparators(dir.path() + QLatin1Char('/')));
}

} // namespace svc_tst_svc_live_support

OMNILO_TEST_MAIN(svc_tst_svc_live_support::TstSvcLiveSupport)
#include "tst_svc_live_support.moc"
