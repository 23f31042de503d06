/*
 * Exercises MapWidget on the fixture site: loading and leaving maps, the per-map view state,
 * picture reuse and picture failures, storing items, alarms, filters, finding items, live and
 * playback windows and the overview panel. Each test starts from a freshly reset, logged-in
 * fixture site, a MessageProbe collecting the messages shown and a view sized 800 x 600, which the
 * fit and overview numbers depend on. Cleanup deletes the view before the probe and clears
 * injected service faults. item() looks an element up among the current map's items, and
 * showReview exposes the view, sets review mode and then loads the root map. releaseFramed drives
 * select mode through the MapSelList dialog that the mouse release opens.
 */
#include "emap/map_math.h"
#include "emap/map_alarm_dlg.h"
#include "emap/map_form.h"
#include "emap/map_playback_dlg.h"
#include "emap/map_prev_wdt.h"
#include "emap/map_preview_panel.h"
#include "emap/map_sellist.h"
#include "playback/playback_form.h"
#include "emap/map_graphics_item.h"
#include "emap/map_point_edit.h"
#include "emap/mapwidget.h"
#include "common/txt_err_code.h"
#include "video/widget_form.h"

#include "../tree/panel_probe.h"
#include "common_util.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace emap_tst_mapwidget {

namespace {

// The fixture's maps: a root with a zone and three spots, the zone with one spot.
const COMMON_ID kRoot = 1;
// The zone on the root map; its own map holds one spot.
const COMMON_ID kZone = 2;
// Spot on channel MakeChannelId(1, 0), the channel the alarm and rights tests use.
const COMMON_ID kCameraSpot = 10;
// Spot whose camera is offline; its channel is MakeChannelId(2, 3), as framedSpotsPlayBack
// expects.
const COMMON_ID kOfflineSpot = 12;

QString mapPicturePath(const char* file)
{
    // The temp directory string is joined as it stands, with no separator added.
    return QString::fromStdString(CCommonUtil::GetPicTempDir()) + QLatin1String(file);
}

} // namespace

// The map view on the fixture's maps: loading and leaving maps, the stored view state, the
// items, alarms, filters and live windows.
class TestMapWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rootMapOpensFittedWithItsElements();
    void viewStateIsStoredAndRestoredPerMap();
    void samePictureIsNotReadAgain();
    void changedPictureOfTheMapLeftIsReadAgain();
    void missingPictureOnlyLogs();
    void damagedPictureKeepsTheMap();
    void firstRootOpensAmongSeveral();
    void zoneDoubleClickOpensItsMap();
    void rootHasNoParent();
    void reloadKeepsTheSelection();
    void cloudSpotOfAnotherAccountIsHidden();
    void colourNames_data();
    void colourNames();
    void releaseInEditModeStoresOnce();
    void failedStoreShowsTheError();
    void selectedItemsMovedAlongAreStored();
    void injectedAlarmBlinksAfterOneRefresh();
    void alarmRequestsAreCoalesced();
    void editModeIgnoresAlarms();
    void clearAlarm_data();
    void clearAlarm();
    void filtersOffHideSpotsNotZones();
    void findItemSwitchesItsFilterOn();
    void findUnknownElement();
    void offlineCameraOpensNoWindow();
    void spotPlaysOnlyWithTheRight();
    void rebuildWhileTheSpotMenuShows();
    void liveWindowsFollowTheView();
    void clickEndsSelectMode();
    void overviewPanelFollowsTheMap();
    void alarmPopupClosesAtTheSecondPress();
    void framedSpotsOpenUpToFourWindows();
    void framedSpotsPlayBack();

private:
    MapGraphicsItem* item(COMMON_ID id) const;
    void showReview();
    void releaseFramed(const QList<MapGraphicsItem*>& framed, const char* button);

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<MapWidget> m_view;
};

void TestMapWidget::init()
{
    // Site reset and login come before the view is made, so it reads the fresh fixture.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages.reset(new MessageProbe);
    m_view.reset(new MapWidget);
    // The sizes in the tests rest on 800 x 600: the fit value, the overview panel's corner and the
    // centring in findItemSwitchesItsFilterOn.
    m_view->resize(800, 600);
}

