/*
 * Shows one map's picture in a graphics view, with one item per element, and keeps each map's zoom
 * and scroll position in its record. openMap reads the element and picture records and then either
 * reuses the picture on screen, swaps in the previously decoded one when its file key matches,
 * decodes synchronously, or hands the file to the background loader and finishes in
 * onPictureDecoded. showMap then fits the view, and a MapOpened callback reapplies the stored view
 * state and rebuilds the items. While a load is pending, m_loading blanks the background and stops
 * any view changes from being stored over the map still in m_map. Slider and scroll-bar changes
 * are written back through EmapModifyMapPos and move the overview rectangle, and drags in the
 * overview move the scroll bars. Alarm and icon refreshes are coalesced by single-shot timers.
 */
#include "mapwidget.h"

#include "base/settings_file.h"

#include "base/sys_log.h"
#include "common/cloud_user_settings.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common_util.h"
#include "emap/map_alarm_dlg.h"
#include "emap/map_graphics_item.h"
#include "emap/map_math.h"
#include "emap/map_picture_loader.h"
#include "emap/map_playback_dlg.h"
#include "emap/map_prev_wdt.h"
#include "emap/map_preview_panel.h"
#include "common/map_scene.h"
#include "emap/map_sellist.h"
#include "service_manager.h"
#include "video/widget_form.h"

#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <cmath>

namespace {

// Fills everything outside the picture and, after ClearMap, the placeholder picture itself.
const QColor kMapEmptyColour(0x34, 0x42, 0x57);
// Window in which repeated refresh requests collapse into one refresh.
const int kMapRefreshMs = 500;
// Most live windows that openFramedItems lets be open at once across all items.
const int kMapLiveLimit = 4;
// The pop-up's top-left goes this far up and left of the cursor, so the cursor lands inside the
// pop-up.
const int kMapAlarmDlgOffset = 20;

// A picture file as it is now: a changed file has another key.
QString mapPictureKey(const QString& path)
{
    // Combines absolute path, byte size and modification time in ms. Each key holds two '|', so an
    // empty key never matches one. Rewriting a file changes its size or time, which forces a new
    // decode.
    const QFileInfo info(path);
    return QStringLiteral("%1|%2|%3")
        .arg(info.absoluteFilePath())
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch());
}

// Packs a bar's value and bounds in the form the MapMath helpers take.
MapMath::ScrollRange mapScrollRange(const QScrollBar* bar)
{
    return {bar->value(), bar->minimum(), bar->maximum()};
}

} // namespace

// m_scene is created without a parent and is deleted in the destructor.
MapWidget::MapWidget(QWidget* parent)
    : QGraphicsView(parent)
    , m_scene(new MapScene(nullptr))
{
    setScene(m_scene);
    // Results of a background decode come back through decoded into onPictureDecoded.
    m_loader = new MapPictureLoader(this);
    connect(m_loader, &MapPictureLoader::decoded, this, &MapWidget::onPictureDecoded);
    m_alarmDlg = new MapAlarmDlg(this);
    m_alarmDlg->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_alarmDlg->hide();
    m_playbackDlg = new MapPlaybackDlg(this);
    m_playbackDlg->setModal(true);
    m_playbackDlg->setMinimumSize(1100, 700);
    m_previewPanel = new MapPreviewPanel(this);
    // The panel anchors itself bottom-right through resetPos. The overview draws the visible
    // rectangle and sends drags back as moveMapSig.
    connect(m_previewPanel, &MapPreviewPanel::resize_signal, this, &MapWidget::resetPos);
    connect(this, &MapWidget::drawRectSig, m_previewPanel->overview(), &MapPrevWdt::drawRectSlot);
    connect(m_previewPanel->overview(), &MapPrevWdt::moveMapSig, this, &MapWidget::moveMapSlot);
    m_addMap = new QPushButton(tr("Add Map"), this);
    m_addMap->setObjectName(QStringLiteral("MapAdd"));
    m_addMap->setIconSize(QSize(24, 24));
    connect(m_addMap, &QPushButton::clicked, this, &MapWidget::addMapBtnClick);

    m_zoomPanel = new QWidget(this);
    m_zoomPanel->setObjectName(QStringLiteral("PanelBackgroud1"));
    m_zoomPanel->move(0, 40);
    auto* layout = new QVBoxLayout(m_zoomPanel);
    layout->setSpacing(0);
    m_reset = new QPushButton(m_zoomPanel);
    m_reset->setObjectName(QStringLiteral("MapReset"));
    m_reset->setToolTip(tr("Reset"));
    m_slider = new QSlider(Qt::Vertical, m_zoomPanel);
    // 400 matches the initial m_zoom. sliderValueChanged scales by the difference from m_zoom, so
    // the two must start equal.
    m_slider->setRange(300, 450);
    m_slider->setValue(400);
    m_slider->setMinimumHeight(180);
    m_slider->setCursor(Qt::ArrowCursor);
    // The slider stays hidden; buttons, wheel and reset still drive it through setValue, which
    // still emits valueChanged.
    m_slider->hide();
    m_zoomIn = new QPushButton(m_zoomPanel);
    m_zoomIn->setObjectName(QStringLiteral("MapZoomIn"));
    m_zoomIn->setToolTip(tr("Zoom In"));
    m_zoomOut = new QPushButton(m_zoomPanel);
    m_zoomOut->setObjectName(QStringLiteral("MapZoomOut"));
    m_zoomOut->setToolTip(tr("Zoom Out"));
    layout->addWidget(m_reset);
    layout->addWidget(m_slider);
    layout->addWidget(m_zoomIn);
    layout->addWidget(m_zoomOut);
    connect(m_reset, &QPushButton::clicked, this, &MapWidget::OnReset);
    connect(m_slider, &QSlider::valueChanged, this, &MapWidget::sliderValueChanged);
    connect(m_zoomIn, &QPushButton::clicked, this, &MapWidget::OnZoomin);
    connect(m_zoomOut, &QPushButton::clicked, this, &MapWidget::OnZoomout);

    // The bars are hidden but still hold the view position; their valueChanged handlers are what
    // store it.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &MapWidget::hScrollBarValueChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &MapWidget::vScrollBarValueChanged);
    setMinimumSize(600, 400);

    // Map controls stay hidden until openMap calls ShowMapControls(true).
    m_zoomPanel->hide();
    m_previewPanel->hide();
    emit setBtnVisible(false);
    ScrollHandDragMode();
}

