/*
 * Draws one map element as a fixed-size icon with an outline, a name and an alarm dot, and handles
 * its mouse input, menus, live window and alarm blinking. RefreshIcon reads the channel, through
 * its device for cloud items, to choose the icon and m_channelType; the constructor calls it
 * before buildMenus because the review menu's actions depend on that type. In edit mode a release
 * writes the positions of the selected items through the service manager; in review mode the
 * right-click menu and double-click open live video or playback, guarded by the user's channel
 * rights. The alarm state drives a timer that toggles the dot while the map is visible.
 */
#include "map_graphics_item.h"

#include "base/sys_log.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "emap/map_math.h"
#include "emap/map_point_edit.h"
#include "emap/mapwidget.h"
#include "service_manager.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"

#include <QActionGroup>
#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsScene>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QTimer>

#include <cmath>

namespace {

const int kMapBlinkMs = 600;
const int kMapMaxLive = 4;

} // namespace

MapGraphicsItem::MapGraphicsItem(const CEmapPointBean& element, bool cloud)
    : QObject(nullptr)
    , QGraphicsItem(nullptr)
    , m_element(element)
    , m_cloud(cloud)
{
    // ItemIgnoresTransformations keeps the icon at its pixel size at every zoom of the view.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIgnoresTransformations);
    RefreshIcon();
    buildMenus();
    m_alarmDot.load(QStringLiteral(":/pic/status/alarm_dot.png"));
    // Parented to this object, so deleted with it; it runs only while an alarm is set.
    m_blink = new QTimer(this);
    connect(m_blink, &QTimer::timeout, this, &MapGraphicsItem::ShowHideDot);
}

MapGraphicsItem::~MapGraphicsItem()
{
    // The live window goes first and at once; the two menus have no parent and are deleted by
    // hand.
    dropLiveWindow(true);
    delete m_editMenu;
    delete m_reviewMenu;
}

bool MapGraphicsItem::blinking() const
{
    return m_blink->isActive();
}

void MapGraphicsItem::buildMenus()
{
    m_delete = new QAction(tr("Delete"), this);
    // Queued so the deletion request is handled after the menu's own event loop has returned.
    connect(m_delete, &QAction::triggered, this, &MapGraphicsItem::deleteActionTriggered,
            Qt::QueuedConnection);
    m_editMenu = new QMenu();
    QMenu* colourMenu = m_editMenu->addMenu(tr("Color"));
    m_colours = new QActionGroup(this);
    // Seven colours with ids 0 to 6; an action's index in m_colourActions is the id onChangeColor
    // stores.
    for (int id = 0; id < 7; ++id) {
        QAction* a = new QAction(MapPointEdit::GetColorName(id), this);
        m_colours->addAction(a);
        colourMenu->addAction(a);
        m_colourActions << a;
    }
    connect(m_colours, &QActionGroup::triggered, this, &MapGraphicsItem::onChangeColor);
    m_editMenu->addAction(m_delete);

    m_live = new QAction(tr("Live View"), this);
    connect(m_live, &QAction::triggered, this, &MapGraphicsItem::preview);
    m_playback = new QAction(tr("Playback"), this);
    connect(m_playback, &QAction::triggered, this, &MapGraphicsItem::playback);
    m_showAlarm = new QAction(tr("Show Alarm Info"), this);
    connect(m_showAlarm, &QAction::triggered, this, &MapGraphicsItem::showAlarmActionTriggered);
    m_clearAlarm = new QAction(tr("Clear Alarm"), this);
    connect(m_clearAlarm, &QAction::triggered, this, &MapGraphicsItem::clearAlarmActionTriggered);
    m_reviewMenu = new QMenu();
    // A zone's review menu stays empty; mousePressEvent never opens it for a zone.
    if (isZone())
        return;
    // The channel was read for the icon just before.
    if (m_channelType == CHN_VIDEO) {
        m_reviewMenu->addAction(m_live);
        m_reviewMenu->addAction(m_playback);
    }
    m_reviewMenu->addAction(m_showAlarm);
    m_reviewMenu->addAction(m_clearAlarm);
}