void TestMapWidget::cleanup()
{
    // The view goes first, the reverse of init; faults set with FailAlways or FailFor are cleared
    // so none reaches the next test.
    m_view.reset();
    m_messages.reset();
    SvcTest::ClearFaults();
}

MapGraphicsItem* TestMapWidget::item(COMMON_ID id) const
{
    // Only the shown map's items are searched; the first one with the id wins, and nullptr means
    // the element is not on this map, which any caller that dereferences the result at once must
    // rule out.
    for (MapGraphicsItem* i : m_view->items()) {
        if (i->element().id == id)
            return i;
    }
    return nullptr;
}

void TestMapWidget::showReview()
{
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->SetReviewMode(true);
    QVERIFY(m_view->LoadRootMap());
}

void TestMapWidget::rootMapOpensFittedWithItsElements()
{
    // The spy is made before the load so that the root_map_exist from the load is caught.
    QSignalSpy exist(m_view.get(), &MapWidget::root_map_exist);
    QVERIFY(m_view->LoadRootMap());
    QCOMPARE(m_view->currentMap().id, kRoot);
    QCOMPARE(exist.takeLast().at(0).toBool(), true);
    QCOMPARE(m_view->items().size(), 4);
    // 1200 x 800 into 800 x 600: ratio 1.5, 1.02^21 is the first not below it; Reset counts from 1.
    QCOMPARE(m_view->fitValue(), 379);
    QCOMPARE(m_view->zoomSlider()->value(), 379);
    CEmapBean stored;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(kRoot, stored), 0);
    // The fit zoom is also written back to the stored map element.
    QCOMPARE(stored.zoom, 379);
    // The overview image: 1200 x 800 fitted into 280 x 210.
    const QImage overview(mapPicturePath("temp.jpg"));
    // The width sets the scale: 800 * 280 / 1200 is 186.67, kept here as 186.
    QCOMPARE(overview.size(), QSize(280, 186));
    QCOMPARE(m_view->items().size(), 4);
    QCOMPARE(item(kCameraSpot)->pos(), QPointF(-300, -200));
}

void TestMapWidget::viewStateIsStoredAndRestoredPerMap()
{
    QVERIFY(m_view->LoadRootMap());
    m_view->zoomSlider()->setValue(420);
    // Set from the minimum, since a graphics view's scroll range need not start at 0.
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->minimum() + 30);
    const int h = m_view->horizontalScrollBar()->value();
    m_view->goToSelfMap(kZone);
    QCOMPARE(m_view->currentMap().id, kZone);
    QCOMPARE(m_view->items().size(), 1);
    m_view->zoomSlider()->setValue(330);
    m_view->goToSelfMap(kRoot);
    // Returning to the root brings back both its zoom and its scroll position; the zone keeps its
    // own 330.
    QCOMPARE(m_view->zoomSlider()->value(), 420);
    QCOMPARE(m_view->horizontalScrollBar()->value(), h);
    m_view->goToSelfMap(kZone);
    QCOMPARE(m_view->zoomSlider()->value(), 330);
}

void TestMapWidget::samePictureIsNotReadAgain()
{
    QVERIFY(m_view->LoadRootMap());
    // The picture file is removed after the first load; a reload of the same map must then not
    // look for it, so no missing-picture line is logged.
    QVERIFY(QFile::remove(mapPicturePath("emap_site.png")));
    SvcTest::ClearLog();
    m_view->ReloadMap(kRoot, false);
    QCOMPARE(m_view->currentMap().id, kRoot);
    QCOMPARE(m_view->items().size(), 4);
    QVERIFY(!SvcTest::HasLogLine(4, "Emap pic [Site][1] not exist"));
}

void TestMapWidget::changedPictureOfTheMapLeftIsReadAgain()
{
    QVERIFY(m_view->LoadRootMap());
    m_view->goToSelfMap(kZone);
    // The root's picture, kept decoded, is replaced while the zone is shown.
    QImage smaller(600, 300, QImage::Format_RGB32);
    smaller.fill(Qt::darkGreen);
    QVERIFY(smaller.save(mapPicturePath("emap_site.png")));
    m_view->goToSelfMap(kRoot);
    // 600 x 300 fitted to 280 wide is 140 high, so the new file was read rather than the kept
    // decode.
    QCOMPARE(m_view->overviewSize(), QSizeF(280, 140));
    m_view->goToSelfMap(kZone);
    // Going back and forth keeps each map's own picture: the zone's gives 280 x 210.
    QCOMPARE(m_view->overviewSize(), QSizeF(280, 210));
    m_view->goToSelfMap(kRoot);
    QCOMPARE(m_view->overviewSize(), QSizeF(280, 140));
}

