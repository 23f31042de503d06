#include "emap/map_graphics_item.h"
#include "emap/map_math.h"
#include "emap/mapwidget.h"

#include "../tree/panel_probe.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace emap_tst_map_picture_loading {

namespace {

// The fixture's root map (1200 x 800) and its zone (400 x 300) decode on the UI thread.
const COMMON_ID kSmallRoot = 1;
const COMMON_ID kSmallZone = 2;

QString pictureFileOf(COMMON_ID map)
{
    CEmapPointBean element;
    CEmapPic picture;
    if (CServiceManager::GetInstance()->EmapGetElement(map, element) != 0
        || CServiceManager::GetInstance()->PicGetElement(element.targetId, picture) != 0)
        return QString();
    return picture.localFileName;
}

} // namespace

// Large map pictures decode off the UI thread: the map shows as it would have, only later,
// and a map left before its picture came in never shows.
class TestMapPictureLoading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void largeMapShowsOnceDecoded();
    void quickSwitchNeverShowsTheMapLeft();
    void damagedLargePictureKeepsTheMap();
    void spotLocatedWhileLoadingIsFoundOnceShown();

private:
    void waitLoaded();

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<MapWidget> m_view;
    COMMON_ID m_large = -1;
    COMMON_ID m_otherLarge = -1;
};

void TestMapPictureLoading::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_large = SvcTest::AddEmapMap(4, 2000, 1500);
    m_otherLarge = SvcTest::AddEmapMap(2, 1800, 1200);
    QVERIFY(m_large > 0 && m_otherLarge > 0);
    m_messages.reset(new MessageProbe);
    m_view.reset(new MapWidget);
    m_view->resize(800, 600);
    QVERIFY(m_view->LoadRootMap());
    QVERIFY(!m_view->isLoading());
}

void TestMapPictureLoading::cleanup()
{
    m_view.reset();
    m_messages.reset();
    // A decode left running would answer into the next test's view.
    QThreadPool::globalInstance()->waitForDone();
    SvcTest::ClearFaults();
}

void TestMapPictureLoading::waitLoaded()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->isLoading(), 20000);
}

void TestMapPictureLoading::largeMapShowsOnceDecoded()
{
    CEmapBean root;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(kSmallRoot, root), 0);
    m_view->goToSelfMap(m_large);
    QVERIFY(m_view->isLoading());
    QCOMPARE(m_view->currentMap().id, kSmallRoot);
    QVERIFY(m_view->items().isEmpty());
    // A wheel turn meanwhile is the map left's no more.
    m_view->zoomSlider()->setValue(root.zoom + 12);
    CEmapBean stored;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(kSmallRoot, stored), 0);
    QCOMPARE(stored.zoom, root.zoom);

    waitLoaded();
    QCOMPARE(m_view->currentMap().id, m_large);
    QCOMPARE(m_view->items().size(), 4);
    QCOMPARE(m_view->sceneRect(), QRectF(-1000, -750, 2000, 1500));
    QCOMPARE(m_view->fitValue(), MapMath::FitValue(2000, 1500, m_view->width(), m_view->height(), 0));
    QCOMPARE(m_view->overviewSize(), QSizeF(280, 210));

    // Left where it was and decoded afresh on return (two maps shown in between).
    m_view->zoomSlider()->setValue(430);
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->minimum() + 40);
    const int h = m_view->horizontalScrollBar()->value();
    m_view->goToSelfMap(kSmallZone);
    m_view->goToSelfMap(m_otherLarge);
    waitLoaded();
    m_view->goToSelfMap(m_large);
    QVERIFY(m_view->isLoading());
    waitLoaded();
    QCOMPARE(m_view->zoomSlider()->value(), 430);
    QCOMPARE(m_view->horizontalScrollBar()->value(), h);
    QVERIFY(m_messages->Take().isEmpty());
}

void TestMapPictureLoading::quickSwitchNeverShowsTheMapLeft()
{
    QSignalSpy current(m_view.get(), &MapWidget::current_map);
    m_view->goToSelfMap(m_large);
    m_view->goToSelfMap(m_otherLarge);
    waitLoaded();
    QCOMPARE(m_view->currentMap().id, m_otherLarge);
    QCOMPARE(m_view->items().size(), 2);
    QCOMPARE(current.count(), 1);

    // Left for a small map before its picture came in: the late picture is dropped.
    m_view->goToSelfMap(m_large);
    m_view->goToSelfMap(kSmallZone);
    QCOMPARE(m_view->currentMap().id, kSmallZone);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!m_view->isLoading());
    QCOMPARE(m_view->currentMap().id, kSmallZone);
    QCOMPARE(m_view->sceneRect(), QRectF(-200, -150, 400, 300));
    QCOMPARE(m_view->items().size(), 1);
}

void TestMapPictureLoading::damagedLargePictureKeepsTheMap()
{
    // The header still tells a large size; the pixels are cut off.
    QFile file(pictureFileOf(m_large));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(200));
    file.close();
    QSignalSpy current(m_view.get(), &MapWidget::current_map);
    m_view->goToSelfMap(m_large);
    QVERIFY(m_view->isLoading());
    waitLoaded();
    QCOMPARE(m_view->currentMap().id, kSmallRoot);
    QCOMPARE(current.count(), 1);
    QCOMPARE(m_view->items().size(), 4);
    QCOMPARE(m_view->sceneRect(), QRectF(-600, -400, 1200, 800));
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Failed to load the image (insufficient memory)."});
}

void TestMapPictureLoading::spotLocatedWhileLoadingIsFoundOnceShown()
{
    m_view->goToSelfMap(m_large);
    m_view->FindItem(m_large + 3);
    // A change of the map loading reads its records once the picture is in.
    CEmapPointBean spot;
    spot.parentId = m_large;
    spot.name = "Added";
    spot.targetId = MakeChannelId(2, 1);
    QCOMPARE(CServiceManager::GetInstance()->EmapAddElement(spot), 0);
    m_view->ReloadMap(m_large, false);
    QVERIFY(m_view->isLoading());
    waitLoaded();
    QCOMPARE(m_view->items().size(), 5);
    const auto found = std::find_if(m_view->items().cbegin(), m_view->items().cend(),
                                    [this](const MapGraphicsItem* i) { return i->element().id == m_large + 3; });
    QVERIFY(found != m_view->items().cend());
    QVERIFY((*found)->isSelected());
    QVERIFY(m_messages->Take().isEmpty());
}

} // namespace emap_tst_map_picture_loading

OMNILO_TEST_MAIN(emap_tst_map_picture_loading::TestMapPictureLoading)
#include "tst_map_picture_loading.moc"
