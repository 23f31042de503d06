// Face monitoring in the library: the smart subscriptions, the simulated detection with its
// matching against the cameras' tasks, the events of subscribed cameras and alarm details.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QtTest>

#include <vector>

namespace svc_tst_svc_face_live {

namespace {

// Every test reaches the one manager returned by GetInstance, so subscriptions, sessions and
// observers set up through one call are seen by the next call in the same test.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The demo site: the lobby camera watched by "Lobby watch" (blacklist "Suspects", 90), the
// first camera of "NVR-08 Upgrade" by "Staff entrance" (whitelist "Staff", 80), its third by
// the disabled "Visitor desk".
constexpr long long kLobbyCamera = 1;
constexpr long long kStaffCamera = 12;
// Puts 2 in the upper 32 bits and 12 in the lower: 2 << 32 is 8589934592, so the id is 8589934604.
// The long long literal keeps the shift from overflowing a 32-bit int.
constexpr long long kVisitorCamera = (2LL << 32) | 12;
constexpr long long kSuspectsLib = 3;
// Subscriptions are keyed by pane, and SmartUnsubscribe takes only the pane. The tests use kPane,
// kPane + 1 and so on as separate panes.
constexpr N_HWND kPane = 0x1001;

// Noon on 1 June of the given year, local time, as whole seconds cut to int. The tests use the
// default 2026 for captures that should fall inside the demo tasks' period, and 2023 for captures
// that should fall outside the lobby task's period.
int fixedTime(int year = 2026)
{
    return int(QDateTime(QDate(year, 6, 1), QTime(12, 0)).toSecsSinceEpoch());
}

// Keeps the face captures and alarms of group 20, in order.
class LiveEvents : public IObserver<CEventBean>
{
public:
    // Attaching in the constructor and detaching in the destructor ties the registration to the
    // object's lifetime. Events raised before a test creates its LiveEvents are never recorded.
    LiveEvents() { svc()->AttachServiceEvent(this, EVT_GROUP_FACE_LIVE); }
    ~LiveEvents() override { svc()->DetachServiceEvent(this, EVT_GROUP_FACE_LIVE); }
    // The mutex guards the vectors against Captures and Alarms reading them. Other event types of
    // the group are dropped.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&m_mutex);
        if (e->eventType == EVT_FACE_CAPTURE)
            m_captures.push_back(e->faceSnap);
        else if (e->eventType == EVT_FACE_ALARM)
            m_alarms.push_back(e->faceAlarm);
    }
    // FlushEvents comes first so that events raised by the test's earlier calls are delivered
    // before the copy is taken. The copy is returned so the caller can read it after the lock is
    // released.
    std::vector<CFaceSnapLogInfo> Captures()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&m_mutex);
        return m_captures;
    }
    // Same flush-then-copy order as Captures, for the alarm records.
    std::vector<CFaceAlarmLogInfo> Alarms()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&m_mutex);
        return m_alarms;
    }

private:
    QMutex m_mutex;
    std::vector<CFaceSnapLogInfo> m_captures;
    std::vector<CFaceAlarmLogInfo> m_alarms;
};

// Reads a single page of at most 100 members, in the order FaceQueryLib gives. The total count and
// the return code are not checked, so the result is the list exactly as FaceQueryLib left it.
std::list<CFaceInfo> membersOf(long long libId)
{
    CFaceMemberQueryCond cond;
    cond.nPageSize = 100;
    int total = 0;
    std::list<CFaceInfo> members;
    svc()->FaceQueryLib(libId, cond, total, members);
    return members;
}

} // namespace

