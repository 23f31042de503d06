// Members added one at a time by an import: the photo check, the row and its photo file
// both or neither, the refusals, and the sample the demo site's first start writes.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace svc_tst_svc_face_import {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

void logIn()
{
    // A failing login records the failure but returns only from this helper, so the calling test
    // function goes on running.
    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
}

// Encodes a single-colour RGB32 image of the given size into memory in the given format, so only
// the size and the format vary between calls.
QByteArray pictureOf(int width, int height, const char* format = "PNG")
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Builds a member that passes every check an import makes: a name with non-ASCII characters, a 64
// x 80 PNG (above the 32-pixel minimum the picture check accepts) and attribute 2 set. Only the ID
// number varies, so a test can aim at the duplicate-ID or empty-ID refusals.
CFaceInfo memberWith(const std::string& idNo)
{
    CFaceInfo m;
    m.strName = "Imported 导入";
    m.nGender = 0;
    m.strIdNo = idNo;
    m.strLibPicName = "photo.png";
    m.byLibPic = pictureOf(64, 80);
    m.mapCustomProperty[2] = "Value";
    return m;
}

// Reads the first page of at most 100 members and discards the return code and the total, so a
// failed query shows up only as fewer members; the fixture library's 17 members fit in one page.
std::list<CFaceInfo> membersOf(long long libId)
{
    CFaceMemberQueryCond cond;
    cond.nPageSize = 100;
    int total = 0;
    std::list<CFaceInfo> members;
    svc()->FaceQueryLib(libId, cond, total, members);
    return members;
}

// Lists every file below dir, recursing into subfolders, as relative paths joined with '/', sorted
// by name within each folder. Folders add only their files, so an empty folder or a missing dir
// contributes nothing.
QStringList filesIn(const QString& dir)
{
    QStringList out;
    const QDir root(dir);
    for (const QFileInfo& info :
         root.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (info.isDir()) {
            for (const QString& inner : filesIn(info.filePath() + QLatin1Char('/')))
                out << info.fileName() + QLatin1Char('/') + inner;
        } else {
            out << info.fileName();
        }
    }
    return out;
}

} // namespace

// Each slot is one test case; QtTest runs init before every slot, so each starts from a fresh
// fixture site with an admin session.
class TstSvcFaceImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void processPicChecksThePicture_data();
    void processPicChecksThePicture();
    void importAddsTheMemberWithItsPhoto();
    void importRefusals();
    void aPhotoThatCannotBeWrittenLeavesNoMember();
    void theLimitHoldsWithTheCountReadOnce();
    void aListChecksEachMemberAsOne();
    void aListTheStoreRefusesAddsNone();
    void demoFirstStartWritesTheSample();
};

void TstSvcFaceImport::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    logIn();
}

// The rows bracket the size check: 31 pixels in either direction is refused and 32 x 32 is
// accepted, so the minimum is 32 on each side. Empty bytes and bytes that are not a picture get
// the same code as a picture that is too small.
void TstSvcFaceImport::processPicChecksThePicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expected");
    QTest::newRow("none") << QByteArray() << int(SVC_ERR_IMAGE_OPEN);
    QTest::newRow("no picture") << QByteArray("text, not a picture") << int(SVC_ERR_IMAGE_OPEN);
    QTest::newRow("31 wide") << pictureOf(31, 100) << int(SVC_ERR_IMAGE_OPEN);
    QTest::newRow("31 high") << pictureOf(100, 31) << int(SVC_ERR_IMAGE_OPEN);
    QTest::newRow("32 x 32") << pictureOf(32, 32) << 0;
    QTest::newRow("JPEG") << pictureOf(200, 240, "JPG") << 0;
}

void TstSvcFaceImport::processPicChecksThePicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expected);
    CFaceInfo member;
    // Only the photo bytes are set, so the result depends on the picture alone.
    member.byLibPic = bytes;
    QCOMPARE(svc()->FaceProcessPic(member), expected);
}

