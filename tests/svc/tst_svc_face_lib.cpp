// Face libraries, members and custom attributes in the store: their errors, events and photo
// files.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QDir>
#include <QMutex>
#include <QtTest>

namespace svc_tst_svc_face_lib {

namespace {

// One recorded event: the probe's group, the event type, both parameters and the face library ids
// carried with it.
struct Seen
{
    int group;
    int type;
    long long p1;
    long long p2;
    std::list<long long> libs;
};

// Records the face events of one group.
class GroupProbe : public IObserver<CEventBean>
{
public:
    // Attaches for one event group in the constructor and detaches in the destructor, so a probe
    // only records while it is in scope.
    explicit GroupProbe(int group)
        : m_group(group)
    {
        CServiceManager::GetInstance()->AttachServiceEvent(this, group);
    }
    ~GroupProbe() override { CServiceManager::GetInstance()->DetachServiceEvent(this, m_group); }
    // Update and Take both lock the mutex, so an event that arrives during Take is kept for the
    // next one.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&m_mutex);
        m_seen.push_back({m_group, e->eventType, e->lParam1, e->lParam2, e->faceLibIds});
    }
    // Flushes pending events first so they are delivered before draining; the swap empties the
    // record, so each Take returns only the events since the previous one.
    std::vector<Seen> Take()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&m_mutex);
        std::vector<Seen> all;
        all.swap(m_seen);
        return all;
    }

private:
    int m_group;
    QMutex m_mutex;
    std::vector<Seen> m_seen;
};

// "group:type:p1:p2[:libs]" of every event the three groups saw.
QStringList eventsOf(GroupProbe& a, GroupProbe& b, GroupProbe& c)
{
    QStringList out;
    // Lines come probe by probe (all of a's, then b's, then c's), not in the order the events
    // happened, so expected lists follow that grouping.
    for (GroupProbe* probe : {&a, &b, &c}) {
        for (const Seen& s : probe->Take()) {
            QString line =
                QStringLiteral("%1:%2:%3:%4").arg(s.group).arg(s.type).arg(s.p1).arg(s.p2);
            for (long long lib : s.libs)
                line += QStringLiteral(":%1").arg(lib);
            out << line;
        }
    }
    return out;
}

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The type is cast without any check, so out-of-range values such as 2 reach the service
// unchanged.
CFaceLibInfo newLib(int type, const char* name)
{
    CFaceLibInfo lib;
    lib.nType = tagFaceLibType(type);
    lib.strName = name;
    return lib;
}

// When total is given, it gets the member count on success and the negated error code on failure;
// count starts at -1.
std::list<CFaceInfo> page(long long libId, int size, int offset, int* total = nullptr)
{
    CFaceMemberQueryCond cond;
    cond.nPageSize = size;
    cond.nOffset = offset;
    int count = -1;
    std::list<CFaceInfo> members;
    const int rc = svc()->FaceQueryLib(libId, cond, count, members);
    if (total)
        *total = rc == 0 ? count : -rc;
    return members;
}

} // namespace

class TstSvcFaceLib : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void demoSite();
    void libraryErrors_data();
    void libraryErrors();
    void libraryLimit();
    void writesRaiseTheirEvents();
    void deletingALibraryInUseKeepsIt();
    void deletingALibraryRemovesItsPhotos();
    void queryPagesByMemberId();
    void editKeepsPhotoAndHiddenValues();
    void editAndDeleteErrors();
    void attributes();
    void initKeepsRenamesAndFlags();
    void loggedOutGets2023();
};

void TstSvcFaceLib::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
}