class TstSvcFaceLive : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test. It rebuilds the demo site and logs in, so no test sees another
    // test's subscriptions, tasks or records.
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Demo);
        QCOMPARE(TestSupport::LogIn(), 0);
    }

    // SmartSubscribe returns 1 only when the set of subscribed channels of that kind changes. The
    // lobby's first pane gives 1, the same pane again gives 0, and a second pane on the same
    // camera gives 0. The staff camera is new and gives 1. The vehicle kind keeps its own list, so
    // it gives 1.
    void subscriptionsReportChangesOfTheChannelSet()
    {
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyCamera, kPane), 1);
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyCamera, kPane), 0);
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyCamera, kPane + 1), 0);
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kStaffCamera, kPane + 2), 1);
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kStaffCamera, kPane + 3), 1);
        std::list<long long> faces;
        QCOMPARE(svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, faces), 0);
        // The lists are compared exactly, so order matters. Here both subscription order and
        // numeric order give 1, then 12.
        QCOMPARE(faces, (std::list<long long>{kLobbyCamera, kStaffCamera}));

        // kPane + 1 still watches the lobby, so dropping kPane leaves the channel set as it was
        // and returns 0. Dropping kPane + 1 then removes the lobby and returns 1. A third call
        // finds nothing to remove and returns 0.
        QCOMPARE(svc()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, kPane), 0);
        QCOMPARE(svc()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, kPane + 1), 1);
        QCOMPARE(svc()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, kPane + 1), 0);
        // A pane that switches camera moves its subscription.
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kVisitorCamera, kPane + 2), 1);
        QCOMPARE(svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, faces), 0);
        // The lobby left when both of its panes went, and the staff camera left when kPane + 2
        // moved, so only the visitor camera remains.
        QCOMPARE(faces, std::list<long long>{kVisitorCamera});

        // With a kind given, only that kind's list is emptied. The vehicle subscription made
        // earlier survives, as the next lines check.
        QCOMPARE(svc()->SmartSubscribeClear(SMART_SUBSCRIBE_FACE), 0);
        QCOMPARE(svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, faces), 0);
        QVERIFY(faces.empty());
        std::list<long long> vehicles;
        QCOMPARE(svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, vehicles), 0);
        QCOMPARE(vehicles, std::list<long long>{kStaffCamera});
        // Without a kind, every list is emptied.
        QCOMPARE(svc()->SmartSubscribeClear(), 0);
        QCOMPARE(svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, vehicles), 0);
        QVERIFY(vehicles.empty());
        // An unknown kind (7) and a null pane (0) both return 0, the same as a call that changes
        // nothing.
        QCOMPARE(svc()->SmartSubscribe(7, kLobbyCamera, kPane), 0);
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyCamera, 0), 0);
    }

    void suspectOnTheLobbyCameraRaisesABlacklistAlarm()
    {
        LiveEvents events;
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyCamera, kPane), 1);
        // This relies on the demo Suspects library having at least one member.
        const CFaceInfo suspect = membersOf(kSuspectsLib).front();
        // Pose and light change with the time; the task's 90 lets the closer looks through.
        for (int k = 0; k < 10; ++k)
            QVERIFY(SvcTest::RaiseFaceCapture(kLobbyCamera, fixedTime() + k, suspect.nId) > 0);
        // All ten captures come through because the lobby camera is subscribed.
        QCOMPARE(events.Captures().size(), size_t(10));
        const std::vector<CFaceAlarmLogInfo> alarms = events.Alarms();
        // Only some captures need to pass the task's 90. The check is that at least one does, and
        // that each alarm that does is correct.
        QVERIFY(!alarms.empty());
        for (const CFaceAlarmLogInfo& alarm : alarms) {
            QCOMPARE(alarm.nLibType, FACE_LIB_BLACK);
            QCOMPARE(alarm.nChnId, kLobbyCamera);
            QCOMPARE(alarm.faceInfo.nId, suspect.nId);
            QCOMPARE(alarm.faceInfo.strName, suspect.strName);
            // The lower bound is the lobby task's threshold. The upper bound of 99 keeps a live
            // capture below the 100 that FacePhotoSimilarity gives for a photo compared with
            // itself.
            QVERIFY2(alarm.nSimilarity >= 90 && alarm.nSimilarity <= 99,
                     QByteArray::number(alarm.nSimilarity));
        }
        // The stored alarm keeps its pictures and a copy of the member's photo.
        CFaceAlarmLogInfo stored;
        // The detail lookup needs the right library type as well as the id. The same alarm asked
        // for as whitelist returns 8, and so does an unknown id.
        QCOMPARE(svc()->FaceGetAlarmDetial(alarms.front().nId, FACE_LIB_BLACK, stored), 0);
        QCOMPARE(stored.nSimilarity, alarms.front().nSimilarity);
        QVERIFY(!stored.bySnapPic.isEmpty());
        QVERIFY(!stored.faceInfo.byLibPic.isEmpty());
        QCOMPARE(stored.faceInfo.strIdNo, suspect.strIdNo);
        QCOMPARE(svc()->FaceGetAlarmDetial(alarms.front().nId, FACE_LIB_WHITE, stored), 8);
        QCOMPARE(svc()->FaceGetAlarmDetial(999999, FACE_LIB_BLACK, stored), 8);
        // Each capture is a pass-through record with its scene file.
        const QString day = QDateTime::fromSecsSinceEpoch(fixedTime()).toString("yyyyMMdd");
        // Capture files are grouped in folders named after the local date of fixedTime, for
        // example 20260601. There is one scene file per capture, ten here.
        const QDir folder(TestSupport::DataDir() + "Face/Capture/" + day);
        QCOMPARE(folder.entryList({"*_scene.jpg"}, QDir::Files).size(), 10);
    }

    // Lowering task 1's threshold to 1 makes every capture alarm. This leaves only the matching
    // itself under test: each alarm must name the member who was shown, in the order raised.
    void membersScoreHighAgainstTheirOwnPhotoOnly()
    {
        // Every member's capture is recognised as that member, with 80 to 99.
        LiveEvents events;
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyCamera, kPane), 1);
        CFaceTaskInfo task;
        // Task 1 is taken to be the task on the lobby camera. The change has to reach the lobby's
        // matching for the alarm count below to hold.
        QCOMPARE(svc()->FaceGetTaskInfo(1, task), 0);
        task.nThreshold = 1;
        QCOMPARE(svc()->FaceModifyTaskInfo(task), 0);
        // Each member gets its own second, so no two captures share a time.
        int k = 0;
        const std::list<CFaceInfo> members = membersOf(kSuspectsLib);
        for (const CFaceInfo& member : members)
            QVERIFY(SvcTest::RaiseFaceCapture(kLobbyCamera, fixedTime() + k++, member.nId) > 0);
        const std::vector<CFaceAlarmLogInfo> alarms = events.Alarms();
        // One alarm per member. The loop below pairs them by position, so alarms must arrive in
        // the order the captures were raised.
        QCOMPARE(alarms.size(), members.size());
        auto member = members.begin();
        for (const CFaceAlarmLogInfo& alarm : alarms) {
            QCOMPARE(alarm.faceInfo.nId, member->nId);
            // 80 to 99 is the range claimed for a member against their own photo, looser than the
            // 90 that the lobby test needed.
            QVERIFY2(alarm.nSimilarity >= 80 && alarm.nSimilarity <= 99,
                     QByteArray::number(alarm.nSimilarity));
            ++member;
        }
    }

    void theDemoLibrariesTellTheirMembersApart()
    {
        // Every member of every demo library with a photo: under 70 against any other, and
        // a capture of one, whatever its pose and light, at least the lobby's 90 against
        // their own photo.
        std::vector<long long> withPhoto;
        // Library ids 1 to 5 are taken to cover the demo libraries.
        for (long long lib = 1; lib <= 5; ++lib) {
            for (const CFaceInfo& member : membersOf(lib)) {
                // A member compared with themselves scores 100 only when they have a photo.
                // Members without one are left out of the pairwise checks.
                if (SvcTest::FacePhotoSimilarity(member.nId, member.nId) == 100)
                    withPhoto.push_back(member.nId);
            }
        }
        // At least 40 members with photos, so the pairwise check covers a meaningful sample.
        QVERIFY(withPhoto.size() >= 40);
        // Each unordered pair is checked once. Starting b at a + 1 skips self pairs and mirrored
        // duplicates.
        for (size_t a = 0; a < withPhoto.size(); ++a) {
            for (size_t b = a + 1; b < withPhoto.size(); ++b) {
                const int score = SvcTest::FacePhotoSimilarity(withPhoto[a], withPhoto[b]);
                QVERIFY2(score >= 0 && score < 70,
                         qPrintable(QStringLiteral("members %1 and %2: %3")
                                        .arg(withPhoto[a]).arg(withPhoto[b]).arg(score)));
            }
        }
        for (long long member : withPhoto) {
            for (unsigned seed = 0; seed < 12; ++seed) {
                const int score =
                    SvcTest::FaceCaptureSimilarity(member, seed * 2654435761u + 17, member);
                QVERIFY2(score >= 90 && score <= 99,
                         qPrintable(QStringLiteral("member %1, capture %2: %3")
                                        .arg(member).arg(seed).arg(score)));
            }
        }
    }

    // Passing 0 as the member id raises a stranger. The staff camera's whitelist task alarms on a
    // face not in its library, and the alarm carries member id 0.
    void strangerOnAStaffCameraRaisesAWhitelistAlarm()
    {
        LiveEvents events;
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kStaffCamera, kPane), 1);
        QVERIFY(SvcTest::RaiseFaceCapture(kStaffCamera, fixedTime(), 0) > 0);
        const std::vector<CFaceAlarmLogInfo> alarms = events.Alarms();
        QCOMPARE(alarms.size(), size_t(1));
        QCOMPARE(alarms.front().nLibType, FACE_LIB_WHITE);
        QCOMPARE(alarms.front().faceInfo.nId, 0LL);
        // The alarm keeps the same source text as the capture it came from.
        QCOMPARE(alarms.front().strAlarmSrc, events.Captures().front().strAlarmSrc);
    }

    // Eleven captures still arrive, because both cameras are subscribed. Neither alarms: the
    // visitor camera's task is disabled, and the lobby captures in 2023 fall outside its task's
    // period.
    void noAlarmFromADisabledTaskOrOutsideTheTaskPeriod()
    {
        LiveEvents events;
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kVisitorCamera, kPane), 1);
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyCamera, kPane + 1), 1);
        QVERIFY(SvcTest::RaiseFaceCapture(kVisitorCamera, fixedTime(), 0) > 0);
        const CFaceInfo suspect = membersOf(kSuspectsLib).front();
        for (int k = 0; k < 10; ++k)
            QVERIFY(SvcTest::RaiseFaceCapture(kLobbyCamera, fixedTime(2023) + k, suspect.nId) > 0);
        QCOMPARE(events.Captures().size(), size_t(11));
        QVERIFY(events.Alarms().empty());
    }

    void eventsOnlyWhileTheChannelIsSubscribed()
    {
        LiveEvents events;
        // RaiseFaceCapture still succeeds before the subscription, but no capture or alarm event
        // reaches the observer.
        QVERIFY(SvcTest::RaiseFaceCapture(kStaffCamera, fixedTime(), 0) > 0);
        QVERIFY(events.Captures().empty());
        QVERIFY(events.Alarms().empty());
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kStaffCamera, kPane), 1);
        // Time plus 1 keeps this capture distinct from the unsubscribed one above.
        QVERIFY(SvcTest::RaiseFaceCapture(kStaffCamera, fixedTime() + 1, 0) > 0);
        QCOMPARE(events.Captures().size(), size_t(1));
        QCOMPARE(events.Alarms().size(), size_t(1));
        // The vehicle kind is another list.
        QCOMPARE(svc()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, kPane), 1);
        // Only a vehicle subscription is left on the camera, so the face capture below adds no
        // capture event and the count stays 1.
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kStaffCamera, kPane), 1);
        QVERIFY(SvcTest::RaiseFaceCapture(kStaffCamera, fixedTime() + 2, 0) > 0);
        QCOMPARE(events.Captures().size(), size_t(1));
    }

    // FaceCaptureDue is asked about each second of one hour, both with and without a subscription,
    // and the hits are counted.
    void capturesFollowTheirRhythm()
    {
        int subscribed = 0;
        int unsubscribed = 0;
        const long long hour = fixedTime();
        for (long long s = hour; s < hour + 3600; ++s) {
            subscribed += SvcTest::FaceCaptureDue(kLobbyCamera, s, true) ? 1 : 0;
            unsubscribed += SvcTest::FaceCaptureDue(kLobbyCamera, s, false) ? 1 : 0;
        }
        // Every 10 to 30 seconds, or every 2 to 5 minutes.
        QVERIFY2(subscribed >= 120 && subscribed <= 360, QByteArray::number(subscribed));
        QVERIFY2(unsubscribed >= 12 && unsubscribed <= 30, QByteArray::number(unsubscribed));
    }

    void recordsGoAfterThirtyDaysWithTheirFiles()
    {
        CFaceAlarmLogInfo record;
        record.nTime = fixedTime();
        record.nChnId = kLobbyCamera;
        record.strAlarmSrc = "Lobby";
        record.bySnapPic = QByteArrayLiteral("scene bytes");
        record.faceInfo.strName = "Kept";
        // Stored directly, with no capture, so only the record and its files are under test.
        const long long id = SvcTest::StoreFaceRecord(record, FACE_RECORD_ALARM);
        QVERIFY(id > 0);
        CFaceAlarmLogInfo stored;
        QCOMPARE(svc()->FaceGetAlarmDetial(id, FACE_LIB_BLACK, stored), 0);
        QCOMPARE(stored.bySnapPic, record.bySnapPic);
        QCOMPARE(stored.faceInfo.strName, record.faceInfo.strName);
        // 29 days of 86400 seconds after the record, it is still kept.
        SvcTest::PruneFaceRecords(fixedTime() + 29 * 86400);
        QCOMPARE(svc()->FaceGetAlarmDetial(id, FACE_LIB_BLACK, stored), 0);
        // After 31 days the record is gone (code 8). Its capture files go with it: the capture
        // folder either no longer exists or holds no day folders.
        SvcTest::PruneFaceRecords(fixedTime() + 31 * 86400);
        QCOMPARE(svc()->FaceGetAlarmDetial(id, FACE_LIB_BLACK, stored), 8);
        QVERIFY(!QDir(TestSupport::DataDir() + "Face/Capture").exists()
                || QDir(TestSupport::DataDir() + "Face/Capture")
                       .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                       .isEmpty());
    }

    // Once logged out, the detail lookup returns 2023 even for a record that exists.
    void alarmDetailNeedsASession()
    {
        CFaceAlarmLogInfo record;
        record.nTime = fixedTime();
        record.nChnId = kLobbyCamera;
        const long long id = SvcTest::StoreFaceRecord(record, FACE_RECORD_ALARM);
        QVERIFY(id > 0);
        QCOMPARE(svc()->SessionLogout(), 0);
        CFaceAlarmLogInfo stored;
        QCOMPARE(svc()->FaceGetAlarmDetial(id, FACE_LIB_BLACK, stored), 2023);
    }
};

} // namespace svc_tst_svc_face_live

// Expands the test entry point for this class. The moc include below supplies the meta-object code
// that Q_OBJECT needs for a class declared in a .cpp file.
OMNILO_TEST_MAIN(svc_tst_svc_face_live::TstSvcFaceLive)
#include "tst_svc_face_live.moc"
