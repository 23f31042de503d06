/*
 * Exercises the e-map part of the service: adding and deleting map elements with a result per
 * item, finding the spot of a channel, the picture library with its size and decode checks and its
 * files in the picture folder, and the cameras of an organisation or group. init seeds the Fixture
 * site and logs in before every slot, and cleanup clears any fault injected by SvcTest::FailNext.
 * EmapEvents subscribes to the map event group for its own lifetime and hands back the events seen
 * so far, flushed and sorted, so delivery order does not matter. Test images are written into a
 * temporary folder owned by the test object.
 */
#include "common_util.h"
#include "service_manager.h"
#include "svc_test_control.h"

#include "test_support.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <mutex>

namespace svc_tst_svc_emap {

namespace {

CServiceManager* emapSvc()
{
    return CServiceManager::GetInstance();
}

// The map events of group 9 as "type:map".
class EmapEvents : public IObserver<CEventBean>
{
public:
    // Subscribes on construction and unsubscribes on destruction, so a local instance sees only
    // the events of its own test.
    EmapEvents() { emapSvc()->AttachServiceEvent(this, EVT_GROUP_EMAP); }
    ~EmapEvents() override { emapSvc()->DetachServiceEvent(this, EVT_GROUP_EMAP); }
    void Update(CEventBean* event) override
    {
        // Update and Take both touch m_seen, so each holds the mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen << QStringLiteral("%1:%2").arg(event->eventType).arg(event->lParam1);
    }
    QStringList Take()
    {
        // Flushes first so events still queued are delivered before the list is read.
        SvcTest::FlushEvents();
        std::lock_guard<std::mutex> lock(m_mutex);
        QStringList all = m_seen;
        m_seen.clear();
        // Sorts the strings, so 53:1 comes before 53:2 whatever order they arrived in.
        all.sort();
        return all;
    }

private:
    std::mutex m_mutex;
    QStringList m_seen;
};

std::list<CBatchTaskResult> emapItems(std::initializer_list<long long> ids)
{
    std::list<CBatchTaskResult> out;
    for (long long id : ids)
        out.push_back({id, -1});
    return out;
}

QList<int> emapCodes(const std::list<CBatchTaskResult>& items)
{
    QList<int> codes;
    for (const CBatchTaskResult& item : items)
        codes << item.m_nResult;
    return codes;
}

bool emapExists(long long id)
{
    CEmapPointBean e;
    // Any nonzero code from the lookup counts as absent.
    return emapSvc()->EmapGetElement(id, e) == 0;
}

QStringList picFolderEntries()
{
    // Lists only files of the picture folder; comparing before and after shows whether a picture
    // file was added or left behind.
    return QDir(QString::fromStdString(CCommonUtil::GetPicTempDir())).entryList(QDir::Files);
}

} // namespace

// Adding and deleting map elements, the picture library and the cameras of a group, on the
// fixture's maps: root 1 with zone 2 and spots 10-12, the zone with spot 13.
class TestSvcEmap : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addElementAssignsIdAndRaises();
    void addElementRefusals_data();
    void addElementRefusals();
    void deleteZoneTakesWhatIsBelow();
    void deleteSpotsPerItem();
    void relatedPointIsTheFirstSpot();
    void picturesAreListed();
    void addPicture_data();
    void addPicture();
    void forcedAddFailureLeavesNothing();
    void deletePictureTakesItsMaps();
    void camerasOfOrganisationOrGroup();

private:
    // Lives as long as the test object; every image written by writeImage goes into it.
    QTemporaryDir m_files;
    QString writeImage(const QString& name, qint64 padTo = 0);
};

void TestSvcEmap::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TestSvcEmap::cleanup()
{
    SvcTest::ClearFaults();
}

QString TestSvcEmap::writeImage(const QString& name, qint64 padTo)
{
    // Writes a 40 by 30 image; with padTo above zero it then appends zero bytes until the file is
    // exactly padTo bytes long.
    const QString path = m_files.filePath(name);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path);
    if (padTo > 0) {
        // Bytes after the image's end leave it readable.
        QFile f(path);
        f.open(QIODevice::Append);
        // Pads by the gap between the wanted and the present size, e.g. 20971520 minus the small
        // PNG's own size.
        f.write(QByteArray(int(padTo - f.size()), '\0'));
    }
    return path;
}