void TstSvcFaceLib::demoSite()
{
    // This replaces the fixture site that init set up, so the login is done again.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    std::list<CFaceLibInfo> black;
    std::list<CFaceLibInfo> white;
    QCOMPARE(svc()->FaceGetLib(FACE_LIB_BLACK, black), 0);
    QCOMPARE(svc()->FaceGetLib(FACE_LIB_WHITE, white), 0);
    QStringList names;
    for (const auto& lib : black)
        names << QString::fromStdString(lib.strName);
    // The demo site holds three black libraries in this order and two white ones.
    QCOMPARE(names, (QStringList{"Wanted 通缉", "Empty", "Suspects 嫌疑人"}));
    QCOMPARE(white.size(), size_t(2));
    int total = 0;
    // The first black library has 33 members, so a page of 32 at offset 32 holds exactly one.
    const std::list<CFaceInfo> wanted = page(black.front().nId, 32, 32, &total);
    QCOMPARE(total, 33);
    QCOMPARE(wanted.size(), size_t(1));
    // On the demo site only the third black library and channel 1 are monitored.
    QVERIFY(svc()->isFaceLibMonitor(std::next(black.begin(), 2)->nId));
    QVERIFY(!svc()->isFaceLibMonitor(black.front().nId));
    QVERIFY(svc()->isFaceChnMonitor(1));
    QVERIFY(!svc()->isFaceChnMonitor(2));
    std::list<CCustomProperty> props;
    QCOMPARE(svc()->GetAllCustomProperty(props), 0);
    QStringList attrs;
    for (const auto& p : props)
        attrs << QStringLiteral("%1 %2 %3")
                     .arg(p.nIndex)
                     .arg(QString::fromStdString(p.strName))
                     .arg(p.bEnable);
    // Attributes 1 to 3 are enabled and 4 and 5 are not; the demo site renames only the first
    // three.
    QCOMPARE(
        attrs,
        (QStringList{
            "1 Height 1", "2 Department 部门 1", "3 Car 1", "4 Attribute4 0", "5 Attribute5 0"}));
}

// The name bound counts characters, not bytes: 20 CJK characters (60 bytes of UTF-8) pass, 21
// ASCII characters fail. Names are unique only within a type, and type 2 is unknown.
void TstSvcFaceLib::libraryErrors_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty name") << 0 << "" << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("unknown type") << 2 << "X" << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("name taken within the type") << 0 << "Taken" << int(SVC_ERR_NAME_EXISTS);
    QTest::newRow("same name, other type") << 1 << "Taken" << 0;
    QTest::newRow("20 characters") << 0 << QString(20, QChar(0x5e93)) << 0;
    QTest::newRow("21 characters") << 0 << QString(21, QLatin1Char('n')) << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("10,000 characters")
        << 0 << QString(10000, QLatin1Char('n')) << int(SVC_ERR_INVALID_PARAM);
}

void TstSvcFaceLib::libraryErrors()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, expected);
    // Every row first adds "Taken", so the conflict rows have something to clash with.
    CFaceLibInfo taken = newLib(0, "Taken");
    QCOMPARE(svc()->FaceAddLib(taken), 0);
    QVERIFY(taken.nId > 0);
    CFaceLibInfo lib = newLib(type, name.toUtf8().constData());
    // Id 0 makes FaceAddLib add a new record.
    QCOMPARE(lib.nId, 0LL); // a new record adds
    QCOMPARE(svc()->FaceAddLib(lib), expected);

    CFaceLibInfo other = newLib(0, "Other");
    QCOMPARE(svc()->FaceAddLib(other), 0);
    // An edit must keep the same name bound as an add; only the rows over it test this.
    if (name.size() > kFaceLibNameMax) {
        other.strName = name.toStdString();
        QCOMPARE(svc()->FaceEditLib(other), int(SVC_ERR_INVALID_PARAM));
    }
    other.strName = "Taken";
    QCOMPARE(svc()->FaceEditLib(other), int(SVC_ERR_NAME_EXISTS));
    CFaceLibInfo read;
    QCOMPARE(svc()->FaceGetLibInfo(other.nId, read), 0);
    // The refused rename left the stored name unchanged.
    QCOMPARE(read.strName, std::string("Other"));
    QCOMPARE(svc()->FaceGetLibInfo(9999, read), int(SVC_ERR_NOT_FOUND));
}