// The items go with the scene. m_scene has no parent, so only this delete frees it.
MapWidget::~MapWidget()
{
    clearItems();
    delete m_addMap;
    delete m_alarmDlg;
    delete m_playbackDlg;
    delete m_previewPanel;
    delete m_scene;
}

QString MapWidget::ReadCloudUser()
{
    return CloudUserSettings::Read().user;
}

// m_items is emptied before the scene deletes the items, so the list never holds deleted pointers.
void MapWidget::clearItems()
{
    // Items are QObjects owned by nobody: the scene deletes them as graphics items.
    m_items.clear();
    m_scene->clear();
}

void MapWidget::setSceneCentred()
{
    // Centres the scene on the origin: a 2000x1000 picture gives the rect (-1000,-500,2000,1000).
    // drawBackground paints the pixmap at the rect's top-left, and element x/y are in these
    // coordinates.
    m_scene->setSceneRect(-m_picW / 2, -m_picH / 2, m_picW, m_picH);
    setScene(m_scene);
    // The background is cached, so a picture change must be followed by resetCachedContent, as
    // openMap and onPictureDecoded do.
    setCacheMode(QGraphicsView::CacheBackground);
}

bool MapWidget::LoadMap(COMMON_ID mapId, bool reset)
{
    // Returns true as soon as a background decode starts, before the map is shown.
    return openMap(mapId, reset, MapOpened());
}

bool MapWidget::openMap(COMMON_ID mapId, bool reset, const MapOpened& then)
{
    // Drops any pending load and its callback, so only the latest opening ever completes.
    cancelLoading();
    // Runs the caller's callback with the outcome and passes the outcome on as the return value.
    const auto done = [&then](bool ok) {
        if (then)
            then(ok);
        return ok;
    };
    CServiceManager* svc = CServiceManager::GetInstance();
    CEmapPointBean element;
    if (svc->EmapGetElement(mapId, element) != 0)
        return done(false);
    CEmapPic picture;
    if (svc->PicGetElement(element.targetId, picture) != 0)
        return done(false);
    ShowMapControls(true);
    // No decode is needed when the same map is reopened with the same picture record and a picture
    // already in hand.
    if (!(mapId == m_map.id && m_map.targetId == picture.id && !m_picture.isNull())) {
        if (!QFile::exists(picture.localFileName)) {
            OMNILO_LOG(4, QStringLiteral("Emap pic [%1][%2] not exist (fileName: %3, LocalFileName: %4)")
                              .arg(picture.name)
                              .arg(picture.id)
                              .arg(picture.fileName, picture.localFileName));
            return done(false);
        }
        const QString key = mapPictureKey(picture.localFileName);
        // A swap instead of a copy: the map being left becomes the previous picture, so going back
        // and forth between two maps decodes neither again.
        if (key == m_prevPictureKey && !m_prevPicture.isNull()) {
            std::swap(m_picture, m_prevPicture);
            std::swap(m_pictureKey, m_prevPictureKey);
        } else if (MapPictureLoader::DecodesAhead(picture.localFileName)) {
            // The callback and reset flag wait in m_pending; onPictureDecoded completes the
            // opening. This path returns true without calling then.
            m_pending = PendingMapLoad{mapId, reset, picture, key, then};
            m_loading = true;
            // Nothing of the map left is shown meanwhile, nor can be clicked.
            clearItems();
            closeAlarmDlg();
            // Without this, the cached background would keep showing the old picture while
            // m_loading suppresses drawing.
            resetCachedContent();
            viewport()->update();
            m_loader->Start(picture.localFileName);
            return true;
        } else if (!takePicture(MapPictureLoader::Decode(picture.localFileName), picture, key)) {
            return done(false);
        }
    }
    // Reached with m_picture set to the map's picture, whether it was reused, swapped in or just
    // decoded.
    return done(showMap(mapId, reset));
}