void TestMapWidget::missingPictureOnlyLogs()
{
    QVERIFY(m_view->LoadRootMap());
    QVERIFY(QFile::remove(mapPicturePath("emap_zone.png")));
    QSignalSpy current(m_view.get(), &MapWidget::current_map);
    // A missing picture fails the load, leaves the root shown, emits no current_map and shows no
    // message; only a level 4 log line names the map and its id.
    QVERIFY(!m_view->LoadMap(kZone, false));
    QCOMPARE(m_view->currentMap().id, kRoot);
    QCOMPARE(current.count(), 0);
    bool logged = false;
    for (const SvcTest::LogLine& l : SvcTest::LogLines())
        logged = logged || (l.level == 4 && QString::fromStdString(l.text).startsWith(QLatin1String("Emap pic [Zone][2] not exist")));
    QVERIFY(logged);
    QVERIFY(m_messages->Take().isEmpty());
}

void TestMapWidget::damagedPictureKeepsTheMap()
{
    QVERIFY(m_view->LoadRootMap());
    QFile file(mapPicturePath("emap_zone.png"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a picture");
    file.close();
    QSignalSpy current(m_view.get(), &MapWidget::current_map);
    QVERIFY(!m_view->LoadMap(kZone, false));
    QCOMPARE(m_view->currentMap().id, kRoot);
    // Unlike a missing file, a picture that fails to decode still emits current_map once and shows
    // a message, while the root stays the current map.
    QCOMPARE(current.count(), 1);
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Failed to load the image (insufficient memory)."});
}

void TestMapWidget::firstRootOpensAmongSeveral()
{
    // AddEmapMap(0) adds a map with no spots and an id above kRoot; the lower id is still the root
    // that opens, and root_map_exist comes only once.
    const long long added = SvcTest::AddEmapMap(0);
    QVERIFY(added > kRoot);
    QSignalSpy exist(m_view.get(), &MapWidget::root_map_exist);
    QVERIFY(m_view->LoadRootMap());
    QCOMPARE(m_view->currentMap().id, kRoot);
    QCOMPARE(exist.count(), 1);
}

void TestMapWidget::zoneDoubleClickOpensItsMap()
{
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QVERIFY(m_view->LoadRootMap());
    MapGraphicsItem* zone = item(kZone);
    QVERIFY(zone);
    // Five pixels in from the item's position, so the double click lands on the zone.
    const QPoint at = m_view->mapFromScene(zone->pos()) + QPoint(5, 5);
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(m_view->currentMap().id, kZone);
    m_view->BackToParentMap();
    QCOMPARE(m_view->currentMap().id, kRoot);
}

void TestMapWidget::rootHasNoParent()
{
    QVERIFY(m_view->LoadRootMap());
    m_view->BackToParentMap();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: No parent map."});
    QCOMPARE(m_view->currentMap().id, kRoot);
}

void TestMapWidget::reloadKeepsTheSelection()
{
    QVERIFY(m_view->LoadRootMap());
    item(kCameraSpot)->setSelected(true);
    item(kZone)->setSelected(true);
    // After the reload, exactly the two items selected before are selected again, found by element
    // id through item().
    m_view->ReloadMap(kRoot, false);
    int selected = 0;
    for (MapGraphicsItem* i : m_view->items())
        selected += i->isSelected() ? 1 : 0;
    QCOMPARE(selected, 2);
    QVERIFY(item(kCameraSpot)->isSelected());
    QVERIFY(item(kZone)->isSelected());
}

void TestMapWidget::cloudSpotOfAnotherAccountIsHidden()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    QSettings ini(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("config.ini"),
                  QSettings::IniFormat);
    ini.setValue(QStringLiteral("DevCloudUser/User"), QStringLiteral("demo@omnilo.cloud"));
    ini.sync();
    // Remade after the site switch and the account write, since init's view was made on the
    // fixture site.
    m_view.reset(new MapWidget);
    m_view->resize(800, 600);
    QVERIFY(m_view->LoadRootMap());
    // The demo campus is large enough to decode off the UI thread.
    QTRY_VERIFY(!m_view->isLoading());
    QCOMPARE(m_view->currentMap().id, COMMON_ID(1));
    QVERIFY(item(109)); // placed under the remembered account
    QVERIFY(item(109)->isCloud());
    QVERIFY(!item(110)); // another account's
    QVERIFY(item(100));
}

void TestMapWidget::colourNames_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("pen");
    QTest::newRow("0") << 0 << "Green" << QColor(115, 203, 72);
    QTest::newRow("3") << 3 << "Yellow" << QColor(242, 211, 5);
    QTest::newRow("6") << 6 << "Black" << QColor(94, 94, 94);
    QTest::newRow("7 counts as green") << 7 << "Green" << QColor(115, 203, 72);
    QTest::newRow("-1 counts as green") << -1 << "Green" << QColor(115, 203, 72);
}