void TestSvcEmap::addElementAssignsIdAndRaises()
{
    EmapEvents events;
    CEmapPointBean spot;
    spot.parentId = 2;
    spot.targetId = MakeChannelId(2, 2);
    spot.name = "Recorder 3";
    spot.x = 15;
    QCOMPARE(emapSvc()->EmapAddElement(spot), 0);
    // Spots 10 to 13 exist, so the new spot takes id 14.
    QCOMPARE(spot.id, 14);
    CEmapBean zone;
    QCOMPARE(emapSvc()->EmapGetElement(2, zone), 0);
    // The zone under root 1 reports layer 1.
    QCOMPARE(zone.layer, 1);
    // Last on its map.
    QCOMPARE(zone.elements.back(), spot);
    // One event of type 53 names the map that got the spot.
    QCOMPARE(events.Take(), QStringList{QStringLiteral("53:2")});
}

void TestSvcEmap::addElementRefusals_data()
{
    QTest::addColumn<long long>("parent");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    // The Fixture already has root 1, so a second map without a parent is refused.
    QTest::newRow("second root map") << 0LL << 1 << int(SVC_ERR_ROOT_MAP_EXISTS);
    // A spot needs a map as its parent.
    QTest::newRow("spot on no map") << 0LL << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("unknown map") << 77LL << 1 << int(SVC_ERR_NOT_FOUND);
    // A spot id as parent is treated as no map at all.
    QTest::newRow("spot as parent") << 10LL << 0 << int(SVC_ERR_NOT_FOUND);
}

void TestSvcEmap::addElementRefusals()
{
    QFETCH(long long, parent);
    QFETCH(int, kind);
    QFETCH(int, code);
    EmapEvents events;
    CEmapPointBean e;
    e.parentId = parent;
    e.kind = kind;
    e.targetId = 1;
    QCOMPARE(emapSvc()->EmapAddElement(e), code);
    // On refusal no id is given; the element keeps -1.
    QCOMPARE(e.id, -1);
    // A refused add raises no event.
    QVERIFY(events.Take().isEmpty());
}

void TestSvcEmap::deleteZoneTakesWhatIsBelow()
{
    EmapEvents events;
    auto items = emapItems({2, 10, 99});
    // Returns 0 even though two items fail; each item carries its own code, 8 for the spot and for
    // the unknown id.
    QCOMPARE(emapSvc()->EmapDelHotZones(items), 0);
    // A spot is no zone.
    QCOMPARE(emapCodes(items), (QList<int>{0, 8, 8}));
    QVERIFY(!emapExists(2));
    // Spot 13 lay on zone 2 and goes with it; spot 10 on the root stays.
    QVERIFY(!emapExists(13));
    QVERIFY(emapExists(10));
    // One event, for the map that held the zone: root 1.
    QCOMPARE(events.Take(), QStringList{QStringLiteral("53:1")});

    // The root goes with all that is left.
    items = emapItems({1});
    QCOMPARE(emapSvc()->EmapDelHotZones(items), 0);
    QVERIFY(!emapExists(10));
    std::list<CEmapPointBean> roots;
    QCOMPARE(emapSvc()->EmapGetHotZone(0, roots), 0);
    QVERIFY(roots.empty());
    // Deleting the root reports map 0, its parent.
    QCOMPARE(events.Take(), QStringList{QStringLiteral("53:0")});
}

void TestSvcEmap::deleteSpotsPerItem()
{
    EmapEvents events;
    auto items = emapItems({10, 2, 13, 500});
    QCOMPARE(emapSvc()->EmapDelHotPoints(items), 0);
    // Zone 2 and unknown 500 get 8; the call itself still succeeds.
    QCOMPARE(emapCodes(items), (QList<int>{0, 8, 0, 8}));
    QVERIFY(!emapExists(10));
    QVERIFY(emapExists(2));
    // One event per map that lost a spot: 10 was on 1, 13 on 2.
    QCOMPARE(events.Take(), (QStringList{QStringLiteral("53:1"), QStringLiteral("53:2")}));
    std::list<CBatchTaskResult> none;
    // An empty item list is refused.
    QCOMPARE(emapSvc()->EmapDelHotPoints(none), int(SVC_ERR_INVALID_PARAM));
}

