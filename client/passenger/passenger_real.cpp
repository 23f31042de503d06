/*
 * Runs the real-time counting view: live video beside a channel panel, today's totals and a
 * seven-sample chart. Ticking channels starts a repeated search on the ticked set. The refresh
 * timer restarts the search every kRefreshMs and the progress timer polls it every kProgressMs. A
 * finished search's rows are summed into one sample that updates the labels and the chart.
 * m_handle holds the one running search, and an active progress timer marks it as running; every
 * path that ends it stops the timer and the search together.
 */
#include "passenger/passenger_real.h"
#include "ui_passenger_real.h"

#include "passenger/passenger_rules.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/playing_registry.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/txt_err_code.h"
#include "video/play_ctrl_layout.h"

#include "common_util.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QKeyEvent>
#include <QListView>
#include <QTimer>

// A static QPointer, so it turns null once the panel of the last view built is destroyed; the
// registry's one handler reads it.
QPointer<DevicePanel> PassengerReal::s_registryPanel;

namespace {

// Shows the error text for code in the shared pop-up.
void showRealError(int code)
{
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code), "", -1, ""));
}

} // namespace

PassengerReal::PassengerReal(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PassengerReal)
{
    ui->setupUi(this);
    // Each new view takes the registry over from the one before.
    s_registryPanel = ui->oGrouppanel;
    LinkRegistry();
    ui->oVideoPlay->Init(7, true, 0);
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(kRefreshMs);
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(kProgressMs);
    // Connect needs both timers, so they are created first.
    Connect();
    ui->cbxFrequency->setView(new QListView(ui->cbxFrequency));
    ui->frame_frequency->hide();
    SetRunTimeNames();
    ui->splitter->setSizes({130, 400});
    ResetCounts();
    ui->oVideoPlay->SetSelPane(0);
    ui->real_statics->setFrameShape(QFrame::NoFrame);
}

PassengerReal::~PassengerReal()
{
    // A search still running is ended: the library keeps no search nobody stops.
    StopSearch();
    delete ui;
}

void PassengerReal::Connect()
{
    PassengerRealChnPanel* panel = ui->oGrouppanel;
    LiveVideoManager* grid = ui->oVideoPlay;
    PassengerRealPlayCtrl* bar = ui->oPassPlayCtrl;
    // Every tick change goes to OnSelChanged, which may stop or start the search.
    connect(panel, &DevicePanel::check_changed, this, &PassengerReal::OnSelChanged);
    connect(panel, &LiveVideoChnPanel::play_stream, grid, &LiveVideoManager::OnPlayStream);
    connect(panel, &LiveVideoChnPanel::play_group, grid, &LiveVideoManager::OnPlayGroup);
    connect(grid, &VideoManager::sel_chn, panel, &DevicePanel::OnSetSelectChn);
    connect(grid, &VideoManager::sig_full_screen, this, &PassengerReal::OnFullScreen);
    connect(bar->LayoutPopup(), &PlayCtrlLayout::OnClickLayout, grid, &VideoManager::SetPaneLayout);
    connect(bar, &PassengerRealPlayCtrl::sig_closeall, grid, &VideoManager::OnCloseAllInThread);
    connect(bar, &PassengerRealPlayCtrl::sig_fullscreen, this, &PassengerReal::OnFullScreen);
    connect(
        ui->real_chart, &CustomPlotReal::update_axislabel, this, &PassengerReal::OnUpdateXYlabels);
    // Refresh restarts the search; progress polls it.
    connect(m_refreshTimer, &QTimer::timeout, this, &PassengerReal::OnSearchTimeout);
    connect(m_progressTimer, &QTimer::timeout, this, &PassengerReal::OnGetSearchProgress);
}

