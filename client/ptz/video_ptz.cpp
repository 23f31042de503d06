/*
 * Drives the camera side of the PTZ panel. The constructor restyles the form's widgets and
 * connects pad and lens releases, the two lists and the speed slider; it then hides both pages'
 * controls and opens the preset page. SetPtzChannel binds the panel to a channel, window id and
 * video handle, and OnSetInfoTimeOut then reloads the name, speed, 3D buttons, current page and
 * auxiliary pairs. Every button sends the code PtzRules gives for its form name through
 * SendPtzCommand, which shows any nonzero library result as a pop-up. Presses of the lens buttons
 * set the pressed flags that OnBtnReleased reads to choose one stop.
 */
#include "ptz/video_ptz.h"
#include "ui_video_ptz.h"

#include "base/sys_log.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "ptz/live_add_preset.h"
#include "ptz/live_watch_dlg.h"
#include "ptz/ptz_rules.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QThread>

namespace {

// Every library call in this file goes through the service singleton.
CServiceManager* PtzSvc()
{
    return CServiceManager::GetInstance();
}

// The name given to trackCruise, the recorded patrol, whose number the constructor sets to 0.
const char kPtzRecordedPatrol[] = "Recorded Patrol";

} // namespace

VideoPtz::VideoPtz(QWidget* parent) : QWidget(parent), ui(new Ui::VideoPtz)
{
    ui->setupUi(this);
    ui->Name->setTextFormat(Qt::PlainText); // a channel name, never markup
    // Each control is stored under its form name before the loop below renames it, so FormWidget
    // and the page and state tables can still find it by that name.
    for (QWidget* w : findChildren<QWidget*>())
        m_formWidgets.insert(w->objectName(), w);
    const std::pair<QWidget*, const char*> styles[] = {
        {ui->widgetHead, "PopWindTitle"},      {ui->btnClose, "CloseBtn4"},
        {ui->ptzwidget, "PopWindBackgroud"},   {ui->btnNW, "NorthWest"},
        {ui->btnN, "North"},                   {ui->btnNE, "NorthEast"},
        {ui->btnW, "West"},                    {ui->btnE, "East"},
        {ui->btnSW, "SouthWest"},              {ui->btnS, "South"},
        {ui->btnSE, "SouthEast"},              {ui->btnStop, "PtzStop"},
        {ui->btnFocusPlus, "PtzIncrease"},     {ui->btnFocus, "PtzFocus"},
        {ui->btnFocusSub, "PtzDecrease"},      {ui->btnZoomPlus, "PtzIncrease"},
        {ui->btnZoom, "PtzZoom"},              {ui->btnZoomSub, "PtzDecrease"},
        {ui->btn3D, "3DPosition"},             {ui->btn3DOff, "3DPositionOff"},
        {ui->cbxPreset, "PatrolComboBoxInPtz"}, {ui->cbxPatrol, "PatrolComboBoxInPtz"},
        {ui->btnPatrolEdit, "PtzEdit"},        {ui->btnAddPreset, "PtzAdd"},
        {ui->btnGotoPreset, "GotoPreset"},     {ui->btnDelPreset, "PtzDel"},
        {ui->btnStartPatrol, "PatrolStart"},   {ui->btnRec, "PatrolRecord"},
        {ui->btnAddPatrol, "PtzAdd"},          {ui->btnDelPatrol, "PtzDel"},
        {ui->stopBtn, "PatrolRecordStop"},     {ui->stopRecordBtn, "PatrolRecordStop"},
        {ui->btnPlan, "PatrolPlan"},           {ui->label_3, "SpilitLabel"},
        {ui->widget_show, "PopWindBackgroud"}, {ui->ptzwidget_2, "PopWindBackgroud"},
        {ui->label_2, "SpilitLabel"},          {ui->btnLightOff_2, "LightOn"},
        {ui->btnLightOn_2, "LightOff"},        {ui->btnWiperOff_2, "WiperOn"},
        {ui->btnWiperOn_2, "WiperOff"},        {ui->btnIROff_2, "IROn"},
        {ui->btnIROn_2, "IROff"},              {ui->btnHeatOff_2, "HeatOn"},
        {ui->btnHeatOn_2, "HeatOff"},          {ui->btnSnowOff_2, "WipeSnowOn"},
        {ui->btnSnowOn_2, "WipeSnowOff"},      {ui->label_4, "SpilitLabel"},
        {ui->widget_hide, "PopWindBackgroud"},
    };
    // The slots are wired by the form's names: the style names only take effect now.
    for (const auto& [widget, style] : styles)
        widget->setObjectName(QLatin1String(style));
    setObjectName(QStringLiteral("PopWindBackgroud"));
    // Captions and page tabs have no picture of their own: they show what they are.
    ui->btnFocus->setText(tr("Focus"));
    ui->btnZoom->setText(tr("Zoom"));
    for (QPushButton* tab : {ui->btnPreset, ui->btnPresetOff})
        tab->setText(tr("Preset"));
    for (QPushButton* tab : {ui->btnPatrol, ui->btnPatrolOff})
        tab->setText(tr("Patrol"));

    // Speed runs from 1 to 9, one step per page. The stored speed that OnSetInfoTimeOut loads is
    // clamped into this range by the slider.
    ui->sldSpeed->setRange(1, 9);
    ui->sldSpeed->setPageStep(1);

    // The panel starts collapsed: only the short strip shows, at the 411 by 153 size that
    // on_btnHidePtz_clicked also restores.
    ui->widget_show->show();
    ui->ptzwidget_2->hide();
    ui->widget_hide->hide();
    resize(411, 153);
    // A frameless tool window that stays on top. With no title bar of its own, it is moved by the
    // mouse handlers below.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint
                   | Qt::WindowStaysOnTopHint);

    // Every pad and lens button sends its release to OnBtnReleased, which sends a single stop.
    // Presses reach the on_..._pressed slots, which are connected by name.
    for (QPushButton* b : {ui->btnN, ui->btnS, ui->btnE, ui->btnW, ui->btnNW, ui->btnSW, ui->btnNE,
                           ui->btnSE, ui->btnZoomPlus, ui->btnZoomSub, ui->btnFocusPlus,
                           ui->btnFocusSub})
        connect(b, &QPushButton::released, this, &VideoPtz::OnBtnReleased);
    connect(ui->cbxPatrol, QOverload<int>::of(&QComboBox::activated), this, &VideoPtz::getCurrentInfo);
    connect(ui->cbxPatrol, &PatrolComboBoxInPtz::showPatrolList, this, &VideoPtz::OnGetPatrolList);
    connect(ui->cbxPreset, &PresetComboBoxInPtz::showPresetList, this, &VideoPtz::OnGetPresetList);
    // Each slider change sends the speed at once; OnSetSpeed drops the change while no channel is
    // bound.
    connect(ui->sldSpeed, &QSlider::valueChanged, this, &VideoPtz::OnSetSpeed);

    InitButtonMasks();

    // Every control of either page, and of patrol runs and recording, starts hidden;
    // on_btnPreset_clicked then shows only the preset page.
    for (QWidget* w : {static_cast<QWidget*>(ui->cbxPreset), static_cast<QWidget*>(ui->cbxPatrol),
                       static_cast<QWidget*>(ui->btnPatrolEdit), static_cast<QWidget*>(ui->btnAddPreset),
                       static_cast<QWidget*>(ui->btnGotoPreset), static_cast<QWidget*>(ui->btnDelPreset),
                       static_cast<QWidget*>(ui->btnStartPatrol), static_cast<QWidget*>(ui->btnRec),
                       static_cast<QWidget*>(ui->btnAddPatrol), static_cast<QWidget*>(ui->btnDelPatrol),
                       static_cast<QWidget*>(ui->stopBtn), static_cast<QWidget*>(ui->stopRecordBtn),
                       static_cast<QWidget*>(ui->btnPlan), static_cast<QWidget*>(ui->btn3DOff),
                       static_cast<QWidget*>(ui->btnPresetOff), static_cast<QWidget*>(ui->btnPatrolOff)})
        w->hide();
    on_btnPreset_clicked();
    ShowAuxOff();

    for (QComboBox* box : {static_cast<QComboBox*>(ui->cbxPreset), static_cast<QComboBox*>(ui->cbxPatrol)}) {
        box->setView(new QListView(box));
        box->view()->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    }
    // OnGetPatrolList and on_btnRec_clicked cast this model to QStandardItemModel to add rows with
    // tooltips and number data, so the model must stay this type.
    ui->cbxPatrol->setModel(new QStandardItemModel(ui->cbxPatrol));
    ui->btnWatch->hide();

    // The recorded patrol always has number 0, the number that start, stop and delete test to
    // choose the track calls instead of the numbered ones.
    trackCruise.m_nId = 0;
    trackCruise.m_strName = kPtzRecordedPatrol;
    // Update receives library events on a library thread. The queued connection makes
    // updateCruiseStatus run on the widget's own thread.
    PtzSvc()->AttachServiceEvent(this, std::list<int>{EVT_GROUP_PTZ});
    connect(this, &VideoPtz::report_event, this, &VideoPtz::updateCruiseStatus, Qt::QueuedConnection);
}