void TestMapWidget::colourNames()
{
    QFETCH(int, colour);
    QFETCH(QString, name);
    QFETCH(QColor, pen);
    QCOMPARE(MapPointEdit::GetColorName(colour), name);
    QColor p, b, ps, bs;
    MapPointEdit::GetColors(colour, p, b, ps, bs);
    // Only the pen colour is compared; the other three outputs are left unchecked.
    QCOMPARE(p, pen);
}

void TestMapWidget::releaseInEditModeStoresOnce()
{
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QVERIFY(m_view->LoadRootMap());
    MapGraphicsItem* spot = item(kCameraSpot);
    const QRect icon = spot->iconRect();
    // A non-empty icon, and a bounding rect that MapMath builds from the icon's size, are what the
    // click below lands in.
    QVERIFY(!icon.isEmpty());
    QCOMPARE(spot->boundingRect(), MapMath::ItemBoundingRect(icon.width(), icon.height()));
    SvcTest::ClearCalls();
    const QPoint at = m_view->mapFromScene(spot->pos()) + QPoint(4, 4);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // A whole click, press and release, writes the element exactly once and leaves the spot
    // selected.
    QCOMPARE(SvcTest::CountCalls("EmapModifyElement"), 1);
    QVERIFY(spot->isSelected());
}

void TestMapWidget::failedStoreShowsTheError()
{
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QVERIFY(m_view->LoadRootMap());
    // Every store now fails with SVC_ERR_DB_OPERATE until cleanup clears the fault.
    SvcTest::FailAlways("EmapModifyElement", SVC_ERR_DB_OPERATE);
    MapGraphicsItem* spot = item(kCameraSpot);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      m_view->mapFromScene(spot->pos()) + QPoint(4, 4));
    const QStringList shown = m_messages->TakeTyped();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().startsWith(QLatin1String("0: ")));
    // After the three-character prefix, the text is the service's own error text.
    QCOMPARE(shown.first().mid(3), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE));
}

void TestMapWidget::selectedItemsMovedAlongAreStored()
{
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QVERIFY(m_view->LoadRootMap());
    MapGraphicsItem* spot = item(kCameraSpot);
    MapGraphicsItem* other = item(11);
    spot->setSelected(true);
    other->setSelected(true);
    other->setPos(other->pos() + QPointF(40, 30)); // as the base handler moves it along
    const QPoint at = m_view->mapFromScene(spot->pos()) + QPoint(4, 4);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    CEmapPointBean stored;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(11, stored), 0);
    // Item 11 was moved, not clicked, yet its new place is stored along with the clicked spot.
    QCOMPARE(QPoint(stored.x, stored.y), QPoint(140, -70));
}