void MapGraphicsItem::RefreshIcon()
{
    // 10 stays for zones, for channels the library cannot read and for a cloud device that is
    // gone.
    m_channelType = 10;
    QString path;
    if (isZone()) {
        path = QStringLiteral(":/pic/minibtn/hot_area.png");
    } else {
        CServiceManager* svc = CServiceManager::GetInstance();
        CDeviceBean device;
        if (m_cloud) {
            // A device that is gone keeps what the item showed.
            if (svc->DevGetElement(m_element.devSerial, device) != 0)
                return;
            // For cloud items the serial decides: targetId is refreshed from the device it names.
            m_element.targetId = device.id;
        }
        CChannelBean channel;
        // A channel that cannot be read still shows, as a plain hot point.
        if (svc->GetChnInfo(m_element.targetId, channel) != 0) {
            path = QStringLiteral(":/pic/minibtn/hot_point.png");
        } else {
            if (m_cloud)
                channel.state = device.status;
            m_channelType = channel.chnType;
            path = TxtRc::GetChannelIcon(channel, m_cloud);
        }
    }
    // Must come before m_iconRect changes, since boundingRect and shape derive from it.
    prepareGeometryChange();
    m_icon.load(path);
    // A picture that fails to load leaves an empty rect, so the size-derived geometry is built
    // from 0 by 0.
    m_iconRect = m_icon.isNull() ? QRect() : QRect(QPoint(0, 0), m_icon.size());
    update();
}

void MapGraphicsItem::SetElement(const CEmapPointBean& element)
{
    m_element = element;
    RefreshIcon();
}

QRectF MapGraphicsItem::boundingRect() const
{
    return MapMath::ItemBoundingRect(m_iconRect.width(), m_iconRect.height());
}

QPainterPath MapGraphicsItem::shape() const
{
    return MapMath::ItemShape(m_iconRect.width(), m_iconRect.height());
}

void MapGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const double w = m_iconRect.width();
    const double h = m_iconRect.height();
    QColor pen, brush, penSelected, brushSelected;
    MapPointEdit::GetColors(m_element.colour, pen, brush, penSelected, brushSelected);
    const QColor outline = isSelected() ? penSelected : pen;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(outline);
    painter->setBrush(isSelected() ? brushSelected : brush);
    painter->drawPath(isZone() ? MapMath::ZoneOutline(w, h) : MapMath::SpotOutline(w, h));
    if (!m_icon.isNull())
        painter->drawPixmap(m_iconRect, m_icon);
    if (m_dotVisible)
        painter->drawPixmap(MapMath::ItemDotPos(w), m_alarmDot);
    const QString name = QString::fromStdString(m_element.name);
    const QRectF nameRect = MapMath::ItemNameRect(w, h);
    // In the middle: the end of a name (a camera's number) tells the spots apart.
    const QString shown = QFontMetrics(QApplication::font())
                              .elidedText(name, Qt::ElideMiddle, int(nameRect.width()));
    painter->setPen(outline);
    painter->drawText(nameRect, Qt::AlignCenter, shown);
    // Compared first so that an unchanged name does not reset the tooltip on every paint.
    if (toolTip() != name)
        setToolTip(name);
}

void MapGraphicsItem::pressAsLeft(QGraphicsSceneMouseEvent* event, QMenu* menu)
{
    // The base handler runs once as a left press, which selects the item as a left click would,
    // then once with the real buttons restored, so the event leaves as it came.
    const Qt::MouseButton button = event->button();
    const Qt::MouseButtons buttons = event->buttons();
    event->setButton(Qt::LeftButton);
    event->setButtons(Qt::LeftButton);
    QGraphicsItem::mousePressEvent(event);
    event->setButton(button);
    event->setButtons(buttons);
    QGraphicsItem::mousePressEvent(event);
    update();
    // The menu runs an event loop of its own, in which a map rebuild may delete this item:
    // open it after the press handler has returned, and only while the item lives.
    const QPoint at = event->screenPos();
    const QPointer<QMenu> guarded(menu);
    QTimer::singleShot(0, this, [guarded, at] {
        if (guarded)
            guarded->exec(at);
    });
}

void MapGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A left press emits closeAlarmSig; any other button emits selectOne with this item.
    if (event->button() == Qt::LeftButton)
        emit closeAlarmSig();
    else
        emit selectOne(this);
    if (event->button() == Qt::RightButton && !m_review) {
        pressAsLeft(event, m_editMenu);
        return;
    }
    // Right presses on zones in review mode fall through to the base handler and open no menu.
    if (event->button() == Qt::RightButton && m_review && !isZone()) {
        pressAsLeft(event, m_reviewMenu);
        return;
    }
    QGraphicsItem::mousePressEvent(event);
    update();
}

void MapGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_review)
        return;
    // Holding Shift stops the drag: the item only repaints.
    if (event->modifiers() & Qt::ShiftModifier) {
        update();
        return;
    }
    QPointF to;
    // When ClampedDragPos yields a position inside the scene rect for the icon's size, that is
    // used; otherwise the base handler moves the item.
    if (scene()
        && MapMath::ClampedDragPos(scene()->sceneRect(), m_iconRect.size(), pos(), event->pos(), to)) {
        setPos(to);
        return;
    }
    QGraphicsItem::mouseMoveEvent(event);
}

void MapGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_review) {
        // Every selected item may have moved along: each stores its own position.
        QList<MapGraphicsItem*> moved{this};
        if (scene()) {
            for (QGraphicsItem* other : scene()->selectedItems()) {
                auto* item = dynamic_cast<MapGraphicsItem*>(other);
                if (item && item != this)
                    moved << item;
            }
        }
        for (MapGraphicsItem* item : moved) {
            CEmapPointBean stored = item->m_element;
            // Positions are truncated towards zero: 12.7 is stored as 12 and -3.4 as -3.
            stored.x = int(std::trunc(item->pos().x()));
            stored.y = int(std::trunc(item->pos().y()));
            // This item is always written; other selected items only when their integer position
            // changed.
            if (item != this && stored.x == item->m_element.x && stored.y == item->m_element.y)
                continue;
            const int rc = CServiceManager::GetInstance()->EmapModifyElement(stored);
            // The first failure shows the error and returns, skipping the base release and the
            // selection signal.
            if (rc != 0) {
                PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
                return;
            }
            // The element keeps the new position only once the library accepted it.
            item->m_element.x = stored.x;
            item->m_element.y = stored.y;
        }
    }
    QGraphicsItem::mouseReleaseEvent(event);
    update();
    if (event->button() == Qt::LeftButton)
        emit selectOrignals();
}

void MapGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // A zone's double-click emits backToSlefMap with its id in either mode; a spot starts live
    // video only in review mode.
    Q_UNUSED(event)
    if (isZone())
        emit backToSlefMap(m_element.id);
    else if (m_review)
        preview();
}

void MapGraphicsItem::preview()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    int state = 0;
    // Items with a device serial play through that device: targetId becomes its id and its status
    // is the state; others need a video channel.
    if (!m_element.devSerial.empty()) {
        CDeviceBean device;
        if (svc->DevGetElement(m_element.devSerial, device) != 0)
            return;
        m_element.targetId = device.id;
        state = device.status;
    } else {
        CChannelBean channel;
        if (svc->GetChnInfo(m_element.targetId, channel) != 0 || channel.chnType != CHN_VIDEO)
            return;
        state = channel.state;
    }
    // The right is checked before the online state, so a user without it sees only the permission
    // message.
    if (!CheckRight(CHN_RIGHT_LIVE))
        return;
    if (!IsOnlineState(state)) {
        // An offline camera drops any open window at once.
        dropLiveWindow(true);
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_CAMERA_OFFLINE));
        return;
    }
    if (!m_liveWindow) {
        // Only a new window counts against the limit of four, and only with a view set; an open
        // window is reused.
        if (m_view && m_view->OpenLiveCount() >= kMapMaxLive) {
            PopInfo::Show(0, tr("Up to %1 channels of live video are allowed.").arg(kMapMaxLive));
            return;
        }
        m_liveWindow = new WidgetForm(true, m_view, Qt::Tool | Qt::WindowStaysOnTopHint);
        connect(m_liveWindow, &WidgetForm::wdtClosedSelf, this, &MapGraphicsItem::wdtClosedSlot);
        connect(m_liveWindow, &WidgetForm::closePlayView, this, &MapGraphicsItem::closePlayView);
    }
    m_liveWindow->SetTitle(QString::fromStdString(m_element.name));
    m_liveWindow->GetPlayDlg()->PlayLive(m_element.targetId);
    emit openVideo(m_liveWindow, this);
    m_liveHidden = false;
    emit wdtStatusChanged();
}