VideoPtz::~VideoPtz()
{
    // Event delivery stops before the route editor and the form are deleted.
    PtzSvc()->DetachServiceEvent(this, std::list<int>{EVT_GROUP_PTZ});
    // pPatrolRoute is a QPointer: once the editor has been deleted it reads null, and deleting
    // null does nothing.
    delete pPatrolRoute;
    delete ui;
}

void VideoPtz::InitButtonMasks()
{
    const std::pair<QPushButton*, const char*> masks[] = {
        {ui->btnW, ":/pic/ptz/ptz-left.png"},        {ui->btnNW, ":/pic/ptz/ptz-left-up.png"},
        {ui->btnN, ":/pic/ptz/ptz-up.png"},          {ui->btnNE, ":/pic/ptz/ptz-right-up.png"},
        {ui->btnE, ":/pic/ptz/ptz-right.png"},       {ui->btnSE, ":/pic/ptz/ptz-right-down.png"},
        {ui->btnS, ":/pic/ptz/ptz-down.png"},        {ui->btnSW, ":/pic/ptz/ptz-left-down.png"},
        {ui->btnStop, ":/pic/ptz/ptz-stop.png"},
    };
    // Each pad button's clickable area is cut to the opaque shape of its picture, so a click
    // outside the drawn arrow does not press it.
    for (const auto& [button, path] : masks)
        button->setMask(QPixmap(QLatin1String(path)).mask());
}