void TestMapWidget::injectedAlarmBlinksAfterOneRefresh()
{
    // Alarms blink in review mode, which the view right gives the page.
    SvcTest::SetPermission(4, true);
    MapForm form(nullptr);
    form.resize(800, 600);
    form.show();
    form.initPage();
    // After initPage the camera spot is already on the form's own view, reached through
    // mapWidget().
    MapWidget* view = form.mapWidget();
    MapGraphicsItem* spot = nullptr;
    for (MapGraphicsItem* i : view->items())
        spot = i->element().id == kCameraSpot ? i : spot;
    QVERIFY(spot);
    QVERIFY(!spot->blinking());
    CAlarmBean alarm;
    alarm.alarmType = 1;
    alarm.sourceId = MakeChannelId(1, 0);
    alarm.sourceName = "Camera";
    SvcTest::InjectAlarm(alarm);
    SvcTest::FlushEvents();
    QTRY_VERIFY(spot->blinking());
    // The blink starts with the dot hidden and shows it on a later tick, which QTRY_VERIFY waits
    // for.
    QVERIFY(!spot->dotVisible());
    QTRY_VERIFY(spot->dotVisible());
    // A hidden map keeps the alarm without a timer, and blinks again when shown.
    form.hide();
    QVERIFY(!spot->blinking());
    QVERIFY(spot->hasAlarm());
    form.show();
    QVERIFY(spot->blinking());
    std::list<long long> ids;
    // The service also links exactly one alarm to the spot.
    QCOMPARE(CServiceManager::GetInstance()->EmapGetRelatedAlarm(kCameraSpot, ids), 0);
    QCOMPARE(int(ids.size()), 1);
}

void TestMapWidget::alarmRequestsAreCoalesced()
{
    showReview();
    SvcTest::ClearCalls();
    m_view->RequestAlarmRefresh();
    m_view->RequestAlarmRefresh();
    m_view->RequestAlarmRefresh();
    // Three requests in a row must give a single pass: one EmapGetRelatedAlarm per item on the
    // map.
    QTRY_COMPARE(SvcTest::CountCalls("EmapGetRelatedAlarm"), m_view->items().size());
    QTest::qWait(600); // a second pass would come 500 ms after the first
    QCOMPARE(SvcTest::CountCalls("EmapGetRelatedAlarm"), m_view->items().size());
}

void TestMapWidget::editModeIgnoresAlarms()
{
    m_view->SetReviewMode(false);
    QVERIFY(m_view->LoadRootMap());
    CAlarmBean alarm;
    alarm.sourceId = MakeChannelId(1, 0);
    SvcTest::InjectAlarm(alarm);
    SvcTest::FlushEvents();
    SvcTest::ClearCalls();
    m_view->OnRefreshAlarm();
    // With review mode off, the refresh makes no service call, so the injected alarm never reaches
    // the spot.
    QCOMPARE(SvcTest::CountCalls("EmapGetRelatedAlarm"), 0);
    QVERIFY(!item(kCameraSpot)->blinking());
}

void TestMapWidget::clearAlarm_data()
{
    QTest::addColumn<bool>("alarming");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QString>("message");
    // Each row gives whether an alarm is on the spot, whether the clear fails, and the message for
    // success or refusal.
    QTest::newRow("cleared") << true << false << "1: Alarm cleared successfully.";
    QTest::newRow("failed") << true << true << QString();
    QTest::newRow("nothing alarming")
        << false << false << "1: Please select the hot spot(s) where an alarm is being reported.";
}

void TestMapWidget::clearAlarm()
{
    QFETCH(bool, alarming);
    QFETCH(bool, fail);
    QFETCH(QString, message);
    if (alarming) {
        CAlarmBean alarm;
        alarm.sourceId = MakeChannelId(1, 0);
        SvcTest::InjectAlarm(alarm);
        SvcTest::FlushEvents();
    }
    showReview();
    item(kCameraSpot)->setSelected(true);
    QCOMPARE(item(kCameraSpot)->hasAlarm(), alarming);
    if (fail)
        SvcTest::FailAlways("EmapClearAlarm", SVC_ERR_DB_OPERATE);
    m_view->OnClearAlarm();
    // A failing clear replaces the row's message with "0: " and the service's error text.
    const QString expected = fail ? QStringLiteral("0: ") + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)
                                  : message;
    QCOMPARE(m_messages->TakeTyped(), QStringList{expected});
    std::list<long long> ids;
    CServiceManager::GetInstance()->EmapGetRelatedAlarm(kCameraSpot, ids);
    // The alarm stays only when there was one and the clear failed: for the "failed" row, ids is
    // not empty.
    QCOMPARE(ids.empty(), !alarming || !fail);
}

