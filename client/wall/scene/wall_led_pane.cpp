/*
 * Shows one LED text item on the wall canvas as a label, with a hover status strip holding
 * disable, edit and close buttons. Button clicks and the base's pane_moved become led_* signals
 * carrying m_ledId, and the canvas answers through setLedInfo, setTransparency, setAlignment and
 * setEnable. The font's pixel size is asked for through the cal_RealPointSize signal with an
 * out-parameter, so refreshFont has to run again after every geometry change; refreshGeometry
 * calls it after updatePosition. The status strip switches between a coordinate readout and the
 * buttons and stays pinned to the top-right corner.
 */
#include "wall/scene/wall_led_pane.h"

#include "ui_wall_led_pane.h"
#include "ui_wall_pane_led_status.h"

#include "wall/config/wall_led_style.h"
#include "wall/scene/wall_pane_led_status.h"

#include <QPalette>

// The base is given the addresses of the canvas's extents, so those ints must outlive this pane.
WallLedPane::WallLedPane(const int& wallWidth, const int& wallHeight, QWidget* parent)
    : WallPaneBase(&wallWidth, &wallHeight, parent)
    , ui(new Ui::WallLedPane)
{
    ui->setupUi(this);
    // The base's form named the widget first.
    setObjectName(QStringLiteral("WallLedPane"));
    // Auto-fill makes the Window colour set by setTransparency and setEnable show as the pane's
    // background.
    setAutoFillBackground(true);
    setMouseTracking(true);
    ui->label->setMouseTracking(true);
    m_status = new WallPaneLedStatus(this);
    connect(m_status->ui->btnClose, &QPushButton::clicked, this, &WallLedPane::OnClose);
    connect(m_status->ui->btnDisable, &QPushButton::clicked, this, &WallLedPane::OnDisable);
    connect(m_status->ui->btnEdit, &QPushButton::clicked, this, &WallLedPane::OnEdit);
    m_status->hide();
    connect(this, &WallPaneBase::pane_moved, this, &WallLedPane::OnLedMoved);
}

WallLedPane::~WallLedPane()
{
    delete ui;
}

void WallLedPane::setLedInfo(const CVideoWallLEDBean& led)
{
    m_font = led.fontInfo;
    ui->label->setText(WallLedStyle::displayText(led.text));
    ui->label->setStyleSheet(
        WallLedStyle::labelStyle(led.fontInfo.fontColor, led.backColor, led.transparency));
    refreshFont();
}

void WallLedPane::setTransparency(const CVideoWallLEDBean& led)
{
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window,
                 QColor(255, 255, 255, WallLedStyle::alpha(led.transparency)));
    setPalette(pal);
}

void WallLedPane::setAlignment(const CVideoWallLEDBean& led)
{
    ui->label->setAlignment(WallLedStyle::alignment(led.fontInfo.hAlign, led.fontInfo.vAlign));
}

void WallLedPane::setEnable(bool enabled)
{
    m_enabled = enabled;
    // The disable button is checked while the LED is off, so OnDisable sends the opposite of its
    // checked state.
    m_status->ui->btnDisable->setChecked(!enabled);
    if (enabled)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(255, 255, 255, 51));
    setPalette(pal);
    ui->label->setStyleSheet(WallLedStyle::disabledLabelStyle());
}

void WallLedPane::refreshGeometry()
{
    updatePosition();
    refreshFont();
}

void WallLedPane::refreshFont()
{
    QFont font;
    const QString family = WallLedStyle::fontFamily(m_font.font);
    if (!family.isEmpty())
        font.setFamily(family);
    double size = 0;
    // A connected slot writes the pixel size into size; if nothing answers, size stays 0, the font
    // keeps its default size, and the style rule is built from 0.
    emit cal_RealPointSize(WallLedStyle::requestedSize(m_font), size);
    if (size > 0)
        font.setPixelSize(int(size));
    font.setLetterSpacing(QFont::AbsoluteSpacing, WallLedStyle::letterSpacing(m_font.spacing, size));
    ui->label->setFont(font);
    // One font-size rule, replaced on every resize rather than appended.
    ui->label->setStyleSheet(WallLedStyle::withFontSizeRule(ui->label->styleSheet(), int(size)));
}

void WallLedPane::updateStatusBar()
{
    auto* area = m_status->ui->labelArea;
    const QList<QWidget*> buttons{m_status->ui->btnDisable, m_status->ui->btnEdit,
                                  m_status->ui->btnClose};
    if (m_showCoord) {
        // Starts as an invalid rectangle and stays that way if no slot converts posRect into
        // pixels.
        QRect pixels(QPoint(0, 0), QPoint(-1, -1));
        emit convert_pos_2_pixel(posRect(), pixels);
        area->setText(WallLedStyle::coordText(pixels));
        area->show();
        for (QWidget* b : buttons)
            b->hide();
    } else {
        area->hide();
        for (QWidget* b : buttons)
            b->show();
    }
    // Resizing to sizeHint after swapping the visible children lets the strip fit its content
    // before it is pinned to the right edge; it shows while coordinates are on or the mouse is
    // over the pane.
    m_status->resize(m_status->sizeHint());
    m_status->move(width() - m_status->width(), 0);
    m_status->setVisible(m_showCoord || m_mouseInside);
}

void WallLedPane::OnLedMoved(QRect& wallRect)
{
    emit led_moved(m_ledId, wallRect);
}

void WallLedPane::OnClose()
{
    emit led_closed(m_ledId);
}

void WallLedPane::OnEdit()
{
    emit led_edited(m_ledId);
}

void WallLedPane::OnDisable()
{
    emit led_enabled(m_ledId, !m_status->ui->btnDisable->isChecked());
}

void WallLedPane::OnShowCoord(bool on)
{
    m_showCoord = on;
    updateStatusBar();
}

void WallLedPane::enterEvent(QEvent* event)
{
    m_mouseInside = true;
    updateStatusBar();
    WallPaneBase::enterEvent(event);
}

void WallLedPane::leaveEvent(QEvent* event)
{
    m_mouseInside = false;
    updateStatusBar();
    WallPaneBase::leaveEvent(event);
}

void WallLedPane::resizeEvent(QResizeEvent* event)
{
    WallPaneBase::resizeEvent(event);
    // The strip's x position depends on width(), so it is re-pinned after each resize.
    updateStatusBar();
}