void VideoPtz::ShowError(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code), "", -1, ""));
}

// ---- binding and refresh ----

void VideoPtz::SetPtzChannel(const QString& title, CHN_ID channelId, int wndId, N_HWND handle)
{
    // A negative id is logged and returns at once, leaving the previous binding and display
    // untouched.
    if (channelId < 0) {
        PtzSvc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3,
                         OmniloLogSource(__FILE__).c_str(), __LINE__, QStringLiteral("Invalid Chn [%1]").arg(channelId));
        return;
    }
    CChannelBean channel;
    PtzSvc()->GetChnInfo(channelId, channel);
    // Only a channel that has PTZ and also holds the PTZ right is bound. Otherwise 3D positioning
    // on the current handle is ended and the panel hides, still bound to its previous channel.
    if (channel.ptz && (channel.capFlags & CHN_RIGHT_PTZ)) {
        ui->Name->setText(title);
        lChnId = channelId;
        lWndId = wndId;
        hWnd = handle;
        bTrackSupport = channel.trackSupport;
        OnSetInfoTimeOut();
    } else {
        Stop3DPosition();
        hide();
    }
}

void VideoPtz::OnSetInfoTimeOut()
{
    if (lChnId == -1) {
        ui->Name->clear();
        return;
    }
    CChannelBean channel;
    // If the lookup fails, the title and slider keep their old values, but the 3D buttons, page
    // and auxiliary pairs are still refreshed.
    if (PtzSvc()->GetChnInfo(lChnId, channel) == 0) {
        ui->Name->setText(QString::fromUtf8(channel.name.c_str()));
        ui->sldSpeed->setValue(channel.ptzSpeed); // the slider keeps 1 to 9
    }
    Refresh3DButtons();
    RefreshPtzPage();
    ShowAuxOff();
}

void VideoPtz::ShowAuxOff()
{
    // Every auxiliary pair is reset to its "On" button, whatever the camera's switches are. This
    // happens at construction and on each refresh.
    for (QPushButton* on : {ui->btnIROn_2, ui->btnWiperOn_2, ui->btnHeatOn_2, ui->btnLightOn_2, ui->btnSnowOn_2})
        on->show();
    for (QPushButton* off : {ui->btnIROff_2, ui->btnWiperOff_2, ui->btnHeatOff_2, ui->btnLightOff_2, ui->btnSnowOff_2})
        off->hide();
}

// ---- commands ----

void VideoPtz::SendPtzCommand(int code)
{
    // A return of 0 means the command was sent; any other value is an error code and shows as a
    // pop-up.
    if (const int rc = PtzSvc()->PtzSetCommand(lChnId, code))
        ShowError(rc);
}