void PassengerReal::SetRunTimeNames()
{
    const auto name = [](QWidget* w, const char* objectName) {
        w->setObjectName(QLatin1String(objectName));
    };
    name(ui->frame_left, "PanelBackgroud");
    name(ui->btnVideoChn, "PanelCtrl");
    name(ui->frame_right, "PanelBackgroud");
    name(ui->frame_real, "PanelBackgroud");
    name(ui->frame_frequency, "PanelBorderRightBottom");
    name(ui->label_frequency, "CommonLabelColor1");
    name(ui->cbxFrequency, "CbxBlackGroud");
    name(ui->frame_remain, "PanelBorderRightTop");
    name(ui->label_picTop, "RealRemainArea");
    name(ui->label_remainValue, "PeopleRealRemainVaue");
    name(ui->btnRemain, "PeopleRealRemain");
    name(ui->label_picBottom, "RealRemainArea");
    name(ui->btnEnter, "PeopleRealEnter");
    name(ui->label_enter, "CommonLabelColor");
    name(ui->btnLeft, "PeopleRealLeft");
    name(ui->label_left, "CommonLabelColor");
    name(ui->frame_chart, "PanelBorderLeft");
    name(ui->label_yMax, "CommonLabelColor");
    name(ui->label_yZero, "CommonLabelColor");
    name(ui->real_chart, "PanelBackgroud");
    name(ui->label_xBegin, "CommonLabelColor1");
    name(ui->label_xEnd, "CommonLabelColor1");
}

PassengerRealChnPanel* PassengerReal::ChannelPanel() const
{
    return ui->oGrouppanel;
}

LiveVideoManager* PassengerReal::Grid() const
{
    return ui->oVideoPlay;
}

PassengerRealPlayCtrl* PassengerReal::PlayCtrl() const
{
    return ui->oPassPlayCtrl;
}

CustomPlotReal* PassengerReal::Chart() const
{
    return ui->real_chart;
}

QWidget* PassengerReal::ChannelColumn() const
{
    return ui->frame_left;
}

QStringList PassengerReal::CountTexts() const
{
    return {ui->label_enter->text(), ui->label_left->text(), ui->label_remainValue->text()};
}

QStringList PassengerReal::AxisTexts() const
{
    return {ui->label_xBegin->text(),
            ui->label_xEnd->text(),
            ui->label_yZero->text(),
            ui->label_yMax->text()};
}

// ---- the playing registry ----

void PassengerReal::LinkRegistry()
{
    // Static and guarded, so the handler is connected once however many views are built. It then
    // serves whichever view s_registryPanel points at.
    static bool linked = false;
    if (linked)
        return;
    linked = true;
    PlayingRegistry* registry = PlayingRegistry::Instance();
    // The registry is the context object, so the handler lives as long as the registry does.
    QObject::connect(registry, &PlayingRegistry::changed, registry, [](PlayingPage page) {
        // The panel of a view since destroyed is null here, never dangling.
        if (page == PlayingPage::Passenger && s_registryPanel)
            s_registryPanel->DelayRefreshTree();
    });
}

void PassengerReal::addPlayingWnd(CHN_ID channel, N_HWND wnd)
{
    PlayingRegistry::Instance()->Add(PlayingPage::Passenger, channel, wnd);
}

void PassengerReal::removePlayingWnd(N_HWND wnd)
{
    PlayingRegistry::Instance()->Remove(PlayingPage::Passenger, wnd);
}

bool PassengerReal::hasPlayingWnd(CHN_ID channel)
{
    return PlayingRegistry::Instance()->IsPlaying(PlayingPage::Passenger, channel);
}

// ---- the choice of channels ----

bool PassengerReal::IsSearching() const
{
    // A search counts as running while its progress is polled; the refresh timer alone doesn't
    // make it so.
    return m_progressTimer->isActive();
}

// True while any channel is counted, even between searches.
bool PassengerReal::IsCounting() const
{
    return !m_counted.isEmpty();
}

