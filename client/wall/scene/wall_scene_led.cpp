/*
 * Manages the wall scene's LED text panes. It creates, updates and removes them together with
 * their records in m_scene.leds, checks LED areas against screen bindings and against other LEDs,
 * and runs the LED edit dialog. Add, edit, delete and enable requests go to the service manager.
 * Most request handlers only call the service, while createLedPane, updateLed and removeLed change
 * the panes and records; delAllLeds also drops the records of LEDs whose deletion succeeded. A
 * pane move is sent as an edit, and the pane refreshes its geometry when the check or the call
 * fails. Automatic font sizing may grow an LED area downward to fit its text.
 */
#include "wall/scene/wall_scene.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "wall/scene/wall_custom_screen.h"
#include "wall/config/wall_led_info.h"
#include "wall/scene/wall_led_pane.h"
#include "wall/wall_log.h"

#include "service_manager.h"

namespace {

// Module name passed to WallLog.
const char kWallSceneLedLog[] = "wall_scene";
// Pixels kept free at the top and at the bottom when an automatic LED font is picked;
// PickLedFontSize subtracts it twice.
constexpr int kWallLedMargin = 8;

// Shows the service's error text for a failing return code in a popup.
void wallSceneLedError(int code)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace

// An out-of-range size is logged and mapped to the fallback that WallSceneRules::LedFontPixels
// returns, so callers always get a usable pixel height.
int WallScene::ledFontPixels(int size)
{
    bool valid = true;
    const int pixels = WallSceneRules::LedFontPixels(size, &valid);
    if (!valid)
        WallLog(3, kWallSceneLedLog, __LINE__, QStringLiteral("Invalid led font size [%1]").arg(size));
    return pixels;
}

// Linear search that returns the first pane with that id, or null when the LED has no pane.
WallLedPane* WallScene::ledPaneOf(COMMON_ID ledId) const
{
    for (WallLedPane* p : m_ledPaneList) {
        if (p->ledId() == ledId)
            return p;
    }
    return nullptr;
}

// The pane's conversion and query signals carry reference parameters that the scene fills in. This
// works because, with both objects in one thread, the default connection delivers them directly,
// so the reply is written before the emit returns. The pane is visible only when m_nShowType is 1;
// otherwise it is created hidden.
void WallScene::createLedPane(CVideoWallLEDBean& led)
{
    auto* pane = new WallLedPane(m_lMaxXPos, m_lMaxYPos, this);
    connect(pane, &WallLedPane::led_moved, this, &WallScene::onLedPaneMoved);
    connect(pane, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(pane, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(pane, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(pane, &WallPaneBase::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    // Copies the scene's current wall info into the caller's struct.
    connect(pane, &WallPaneBase::get_wall_info, this,
            [this](CVideoWallInfo& wall) { wall = m_wallInfo; });
    connect(pane, &WallPaneBase::get_canvas_size, this,
            [this](QSize& sz) { sz = QSize(canvasWidth(), canvasHeight()); });
    connect(pane, &WallLedPane::cal_RealPointSize, this, &WallScene::OnCalRealPointSize);
    // Lets runLedDialog switch the coordinate display of every pane at once.
    connect(this, &WallScene::show_led_coord, pane, &WallLedPane::OnShowCoord);
    connect(pane, &WallLedPane::led_closed, this, &WallScene::OnDellLed);
    connect(pane, &WallLedPane::led_edited, this, &WallScene::OnEditlLed);
    connect(pane, &WallLedPane::led_enabled, this, &WallScene::OnEnablelLed);
    m_ledPaneList.append(pane);
    // updateLed repeats this setter sequence, so a new pane property has to be applied in both
    // places.
    pane->setLedInfo(led);
    pane->setTransparency(led);
    pane->setAlignment(led);
    pane->setPosRect(led.area);
    pane->setEnable(led.enable != 0);
    pane->setLedId(led.ledId);
    pane->setVisible(m_nShowType == 1);
}

void WallScene::createLedPaneSlot(CVideoWallLEDBean& led)
{
    // The area is adjusted by applyMinSize before the pane is built from it.
    applyMinSize(led.area);
    createLedPane(led);
}

// Removes both the pane and the record. It returns true when either existed, so a record without a
// pane, or a pane without a record, still counts as removed.
bool WallScene::removeLed(COMMON_ID ledId)
{
    bool found = false;
    if (WallLedPane* pane = ledPaneOf(ledId)) {
        m_ledPaneList.removeOne(pane);
        delete pane;
        found = true;
    }
    const auto before = m_scene.leds.size();
    // Drops every record with that id, not just the first.
    m_scene.leds.remove_if([ledId](const CVideoWallLEDBean& l) { return l.ledId == ledId; });
    return found || m_scene.leds.size() != before;
}

// Works as an upsert. An LED with no pane gets a new pane and a new record. An existing one gets
// its pane refreshed, and every record with the same id is replaced.
void WallScene::updateLed(const CVideoWallLEDBean& led)
{
    WallLedPane* pane = ledPaneOf(led.ledId);
    if (!pane) {
        // createLedPane takes a non-const reference, so a local copy is passed.
        CVideoWallLEDBean copy = led;
        createLedPane(copy);
        m_scene.leds.push_back(led);
        return;
    }
    pane->setLedInfo(led);
    pane->setTransparency(led);
    pane->setAlignment(led);
    pane->setPosRect(led.area);
    pane->setEnable(led.enable != 0);
    for (CVideoWallLEDBean& l : m_scene.leds) {
        if (l.ledId == led.ledId)
            l = led;
    }
}

// Returns false and shows a popup when any corner of the area touches a screen with no decoding
// output, or when the area overlaps another LED. The LED's own record is excluded by id, so an
// edited or moved LED is not compared with its old position.
bool WallScene::checkLedArea(COMMON_ID ledId, QRect& area)
{
    if (isOnUnboundScreen(area)) {
        PopInfo::Show(0, tr("Cannot create LED on areas not bound to a decoding channel."));
        return false;
    }
    std::vector<QRect> others;
    for (const CVideoWallLEDBean& l : m_scene.leds) {
        if (l.ledId != ledId)
            others.push_back(l.area);
    }
    if (WallSceneRules::LedOverlaps(area, others)) {
        PopInfo::Show(1, tr("Cannot overlap LEDs."));
        return false;
    }
    return true;
}

// Adapter for the dialog's signal; the answer goes back through the bool reference.
void WallScene::OnCheckLedArea(COMMON_ID ledId, QRect& area, bool& ok)
{
    ok = checkLedArea(ledId, area);
}

// Runs the modal LED dialog on led. While the dialog is open, the area preview starts at zero size
// until the dialog reports an area through OnWndAreaChanged, and every pane shows its coordinates.
// Both are undone after exec returns.
void WallScene::runLedDialog(CVideoWallLEDBean& led)
{
    WallLedInfo dlg(this);
    connect(&dlg, &WallLedInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    connect(&dlg, &WallLedInfo::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    connect(&dlg, &WallLedInfo::convert_pixel_2_pos, this, &WallScene::OnPixel2Pos);
    connect(&dlg, &WallLedInfo::sign_CalcAutoSize, this, &WallScene::OnCalcAutoSize);
    connect(&dlg, &WallLedInfo::sign_CheckLedArea, this, &WallScene::OnCheckLedArea);
    m_pAreaPreview->resize(0, 0);
    m_pAreaPreview->show();
    m_pAreaPreview->bringToFront();
    emit show_led_coord(true);
    m_bLedCoord = true;
    update();
    int w = outputWidth();
    int h = outputHeight();
    dlg.setLedInfo(m_wallInfo.wallId, led, m_capability, w, h);
    // Blocks in a local event loop; the scene slots connected above are called from inside this
    // call.
    dlg.exec();
    m_bLedCoord = false;
    emit show_led_coord(false);
    update();
    m_pAreaPreview->hide();
    disconnect(&dlg, nullptr, this, nullptr);
}

// Refuses once the pane count reaches the capability limit. A rectangle with all four edges at
// zero becomes a default that spans the full wall width and the top half of the height. For
// example, maxima of 1000 and 600 give (0,0)-(1000,300).
void WallScene::OnAddLed(QRect& area)
{
    if (m_ledPaneList.size() >= m_capability.maxLedNum) {
        PopInfo::Show(1, tr("No more LEDs allowed."));
        return;
    }
    if (area.left() == 0 && area.top() == 0 && area.right() == 0 && area.bottom() == 0)
        area = QRect(QPoint(0, 0), QPoint(m_lMaxXPos, m_lMaxYPos / 2));
    CVideoWallLEDBean led;
    led.area = area;
    runLedDialog(led);
}

// The dialog works on a copy, so the edit itself leaves the scene's record untouched. An unknown
// id does nothing.
void WallScene::OnEditlLed(COMMON_ID ledId)
{
    for (CVideoWallLEDBean& l : m_scene.leds) {
        if (l.ledId == ledId) {
            CVideoWallLEDBean copy = l;
            runLedDialog(copy);
            return;
        }
    }
}

// Only asks the service to delete the LED. The pane and the record stay until they are removed
// elsewhere, for example through removeLed.
void WallScene::OnDellLed(COMMON_ID ledId)
{
    std::list<CBatchTaskResult> items(1);
    items.front().m_llId = ledId;
    const int rc = CServiceManager::GetInstance()->VideoWallDelLED(m_wallInfo.wallId, items);
    if (rc != 0)
        wallSceneLedError(rc);
}

// Enabling checks the stored area again, because bindings or other LEDs may have changed since the
// LED was placed. Disabling skips the check. An id with no record is sent to the service
// unchecked.
void WallScene::OnEnablelLed(COMMON_ID ledId, bool enable)
{
    if (enable) {
        for (CVideoWallLEDBean& l : m_scene.leds) {
            if (l.ledId == ledId && !checkLedArea(ledId, l.area))
                return;
        }
    }
    const int rc = CServiceManager::GetInstance()->VideoWallLEDSetEnable(m_wallInfo.wallId, ledId, enable);
    if (rc != 0)
        wallSceneLedError(rc);
}

// Sends one batch delete covering every recorded LED. If the call fails, everything stays in
// place. On success each record is dropped unless its own item came back with a nonzero result,
// and the batch results are shown when any did.
void WallScene::delAllLeds()
{
    if (m_scene.leds.empty())
        return;
    std::list<CBatchTaskResult> items;
    for (const CVideoWallLEDBean& l : m_scene.leds) {
        CBatchTaskResult item;
        item.m_llId = l.ledId;
        items.push_back(item);
    }
    const int rc = CServiceManager::GetInstance()->VideoWallDelLED(m_wallInfo.wallId, items);
    if (rc != 0) {
        wallSceneLedError(rc);
        return;
    }
    // LEDs whose own item failed are still on the wall: their records stay.
    bool failed = false;
    m_scene.leds.remove_if([&items, &failed](const CVideoWallLEDBean& l) {
        for (const CBatchTaskResult& r : items) {
            if (r.m_llId == l.ledId && r.m_nResult != 0) {
                failed = true;
                return false;
            }
        }
        return true;
    });
    if (failed)
        PopInfo::GetInstance()->ShowBatchResult(items, false);
}

// Iterates a copy, so the loop is unaffected if m_scene.leds changes during the service calls.
// Each failing call shows its own popup and the loop goes on. No area check is made here.
void WallScene::enableAllLeds(bool enable)
{
    const std::list<CVideoWallLEDBean> leds = m_scene.leds;
    for (const CVideoWallLEDBean& l : leds) {
        const int rc = CServiceManager::GetInstance()->VideoWallLEDSetEnable(m_wallInfo.wallId, l.ledId, enable);
        if (rc != 0)
            wallSceneLedError(rc);
    }
}

// Ignored in the alarm-task mode. The move is sent as an edit of a copy of the record, with the
// font refitted when it is automatic; on success nothing local changes here. When the area check
// or the service call fails, the pane is told to refresh its geometry.
void WallScene::onLedPaneMoved(COMMON_ID ledId, QRect& area)
{
    if (m_nMode == ModeAlarmTask)
        return;
    const auto it = std::find_if(m_scene.leds.begin(), m_scene.leds.end(),
                                 [ledId](const CVideoWallLEDBean& l) { return l.ledId == ledId; });
    if (it == m_scene.leds.end())
        return;
    if (checkLedArea(ledId, area)) {
        CVideoWallLEDBean copy = *it;
        copy.area = area;
        if (copy.fontInfo.fontSize == LED_FONT_AUTO)
            OnCalcAutoSize(copy);
        const int rc = CServiceManager::GetInstance()->VideoWallEditLED(m_wallInfo.wallId, copy);
        if (rc == 0)
            return;
        wallSceneLedError(rc);
    }
    if (WallLedPane* pane = ledPaneOf(ledId))
        pane->refreshGeometry();
}

// Picks the largest font that fits the area's pixel height. For 1 line in 200 pixels, usable
// height is 200-16=184; the first size above that is 192, so index 3 (128 pixels) is chosen,
// overflow is 128-184 (negative), and the area is kept. For 2 lines in 100 pixels, usable height
// is 84, or 42 per line, giving index 0 (48 pixels); overflow is 2*48-84=12, so the area grows by
// 12 pixels.
void WallScene::OnCalcAutoSize(CVideoWallLEDBean& led)
{
    const int lines = WallSceneRules::LedLineCount(led.text);
    const QRect pixels = m_geometry.pos2Pixel(led.area);
    int overflow = 0;
    const int index = WallSceneRules::PickLedFontSize(pixels.bottom() - pixels.top() + 1, lines,
                                                      kWallLedMargin, 0, overflow);
    led.fontInfo.autoSize = static_cast<LED_FONT_SIZE_E>(index);
    if (overflow <= 0)
        return;
    // The other LEDs are compared in pixels, the same space as the area being grown.
    std::vector<QRect> others;
    for (const CVideoWallLEDBean& l : m_scene.leds) {
        if (l.ledId != led.ledId)
            others.push_back(m_geometry.pos2Pixel(l.area));
    }
    // The growth is bounded by the wall's height in pixels, the space it grows in.
    const QRect grown = WallSceneRules::GrowLedArea(pixels, overflow, outputHeight(), others);
    led.area = m_geometry.pixel2Pos(grown);
    if (led.area.bottom() > m_lMaxYPos)
        led.area.setBottom(m_lMaxYPos);
}

// Writes 0 when the output height is 0, which would otherwise divide by zero during scaling.
void WallScene::OnCalRealPointSize(LED_FONT_SIZE_E size, double& points)
{
    points = 0;
    if (outputHeight() == 0)
        return;
    points = WallSceneRules::LedPointSize(ledFontPixels(size), outputWidth(), outputHeight(),
                                          width(), height(), m_wallInfo.columns);
}