void TstSvcFaceLib::libraryLimit()
{
    for (int i = 0; i < kFaceLibLimit; ++i) {
        // Alternating the types shows that the limit counts libraries of both types together; the
        // names L0, L1, and so on stay distinct.
        CFaceLibInfo lib = newLib(i % 2, qPrintable(QStringLiteral("L%1").arg(i)));
        QCOMPARE(svc()->FaceAddLib(lib), 0);
    }
    CFaceLibInfo one = newLib(0, "One too many");
    QCOMPARE(svc()->FaceAddLib(one), int(SVC_ERR_FACE_LIB_LIMIT));
}

void TstSvcFaceLib::writesRaiseTheirEvents()
{
    GroupProbe g19(EVT_GROUP_FACE_LIB), g20(EVT_GROUP_FACE_LIVE), g21(EVT_GROUP_FACE_TASK);
    CFaceLibInfo lib = newLib(1, "Guests");
    QCOMPARE(svc()->FaceAddLib(lib), 0);
    const long long id = lib.nId;
    // Adding or editing a library raises type 79 with the library id and 0 in the library and task
    // groups, and nothing in the live group.
    QCOMPARE(
        eventsOf(g19, g20, g21),
        (QStringList{QStringLiteral("19:79:%1:0").arg(id), QStringLiteral("21:79:%1:0").arg(id)}));
    lib.strName = "Guests 2";
    QCOMPARE(svc()->FaceEditLib(lib), 0);
    QCOMPARE(
        eventsOf(g19, g20, g21),
        (QStringList{QStringLiteral("19:79:%1:0").arg(id), QStringLiteral("21:79:%1:0").arg(id)}));

    const long long fixture = SvcTest::AddFixtureFaceLibrary();
    CFaceInfo member = page(fixture, 16, 0).front();
    member.strCity = "Chaoyang";
    QCOMPARE(svc()->FaceEditInfo(fixture, member), 0);
    // Only the edit's event appears, so adding the fixture library raised nothing these probes
    // record; member edits and deletes carry the library id in their list.
    QCOMPARE(eventsOf(g19, g20, g21), QStringList{QStringLiteral("19:81:0:1:%1").arg(fixture)});
    std::list<CBatchTaskResult> items{{member.nId, 0}};
    QCOMPARE(svc()->FaceDelete(fixture, items), 0);
    QCOMPARE(eventsOf(g19, g20, g21), QStringList{QStringLiteral("19:81:0:1:%1").arg(fixture)});

    CCustomProperty prop;
    QCOMPARE(svc()->FaceGetPropertyInfo(2, prop), 0);
    prop.bEnable = 0;
    QCOMPARE(svc()->FaceEditProperty(prop), 0);
    // An attribute edit raises type 80 in the library group only.
    QCOMPARE(eventsOf(g19, g20, g21), QStringList{"19:80:0:0"});

    CFaceTaskInfo task;
    task.nLibId = id;
    task.strName = "Watch";
    QVERIFY(SvcTest::AddFaceTask(task) > 0);
    // A new task raises type 82 in the task group only.
    QCOMPARE(eventsOf(g19, g20, g21), QStringList{"21:82:0:0"});

    QCOMPARE(svc()->FaceDeleteLib(fixture), 0);
    // A library delete raises the same type as an add, with 1 in place of 0 as the second
    // parameter.
    QCOMPARE(eventsOf(g19, g20, g21),
             (QStringList{QStringLiteral("19:79:%1:1").arg(fixture),
                          QStringLiteral("21:79:%1:1").arg(fixture)}));
}

