#pragma once

#include "batch_records.h"
#include "device_records.h"
#include "emap_records.h"
#include "svc_types.h"

#include <QGraphicsView>
#include <QList>
#include <QPixmap>

#include <functional>
#include <list>

class MapAlarmDlg;
class MapGraphicsItem;
class MapPictureLoader;
class MapPlaybackDlg;
class MapPreviewPanel;
class MapScene;
class QPushButton;
class QSlider;
class WidgetForm;

// The map in the middle of the e-map page: one map's picture with an item for each of its
// hot spots and hot zones, fitted, zoomed and dragged, each map reopening where it was left.
class MapWidget : public QGraphicsView
{
    Q_OBJECT
public:
    explicit MapWidget(QWidget* parent = nullptr);
    ~MapWidget() override;

    bool LoadRootMap();
    void ClearMap();
    void ReloadMap(COMMON_ID mapId, bool reset);
    void SetReviewMode(bool review);
    void ShowMapControls(bool hasMap);
    bool LoadMap(COMMON_ID mapId, bool reset);
    void RestoreMapView();
    void BackToParentMap();
    void BuildItems();
    void AddItem(const CEmapPointBean& element);
    void ConnectItem(MapGraphicsItem* item);
    int OpenLiveCount() const;
    void RequestAlarmRefresh();
    void RequestChnRefresh();
    void ApplyFilter();
    void PlaybackChannels(QList<CHN_ID>& channels);
    void RefreshOverviewPanel();

    const CEmapBean& currentMap() const { return m_map; }
    const QList<MapGraphicsItem*>& items() const { return m_items; }
    int fitValue() const { return m_fitValue; }
    double zoomValue() const { return m_zoom; }
    QSlider* zoomSlider() const { return m_slider; }
    bool reviewMode() const { return m_review; }
    // A large picture is being decoded; the view stays empty until it is in.
    bool isLoading() const { return m_loading; }
    bool selectMode() const { return m_selectMode; }
    QSizeF overviewSize() const { return QSizeF(m_overviewW, m_overviewH); }
    MapAlarmDlg* alarmDlg() const { return m_alarmDlg; }
    MapPlaybackDlg* playbackDlg() const { return m_playbackDlg; }
    MapPreviewPanel* previewPanel() const { return m_previewPanel; }
    // The remembered cloud account: "User" of group "DevCloudUser" in config.ini.
    static QString ReadCloudUser();

signals:
    void drawRectSig(double x, double y, double width, double height);
    void root_map_exist(bool exist);
    void show_video(bool show);
    void openVideo(WidgetForm* window, QPoint point);
    void current_map(CEmapBean& map);
    void updateCloseAll(bool any);
    void setBtnVisible(bool visible);
    void setSelChecked(bool checked);
    void setAlarmCheck(bool on);
    void setVideoCheck(bool on);
    void setDoorCheck(bool on);

public slots:
    void OnZoomin();
    void OnZoomout();
    void OnReset();
    void RubberBandDragMode();
    void ScrollHandDragMode();
    void sliderValueChanged(int value);
    void hScrollBarValueChanged(int value);
    void vScrollBarValueChanged(int value);
    void resetPos(int w, int h, bool expanded);
    void moveMapSlot(double x, double y, double width, double height);
    void goToSelfMap(COMMON_ID id);
    void backParentMapSlot(COMMON_ID id);

    void OnRefreshAlarm();
    void OnRefreshChn();
    void OnClearAlarm();
    void clearAlarmSlot(MapGraphicsItem* item, bool ask);
    void OnFilterMap();
    void OnFilterMap(QList<int>& types);
    void OnAlarmFilter(bool on);
    void OnVideoFilter(bool on);
    void OnDoorFilter(bool on);
    void FindItem(COMMON_ID id);
    void OnSelect(bool on);
    void OnClearSel();
    void selectOneSlot(MapGraphicsItem* item);
    void openVideoSlot(WidgetForm* window, MapGraphicsItem* item);
    void closeAllLiveWdtSlot();
    void OnUpdateCloseAll();
    void showAlarmDlg(COMMON_ID id);
    void closeAlarmDlg();
    void playbackVideo(CHN_ID channel);
    void ClosePlaybackSlot();
    void onDelGrapItem(MapGraphicsItem* item);

    // Editing: each change goes to the library, whose event redraws the map.
    void addMapBtnClick();
    void onAddArea();
    void onEdit();
    void onDel();
    void DelItems(std::list<CBatchTaskResult>& zones, std::list<CBatchTaskResult>& spots);

public:
    bool AddChannelElement(CHN_ID channel, bool quiet, double x, double y);
    // kind: the organisation (1) or group (2) kind GroupGetCameraList tells them apart by.
    void DropGroup(long long id, int kind, double x, double y);
    void DropDevice(long long id, double x, double y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What follows a map's opening: true once it shows, false when it failed; never for an
    // opening overtaken by another.
    using MapOpened = std::function<void(bool)>;
    struct PendingMapLoad
    {
        COMMON_ID mapId = -1;
        bool reset = false;
        CEmapPic picture;
        QString key;
        MapOpened then;
    };

    bool hasMap() const { return m_map.id != -1; }
    bool openMap(COMMON_ID mapId, bool reset, const MapOpened& then);
    bool takePicture(QImage image, const CEmapPic& picture, const QString& key);
    bool showMap(COMMON_ID mapId, bool reset);
    void onPictureDecoded(const QImage& image);
    void cancelLoading();
    void storeViewState();
    void setSceneCentred();
    void SaveOverviewImage();
    void UpdateOverviewRect();
    void RaiseOverlays();
    void clearItems();
    void openFramedItems();

    MapPictureLoader* m_loader = nullptr;
    bool m_loading = false;
    PendingMapLoad m_pending;
    // A spot asked for while its map was loading, found once the map shows.
    COMMON_ID m_findAfterLoad = -1;
    QPixmap m_picture;
    QString m_pictureKey;
    // The picture shown before, kept decoded: going back from a zone to its map does not
    // decode a large picture again.
    QPixmap m_prevPicture;
    QString m_prevPictureKey;
    double m_picW = 0;
    double m_picH = 0;
    MapScene* m_scene = nullptr; // owned
    CEmapBean m_map;
    QList<MapGraphicsItem*> m_items;
    QList<int> m_filter{CHN_ALARM_IN, CHN_ALARM_POINT, CHN_DOOR, CHN_VIDEO};
    double m_zoom = 400.0;
    int m_fitValue = 400;
    double m_fittedW = 0;
    double m_fittedH = 0;
    double m_overviewW = 0;
    double m_overviewH = 0;
    bool m_overviewExpanded = true;
    bool m_settingZoom = false;
    bool m_refit = false;
    bool m_movingFromOverview = false;
    bool m_review = false;
    bool m_selectMode = false;
    bool m_chnRefreshPending = false;
    bool m_alarmRefreshPending = false;
    bool m_alarmDlgShown = false;
    bool m_alarmDlgAgain = false;
    bool m_alarmFilter = true;
    bool m_doorFilter = true;
    bool m_videoFilter = true;

    MapAlarmDlg* m_alarmDlg = nullptr;
    MapPlaybackDlg* m_playbackDlg = nullptr;
    MapPreviewPanel* m_previewPanel = nullptr;
    QPushButton* m_addMap = nullptr;
    QWidget* m_zoomPanel = nullptr;
    QPushButton* m_reset = nullptr;
    QSlider* m_slider = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
};