bool MapWidget::takePicture(QImage image, const CEmapPic& picture, const QString& key)
{
    // On failure, m_picture and m_pictureKey stay as they were. current_map is re-emitted with the
    // map still shown.
    if (image.isNull()) {
        emit current_map(m_map);
        PopInfo::Show(1, tr("Failed to load the image (insufficient memory)."));
        OMNILO_LOG(4, QStringLiteral("Load emap pic [%1][%2] failed (path: %3)")
                          .arg(picture.name)
                          .arg(picture.id)
                          .arg(picture.localFileName));
        return false;
    }
    // Only one earlier picture is kept; the one it held before is released here.
    m_prevPicture = std::move(m_picture);
    m_prevPictureKey = m_pictureKey;
    m_picture = QPixmap::fromImage(std::move(image));
    m_pictureKey = key;
    return true;
}

void MapWidget::onPictureDecoded(const QImage& image)
{
    // The pending request is moved out and cleared before any call, so a callback that opens
    // another map starts from a clean m_pending.
    PendingMapLoad pending = std::move(m_pending);
    m_pending = PendingMapLoad();
    m_loading = false;
    // A find requested during the load is taken now and runs only if the new map is shown.
    const COMMON_ID find = std::exchange(m_findAfterLoad, COMMON_ID(-1));
    // showMap also returns true when the map record has vanished; it then clears the view instead.
    const bool ok = takePicture(image, pending.picture, pending.key) && showMap(pending.mapId, pending.reset);
    // The loading branch of openMap cleared the items, so the old map's items are rebuilt over its
    // unchanged picture.
    if (!ok && hasMap()) {
        // The map left is still the current one, its picture and view untouched.
        BuildItems();
        resetCachedContent();
        viewport()->update();
    }
    if (pending.then)
        pending.then(ok);
    // Runs after the callback, which is where callers rebuild the items FindItem searches.
    if (ok && find != -1)
        FindItem(find);
}

void MapWidget::cancelLoading()
{
    m_loader->Cancel();
    // Clearing m_loading here means drawing and view storing resume at once.
    m_loading = false;
    m_pending = PendingMapLoad();
    m_findAfterLoad = -1;
}

bool MapWidget::showMap(COMMON_ID mapId, bool reset)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CEmapBean map;
    // A missing record clears the view yet counts as success, so callbacks still run.
    if (svc->EmapGetElement(mapId, map) != 0) {
        ClearMap();
        return true;
    }
    m_map = map;
    // Guards the scroll-bar slots while the scene is re-fitted, so shifts of the bars are not
    // stored as the user's position. The slider slot does not check this flag.
    m_settingZoom = true;
    clearItems();
    m_picW = m_picture.width();
    m_picH = m_picture.height();
    m_fitValue = MapMath::FitValue(m_picW, m_picH, width(), height(), 0);
    // Width and height the picture has at the fit value; UpdateOverviewRect and resetPos use them.
    m_fittedW = m_picW / MapMath::ZoomScale(m_fitValue);
    m_fittedH = m_picH / MapMath::ZoomScale(m_fitValue);
    setSceneCentred();
    m_movingFromOverview = false;
    scale(1.000001, 1.000001);
    SaveOverviewImage();
    // With reset, OnReset puts the slider at the fit value; through sliderValueChanged this also
    // stores that zoom in m_map.
    if (reset) {
        OnReset();
        m_previewPanel->SetExpanded(m_overviewExpanded);
        m_refit = false;
    } else {
        // Without reset the zoom is left as is, and only the overview rectangle and panel are
        // brought up to date.
        UpdateOverviewRect();
        RefreshOverviewPanel();
    }
    m_settingZoom = false;
    closeAlarmDlg();
    emit current_map(m_map);
    return true;
}

void MapWidget::RestoreMapView()
{
    m_settingZoom = true;
    // The slider clamps to 300..450, so a stored zoom of 500 ends at 450. m_zoom is resynced from
    // the slider afterwards.
    m_slider->setValue(m_map.zoom);
    m_settingZoom = false;
    // These setValue calls go through the scroll-bar slots and are stored again.
    horizontalScrollBar()->setValue(m_map.hPos);
    verticalScrollBar()->setValue(m_map.vPos);
    m_zoom = m_slider->value();
    // The next resetPos recomputes the fit from the current view size.
    m_refit = true;
}

bool MapWidget::LoadRootMap()
{
    std::list<CEmapPointBean> roots;
    // Hot zones under parent 0 are the root maps; only the first is opened.
    CServiceManager::GetInstance()->EmapGetHotZone(0, roots);
    if (roots.empty()) {
        ClearMap();
        emit root_map_exist(false);
        return false;
    }
    // Returns false without emitting root_map_exist.
    if (roots.front().id == -1) {
        OMNILO_LOG(3, QStringLiteral("Invalid main map"));
        return false;
    }
    return openMap(roots.front().id, true, [this](bool ok) {
        if (ok)
            RestoreMapView();
        emit root_map_exist(ok);
        if (ok)
            BuildItems();
    });
}

void MapWidget::goToSelfMap(COMMON_ID id)
{
    // The callback ignores the outcome: on failure it reapplies the view and items of whichever
    // map m_map still holds.
    openMap(id, false, [this](bool) {
        RestoreMapView();
        BuildItems();
    });
}

