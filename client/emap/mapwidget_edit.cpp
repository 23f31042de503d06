// The map view's editing: new maps and zones, edits, deletes, drops and Ctrl+A.
#include "mapwidget.h"

#include "base/sys_log.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "emap/map_edit_rules.h"
#include "emap/map_graphics_item.h"
#include "emap/map_point_edit.h"
#include "common/map_scene.h"
#include "emap/map_zone_edit.h"
#include "service_manager.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// onAddArea refuses to add a child zone under a map whose layer is 6 or more.
const int kMapMaxLayer = 6;

// These are the values of a dragged node's "lNodeType" property that dropEvent acts on. dropEvent
// compares each value exactly, so any other value is ignored.
enum MapDropNode {
    kMapDropOrg = 1,
    kMapDropDevice = 4,
    kMapDropVideo = 8,
    kMapDropAlarmIn = 32,
    kMapDropAlarmPoint = 256,
    kMapDropDoor = 512,
    kMapDropGroup = 0x100000,
};

// Returns true for three device type codes. AddChannelElement attaches the stored cloud user to a
// spot of such a device.
bool mapCloudDeviceType(int type)
{
    return type == 36867 || type == 36870 || type == 36871;
}

// Turns a nonzero service return code into its error text and shows it in a pop-up.
void showMapError(int code)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace

// A new top-level map is a zone element (kind 1) with parent 0. The zone dialog is opened modally
// on it.
void MapWidget::addMapBtnClick()
{
    CEmapPointBean element;
    element.kind = 1;
    element.parentId = 0;
    MapZoneEdit dlg(element, this);
    dlg.exec();
}

void MapWidget::onAddArea()
{
    // A map at layer 6 or deeper gets no child zone. The check comes before any dialog opens.
    if (m_map.layer >= kMapMaxLayer) {
        PopInfo::Show(1, tr("Up to seven layers of maps are allowed."));
        return;
    }
    // The new zone is placed at the scene point under the centre of the view. For example, an
    // 800x600 view maps its point (400, 300).
    const QPointF centre = mapToScene(QPoint(width() / 2, height() / 2));
    CEmapPointBean element;
    element.kind = 1;
    element.parentId = m_map.id;
    element.x = int(centre.x());
    element.y = int(centre.y());
    MapZoneEdit dlg(element, this);
    dlg.exec();
}

// The command needs exactly one selected item. At the second selected item, chosen is cleared and
// the loop stops, so two or more selections get the same prompt as none.
void MapWidget::onEdit()
{
    MapGraphicsItem* chosen = nullptr;
    for (MapGraphicsItem* item : m_items) {
        if (!item->isSelected())
            continue;
        if (chosen) {
            chosen = nullptr;
            break;
        }
        chosen = item;
    }
    if (!chosen) {
        PopInfo::Show(0, tr("Please select one hot zone or spot."));
        return;
    }
    const CEmapPointBean element = chosen->element();
    // Kind 0 is a spot and opens the point dialog. Any other kind opens the zone dialog.
    if (element.kind != 0) {
        MapZoneEdit dlg(element, this);
        dlg.exec();
    } else {
        MapPointEdit dlg(element, this);
        dlg.exec();
    }
}

// Each selected item goes into the zone list or the spot list by isZone, as its element id with
// result 0. DelItems handles the case where nothing is selected.
void MapWidget::onDel()
{
    std::list<CBatchTaskResult> zones;
    std::list<CBatchTaskResult> spots;
    for (MapGraphicsItem* item : m_items) {
        if (item->isSelected())
            (item->isZone() ? zones : spots).push_back({item->element().id, 0});
    }
    DelItems(zones, spots);
}

// This is the single-item path used by an item's own delete request.
void MapWidget::onDelGrapItem(MapGraphicsItem* item)
{
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("grapItem is null"));
        return;
    }
    std::list<CBatchTaskResult> zones;
    std::list<CBatchTaskResult> spots;
    (item->isZone() ? zones : spots).push_back({item->element().id, 0});
    DelItems(zones, spots);
}