void TstSvcFaceLib::deletingALibraryInUseKeepsIt()
{
    const long long libId = SvcTest::AddFixtureFaceLibrary();
    CFaceTaskInfo task;
    task.nLibId = libId;
    // A task with status 0 still counts as using the library and its channel.
    task.nStatus = 0; // a disabled task uses it too
    task.listChnId = {MakeChannelId(2, 3)};
    const long long taskId = SvcTest::AddFaceTask(task);
    QVERIFY(svc()->isFaceLibMonitor(libId));
    QVERIFY(svc()->isFaceChnMonitor(MakeChannelId(2, 3)));
    // The refused delete keeps all 17 members and their photos.
    QCOMPARE(svc()->FaceDeleteLib(libId), int(SVC_ERR_FACE_LIB_IN_USE));
    int total = 0;
    page(libId, 16, 0, &total);
    QCOMPARE(total, 17);
    QVERIFY(SvcTest::FacePhotoExists(libId, page(libId, 1, 0).front().nId));

    QVERIFY(SvcTest::RemoveFaceTask(taskId));
    QVERIFY(!svc()->isFaceLibMonitor(libId));
    // Once the task is removed, the library is no longer in use and the delete succeeds.
    QCOMPARE(svc()->FaceDeleteLib(libId), 0);
}

void TstSvcFaceLib::deletingALibraryRemovesItsPhotos()
{
    const long long doomed = SvcTest::AddFixtureFaceLibrary();
    const long long kept = SvcTest::AddFixtureFaceLibrary(FACE_LIB_WHITE);
    const long long firstDoomed = page(doomed, 1, 0).front().nId;
    QVERIFY(SvcTest::FacePhotoExists(doomed, firstDoomed));
    QCOMPARE(svc()->FaceDeleteLib(doomed), 0);
    QVERIFY(!SvcTest::FacePhotoExists(doomed, firstDoomed));
    // Deleting a library removes its whole Face/Library/<id> folder, not just the photo files.
    QVERIFY(!QDir(TestSupport::DataDir() + QStringLiteral("Face/Library/%1").arg(doomed)).exists());
    int total = 0;
    page(doomed, 16, 0, &total);
    // The deleted library now reads as not found, negated by page.
    QCOMPARE(total, -int(SVC_ERR_NOT_FOUND));
    page(kept, 16, 0, &total);
    QCOMPARE(total, 17);
    // The white library made from the same fixture keeps its members and photos.
    QVERIFY(SvcTest::FacePhotoExists(kept, page(kept, 1, 0).front().nId));
    // Deleting members removes their files one by one.
    const long long gone = page(kept, 1, 0).front().nId;
    std::list<CBatchTaskResult> items{{gone, 0}};
    QCOMPARE(svc()->FaceDelete(kept, items), 0);
    QVERIFY(!SvcTest::FacePhotoExists(kept, gone));
}

void TstSvcFaceLib::queryPagesByMemberId()
{
    const long long libId = SvcTest::AddFixtureFaceLibrary();
    int total = 0;
    // A page of 16 at offset 16 holds only the 17th member.
    const std::list<CFaceInfo> last = page(libId, 16, 16, &total);
    QCOMPARE(total, 17);
    QCOMPARE(last.size(), size_t(1));
    const std::list<CFaceInfo> first = page(libId, 16, 0);
    QCOMPARE(first.size(), size_t(16));
    long long previous = 0;
    // Members come back in ascending id order, across pages too.
    for (const CFaceInfo& m : first) {
        QVERIFY(m.nId > previous);
        previous = m.nId;
    }
    QVERIFY(last.front().nId > previous);
    // The fixture's seventh member has no photo, and the eighth stores bytes that are not a
    // picture; both are returned exactly as stored.
    const CFaceInfo& noPhoto = *std::next(first.begin(), 6);
    QVERIFY(noPhoto.byLibPic.isEmpty());
    QCOMPARE(std::next(first.begin(), 7)->byLibPic, QByteArray("no picture"));
    QVERIFY(!first.front().byLibPic.isEmpty());
    QCOMPARE(first.front().strName, std::string("张三"));
    QCOMPARE(first.front().strLibPicName, std::string("p0.jpg"));
    QVERIFY(std::next(first.begin(), 2)->mapCustomProperty.empty());
    CFaceMemberQueryCond bad;
    bad.nPageSize = 0;
    std::list<CFaceInfo> none;
    // A page size of 0 is refused.
    QCOMPARE(svc()->FaceQueryLib(libId, bad, total, none), int(SVC_ERR_INVALID_PARAM));
}