// Each pad press sends its direction once; the move lasts until a release sends a stop.
void VideoPtz::on_btnW_pressed() { SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnW"))); }
void VideoPtz::on_btnNW_pressed() { SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnNW"))); }
void VideoPtz::on_btnN_pressed() { SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnN"))); }
void VideoPtz::on_btnNE_pressed() { SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnNE"))); }
void VideoPtz::on_btnE_pressed() { SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnE"))); }
void VideoPtz::on_btnSE_pressed() { SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnSE"))); }
void VideoPtz::on_btnS_pressed() { SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnS"))); }
void VideoPtz::on_btnSW_pressed() { SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnSW"))); }

void VideoPtz::PressLens(int& flag, const QString& button)
{
    // The flag is set before the send, so a release still picks the lens stop even when this send
    // failed.
    flag = 1;
    SendPtzCommand(PtzRules::CommandOf(button));
}

void VideoPtz::on_btnZoomPlus_pressed() { PressLens(bZoomPressed, QStringLiteral("btnZoomPlus")); }
void VideoPtz::on_btnZoomSub_pressed() { PressLens(bZoomPressed, QStringLiteral("btnZoomSub")); }
void VideoPtz::on_btnFocusPlus_pressed() { PressLens(bFocusPressed, QStringLiteral("btnFocusPlus")); }
void VideoPtz::on_btnFocusSub_pressed() { PressLens(bFocusPressed, QStringLiteral("btnFocusSub")); }

void VideoPtz::OnBtnReleased()
{
    // ReleaseCommand prefers focus, then zoom, then the pad's stop. Example: with focus pressed,
    // the focus stop is sent and bFocusPressed is cleared. With neither flag set, the pad stop is
    // sent and bZoomPressed, already 0, is cleared again.
    const int code = PtzRules::ReleaseCommand(bFocusPressed, bZoomPressed);
    // Only the flag whose stop is chosen is cleared. With both set, zoom stays set and its stop
    // goes out on the next release.
    if (bFocusPressed)
        bFocusPressed = 0;
    else
        bZoomPressed = 0;
    SendPtzCommand(code);
}

void VideoPtz::on_btnStop_clicked()
{
    SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnStop")));
}

// The pair swaps whatever the camera answers.
void VideoPtz::SwapAux(QWidget* clicked, QWidget* other)
{
    clicked->hide();
    other->show();
}

void VideoPtz::on_btnIROn_2_clicked()
{
    SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnIROn_2")));
    SwapAux(ui->btnIROn_2, ui->btnIROff_2);
}
void VideoPtz::on_btnIROff_2_clicked()
{
    SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnIROff_2")));
    SwapAux(ui->btnIROff_2, ui->btnIROn_2);
}
void VideoPtz::on_btnWiperOn_2_clicked()
{
    SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnWiperOn_2")));
    SwapAux(ui->btnWiperOn_2, ui->btnWiperOff_2);
}
void VideoPtz::on_btnWiperOff_2_clicked()
{
    SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnWiperOff_2")));
    SwapAux(ui->btnWiperOff_2, ui->btnWiperOn_2);
}
void VideoPtz::on_btnHeatOn_2_clicked()
{
    SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnHeatOn_2")));
    SwapAux(ui->btnHeatOn_2, ui->btnHeatOff_2);
}
void VideoPtz::on_btnHeatOff_2_clicked()
{
    SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnHeatOff_2")));
    SwapAux(ui->btnHeatOff_2, ui->btnHeatOn_2);
}
void VideoPtz::on_btnLightOn_2_clicked()
{
    SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnLightOn_2")));
    SwapAux(ui->btnLightOn_2, ui->btnLightOff_2);
}
void VideoPtz::on_btnLightOff_2_clicked()
{
    SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnLightOff_2")));
    SwapAux(ui->btnLightOff_2, ui->btnLightOn_2);
}
void VideoPtz::on_btnSnowOn_2_clicked()
{
    SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnSnowOn_2")));
    SwapAux(ui->btnSnowOn_2, ui->btnSnowOff_2);
}
void VideoPtz::on_btnSnowOff_2_clicked()
{
    SendPtzCommand(PtzRules::CommandOf(QStringLiteral("btnSnowOff_2")));
    SwapAux(ui->btnSnowOff_2, ui->btnSnowOn_2);
}

void VideoPtz::OnSetSpeed(int value)
{
    // The constructor's setRange moves the value into 1..9 and can emit before any channel is
    // bound; this check drops that change and any other made while unbound.
    if (lChnId == -1)
        return;
    if (const int rc = PtzSvc()->PtzSetSpeed(lChnId, value))
        ShowError(rc);
}

// ---- 3D positioning ----

void VideoPtz::Refresh3DButtons()
{
    if (lChnId == -1)
        return;
    int status = 0;
    // The video window behind hWnd is asked for its optics status: 0 shows btn3D and any other
    // value shows btn3DOff. On a library error both buttons keep their state.
    if (const int rc = PtzSvc()->AvGetOpticsStatus(hWnd, status)) {
        ShowError(rc);
        return;
    }
    ui->btn3D->setVisible(status == 0);
    ui->btn3DOff->setVisible(status != 0);
}

void VideoPtz::on_btn3D_clicked()
{
    // The window id is signalled before the optics change. On success the buttons are refreshed
    // from the new status, and only then is 3D positioning turned on. on_btn3DOff_clicked makes
    // the same optics call to leave the mode.
    emit setDigitalOffSig(lWndId);
    if (const int rc = PtzSvc()->AvSetOpticsStatus(hWnd)) {
        ShowError(rc);
        return;
    }
    Refresh3DButtons();
    PtzSvc()->AvSet3DPosition(hWnd, 1);
}

void VideoPtz::on_btn3DOff_clicked()
{
    CVideoParam video;
    PtzSvc()->GetSysConfig(CFG_VIDEO, video);
    // GPU drawing is turned off only when the configured mode and the window's current state are
    // both 1.
    int gpu = 0;
    PtzSvc()->AvGetGpuDraw(hWnd, gpu);
    // GPU drawing goes off before 3D positioning ends.
    if (video.gpuMode == 1 && gpu == 1)
        PtzSvc()->AvSetGpuDraw(hWnd, 0);
    // 3D positioning ends even if the optics call below fails; in that case the error shows and
    // the buttons stay as they were.
    PtzSvc()->AvSet3DPosition(hWnd, 0);
    if (const int rc = PtzSvc()->AvSetOpticsStatus(hWnd))
        ShowError(rc);
    else
        Refresh3DButtons();
}

void VideoPtz::Stop3DPosition()
{
    // A quiet variant used on unbinding and on close, with no pop-ups. The buttons switch back
    // only when optics was on and turning it off succeeded.
    int status = 0;
    if (PtzSvc()->AvGetOpticsStatus(hWnd, status) == 0 && status != 0
        && PtzSvc()->AvSetOpticsStatus(hWnd) == 0) {
        ui->btn3D->show();
        ui->btn3DOff->hide();
    }
}

void VideoPtz::set3DOffSlot(int wndId)
{
    // A notice for another pane's window is ignored. The matching window only resets the buttons,
    // with no library call.
    if (wndId != lWndId)
        return;
    ui->btn3D->show();
    ui->btn3DOff->hide();
}

// ---- expanding, dragging, closing ----

void VideoPtz::on_btnShowPtz_clicked()
{
    ui->ptzwidget_2->show();
    ui->widget_hide->show();
    ui->widget_show->hide();
    layout()->activate(); // the minimum size follows the rows shown before the resize
    // The expanded height; on_btnHidePtz_clicked returns to 153.
    resize(411, 243);
}

void VideoPtz::on_btnHidePtz_clicked()
{
    ui->widget_show->show();
    ui->ptzwidget_2->hide();
    ui->widget_hide->hide();
    layout()->activate();
    resize(411, 153);
}

void VideoPtz::resizeEvent(QResizeEvent* event)
{
    // sizeChanged is sent only while bShow is set. The flag is public, and on_btnClose_clicked
    // clears it.
    if (bShow)
        emit sizeChanged();
    QWidget::resizeEvent(event);
}

void VideoPtz::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->localPos().toPoint();
    QWidget::mousePressEvent(event);
}

void VideoPtz::mouseMoveEvent(QMouseEvent* event)
{
    const int closeWidth = ui->btnClose->width();
    // The panel drags only when the press landed inside the header, left of the close button, with
    // both coordinates above 0. For example, with a 400-wide header and a 30-wide close button, x
    // must lie between 1 and 369. A release resets the point to (0,0), which this test rejects, so
    // moving without a new press does nothing.
    if ((event->buttons() & Qt::LeftButton) && m_pressPoint.x() > 0
        && m_pressPoint.x() < ui->widgetHead->width() - closeWidth && m_pressPoint.y() > 0
        && m_pressPoint.y() < ui->widgetHead->height())
        move(pos() + event->globalPos() - mapToGlobal(m_pressPoint));
    QWidget::mouseMoveEvent(event);
}

void VideoPtz::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressPoint = QPoint(0, 0);
    QWidget::mouseReleaseEvent(event);
}

void VideoPtz::on_btnClose_clicked()
{
    // The flag is cleared so that later resizes stop emitting sizeChanged. 3D positioning ends
    // before ptzClosed reaches the listeners.
    bShow = false;
    hide();
    Stop3DPosition();
    emit ptzClosed();
}