void TestSvcEmap::relatedPointIsTheFirstSpot()
{
    CEmapPointBean spot;
    spot.parentId = 1;
    spot.targetId = MakeChannelId(2, 1);
    QCOMPARE(emapSvc()->EmapAddElement(spot), 0);
    CEmapPointBean found;
    // The new spot on root 1 also targets channel (2, 1), yet the lookup returns stored spot 13 on
    // zone 2.
    QCOMPARE(emapSvc()->EmapGetRelatedPoint(MakeChannelId(2, 1), found), 0);
    QCOMPARE(found.id, 13);
    QCOMPARE(found.parentId, 2);
    // No spot targets channel (2, 2).
    QCOMPARE(emapSvc()->EmapGetRelatedPoint(MakeChannelId(2, 2), found), int(SVC_ERR_NOT_FOUND));
}

void TestSvcEmap::picturesAreListed()
{
    std::list<CEmapPic> pictures;
    QCOMPARE(emapSvc()->PicQueryElement(pictures), 0);
    // The Fixture library holds two pictures, Site first, whose local file is named in the picture
    // folder.
    QCOMPARE(pictures.size(), size_t(2));
    QCOMPARE(pictures.front().name, QStringLiteral("Site"));
    QCOMPARE(pictures.front().localFileName,
             QString::fromStdString(CCommonUtil::GetPicTempDir()) + QStringLiteral("emap_site.png"));
    QVERIFY(QFile::exists(pictures.back().localFileName));
}

void TestSvcEmap::addPicture_data()
{
    // size picks how addPicture makes the file: zero or more writes an image padded to that size,
    // -1 writes plain text, -2 writes nothing and -3 uses a test data file.
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("code");
    QTest::newRow("image") << "plan.png" << 0LL << 0;
    // The size limit is inclusive: 20971520 bytes pass, 20971521 are refused.
    QTest::newRow("at the limit") << "limit.png" << 20971520LL << 0;
    QTest::newRow("a byte over") << "over.png" << 20971521LL << int(SVC_ERR_IMAGE_TOO_LARGE);
    QTest::newRow("no image") << "text.png" << -1LL << int(SVC_ERR_IMAGE_OPEN);
    QTest::newRow("missing") << "missing.png" << -2LL << int(SVC_ERR_FILE_NOT_EXIST);
    // A small file whose header claims 72 megapixels: decoded it would take 288 MB.
    QTest::newRow("too many pixels") << "too_many_pixels.png" << -3LL
                                     << int(SVC_ERR_IMAGE_TOO_LARGE);
}

void TestSvcEmap::addPicture()
{
    QFETCH(QString, file);
    QFETCH(qint64, size);
    QFETCH(int, code);
    QString path = m_files.filePath(file);
    if (size >= 0) {
        path = writeImage(file, size);
    } else if (size == -1) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("floor plan");
    } else if (size == -3) {
        path = TestSupport::TestData(QStringLiteral("emap/") + file);
    }
    // Taken after the file is made and before the add, so only the add's effect on the picture
    // folder is compared.
    const QStringList before = picFolderEntries();
    CEmapPic pic;
    pic.name = QStringLiteral("Plan");
    pic.localFileName = path;
    QCOMPARE(emapSvc()->PicAddElement(pic), code);
    std::list<CEmapPic> pictures;
    emapSvc()->PicQueryElement(pictures);
    // Any refusal leaves the library at two pictures and the picture folder as it was.
    if (code != 0) {
        QCOMPARE(pictures.size(), size_t(2));
        QCOMPARE(picFolderEntries(), before);
        return;
    }
    // The new picture takes id 3, after the two stored.
    QCOMPARE(pic.id, 3);
    QCOMPARE(pictures.back().id, 3);
    QCOMPARE(pictures.back().name, QStringLiteral("Plan"));
    QCOMPARE(pictures.back().fileName, pic.fileName);
    // The local copy has the source's size, padding included.
    QCOMPARE(QFileInfo(pic.localFileName).size(), QFileInfo(path).size());
    QCOMPARE(picFolderEntries().size(), before.size() + 1);
}