void TstSvcFaceLib::editKeepsPhotoAndHiddenValues()
{
    const long long libId = SvcTest::AddFixtureFaceLibrary();
    const CFaceInfo before = page(libId, 1, 0).front();
    CFaceInfo edit; // as the member dialog sends it: no photo, only the shown attributes
    edit.nId = before.nId;
    edit.strName = "李四";
    edit.nGender = 0;
    edit.strBirth = "1970/1/2";
    edit.nIdType = 2;
    edit.strIdNo = "  ";
    edit.mapCustomProperty[1] = "";
    edit.mapCustomProperty[2] = "new";
    // An edit without photo bytes keeps the stored photo and its file name.
    QCOMPARE(svc()->FaceEditInfo(libId, edit), 0);
    const CFaceInfo after = page(libId, 1, 0).front();
    QCOMPARE(after.byLibPic, before.byLibPic);
    QCOMPARE(after.strLibPicName, before.strLibPicName);
    QCOMPARE(after.strName, std::string("李四"));
    // An ID number of spaces is accepted and stored untrimmed.
    QCOMPARE(after.strIdNo, std::string("  "));
    QCOMPARE(after.nIdType, 2);
    // Attributes missing from the edit (3 and 4) keep their stored values; one given as empty is
    // set to empty.
    QCOMPARE(after.mapCustomProperty,
             (std::map<long long, std::string>{{1, ""}, {2, "new"}, {3, "C0"}, {4, "D0"}}));
}

void TstSvcFaceLib::editAndDeleteErrors()
{
    const long long libId = SvcTest::AddFixtureFaceLibrary();
    const std::list<CFaceInfo> members = page(libId, 2, 0);
    CFaceInfo edit = members.front();
    edit.strIdNo = members.back().strIdNo;
    // The second member's ID number is already taken in this library.
    QCOMPARE(svc()->FaceEditInfo(libId, edit), int(SVC_ERR_FACE_ID_NO_EXISTS));
    edit.strIdNo.clear();
    QCOMPARE(svc()->FaceEditInfo(libId, edit), int(SVC_ERR_FACE_EMPTY_ID_NO));
    edit.strIdNo = "fresh";
    // libId + 1 names no library here.
    QCOMPARE(svc()->FaceEditInfo(libId + 1, edit), int(SVC_ERR_NOT_FOUND));
    // Each text within the bound the library keeps, imported or typed.
    edit.strName = std::string(kFaceMemberTextMax, 'n');
    edit.mapCustomProperty[2] = std::string(kFaceMemberTextMax + 1, 'a');
    QCOMPARE(svc()->FaceEditInfo(libId, edit), int(SVC_ERR_INVALID_PARAM));
    edit.mapCustomProperty[2] = "a";
    edit.strCity = std::string(10000, 'c');
    QCOMPARE(svc()->FaceEditInfo(libId, edit), int(SVC_ERR_INVALID_PARAM));
    edit.strCity = std::string("Ci\0ty", 5);
    QCOMPARE(svc()->FaceEditInfo(libId, edit), int(SVC_ERR_INVALID_PARAM));
    edit.strCity = "City";
    QCOMPARE(svc()->FaceEditInfo(libId, edit), 0);

    std::list<CBatchTaskResult> items{
        {members.front().nId, 0}, {99999, 0}, {members.back().nId, 0}};
    // The call returns 0 and writes each item's own result into items: the unknown id gets
    // SVC_ERR_NOT_FOUND while the others are deleted, leaving 17 - 2 = 15.
    QCOMPARE(svc()->FaceDelete(libId, items), 0);
    QCOMPARE(items,
             (std::list<CBatchTaskResult>{
                 {members.front().nId, 0}, {99999, SVC_ERR_NOT_FOUND}, {members.back().nId, 0}}));
    int total = 0;
    page(libId, 16, 0, &total);
    QCOMPARE(total, 15);
}