// Zones are deleted before spots, after one confirmation for both. A failed zone delete shows its
// error but the spot delete is still tried.
void MapWidget::DelItems(std::list<CBatchTaskResult>& zones, std::list<CBatchTaskResult>& spots)
{
    if (zones.empty() && spots.empty()) {
        PopInfo::Show(0, tr("Please select at lease one hot zone or spot."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!zones.empty()) {
        if (const int rc = svc->EmapDelHotZones(zones))
            showMapError(rc);
    }
    if (!spots.empty()) {
        if (const int rc = svc->EmapDelHotPoints(spots))
            showMapError(rc);
    }
}

// Every drag is accepted as a move, so every drop reaches dropEvent, which does the filtering.
void MapWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void MapWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data)
        return;
    bool ok = false;
    // A missing or non-numeric property gives type 0 or id 0. Type 0 falls to the default case and
    // nothing is added.
    int nodeType = data->property("lNodeType").toInt(&ok);
    if (!ok)
        nodeType = 0;
    qlonglong id = data->property("id").toLongLong(&ok);
    if (!ok)
        id = 0;
    // The drop position is mapped to scene coordinates. DropOnPicture rejects points outside the
    // picture's m_picW by m_picH area.
    const QPointF scenePos = mapToScene(event->pos());
    const double x = scenePos.x();
    const double y = scenePos.y();
    if (!MapEditRules::DropOnPicture(x, y, m_picW, m_picH))
        return;
    // A single channel node is added with quiet false, so a duplicate gets a message.
    // Organisations (kind 1), logical groups and devices are expanded into many channels.
    switch (nodeType) {
    case kMapDropVideo:
    case kMapDropAlarmIn:
    case kMapDropAlarmPoint:
    case kMapDropDoor: AddChannelElement(id, false, x, y); break;
    case kMapDropOrg: DropGroup(id, 1, x, y); break;
    case kMapDropGroup: DropGroup(id, ORG_LOGIC_GROUP, x, y); break;
    case kMapDropDevice: DropDevice(id, x, y); break;
    default: break;
    }
}

// The channels are placed in a row at the same y. x advances by the DropStep step only after a
// successful add, so a skipped duplicate leaves no gap.
void MapWidget::DropGroup(long long id, int kind, double x, double y)
{
    std::list<CCameraBean> cameras;
    if (const int rc = CServiceManager::GetInstance()->GroupGetCameraList(id, cameras, kind)) {
        showMapError(rc);
        return;
    }
    const QRectF scene = m_scene->sceneRect();
    const double step = MapEditRules::DropStep(x, scene.left(), scene.right());
    for (const CCameraBean& camera : cameras) {
        if (AddChannelElement(camera.chnId, true, x, y))
            x += step;
    }
}

// Works like DropGroup, but each sub-device's id is passed to AddChannelElement as the channel.
void MapWidget::DropDevice(long long id, double x, double y)
{
    std::list<CDeviceBean> devices;
    if (const int rc = CServiceManager::GetInstance()->GetSubDevList(id, devices)) {
        showMapError(rc);
        return;
    }
    const QRectF scene = m_scene->sceneRect();
    const double step = MapEditRules::DropStep(x, scene.left(), scene.right());
    for (const CDeviceBean& device : devices) {
        if (AddChannelElement(device.id, true, x, y))
            x += step;
    }
}

// Returns true only when the service accepts the new spot. It fails on a device lookup error, on a
// duplicate (which selects the existing item instead) and on an add error.
bool MapWidget::AddChannelElement(CHN_ID channel, bool quiet, double x, double y)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean device;
    if (const int rc = svc->DevGetElement(DevIdOfChannel(channel), device)) {
        showMapError(rc);
        return false;
    }
    // A cloud device is known by its lookup key: its channels count as one.
    for (MapGraphicsItem* item : m_items) {
        if (MapEditRules::SameChannel(item->element(), channel, device.lookupKey)) {
            if (!quiet)
                PopInfo::Show(0, tr("The channel already exists on the map."));
            item->setSelected(true);
            return false;
        }
    }
    const QRectF scene = m_scene->sceneRect();
    // A row of drops advanced by DropStep can run past the scene edge. ClampDropX keeps x inside
    // the scene's left and right bounds.
    x = MapEditRules::ClampDropX(x, scene.left(), scene.right());
    CEmapPointBean element;
    element.kind = 0;
    element.targetId = channel;
    element.parentId = m_map.id;
    // Scene coordinates are truncated to whole numbers for the element.
    element.x = int(x);
    element.y = int(y);
    element.name = device.name;
    element.devSerial = device.lookupKey;
    if (mapCloudDeviceType(device.deviceType))
        element.cloudAccount = ReadCloudUser().toUtf8().toStdString();
    if (const int rc = svc->EmapAddElement(element)) {
        showMapError(rc);
        return false;
    }
    return true;
}

// The modifiers must equal Ctrl alone, so Ctrl+Shift+A selects nothing. Every other key is
// swallowed without reaching the base view.
void MapWidget::keyPressEvent(QKeyEvent* event)
{
    // Keys neither scroll nor move items.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_A) {
        for (MapGraphicsItem* item : m_items)
            item->setSelected(true);
    }
}