void TstSvcFaceImport::importAddsTheMemberWithItsPhoto()
{
    const long long libId = SvcTest::AddFixtureFaceLibrary();
    CFaceInfo member = memberWith("NEW-1");
    // The fixture library holds 17 members, so a successful import makes 18, and FaceImport writes
    // the new id back into member.
    QCOMPARE(svc()->FaceImport(libId, member), 0);
    QVERIFY(member.nId > 0);
    const std::list<CFaceInfo> members = membersOf(libId);
    QCOMPARE(members.size(), size_t(18));
    // The query orders members by id, so the newest member is the last one read.
    QCOMPARE(members.back(), member); // texts, attributes and photo bytes read back
    QVERIFY(SvcTest::FacePhotoExists(libId, member.nId));
    // After a successful import, no file ending in .new may remain in the library's folder.
    QVERIFY(QDir(QDir::cleanPath(SvcTest::FaceLibraryFolder(libId)))
                .entryList({QStringLiteral("*.new")}, QDir::Files)
                .isEmpty());
}

void TstSvcFaceImport::importRefusals()
{
    const long long libId = SvcTest::AddFixtureFaceLibrary();
    CFaceInfo taken = memberWith("ID100"); // the fixture's first member
    QCOMPARE(svc()->FaceImport(libId, taken), int(SVC_ERR_FACE_ID_NO_EXISTS));
    CFaceInfo empty = memberWith("");
    QCOMPARE(svc()->FaceImport(libId, empty), int(SVC_ERR_FACE_EMPTY_ID_NO));
    CFaceInfo noPicture = memberWith("NEW-2");
    noPicture.byLibPic = "junk";
    QCOMPARE(svc()->FaceImport(libId, noPicture), int(SVC_ERR_IMAGE_OPEN));
    CFaceInfo elsewhere = memberWith("NEW-3");
    // Library 9999 does not exist on the fixture site.
    QCOMPARE(svc()->FaceImport(9999, elsewhere), int(SVC_ERR_NOT_FOUND));
    // The texts' bound of a typed member holds for an imported one.
    CFaceInfo longName = memberWith("NEW-4");
    longName.strName = std::string(10000, 'n');
    QCOMPARE(svc()->FaceImport(libId, longName), int(SVC_ERR_INVALID_PARAM));
    CFaceInfo cut = memberWith("NEW-5");
    // The length constructor keeps the embedded NUL; constructing from the literal alone would
    // stop at it and pass a valid name.
    cut.strName = std::string("Cut\0Name", 8);
    QCOMPARE(svc()->FaceImport(libId, cut), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(membersOf(libId).size(), size_t(17));
    // The same ID number in another library is another person.
    CFaceLibInfo another;
    another.strName = "Another";
    QCOMPARE(svc()->FaceAddLib(another), 0);
    CFaceInfo other = memberWith("ID100");
    // The ID number refused in the fixture library is accepted in a new one, so uniqueness is
    // checked per library.
    QCOMPARE(svc()->FaceImport(another.nId, other), 0);
}

void TstSvcFaceImport::aPhotoThatCannotBeWrittenLeavesNoMember()
{
    CFaceLibInfo lib;
    lib.strName = "Blocked";
    QCOMPARE(svc()->FaceAddLib(lib), 0);
    // A file where the library's photo folder belongs: no photo can be written.
    const QString folder = QDir::cleanPath(SvcTest::FaceLibraryFolder(lib.nId));
    // Creates the parent folder so the blocking file can be created at the exact path of the photo
    // folder.
    QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CFaceInfo member = memberWith("NEW-1");
    // The photo cannot be written, so the import returns SVC_ERR_IO and no member row is left
    // behind.
    QCOMPARE(svc()->FaceImport(lib.nId, member), int(SVC_ERR_IO));
    QVERIFY(membersOf(lib.nId).empty());
    QVERIFY(QFile::remove(folder));
    // Once the blocker is gone, the same member imports, so the failed attempt left nothing that
    // counts against it.
    QCOMPARE(svc()->FaceImport(lib.nId, member), 0);
    QCOMPARE(membersOf(lib.nId).size(), size_t(1));
}

// An import reads the library's member count once and counts on from there: the limit holds
// to the member, also after a delete between two imports.
void TstSvcFaceImport::theLimitHoldsWithTheCountReadOnce()
{
    // A second library shows that the limit is counted per library.
    CFaceLibInfo full;
    full.strName = "Full";
    QCOMPARE(svc()->FaceAddLib(full), 0);
    CFaceLibInfo other;
    other.strName = "Other";
    QCOMPARE(svc()->FaceAddLib(other), 0);
    // Two below the limit, written straight into the file while the library is gone.
    CServiceManager::DelInstance();
    {
        // The service was deleted just above, so the rows go straight into the database file. The
        // braces end db and q before removeDatabase, which needs no live connection or query on
        // "fill".
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(TestSupport::DataDir() + QStringLiteral("omnilo.db"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The recursive CTE yields i = 1 .. kFaceMemberLimit - 2, so the library gets that many
        // rows with ID numbers S1, S2, and so on.
        QVERIFY2(q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1"
                                       " FROM n WHERE i < %1) INSERT INTO face_member(lib_id,"
                                       " name, id_no) SELECT %2, 'Seeded', 'S' || i FROM n")
                             .arg(kFaceMemberLimit - 2)
                             .arg(full.nId)),
                 qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    // Logging in through svc() creates the service again, and it reads the seeded rows as it
    // starts.
    logIn();
    // Returns the new id on success and the negated error code on refusal, so one value carries
    // both.
    const auto import = [](long long libId, const std::string& idNo) {
        CFaceInfo m = memberWith(idNo);
        const int rc = svc()->FaceImport(libId, m);
        return rc == 0 ? m.nId : -rc;
    };
    // Trace: L-1 reaches limit - 1 and L-2 reaches the limit, so L-3 is refused. After deleting
    // L-1, L-3 fits and L-4 is refused again. An import into the other library leaves this count
    // alone, so L-5 is still refused.
    const long long first = import(full.nId, "L-1");
    QVERIFY(first > 0);
    QVERIFY(import(full.nId, "L-2") > 0);
    QCOMPARE(import(full.nId, "L-3"), -(long long)SVC_ERR_FACE_MEMBER_LIMIT);
    std::list<CBatchTaskResult> items{{first, 0}};
    QCOMPARE(svc()->FaceDelete(full.nId, items), 0);
    QVERIFY(import(full.nId, "L-3") > 0);
    QCOMPARE(import(full.nId, "L-4"), -(long long)SVC_ERR_FACE_MEMBER_LIMIT);
    QVERIFY(import(other.nId, "L-4") > 0);
    QCOMPARE(import(full.nId, "L-5"), -(long long)SVC_ERR_FACE_MEMBER_LIMIT);

    // A list counts on from the same count, member by member.
    std::list<CBatchTaskResult> two{{first + 1, 0}, {first + 2, 0}};
    // The test relies on L-2 and the accepted L-3 holding the two ids right after first; removing
    // them leaves limit - 2 members.
    QCOMPARE(svc()->FaceDelete(full.nId, two), 0);
    std::list<CFaceInfo> list{memberWith("L-6"), memberWith("L-7"), memberWith("L-8")};
    std::list<int> results;
    QCOMPARE(svc()->FaceImportList(full.nId, list, results), 0);
    // Two free places are left, so the list's first two members fit and the third gets the limit
    // code.
    QCOMPARE(results, (std::list<int>{0, 0, SVC_ERR_FACE_MEMBER_LIMIT}));
    QCOMPARE(import(full.nId, "L-9"), -(long long)SVC_ERR_FACE_MEMBER_LIMIT);
}

// Each member of a list gets the result FaceImport would give it, the ID numbers of those
// before it in the list counted as stored.
void TstSvcFaceImport::aListChecksEachMemberAsOne()
{
    // Trace over the list: L-1 is added; ID100 belongs to the fixture; "" is empty; junk is not a
    // picture; the long name and the empty name are invalid; the second L-1 clashes with the first
    // one in this list; L-5 is added. That gives 17 + 2 = 19 members.
    const long long libId = SvcTest::AddFixtureFaceLibrary();
    CFaceInfo noPicture = memberWith("L-2");
    noPicture.byLibPic = "junk";
    CFaceInfo longName = memberWith("L-3");
    longName.strName = std::string(10000, 'n');
    CFaceInfo noName = memberWith("L-4");
    noName.strName.clear();
    std::list<CFaceInfo> list{memberWith("L-1"),
                              memberWith("ID100"),
                              memberWith(""),
                              noPicture,
                              longName,
                              noName,
                              memberWith("L-1"),
                              memberWith("L-5")};
    std::list<int> results;
    QCOMPARE(svc()->FaceImportList(libId, list, results), 0);
    QCOMPARE(results,
             (std::list<int>{0,
                             SVC_ERR_FACE_ID_NO_EXISTS,
                             SVC_ERR_FACE_EMPTY_ID_NO,
                             SVC_ERR_IMAGE_OPEN,
                             SVC_ERR_INVALID_PARAM,
                             SVC_ERR_INVALID_PARAM,
                             SVC_ERR_FACE_ID_NO_EXISTS,
                             0}));
    const std::list<CFaceInfo> members = membersOf(libId);
    QCOMPARE(members.size(), size_t(19));
    // The comparison holds only because FaceImportList writes each new id back into the list's own
    // elements.
    QCOMPARE(*std::next(members.begin(), 17), list.front()); // with its photo and new id
    QCOMPARE(members.back(), list.back());
    QVERIFY(SvcTest::FacePhotoExists(libId, list.back().nId));
    // A refused member keeps id 0.
    QCOMPARE(std::next(list.begin())->nId, 0LL);

    std::list<CFaceInfo> elsewhere{memberWith("L-6"), memberWith("")};
    // For an unknown library the call itself returns 0 and reports per member; the empty ID number
    // is reported as such rather than as not found.
    QCOMPARE(svc()->FaceImportList(9999, elsewhere, results), 0);
    QCOMPARE(results, (std::list<int>{SVC_ERR_NOT_FOUND, SVC_ERR_FACE_EMPTY_ID_NO}));
    SvcTest::SetLoginStatus(0);
    // Logged out, the whole call fails and results is cleared, even though it held two entries
    // before.
    QCOMPARE(svc()->FaceImportList(libId, elsewhere, results), int(SVC_ERR_USER_OFFLINE));
    QVERIFY(results.empty());
}

// A store that cannot write adds none of the list and leaves no photo behind; the list that
// follows, once it can, is checked against what the store really holds.
void TstSvcFaceImport::aListTheStoreRefusesAddsNone()
{
    const long long libId = SvcTest::AddFixtureFaceLibrary();
    const QString folder = SvcTest::FaceLibraryFolder(libId);
    const QStringList filesBefore = filesIn(folder);
    std::list<CFaceInfo> list{memberWith("R-1"), memberWith(""), memberWith("R-2")};
    std::list<int> results;
    // Writes are switched back on right after the call, before any check, so the checks and the
    // second list run against a writable store.
    SvcTest::SetStoreWritable(false);
    QCOMPARE(svc()->FaceImportList(libId, list, results), 0);
    SvcTest::SetStoreWritable(true);
    // Every member that reaches the store gets SVC_ERR_DB_OPERATE; the empty ID number is refused
    // before that.
    QCOMPARE(results,
             (std::list<int>{SVC_ERR_DB_OPERATE, SVC_ERR_FACE_EMPTY_ID_NO, SVC_ERR_DB_OPERATE}));
    for (const CFaceInfo& m : list)
        QCOMPARE(m.nId, 0LL);
    QCOMPARE(membersOf(libId).size(), size_t(17));
    // No photo was added or removed in the library folder.
    QCOMPARE(filesIn(folder), filesBefore);

    // The same list objects are passed again with id 0, and R-1 and R-2 are accepted, so the
    // failed attempt left no ID numbers counted as stored: 17 + 2 = 19.
    QCOMPARE(svc()->FaceImportList(libId, list, results), 0);
    QCOMPARE(results, (std::list<int>{0, SVC_ERR_FACE_EMPTY_ID_NO, 0}));
    QCOMPARE(membersOf(libId).size(), size_t(19));
}

void TstSvcFaceImport::demoFirstStartWritesTheSample()
{
    // The demo site's first start writes the import sample under Face/ImportSample, and it must
    // match the test data file for file.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    const QString written = TestSupport::DataDir() + QStringLiteral("Face/ImportSample/");
    const QString fixture = TestSupport::TestData(QStringLiteral("face/import/"));
    // Comparing the file lists first makes a missing or extra file fail before any contents are
    // read.
    QCOMPARE(filesIn(written), filesIn(fixture));
    for (const QString& name : filesIn(fixture)) {
        QFile a(written + name);
        QFile b(fixture + name);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray mine = a.readAll();
        const QByteArray theirs = b.readAll();
        if (name.endsWith(QLatin1String(".jpg"))) {
            // Encoders may differ by a byte; the pictures stay the same size and class.
            QCOMPARE(QImage::fromData(mine).size(), QImage::fromData(theirs).size());
            // Both files must fall on the same side of 524288 bytes.
            QCOMPARE(mine.size() > 524288, theirs.size() > 524288);
        } else {
            QCOMPARE(mine, theirs);
        }
    }
}

} // namespace svc_tst_svc_face_import

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_face_import::TstSvcFaceImport)
#include "tst_svc_face_import.moc"