void MapGraphicsItem::dropLiveWindow(bool now)
{
    WidgetForm* window = m_liveWindow;
    m_liveWindow = nullptr;
    if (!window)
        return;
    // Disconnected first so the window's signals no longer reach this item while it is destroyed.
    window->disconnect(this);
    if (now)
        delete window;
    else
        window->deleteLater(); // its own close handling is still running
}

void MapGraphicsItem::wdtClosedSlot(WidgetForm* window)
{
    // A null sender deletes the window at once; otherwise deleteLater is used, as the sender is
    // still closing.
    dropLiveWindow(window == nullptr);
    m_liveHidden = true;
    emit wdtStatusChanged();
}

void MapGraphicsItem::showVideoSlot(bool show)
{
    if (!m_liveWindow)
        return;
    if (!show) {
        m_liveWindow->hide();
        m_liveHidden = true;
    } else if (m_liveHidden) {
        m_liveWindow->show();
        m_liveHidden = false;
    }
}

void MapGraphicsItem::closePlayView()
{
    if (!m_liveWindow)
        return;
    PopInfo::Show(1, tr("%1 is disconnected from the network.").arg(QString::fromStdString(m_element.name)));
    m_liveWindow->close();
}

void MapGraphicsItem::setReviewMode(bool review)
{
    m_review = review;
    bool alarm = false;
    // In review mode the alarm state comes from the alarms the library relates to this element;
    // edit mode clears it.
    if (review) {
        std::list<long long> ids;
        CServiceManager::GetInstance()->EmapGetRelatedAlarm(m_element.id, ids);
        alarm = !ids.empty();
    }
    SetAlarmState(alarm);
}

void MapGraphicsItem::SetAlarmState(bool on)
{
    m_alarm = on;
    if (on) {
        // With no view set the blink starts; otherwise only while the view is visible.
        SetBlinkShown(!m_view || m_view->isVisible());
        return;
    }
    // The timer stops and the dot hides, so the icon is drawn without it.
    m_blink->stop();
    m_dotVisible = false;
    update();
}

// m_alarm is left set when stopped, so a later call with true resumes the blink.
void MapGraphicsItem::SetBlinkShown(bool shown)
{
    // A map nobody sees keeps its alarms without a timer.
    if (!shown)
        m_blink->stop();
    else if (m_alarm && !m_blink->isActive())
        m_blink->start(kMapBlinkMs);
}

void MapGraphicsItem::ShowHideDot()
{
    m_dotVisible = !m_dotVisible;
    update();
}

void MapGraphicsItem::onChangeColor(QAction* action)
{
    // An action not in m_colourActions gives -1 and is ignored.
    const int colour = m_colourActions.indexOf(action);
    if (colour < 0)
        return;
    m_element.colour = colour;
    const int rc = CServiceManager::GetInstance()->EmapModifyElement(m_element);
    if (rc != 0)
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    update();
}

void MapGraphicsItem::deleteActionTriggered()
{
    emit deleteItemSelf(this);
}

void MapGraphicsItem::clearAlarmActionTriggered()
{
    emit clearAlarmSig(this, true);
}

void MapGraphicsItem::showAlarmActionTriggered()
{
    emit showAlarmDlgSig(m_element.id);
}

void MapGraphicsItem::playback()
{
    if (CheckRight(CHN_RIGHT_PLAYBACK))
        emit playbackSig(m_element.targetId);
}

// The hot spot plays as the live and playback pages do: only with the user's right.
bool MapGraphicsItem::HasRight(int right) const
{
    // The right must be a bit of the channel's capFlags; a channel that cannot be read counts as
    // no right.
    CChannelBean channel;
    return CServiceManager::GetInstance()->GetChnInfo(m_element.targetId, channel) == 0
        && (channel.capFlags & right) != 0;
}

bool MapGraphicsItem::CheckRight(int right) const
{
    if (HasRight(right))
        return true;
    PopInfo::Show(1, tr("You do not have permission for this operation."));
    return false;
}