// ApplyTicks checks the new ticks, reaching a channel's device and a device's sub-devices through
// Svc. A refused choice puts choice.ticks back in the panel and asks for a device. An unchanged
// set does nothing. Otherwise the search stops, the chart forgets its samples, and a non-empty set
// starts a new search and the refresh timer.
void PassengerReal::OnSelChanged()
{
    QList<qlonglong> ticked;
    ui->oGrouppanel->GetCheckedChannels(ticked, false);
    const auto parentOf = [](qint64 channel) {
        CDeviceBean device;
        // The device is looked up by the channel's low 32 bits, sign-extended through qint32. E.g.
        // 0x100000005 looks up 5.
        Svc()->DevGetElement(qint64(qint32(channel & 0xFFFFFFFF)), device);
        return qint64(device.parentId);
    };
    const auto subDevicesOf = [](qint64 device) {
        std::list<CDeviceBean> subs;
        Svc()->GetSubDevList(device, subs);
        QList<qint64> ids;
        for (const CDeviceBean& sub : subs)
            ids.append(sub.id);
        return ids;
    };
    const PassengerRules::TickChoice choice =
        PassengerRules::ApplyTicks(ticked, m_currentDevice, parentOf, subDevicesOf);
    m_currentDevice = choice.device;
    if (choice.refused) {
        ui->oGrouppanel->SetCheckedIds(choice.ticks, 8, true);
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a device."), "", -1, ""));
        return;
    }
    const QSet<CHN_ID> tickedSet(ticked.begin(), ticked.end());
    // Sets are compared, so tick order and duplicates don't matter.
    if (tickedSet == m_counted)
        return;
    // Stopping before the set changes keeps a result for the old channels out of the chart.
    StopSearch();
    ui->real_chart->ClearRealData();
    ui->oGrouppanel->SetCountingChannels(ticked);
    m_counted = tickedSet;
    // Unticking everything ends here with nothing searching.
    if (m_counted.isEmpty())
        return;
    FillCondition();
    OnSearchPassengerReal();
    m_refreshTimer->start();
}

// Counts people by day over the window TodayWindow derives from the current time. Channels follow
// the set's order, not the tick order.
void PassengerReal::FillCondition()
{
    m_cond.chnList.clear();
    for (const CHN_ID id : qAsConst(m_counted))
        m_cond.chnList.push_back(id);
    m_cond.kind = TRAFFIC_KIND_PEOPLE;
    m_cond.periodType = TRAFFIC_BY_DAY;
    PassengerRules::TodayWindow(CCommonUtil::GetCurTime(), m_cond.beginTime, m_cond.endTime);
}

// Only the window moves; the channels stay as FillCondition set them.
void PassengerReal::AdvanceDay()
{
    PassengerRules::RollDay(CCommonUtil::GetCurTime(), m_cond.beginTime, m_cond.endTime);
}

// ---- the search ----

void PassengerReal::StopSearch()
{
    m_refreshTimer->stop();
    if (!m_progressTimer->isActive())
        return;
    m_progressTimer->stop();
    Svc()->AvStopTrafficSearch(m_handle);
}

// Starts one search with m_cond, stopping a running one first, since m_handle holds only one. On
// failure the error shows and no polling starts, but a running refresh timer tries again on its
// next tick.
void PassengerReal::OnSearchPassengerReal()
{
    if (m_progressTimer->isActive()) {
        m_progressTimer->stop();
        Svc()->AvStopTrafficSearch(m_handle);
        OMNILO_LOG(3, "Stop last searching");
    }
    const int rc = Svc()->AvSearchPassengerFlow(m_cond, m_handle);
    if (rc != 0) {
        showRealError(rc);
        return;
    }
    m_progressTimer->start();
}

// The result is collected at 100 percent and also on any error; OnStopSearchData's fetch then
// decides what shows.
void PassengerReal::OnGetSearchProgress()
{
    unsigned int percent = 0;
    const int rc = Svc()->AvGetTreafficSearchPro(m_handle, percent);
    if (rc != 0 || percent == 100)
        OnStopSearchData();
}

// The search is stopped right after its rows are fetched, whether or not the fetch worked. A
// failed fetch or no rows shows the error and leaves the labels and chart as they are; rc can then
// be 0 for an empty result.
void PassengerReal::OnStopSearchData()
{
    m_progressTimer->stop();
    std::list<CTrafficStatisticsData> rows;
    const int rc = Svc()->AvGetTrafficData(m_handle, rows);
    Svc()->AvStopTrafficSearch(m_handle);
    if (rc != 0 || rows.empty()) {
        showRealError(rc);
        return;
    }
    // The sample is stamped with the current time, not the search window's.
    const CPassengerRealData sample = SumTrafficData(rows);
    ShowCounts(sample);
    ui->real_chart->AddRealData(sample);
    // The y scale and end labels are renewed for the new sample before the curves are drawn.
    ui->real_chart->InitAxes();
    ui->real_chart->DrawRealData();
}

