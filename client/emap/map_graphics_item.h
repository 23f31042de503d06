#pragma once

#include "emap_records.h"
#include "svc_types.h"

#include <QGraphicsItem>
#include <QObject>
#include <QPixmap>
#include <QPointer>

class MapWidget;
class QAction;
class QActionGroup;
class QMenu;
class QTimer;
class WidgetForm;

// One element on the map: a hot spot (a channel) or a hot zone (a child map). Keeps its
// size at every zoom, stores its position when released in edit mode, blinks while its
// element has alarms and owns at most one floating live window.
class MapGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    MapGraphicsItem(const CEmapPointBean& element, bool cloud);
    ~MapGraphicsItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void RefreshIcon();
    void SetAlarmState(bool on);
    // Blinks an alarm only while the map is shown.
    void SetBlinkShown(bool shown);
    void SetElement(const CEmapPointBean& element);

    const CEmapPointBean& element() const { return m_element; }
    bool isZone() const { return m_element.kind != 0; }
    bool isCloud() const { return m_cloud; }
    int channelType() const { return m_channelType; }
    bool hasAlarm() const { return m_alarm; }
    bool dotVisible() const { return m_dotVisible; }
    bool blinking() const;
    QRect iconRect() const { return m_iconRect; }
    WidgetForm* liveWindow() const { return m_liveWindow; }
    bool liveWindowHidden() const { return m_liveHidden; }
    void setView(MapWidget* view) { m_view = view; }
    // The logged-in user's channel right (CHN_RIGHT_*) on the spot's camera.
    bool HasRight(int right) const;

public slots:
    void deleteActionTriggered();
    void setReviewMode(bool review);
    void ShowHideDot();
    void clearAlarmActionTriggered();
    void showAlarmActionTriggered();
    void preview();
    void playback();
    void wdtClosedSlot(WidgetForm* window);
    void showVideoSlot(bool show);
    void onChangeColor(QAction* action);
    void closePlayView();

signals:
    void backToSlefMap(COMMON_ID id);
    void clearAlarmSig(MapGraphicsItem* item, bool ask);
    void deleteItemSelf(MapGraphicsItem* item);
    void showAlarmDlgSig(COMMON_ID id);
    void playbackSig(COMMON_ID channel);
    void openVideo(WidgetForm* window, MapGraphicsItem* item);
    void closeAlarmSig();
    void selectOne(MapGraphicsItem* item);
    void selectOrignals();
    void wdtStatusChanged();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void buildMenus();
    bool CheckRight(int right) const;
    void dropLiveWindow(bool now);
    void pressAsLeft(QGraphicsSceneMouseEvent* event, QMenu* menu);

    CEmapPointBean m_element;
    bool m_cloud = false;
    int m_channelType = 10; // 10: no channel read yet
    QPixmap m_icon;
    QRect m_iconRect;
    QPixmap m_alarmDot;
    bool m_review = false;
    bool m_alarm = false;
    bool m_dotVisible = false;
    QTimer* m_blink = nullptr;
    QMenu* m_editMenu = nullptr;   // owned
    QMenu* m_reviewMenu = nullptr; // owned
    QAction* m_delete = nullptr;
    QAction* m_live = nullptr;
    QAction* m_playback = nullptr;
    QAction* m_showAlarm = nullptr;
    QAction* m_clearAlarm = nullptr;
    QActionGroup* m_colours = nullptr;
    QList<QAction*> m_colourActions;
    WidgetForm* m_liveWindow = nullptr; // owned
    bool m_liveHidden = true;
    MapWidget* m_view = nullptr;
};