void TestSvcEmap::forcedAddFailureLeavesNothing()
{
    const QStringList before = picFolderEntries();
    // Forces a database error on the next add of a valid image; neither a library entry nor a
    // copied file may remain.
    SvcTest::FailNext("PicAddElement", SVC_ERR_DB_OPERATE);
    CEmapPic pic;
    pic.name = QStringLiteral("Plan");
    pic.localFileName = writeImage(QStringLiteral("forced.png"));
    QCOMPARE(emapSvc()->PicAddElement(pic), int(SVC_ERR_DB_OPERATE));
    QCOMPARE(picFolderEntries(), before);
    std::list<CEmapPic> pictures;
    emapSvc()->PicQueryElement(pictures);
    QCOMPARE(pictures.size(), size_t(2));
}

void TestSvcEmap::deletePictureTakesItsMaps()
{
    EmapEvents events;
    auto items = emapItems({2, 42});
    QCOMPARE(emapSvc()->PicDelElements(items), 0);
    // Unknown picture 42 gets 8 while the call succeeds.
    QCOMPARE(emapCodes(items), (QList<int>{0, 8}));
    QVERIFY(!emapExists(2));
    // Zone 2 and its spot 13 go with picture 2, while root 1 stays.
    QVERIFY(!emapExists(13));
    QVERIFY(emapExists(1));
    // The picture's file leaves the folder too.
    QVERIFY(!picFolderEntries().contains(QStringLiteral("emap_zone.png")));
    // A single event of type 58 names map 0.
    QCOMPARE(events.Take(), QStringList{QStringLiteral("58:0")});
    CEmapPic gone;
    QCOMPARE(emapSvc()->PicGetElement(2, gone), int(SVC_ERR_NOT_FOUND));
}

void TestSvcEmap::camerasOfOrganisationOrGroup()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    // Returns the channel ids in service order and passes the return code out through rc; kind 1
    // asks for an organisation, kind 2 for a group.
    auto ids = [](long long id, int kind, int& rc) {
        std::list<CCameraBean> cameras;
        rc = emapSvc()->GroupGetCameraList(id, cameras, kind);
        QList<long long> out;
        for (const CCameraBean& c : cameras)
            out << c.chnId;
        return out;
    };
    int rc = -1;
    // Organisation 2 holds the lobby camera and the recorder: video channels only, in order.
    const QList<long long> org = ids(2, 1, rc);
    QCOMPARE(rc, 0);
    // One lobby camera plus channels 0 to 31 of recorder 2 make 33.
    QCOMPARE(org.size(), 33);
    QCOMPARE(org.at(0), MakeChannelId(1, 0));
    QCOMPARE(org.at(1), MakeChannelId(2, 0));
    QCOMPARE(org.at(32), MakeChannelId(2, 31));
    // Group 11: its cameras in the group's order, the door left out.
    QCOMPARE(ids(11, 2, rc),
             (QList<long long>{MakeChannelId(2, 5), MakeChannelId(10, 0), MakeChannelId(2, 4)}));
    QCOMPARE(rc, 0);
    // Organisation 7 has no cameras, which is still success.
    QVERIFY(ids(7, 1, rc).isEmpty());
    QCOMPARE(rc, 0);
    // An unknown id is not found for either kind.
    ids(4242, 1, rc);
    QCOMPARE(rc, int(SVC_ERR_NOT_FOUND));
    ids(4242, 2, rc);
    QCOMPARE(rc, int(SVC_ERR_NOT_FOUND));
}

} // namespace svc_tst_svc_emap

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_emap::TestSvcEmap)
#include "tst_svc_emap.moc"