void PassengerReal::OnSearchTimeout()
{
    // RollDay may move the window by the current time before the search runs again.
    AdvanceDay();
    OnSearchPassengerReal();
}

CPassengerRealData
PassengerReal::SumTrafficData(const std::list<CTrafficStatisticsData>& rows) const
{
    // All rows are summed by SumRows into one sample, stamped with the local time.
    CPassengerRealData sample = PassengerRules::SumRows(rows);
    sample.time = CCommonUtil::GetLocalTimeString(CCommonUtil::GetCurTime());
    return sample;
}

void PassengerReal::ShowCounts(const CPassengerRealData& sample)
{
    ui->label_enter->setText(QString::number(sample.enter));
    ui->label_left->setText(QString::number(sample.leave));
    ui->label_remainValue->setText(QString::number(sample.remain));
}

void PassengerReal::ResetCounts()
{
    // "--" means no count yet.
    for (QLabel* label : {ui->label_enter, ui->label_left, ui->label_remainValue})
        label->setText(QStringLiteral("--"));
}

// The chart's update_axislabel lands here, and yMin shows as the zero label.
void PassengerReal::OnUpdateXYlabels(QString xBegin, QString xEnd, uint yMin, uint yMax)
{
    ui->label_xBegin->setText(xBegin);
    ui->label_xEnd->setText(xEnd);
    ui->label_yZero->setText(QString::number(yMin));
    ui->label_yMax->setText(QString::number(yMax));
}

// ---- the page ----

void PassengerReal::InitReal()
{
    // Only the device goes back to -1 on each page open; ticks, search and chart are left as they
    // are.
    m_currentDevice = -1;
}

void PassengerReal::CloseReal()
{
    // Video and the panel's counting marks go first, then the search, the channel set and the
    // samples. DrawRealData with no samples clears the curves, and the labels return to empty x
    // and 0 to 10.
    ui->oVideoPlay->CloseAll();
    ui->oGrouppanel->ClearCountingAndReset();
    StopSearch();
    m_counted.clear();
    ui->real_chart->ClearRealData();
    ui->real_chart->DrawRealData();
    ResetCounts();
    OnUpdateXYlabels(QString(), QString(), 0, 10);
}

// ---- full screen ----

void PassengerReal::OnFullScreen()
{
    // Going in, the view becomes a frameless top-level window, the channel column hides, and
    // showing waits 100 ms for OnFullScreenTimeout. Coming out, it is a subwindow again and the
    // page is told at once. The play bar and grid learn the state either way.
    if (!m_fullScreen) {
        m_fullScreen = true;
        ui->frame_left->hide();
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        // setWindowFlags hid the view, and it stays hidden until the timer shows it full screen.
        QTimer::singleShot(100, this, &PassengerReal::OnFullScreenTimeout);
    } else {
        m_fullScreen = false;
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        // setWindowFlags hides a widget, so it has to be shown again.
        showNormal();
        emit real_full_screen(TAB_PAGE_PASSENGER, false);
        ui->frame_left->show();
    }
    ui->oPassPlayCtrl->SetFullScreenState(m_fullScreen);
    ui->oVideoPlay->SetFullScreenState(m_fullScreen);
}

void PassengerReal::OnFullScreenTimeout()
{
    // Left full screen again within the 100 ms: nothing to show.
    if (!m_fullScreen)
        return;
    showFullScreen();
    const QWidget* anchor = parentWidget() ? parentWidget() : this;
    // Uses the screen that holds the parent, or the view's own screen without one.
    setGeometry(QApplication::desktop()->screenGeometry(anchor));
    emit real_full_screen(TAB_PAGE_PASSENGER, true);
}

void PassengerReal::keyReleaseEvent(QKeyEvent* event)
{
    // Only Escape in full screen acts here.
    if (m_fullScreen && event->key() == Qt::Key_Escape)
        OnFullScreen();
}

void PassengerReal::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}