void MapWidget::backParentMapSlot(COMMON_ID id)
{
    goToSelfMap(id);
}

void MapWidget::BackToParentMap()
{
    // A parentId of 0 marks a root map.
    if (m_map.parentId != 0)
        goToSelfMap(m_map.parentId);
    else
        PopInfo::Show(0, tr("No parent map."));
}

void MapWidget::ReloadMap(COMMON_ID mapId, bool reset)
{
    if (mapId == 0) {
        LoadRootMap();
        return;
    }
    // A reload of the map still being decoded only merges the reset flag; the first request's
    // callback stays in place.
    if (m_loading && mapId == m_pending.mapId) {
        // The map's records are read once its picture is in.
        m_pending.reset = m_pending.reset || reset;
        return;
    }
    // Without reset, only the map on screen is reloaded; changes to other maps are ignored.
    if (!reset && mapId != m_map.id)
        return;
    // The rebuild creates new items, so selection is saved by element id and reapplied to the new
    // ones.
    QList<COMMON_ID> selected;
    for (MapGraphicsItem* item : m_items) {
        if (item->isSelected())
            selected << item->element().id;
    }
    openMap(mapId, reset, [this, selected](bool) {
        RestoreMapView();
        BuildItems();
        for (MapGraphicsItem* item : m_items)
            item->setSelected(selected.contains(item->element().id));
    });
}

void MapWidget::ClearMap()
{
    cancelLoading();
    clearItems();
    m_map = CEmapBean();
    m_pictureKey.clear(); // filled below, no longer the file's
    // The placeholder keeps the last picture's size, or becomes 1x1 when there was none, and is
    // then filled with the empty colour.
    if (m_picture.isNull())
        m_picture = QPixmap(1, 1);
    m_picture.fill(kMapEmptyColour);
    m_picW = m_picture.width();
    m_picH = m_picture.height();
    setSceneCentred();
    scale(1.0001, 1.0001);
    ShowMapControls(false);
}

void MapWidget::ShowMapControls(bool hasMapShown)
{
    // The add-map button appears only when no map is shown and review mode is off.
    m_addMap->setVisible(!hasMapShown && !m_review);
    m_zoomPanel->setVisible(hasMapShown);
    m_previewPanel->setVisible(hasMapShown);
    emit setBtnVisible(hasMapShown);
}

void MapWidget::SetReviewMode(bool review)
{
    m_review = review;
    emit setBtnVisible(hasMap());
    // Entering review reapplies the filter and the stored select mode.
    if (review) {
        OnFilterMap();
        OnSelect(m_selectMode);
    } else {
        // Leaving review returns to hand dragging and closes every live window.
        ScrollHandDragMode();
        closeAllLiveWdtSlot();
    }
    for (MapGraphicsItem* item : m_items)
        item->setReviewMode(review);
}

void MapWidget::BuildItems()
{
    clearItems();
    // m_map.id is -1 after ClearMap or a failed first open.
    if (!hasMap()) {
        OMNILO_LOG(3, QStringLiteral("Invalid hot point [%1]").arg(QString::fromStdString(m_map.name)));
        return;
    }
    const std::string cloudUser = ReadCloudUser().toStdString();
    for (const CEmapPointBean& element : m_map.elements) {
        // Only a cloud device's channel has a serial; no lookup for the others.
        CDeviceBean device;
        // An element is added when it has no serial or its device lookup fails. A device that is
        // found needs its element's cloudAccount to match the stored cloud user.
        if (element.devSerial.empty()
            || CServiceManager::GetInstance()->DevGetElement(element.devSerial, device) != 0
            || cloudUser == element.cloudAccount)
            AddItem(element);
    }
    // Visibility is set separately from creation, after every item exists.
    ApplyFilter();
}

void MapWidget::AddItem(const CEmapPointBean& element)
{
    CDeviceBean device;
    // cloud is true only when the serial names a device that DevGetElement finds.
    const bool cloud = !element.devSerial.empty()
                       && CServiceManager::GetInstance()->DevGetElement(element.devSerial, device) == 0;
    auto* item = new MapGraphicsItem(element, cloud);
    item->setPos(element.x, element.y);
    item->setView(this);
    item->setReviewMode(m_review);
    ConnectItem(item);
    m_scene->addItem(item);
    m_items.append(item);
    // UniqueConnection keeps a second call from connecting the same pair twice.
    connect(item, &MapGraphicsItem::wdtStatusChanged, this, &MapWidget::OnUpdateCloseAll,
            Qt::UniqueConnection);
}

void MapWidget::ConnectItem(MapGraphicsItem* item)
{
    // Logs and returns on null.
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("grapItem is null"));
        return;
    }
    connect(item, &MapGraphicsItem::deleteItemSelf, this, &MapWidget::onDelGrapItem, Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::selectOne, this, &MapWidget::selectOneSlot, Qt::UniqueConnection);
    // Zones get only delete, select and go-to-map; the alarm, video and playback links below are
    // for spots only.
    if (item->isZone()) {
        connect(item, &MapGraphicsItem::backToSlefMap, this, &MapWidget::goToSelfMap, Qt::UniqueConnection);
        return;
    }
    connect(item, &MapGraphicsItem::closeAlarmSig, this, &MapWidget::closeAlarmDlg, Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::openVideo, this, &MapWidget::openVideoSlot, Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::showAlarmDlgSig, this, &MapWidget::showAlarmDlg, Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::clearAlarmSig, this, &MapWidget::clearAlarmSlot, Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::playbackSig, this, &MapWidget::playbackVideo, Qt::UniqueConnection);
    connect(this, &MapWidget::show_video, item, &MapGraphicsItem::showVideoSlot, Qt::UniqueConnection);
}