void TstSvcFaceLib::attributes()
{
    CCustomProperty prop;
    // There are five attributes, so index 6 is not found.
    QCOMPARE(svc()->FaceGetPropertyInfo(6, prop), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->FaceGetPropertyInfo(4, prop), 0);
    QCOMPARE(prop.bEnable, 0);
    // Any nonzero flag is stored as 1, and a name of one space passes, while an empty name is
    // refused.
    prop.bEnable = 7;
    prop.strName = " ";
    QCOMPARE(svc()->FaceEditProperty(prop), 0);
    QCOMPARE(svc()->FaceGetPropertyInfo(4, prop), 0);
    QCOMPARE(prop.bEnable, 1);
    QCOMPARE(prop.strName, std::string(" "));
    prop.strName.clear();
    QCOMPARE(svc()->FaceEditProperty(prop), int(SVC_ERR_INVALID_PARAM));
}

void TstSvcFaceLib::initKeepsRenamesAndFlags()
{
    CCustomProperty renamed;
    QCOMPARE(svc()->FaceGetPropertyInfo(2, renamed), 0);
    renamed.strName = "Team";
    renamed.bEnable = 0;
    QCOMPARE(svc()->FaceEditProperty(renamed), 0);
    CCustomProperty switched; // only switched on, never renamed
    QCOMPARE(svc()->FaceGetPropertyInfo(5, switched), 0);
    switched.bEnable = 1;
    QCOMPARE(svc()->FaceEditProperty(switched), 0);

    std::list<CCustomProperty> defaults;
    for (int i = 1; i <= 5; ++i) {
        CCustomProperty p;
        p.nIndex = i;
        p.strName = "属性" + std::to_string(i);
        defaults.push_back(p);
    }
    // Initialising with defaults keeps every flag and every rename: attribute 2 keeps "Team" and
    // its off flag, while attributes never renamed take the default names. Attribute 5 keeps the
    // flag it was switched on with.
    QCOMPARE(svc()->InitCustomProperty(defaults), 0);
    std::list<CCustomProperty> props;
    QCOMPARE(svc()->GetAllCustomProperty(props), 0);
    QStringList shown;
    for (const auto& p : props)
        shown << QStringLiteral("%1 %2").arg(QString::fromStdString(p.strName)).arg(p.bEnable);
    QCOMPARE(shown, (QStringList{"属性1 1", "Team 0", "属性3 1", "属性4 0", "属性5 1"}));
}

void TstSvcFaceLib::loggedOutGets2023()
{
    // The library is added while logged in, so the refusals below come from the missing session,
    // not from a missing library.
    const long long libId = SvcTest::AddFixtureFaceLibrary();
    QCOMPARE(svc()->SessionLogout(), 0);
    std::list<CFaceLibInfo> libs;
    // While logged out, every call shown returns SVC_ERR_USER_OFFLINE; the query's code reaches
    // total negated through page.
    QCOMPARE(svc()->FaceGetLib(0, libs), int(SVC_ERR_USER_OFFLINE));
    CFaceLibInfo lib = newLib(0, "X");
    QCOMPARE(svc()->FaceAddLib(lib), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(svc()->FaceDeleteLib(libId), int(SVC_ERR_USER_OFFLINE));
    int total = 0;
    page(libId, 16, 0, &total);
    QCOMPARE(total, -int(SVC_ERR_USER_OFFLINE));
    std::list<CCustomProperty> props;
    QCOMPARE(svc()->GetAllCustomProperty(props), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(svc()->InitCustomProperty(props), int(SVC_ERR_USER_OFFLINE));
}

} // namespace svc_tst_svc_face_lib

OMNILO_TEST_MAIN(svc_tst_svc_face_lib::TstSvcFaceLib)
#include "tst_svc_face_lib.moc"