void TestMapWidget::filtersOffHideSpotsNotZones()
{
    showReview();
    m_view->OnAlarmFilter(false);
    m_view->OnVideoFilter(false);
    m_view->OnDoorFilter(false);
    for (MapGraphicsItem* i : m_view->items())
        QCOMPARE(i->isVisible(), i->isZone());
    m_view->OnVideoFilter(true);
    QVERIFY(item(kCameraSpot)->isVisible());
}

void TestMapWidget::findItemSwitchesItsFilterOn()
{
    showReview();
    m_view->OnVideoFilter(false);
    QVERIFY(!item(kCameraSpot)->isVisible());
    QSignalSpy video(m_view.get(), &MapWidget::setVideoCheck);
    m_view->zoomSlider()->setValue(450); // zoomed in, so the map can scroll
    // Finding a hidden spot turns its filter back on, reported once through setVideoCheck, then
    // selects the spot and centres it within 2 pixels.
    m_view->FindItem(kCameraSpot);
    QCOMPARE(video.count(), 1);
    QVERIFY(item(kCameraSpot)->isVisible());
    QVERIFY(item(kCameraSpot)->isSelected());
    const QPoint centre = m_view->mapFromScene(item(kCameraSpot)->pos());
    QVERIFY2(qAbs(centre.x() - m_view->width() / 2) <= 2, qPrintable(QString::number(centre.x())));
    QVERIFY2(qAbs(centre.y() - m_view->height() / 2) <= 2, qPrintable(QString::number(centre.y())));
}

void TestMapWidget::findUnknownElement()
{
    showReview();
    // 999 is on no map of the fixture.
    m_view->FindItem(999);
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: The channel is not added on any map."});
}

void TestMapWidget::offlineCameraOpensNoWindow()
{
    showReview();
    item(kOfflineSpot)->preview();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Camera offline."});
    QVERIFY(!item(kOfflineSpot)->liveWindow());
    // OpenLiveCount stays 0, the count that the four-window limit is checked against.
    QCOMPARE(m_view->OpenLiveCount(), 0);
}

void TestMapWidget::spotPlaysOnlyWithTheRight()
{
    showReview();
    const CHN_ID camera = MakeChannelId(1, 0);
    CChannelBean info;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(camera, info), 0);
    const QStringList refused{"1: You do not have permission for this operation."};
    MapGraphicsItem* spot = item(kCameraSpot);

    // Each change starts from the saved info.capFlags, so taking away the playback right later
    // gives the live right back.
    QVERIFY(SvcTest::SetChannelFlags(camera, info.capFlags & ~CHN_RIGHT_LIVE));
    spot->preview();
    QCOMPARE(m_messages->TakeTyped(), refused);
    QVERIFY(!spot->liveWindow());
    // Without the live right, playback still opens its dialog.
    spot->playback();
    QVERIFY(m_view->playbackDlg()->isVisible());
    m_view->ClosePlaybackSlot();

    QVERIFY(SvcTest::SetChannelFlags(camera, info.capFlags & ~CHN_RIGHT_PLAYBACK));
    spot->playback();
    QCOMPARE(m_messages->TakeTyped(), refused);
    QVERIFY(!m_view->playbackDlg()->isVisible());
    spot->preview();
    QVERIFY(spot->liveWindow());
}

void TestMapWidget::rebuildWhileTheSpotMenuShows()
{
    showReview();
    const QPointer<MapGraphicsItem> spot = item(kCameraSpot);
    const QPoint at = m_view->mapFromScene(spot->pos()) + QPoint(4, 4);
    bool shown = false;
    // Parented to the view, so it is deleted along with the view at cleanup.
    auto* poll = new QTimer(m_view.get());
    poll->setInterval(5);
    // Polls every 5 ms from the event loop, so it acts while the menu is up, whether or not the
    // press has returned.
    connect(poll, &QTimer::timeout, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu)
            return;
        poll->stop();
        shown = true;
        // Leaving the map deletes every item, the menu's owner too.
        m_view->ClearMap();
        // Closes the menu if it is still open after its owner is gone, so the test can go on.
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
    });
    poll->start();
    QTest::mousePress(m_view->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTRY_VERIFY(shown);
    QTest::mouseRelease(m_view->viewport(), Qt::RightButton, Qt::NoModifier, at);
    // The QPointer becomes null once the item is deleted.
    QVERIFY(spot.isNull());
}