int MapWidget::OpenLiveCount() const
{
    // Counts items whose liveWindow is set, hidden windows included.
    return int(std::count_if(m_items.cbegin(), m_items.cend(),
                             [](const MapGraphicsItem* item) { return item->liveWindow() != nullptr; }));
}

// ---- zoom, scrolling and the overview ----

void MapWidget::sliderValueChanged(int value)
{
    // The factor is relative to the last value, so the view's cumulative scale follows the slider
    // without resetting the transform. A step from 400 to 440 applies ZoomScale(kZoomBase + 40).
    const double factor = MapMath::ZoomScale(value - m_zoom + MapMath::kZoomBase);
    scale(factor, factor);
    m_zoom = value;
    // During a load m_map still holds the map being left, so storing would overwrite its saved
    // view.
    if (!hasMap() || m_loading)
        return;
    m_map.zoom = value;
    storeViewState();
    UpdateOverviewRect();
}

void MapWidget::storeViewState()
{
    // Writes all three values together, whichever one changed.
    CServiceManager::GetInstance()->EmapModifyMapPos(m_map.id, m_map.hPos, m_map.vPos, m_map.zoom);
}

void MapWidget::OnZoomin()
{
    // The slider clamps, so 440 plus 40 stops at 450.
    m_slider->setValue(m_slider->value() + 40);
}

void MapWidget::OnZoomout()
{
    m_slider->setValue(m_slider->value() - 40);
}

void MapWidget::wheelEvent(QWheelEvent* event)
{
    m_slider->setValue(m_slider->value() + MapMath::WheelStep(event->angleDelta().y()));
    event->accept();
}

void MapWidget::OnReset()
{
    m_picW = m_picture.width();
    m_picH = m_picture.height();
    // Unlike showMap, this fit passes 1 as the last argument.
    m_fitValue = MapMath::FitValue(m_picW, m_picH, width(), height(), 1);
    setSceneCentred();
    // If the slider already holds the fit value, no signal fires and nothing is rescaled.
    m_slider->setValue(m_fitValue);
}

void MapWidget::hScrollBarValueChanged(int value)
{
    // Fitting and loading move the bars without storing them as the user's position.
    if (m_settingZoom || m_loading)
        return;
    if (!hasMap()) {
        OMNILO_LOG(3, QStringLiteral("Invalid hot point [%1]").arg(QString::fromStdString(m_map.name)));
        return;
    }
    m_map.hPos = value;
    storeViewState();
    UpdateOverviewRect();
}

void MapWidget::vScrollBarValueChanged(int value)
{
    if (m_settingZoom || m_loading || !hasMap())
        return;
    m_map.vPos = value;
    storeViewState();
    UpdateOverviewRect();
}

