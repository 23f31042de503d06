#pragma once

#include "wall/scene/wall_pane_base.h"

#include "wall_records.h"

class WallPaneLedStatus;

namespace Ui {
class WallLedPane;
}

// One LED text window on the wall canvas, its text standing still in its font, colours and
// alignment. Every button and finished move becomes a signal with the LED id; the canvas
// answers through the setters.
class WallLedPane : public WallPaneBase
{
    Q_OBJECT

public:
    // The extents are the canvas's, kept by reference so they follow its wall.
    WallLedPane(const int& wallWidth, const int& wallHeight, QWidget* parent);
    ~WallLedPane() override;

    void setLedInfo(const CVideoWallLEDBean& led);
    void setTransparency(const CVideoWallLEDBean& led);
    void setAlignment(const CVideoWallLEDBean& led);
    void setEnable(bool enabled);
    void refreshGeometry();
    void refreshFont();

    void setLedId(COMMON_ID ledId) { m_ledId = ledId; }
    COMMON_ID ledId() const { return m_ledId; }
    bool isEnabledLed() const { return m_enabled; }
    WallPaneLedStatus* statusBar() const { return m_status; }

signals:
    void led_moved(COMMON_ID ledId, QRect& wallRect);
    void led_closed(COMMON_ID ledId);
    void led_edited(COMMON_ID ledId);
    void led_enabled(COMMON_ID ledId, bool enable);
    void cal_RealPointSize(LED_FONT_SIZE_E size, double& pixels);

public slots:
    void OnLedMoved(QRect& wallRect);
    void OnClose();
    void OnEdit();
    void OnDisable();
    void OnShowCoord(bool on);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateStatusBar();

    Ui::WallLedPane* ui;         // owned
    WallPaneLedStatus* m_status; // child
    COMMON_ID m_ledId = -1;
    bool m_enabled = true;
    bool m_showCoord = false;
    bool m_mouseInside = false;
    CVideoWallFontInfo m_font;
};