void TestMapWidget::liveWindowsFollowTheView()
{
    showReview();
    QSignalSpy opened(m_view.get(), &MapWidget::openVideo);
    QSignalSpy closeAll(m_view.get(), &MapWidget::updateCloseAll);
    MapGraphicsItem* spot = item(kCameraSpot);
    spot->preview();
    QVERIFY(spot->liveWindow());
    QCOMPARE(opened.count(), 1);
    // updateCloseAll reports true while a live window is open and false once the last one closes.
    QCOMPARE(closeAll.takeLast().at(0).toBool(), true);
    spot->liveWindow()->show();
    m_view->hide();
    // The live window hides and shows with the view.
    QVERIFY(!spot->liveWindow()->isVisible());
    m_view->show();
    QVERIFY(spot->liveWindow()->isVisible());
    spot->closePlayView();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Camera is disconnected from the network."});
    // The window goes away only later, so the check waits for it.
    QTRY_VERIFY(!spot->liveWindow());
    QCOMPARE(closeAll.takeLast().at(0).toBool(), false);
}

void TestMapWidget::clickEndsSelectMode()
{
    showReview();
    QSignalSpy unchecked(m_view.get(), &MapWidget::setSelChecked);
    m_view->OnSelect(true);
    QCOMPARE(m_view->dragMode(), QGraphicsView::RubberBandDrag);
    // This click ends select mode, unchecks the button once through setSelChecked and brings back
    // hand drag.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 300));
    QCOMPARE(unchecked.count(), 1);
    QCOMPARE(m_view->dragMode(), QGraphicsView::ScrollHandDrag);
}

void TestMapWidget::overviewPanelFollowsTheMap()
{
    MapPreviewPanel* panel = m_view->previewPanel();
    m_view->show();
    QVERIFY(!panel->isVisible());
    QSignalSpy rect(m_view.get(), &MapWidget::drawRectSig);
    QVERIFY(m_view->LoadRootMap());
    QVERIFY(panel->isVisible());
    // A 292 x 210 panel in the view's lower right corner.
    QCOMPARE(panel->geometry(), QRect(800 - 292, 600 - 210, 292, 210));
    // The thumbnail fits 1200 x 800 into a width of 280: 800 * 280 / 1200 = 186.67 high, with no
    // rounding here.
    QCOMPARE(panel->overview()->thumbSize(), QSizeF(280, 800 * 280.0 / 1200));
    QVERIFY(!rect.isEmpty());
    // At the fitted zoom the visible rect is the whole thumbnail, centred in the 210 height: its
    // top is (210 - 186.67) / 2 = 11.67.
    QCOMPARE(panel->overview()->visibleRect(), QRectF(0, (210 - 800 * 280.0 / 1200) / 2, 280, 800 * 280.0 / 1200));

    // Folded, it stays folded across hiding the view and at the next map.
    panel->SetExpanded(false);
    // Folded, only a 12-pixel strip stays at the right edge, at the same height.
    QCOMPARE(panel->geometry(), QRect(800 - 12, 600 - 210, 12, 210));
    m_view->hide();
    m_view->show();
    QVERIFY(!panel->expanded());
    m_view->goToSelfMap(kZone);
    QVERIFY(!panel->expanded());
    panel->SetExpanded(true);
    m_view->hide();
    m_view->show();
    QVERIFY(panel->expanded());
    m_view->ClearMap();
    // Leaving the map hides the panel.
    QVERIFY(!panel->isVisible());
}

void TestMapWidget::alarmPopupClosesAtTheSecondPress()
{
    showReview();
    MapAlarmDlg* popup = m_view->alarmDlg();
    m_view->showAlarmDlg(kCameraSpot);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->elementId(), kCameraSpot);
    // The first click on the view keeps the popup open and refreshing.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 300));
    QVERIFY(popup->isVisible());
    QVERIFY(popup->refreshing());
    // Hidden with the view, back with it.
    m_view->hide();
    QVERIFY(!popup->isVisible());
    m_view->show();
    QVERIFY(popup->isVisible());
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 300));
    // The second click closes it and stops its refresh.
    QVERIFY(!popup->isVisible());
    QVERIFY(!popup->refreshing());
    m_view->hide();
    m_view->show();
    // Once closed, it does not come back when the view is shown again.
    QVERIFY(!popup->isVisible());
}