void MapWidget::SaveOverviewImage()
{
    // The thumbnail size goes to the overview even when empty, and then nothing is saved.
    const QSizeF size = MapMath::OverviewSize(m_picW, m_picH);
    m_overviewW = size.width();
    m_overviewH = size.height();
    m_previewPanel->overview()->setThumbSize(size);
    if (size.isEmpty())
        return;
    // Each map overwrites the same temp.jpg; the result of save is not checked.
    const QString path = QString::fromStdString(CCommonUtil::GetPicTempDir()) + QStringLiteral("/temp.jpg");
    m_picture.scaled(int(size.width()), int(size.height()), Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(path);
}

void MapWidget::UpdateOverviewRect()
{
    // While the overview drives the bars, its rectangle is not redrawn from them.
    if (m_movingFromOverview)
        return;
    const QRectF r = MapMath::OverviewRect(QSizeF(m_overviewW, m_overviewH), m_zoom, m_fitValue,
                                           QSizeF(m_fittedW, m_fittedH), QSizeF(width(), height()),
                                           mapScrollRange(horizontalScrollBar()),
                                           mapScrollRange(verticalScrollBar()));
    emit drawRectSig(r.x(), r.y(), r.width(), r.height());
}

void MapWidget::moveMapSlot(double x, double y, double w, double h)
{
    // Set only for the two setValue calls, which store the position but skip echoing the rectangle
    // back.
    m_movingFromOverview = true;
    const int hv = MapMath::OverviewScrollValue(x, w, 280.0, m_overviewW, mapScrollRange(horizontalScrollBar()));
    const int vv = MapMath::OverviewScrollValue(y, h, 210.0, m_overviewH, mapScrollRange(verticalScrollBar()));
    horizontalScrollBar()->setValue(hv);
    verticalScrollBar()->setValue(vv);
    m_movingFromOverview = false;
}

void MapWidget::resetPos(int w, int h, bool expanded)
{
    // A size of 0 means the panel's current size is used.
    if (w == 0 || h == 0) {
        w = m_previewPanel->width();
        h = m_previewPanel->height();
    }
    // Set by RestoreMapView, this one-shot refit uses the current view size.
    if (m_refit) {
        m_fitValue = MapMath::FitValue(m_picW, m_picH, width(), height(), 0);
        m_fittedW = m_picW / MapMath::ZoomScale(m_fitValue);
        m_fittedH = m_picH / MapMath::ZoomScale(m_fitValue);
        UpdateOverviewRect();
    }
    m_refit = false;
    // Anchors the panel bottom-right: a 300x200 panel in an 800x600 view goes to (500,400).
    m_previewPanel->move(width() - w, height() - h);
    // The expanded state is recorded only while the panel is visible, so hiding it with the map
    // does not lose it.
    if (m_previewPanel->isVisible())
        m_overviewExpanded = expanded;
}

void MapWidget::RefreshOverviewPanel()
{
    // Reapplies the remembered expanded state while the panel is visible.
    if (m_previewPanel->isVisible())
        m_previewPanel->SetExpanded(m_overviewExpanded);
}

void MapWidget::RaiseOverlays()
{
    // Keeps the overlay widgets above the viewport after each press.
    m_addMap->raise();
    m_zoomPanel->raise();
    m_previewPanel->raise();
}

void MapWidget::resizeEvent(QResizeEvent* event)
{
    m_previewPanel->move(width() - m_previewPanel->width(), height() - m_previewPanel->height());
    m_addMap->adjustSize();
    // Centres the add-map button in the view.
    m_addMap->move(width() / 2 - m_addMap->width() / 2, (height() - m_addMap->height()) / 2);
    m_zoomPanel->move(0, 40);
    UpdateOverviewRect();
    QGraphicsView::resizeEvent(event);
}

void MapWidget::drawBackground(QPainter* painter, const QRectF& rect)
{
    // The whole exposed rect is filled first, so the area around the picture and all of it while
    // loading shows the empty colour.
    painter->fillRect(rect, kMapEmptyColour);
    if (m_loading)
        return;
    const QRectF scene = sceneRect();
    // Coordinates are truncated to int before the pixmap is drawn.
    painter->drawPixmap(int(scene.left()), int(scene.top()), m_picture);
}

void MapWidget::RubberBandDragMode()
{
    setDragMode(QGraphicsView::RubberBandDrag);
    viewport()->setCursor(Qt::ArrowCursor);
}

void MapWidget::ScrollHandDragMode()
{
    setDragMode(QGraphicsView::ScrollHandDrag);
    viewport()->setCursor(Qt::ClosedHandCursor);
}

// ---- alarms ----

void MapWidget::RequestAlarmRefresh()
{
    // The first request schedules one refresh; further ones are dropped until it runs, since the
    // refresh reads current state anyway.
    if (m_alarmRefreshPending)
        return;
    m_alarmRefreshPending = true;
    QTimer::singleShot(kMapRefreshMs, this, &MapWidget::OnRefreshAlarm);
}

void MapWidget::OnRefreshAlarm()
{
    // Cleared first, so a request made during the refresh schedules another.
    m_alarmRefreshPending = false;
    // Alarm states are refreshed only in review mode.
    if (!m_review)
        return;
    for (MapGraphicsItem* item : m_items) {
        std::list<long long> alarms;
        CServiceManager::GetInstance()->EmapGetRelatedAlarm(item->element().id, alarms);
        // Any related alarm marks the item as alarming.
        item->SetAlarmState(!alarms.empty());
    }
}

void MapWidget::RequestChnRefresh()
{
    if (m_chnRefreshPending)
        return;
    m_chnRefreshPending = true;
    QTimer::singleShot(kMapRefreshMs, this, &MapWidget::OnRefreshChn);
}

void MapWidget::OnRefreshChn()
{
    m_chnRefreshPending = false;
    for (MapGraphicsItem* item : m_items)
        item->RefreshIcon();
}

void MapWidget::OnClearAlarm()
{
    // Only selected items with an alarm count. If several clears fail, the last failing code is
    // reported: three selected alarming items with the second failing give the second's message.
    int alarming = 0;
    int failure = 0;
    for (MapGraphicsItem* item : m_items) {
        if (!item->isSelected() || !item->hasAlarm())
            continue;
        ++alarming;
        if (const int rc = CServiceManager::GetInstance()->EmapClearAlarm(item->element().id))
            failure = rc;
        closeAlarmDlg();
    }
    if (alarming == 0)
        PopInfo::Show(1, tr("Please select the hot spot(s) where an alarm is being reported."));
    else if (failure != 0)
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(failure));
    else
        PopInfo::Show(1, tr("Alarm cleared successfully."));
}

void MapWidget::clearAlarmSlot(MapGraphicsItem* item, bool ask)
{
    if (!item)
        return;
    // With ask false, clearing is silent whatever the result.
    if (ask && !item->hasAlarm()) {
        PopInfo::Show(1, tr("Please select the hot spot(s) where an alarm is being reported."));
        return;
    }
    const int rc = CServiceManager::GetInstance()->EmapClearAlarm(item->element().id);
    if (ask) {
        if (rc != 0)
            PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        else
            PopInfo::Show(1, tr("Alarm cleared successfully."));
    }
    closeAlarmDlg();
}

void MapWidget::showAlarmDlg(COMMON_ID id)
{
    m_alarmDlg->ShowAlarms(id);
    m_alarmDlg->move(QCursor::pos() - QPoint(kMapAlarmDlgOffset, kMapAlarmDlgOffset));
    m_alarmDlg->show();
    // m_alarmDlgShown keeps the pop-up through the next press; m_alarmDlgAgain lets showEvent
    // reopen it.
    m_alarmDlgShown = true;
    m_alarmDlgAgain = true;
}

void MapWidget::closeAlarmDlg()
{
    // Clears both flags, so neither a press nor a show brings the pop-up back.
    m_alarmDlg->close();
    m_alarmDlgShown = false;
    m_alarmDlgAgain = false;
}

// ---- filters ----

void MapWidget::OnAlarmFilter(bool on)
{
    // Each switch rebuilds the whole filter list from all three flags.
    m_alarmFilter = on;
    OnFilterMap();
}

void MapWidget::OnVideoFilter(bool on)
{
    m_videoFilter = on;
    OnFilterMap();
}

void MapWidget::OnDoorFilter(bool on)
{
    m_doorFilter = on;
    OnFilterMap();
}

void MapWidget::OnFilterMap()
{
    m_filter.clear();
    // The alarm switch covers two channel types.
    if (m_alarmFilter)
        m_filter << CHN_ALARM_IN << CHN_ALARM_POINT;
    if (m_doorFilter)
        m_filter << CHN_DOOR;
    if (m_videoFilter)
        m_filter << CHN_VIDEO;
    ApplyFilter();
}

void MapWidget::OnFilterMap(QList<int>& types)
{
    // Replaces the three switches' list until the next switch call.
    m_filter = types;
    ApplyFilter();
}

void MapWidget::ApplyFilter()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const std::string cloudUser = ReadCloudUser().toStdString();
    for (MapGraphicsItem* item : m_items) {
        // Zones are never hidden by the filter.
        if (item->isZone())
            continue;
        const CEmapPointBean& e = item->element();
        if (e.devSerial.empty()) {
            // The type the item read with its channel; 10 when that failed, in no filter.
            item->setVisible(m_filter.contains(item->channelType()));
            continue;
        }
        CDeviceBean device;
        // The check uses the type of a default-constructed CChannelBean, not the item's type.
        if (svc->DevGetElement(e.devSerial, device) != 0 || !m_filter.contains(CChannelBean().chnType)) {
            item->setVisible(false);
            continue;
        }
        // Otherwise, visibility is left unchanged.
        if (e.cloudAccount == cloudUser)
            item->setVisible(true);
    }
}

void MapWidget::FindItem(COMMON_ID id)
{
    // Only the latest id asked for during a load is kept.
    if (m_loading) {
        m_findAfterLoad = id;
        return;
    }
    QMouseEvent release(QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QGraphicsView::mouseReleaseEvent(&release);
    // All items are deselected so only the found one ends up selected.
    for (QGraphicsItem* selected : m_scene->selectedItems())
        selected->setSelected(false);
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [id](const MapGraphicsItem* item) { return item->element().id == id; });
    if (found == m_items.cend()) {
        PopInfo::Show(1, tr("The channel is not added on any map."));
        return;
    }
    MapGraphicsItem* item = *found;
    // A hidden spot turns on its type's filter and ticks the matching check box through a signal;
    // other types stay hidden.
    if (!item->isVisible()) {
        CChannelBean channel;
        if (CServiceManager::GetInstance()->GetChnInfo(item->element().targetId, channel) == 0) {
            if (channel.chnType == CHN_VIDEO) {
                emit setVideoCheck(true);
                m_videoFilter = true;
                OnFilterMap();
            } else if (channel.chnType == CHN_ALARM_IN || channel.chnType == CHN_ALARM_POINT) {
                emit setAlarmCheck(true);
                m_alarmFilter = true;
                OnFilterMap();
            } else if (channel.chnType == CHN_DOOR) {
                emit setDoorCheck(true);
                m_doorFilter = true;
                OnFilterMap();
            }
        }
        ApplyFilter();
    }
    item->setSelected(true);
    const QPoint p = mapFromScene(QPointF(item->element().x, item->element().y));
    const QPoint tl = mapFromScene(sceneRect().topLeft());
    const QPoint br = mapFromScene(sceneRect().bottomRight());
    // Scrolls so the element's point lands at the view centre, within the scroll range.
    horizontalScrollBar()->setValue(MapMath::CentreScrollValue(p.x(), width() / 2, tl.x(), br.x(),
                                                               mapScrollRange(horizontalScrollBar())));
    verticalScrollBar()->setValue(MapMath::CentreScrollValue(p.y(), height() / 2, tl.y(), br.y(),
                                                             mapScrollRange(verticalScrollBar())));
}

// ---- selection and live windows ----

void MapWidget::OnSelect(bool on)
{
    // Select mode uses the rubber band, which mouseReleaseEvent ends on the next release.
    m_selectMode = on;
    if (on)
        RubberBandDragMode();
    else
        ScrollHandDragMode();
}