void TestMapWidget::releaseFramed(const QList<MapGraphicsItem*>& framed, const char* button)
{
    // The selection becomes exactly the framed items before select mode starts.
    for (MapGraphicsItem* i : m_view->items())
        i->setSelected(framed.contains(i));
    m_view->OnSelect(true);
    const QByteArray name(button);
    // Queued before the release because the release opens the modal MapSelList; the zero timer
    // then runs inside that dialog's loop, checks that it lists every framed item and presses the
    // named button.
    QTimer::singleShot(0, this, [name, framed] {
        auto* list = qobject_cast<MapSelList*>(QApplication::activeModalWidget());
        QVERIFY(list);
        QCOMPARE(list->idList.size(), framed.size());
        list->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    });
    QSignalSpy unchecked(m_view.get(), &MapWidget::setSelChecked);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Closing the list ends select mode, and setSelChecked comes once.
    QCOMPARE(unchecked.count(), 1);
    QVERIFY(!m_view->selectMode());
}

void TestMapWidget::framedSpotsOpenUpToFourWindows()
{
    // Spots 1 to 8 on the fixture's seven video channels in turn; the seventh is the offline one.
    const COMMON_ID map = SvcTest::AddEmapMap(8);
    showReview();
    m_view->goToSelfMap(map);
    QTRY_COMPARE(m_view->items().size(), 8);
    const QList<MapGraphicsItem*> spots = m_view->items();
    spots[4]->preview();
    spots[5]->preview();
    // Two windows are already open, so the four framed spots have two places left.
    QCOMPARE(m_view->OpenLiveCount(), 2);
    // Drops the messages from the two previews.
    m_messages->Take();
    releaseFramed(spots.mid(0, 4), "btnOk");
    QCOMPARE(m_view->OpenLiveCount(), 4);
    // Framed spots open in item order until four windows are open: spots 0 and 1 get windows, spot
    // 2 does not, and the limit message comes once.
    QVERIFY(spots[0]->liveWindow() && spots[1]->liveWindow() && !spots[2]->liveWindow());
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Up to 4 channels of live video are allowed."});

    // Full already: the message alone.
    releaseFramed({spots[3]}, "btnOk");
    QCOMPARE(m_view->OpenLiveCount(), 4);
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Up to 4 channels of live video are allowed."});
}

void TestMapWidget::framedSpotsPlayBack()
{
    showReview();
    MapPlaybackDlg* playback = m_view->playbackDlg();
    // A hot zone alone gives nothing to play back.
    releaseFramed({item(kZone)}, "btnStep");
    QVERIFY(!playback->isVisible());
    // Of a spot, the zone and the offline spot, the two spots' channels are checked; the offline
    // camera's channel is still among them.
    releaseFramed({item(kCameraSpot), item(kZone), item(kOfflineSpot)}, "btnStep");
    QVERIFY(playback->isVisible());
    // The page keeps them in the channel tree's order.
    QList<CHN_ID> checked = playback->page()->checkedChannels();
    std::sort(checked.begin(), checked.end());
    QCOMPARE(checked, (QList<CHN_ID>{MakeChannelId(1, 0), MakeChannelId(2, 3)}));
    m_view->ClosePlaybackSlot();
    QVERIFY(!playback->isVisible());
    // Closing clears the checked channels, so the next playback starts from none.
    QVERIFY(playback->page()->checkedChannels().isEmpty());

    item(kCameraSpot)->playback();
    QVERIFY(playback->isVisible());
    // A single spot's playback checks only its own channel.
    QCOMPARE(playback->page()->checkedChannels(), QList<CHN_ID>{MakeChannelId(1, 0)});
    m_view->ClosePlaybackSlot();
}

} // namespace emap_tst_mapwidget

OMNILO_TEST_MAIN(emap_tst_mapwidget::TestMapWidget)
#include "tst_mapwidget.moc"