void MapWidget::selectOneSlot(MapGraphicsItem* item)
{
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pItem is null"));
        return;
    }
    // Every other item is deselected, so exactly one stays selected.
    for (MapGraphicsItem* other : m_items)
        other->setSelected(false);
    item->setSelected(true);
}

void MapWidget::mousePressEvent(QMouseEvent* event)
{
    RaiseOverlays();
    // The pop-up outlives the press that follows its opening and closes with the next one.
    m_alarmDlg->close();
    if (m_alarmDlgShown) {
        m_alarmDlg->ResumeRefresh();
        m_alarmDlg->show();
        m_alarmDlgAgain = true;
    } else {
        m_alarmDlgAgain = false;
    }
    m_alarmDlgShown = false;
    QGraphicsView::mousePressEvent(event);
}

void MapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first, so the rubber band's selection is final before it is read.
    QGraphicsView::mouseReleaseEvent(event);
    if (dragMode() != QGraphicsView::RubberBandDrag)
        return;
    openFramedItems();
    // The mode ends with every release, a plain click too.
    emit setSelChecked(false);
    OnSelect(false);
}

void MapWidget::openFramedItems()
{
    QList<CEmapPointBean> framed;
    for (const MapGraphicsItem* item : m_items) {
        if (item->isSelected())
            framed << item->element();
    }
    if (framed.isEmpty())
        return;
    // The dialog is modal; only its idList and actionType are read after acceptance.
    MapSelList list(framed, this);
    if (list.exec() != QDialog::Accepted)
        return;
    QList<MapGraphicsItem*> chosen;
    for (MapGraphicsItem* item : m_items) {
        // Only video channels are acted on, whatever else was framed.
        if (item->channelType() == CHN_VIDEO && list.idList.contains(item->element().id))
            chosen << item;
    }
    // actionType 1 is playback; items without the playback right are left out and one message
    // reports them.
    if (list.actionType == 1) {
        QList<CHN_ID> channels;
        bool refused = false;
        for (const MapGraphicsItem* item : chosen) {
            if (item->HasRight(CHN_RIGHT_PLAYBACK))
                channels << item->element().targetId;
            else
                refused = true;
        }
        if (refused)
            PopInfo::Show(1, tr("You do not have permission for this operation."));
        if (!channels.isEmpty())
            PlaybackChannels(channels);
    } else if (list.actionType == 0) {
        // Opens until the limit is reached. With 2 windows open and 4 chosen, two open and the
        // message shows; with 2 chosen, both open and no message shows.
        int open = OpenLiveCount();
        bool full = open >= kMapLiveLimit;
        for (MapGraphicsItem* item : chosen) {
            full = open >= kMapLiveLimit;
            if (full)
                break;
            item->preview();
            ++open;
        }
        if (full)
            PopInfo::Show(0, tr("Up to %1 channels of live video are allowed.").arg(kMapLiveLimit));
    }
}

void MapWidget::openVideoSlot(WidgetForm* window, MapGraphicsItem* item)
{
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("grapItem is null"));
        return;
    }
    // Adds the item's view position to the global point of the widget's position.
    const QPoint point = mapToGlobal(pos()) + mapFromScene(item->pos());
    emit openVideo(window, point);
}

void MapWidget::closeAllLiveWdtSlot()
{
    for (MapGraphicsItem* item : m_items) {
        // Closes only items that have a live window.
        if (item->liveWindow())
            item->wdtClosedSlot(nullptr);
    }
}

void MapWidget::OnClearSel()
{
    closeAllLiveWdtSlot();
}

void MapWidget::OnUpdateCloseAll()
{
    // Enables close-all when any item's live window is not hidden.
    const bool any = std::any_of(m_items.cbegin(), m_items.cend(),
                                 [](const MapGraphicsItem* item) { return !item->liveWindowHidden(); });
    emit updateCloseAll(any);
}

void MapWidget::playbackVideo(CHN_ID channel)
{
    QList<CHN_ID> channels{channel};
    PlaybackChannels(channels);
}

void MapWidget::PlaybackChannels(QList<CHN_ID>& channels)
{
    // Playback opens on the given channels.
    m_playbackDlg->setCheckedChannels(channels);
    m_playbackDlg->show();
}

void MapWidget::ClosePlaybackSlot()
{
    // Only a visible dialog is closed.
    if (!m_playbackDlg->isVisible())
        return;
    m_playbackDlg->closePlayback();
    m_playbackDlg->hide();
}

void MapWidget::showEvent(QShowEvent* event)
{
    // Reopens a pop-up that was open when the widget was hidden.
    if (m_alarmDlgAgain) {
        m_alarmDlg->ResumeRefresh();
        m_alarmDlg->show();
    }
    RefreshOverviewPanel();
    // Reaches only spots, the items ConnectItem linked to show_video.
    emit show_video(true);
    QGraphicsView::showEvent(event);
    for (MapGraphicsItem* item : m_items)
        item->SetBlinkShown(true);
}

void MapWidget::hideEvent(QHideEvent* event)
{
    for (MapGraphicsItem* item : m_items)
        item->SetBlinkShown(false);
    // hide, not close, keeps m_alarmDlgAgain set for the next showEvent.
    m_alarmDlg->hide();
    emit show_video(false);
    QGraphicsView::hideEvent(event);
}
