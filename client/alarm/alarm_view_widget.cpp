/*
 * Runs the alarm-triggered live view window. Service events come in through Update, are copied and
 * passed by a queued signal to OnReportEvent. There arrive() records each new alarm with its
 * linked channels. A single-shot timer groups refreshes. OnRefresh updates the alarm table and
 * selects the current alarm again; when a relayout is due, layOut plays that alarm's channels and
 * starts the one-second tick that stops each pane when its play time ends. Full screen and
 * maximise share the saved position and size, so either one can restore the normal window.
 */
#include "alarm/alarm_view_widget.h"
#include "ui_alarm_view_widget.h"

#include "alarm/alarm_link_dev_model_ex.h"
#include "alarm/alarm_src_dev_model_ex.h"

#include "base/svc.h"
#include "base/window_place.h"
#include "common/column_fit.h"
#include "common/pop_info.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace {
// Style sheet for the two separator labels.
const char kAlarmViewSeparatorStyle[] =
    "QLabel {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
    "#141414, stop:1 #424242); max-width:2px;}";
}

AlarmViewWidget::AlarmViewWidget(int screen, QWidget* parent)
    : QWidget(parent)
    , nScreenId(screen)
    , ui(new Ui::AlarmViewWidget)
    , m_playTimer(new QTimer(this))
{
    // Its kind before the grid's native windows exist: changed afterwards, the window is made
    // again and the server destroys them with the old one while Qt goes on drawing into them.
    // Not modal: it has no parent to block, and a modal window would take the keyboard from
    // the dialog in use whenever an alarm brings it up.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ui->setupUi(this);
    setObjectName(QStringLiteral("WidgetBK"));
    ui->ckRefresh->setText(tr("Lock Current Live View"));
    ui->ckLock->setText(tr("Lock Layout"));
    ui->titleWidget->SetAlarmVisible(true);

    ui->oVideoPlay->Init(screen, true, 0);
    connect(ui->oVideoPlay, &VideoManager::sig_full_screen, this, &AlarmViewWidget::OnFullScreen);
    // Queued, so arrive() runs later from the event loop and never inside Update's own call.
    connect(this, &AlarmViewWidget::report_event, this, &AlarmViewWidget::OnReportEvent,
            Qt::QueuedConnection);

    m_layoutPicker = new PlayCtrlLayout(this);
    m_layoutPicker->hide();
    connect(m_layoutPicker, &PlayCtrlLayout::OnClickLayout, ui->oVideoPlay,
            &VideoManager::SetPaneLayout);

    connect(ui->ckLock, &CustomCheck::toggled, this, &AlarmViewWidget::OnLockWindow);
    connect(ui->ckRefresh, &CustomCheck::toggled, this, &AlarmViewWidget::OnAutoRefreshWindow);
    connect(m_playTimer, &QTimer::timeout, this, &AlarmViewWidget::OnTimeout);

    // Both models borrow members of this widget: the alarm table reads m_alarms and the channel
    // table reads m_shown. After those lists change they need Refresh or ChannelsChanged.
    m_alarmModel = new AlarmSrcDevModelEx(ui->srcDevTable, &m_alarms, nullptr);
    ui->srcDevTable->setModel(m_alarmModel);
    ui->srcDevTable->setColumnWidth(0, 150);
    // Wide enough for the usual type names ("Motion Detection Started"); the time takes the rest.
    ui->srcDevTable->setColumnWidth(1, 170);
    ui->srcDevTable->setColumnWidth(2, 150);
    ui->srcDevTable->horizontalHeader()->setStretchLastSection(true);
    ui->srcDevTable->verticalHeader()->setStretchLastSection(false);
    ui->srcDevTable->setShowGrid(true);
    m_linkModel = new AlarmLinkDevModelEx(ui->destDevTable, &m_shown, nullptr);
    ui->destDevTable->setModel(m_linkModel);
    ui->destDevTable->setColumnWidth(0, 100);
    ui->destDevTable->setShowGrid(true);
    ColumnFit::Install(ui->srcDevTable, {0, 1, 2});
    ColumnFit::Install(ui->destDevTable, {0, 1});
    // Clicking an alarm row makes it the current alarm and lays out its channels.
    connect(ui->srcDevTable, &QTableView::clicked, this, &AlarmViewWidget::RefreshWindow);

    ui->label_2->setStyleSheet(QLatin1String(kAlarmViewSeparatorStyle));
    ui->label_4->setStyleSheet(QLatin1String(kAlarmViewSeparatorStyle));
    ui->btnGotoRecord->setToolTip(tr("Alarm Records"));
    ui->btnGotoMap->setToolTip(tr("Locate on Map"));
    ui->btnFullScreen->setToolTip(tr("Full Screen"));
    ui->btnFullScreen->setCheckable(true);
    setWindowTitle(tr("Alarm Triggered Live Video"));


    ui->titleWidget->SetTitle(tr("Alarm-triggered View"));
    connect(ui->titleWidget, &WidgetTitle::maxWdtSig, this, &AlarmViewWidget::OnMaximize);
    connect(ui->titleWidget, &WidgetTitle::closeWdtSig, this, &QWidget::close);

    ui->oVideoPlay->SetSelPane(0);
    Svc()->AttachServiceEvent(this, EVT_GROUP_ALARM_VIEW);
}

AlarmViewWidget::~AlarmViewWidget()
{
    // Detached before the models it feeds are deleted.
    Svc()->DetachServiceEvent(this, EVT_GROUP_ALARM_VIEW);
    // The models were made without a parent, so they are deleted here.
    delete m_alarmModel;
    delete m_linkModel;
    delete ui;
}

LiveVideoManager* AlarmViewWidget::grid() const
{
    return ui->oVideoPlay;
}

QTableView* AlarmViewWidget::alarmTable() const
{
    return ui->srcDevTable;
}

QTableView* AlarmViewWidget::channelTable() const
{
    return ui->destDevTable;
}

bool AlarmViewWidget::isCounting() const
{
    return m_playTimer->isActive();
}

void AlarmViewWidget::Update(CEventBean* event)
{
    if (!event || event->eventType != EVT_ALARM_LIVE_VIEW)
        return;
    // The queued slot runs after Update returns, so it gets its own copy, which OnReportEvent
    // deletes.
    auto* copy = new CEventBean(*event);
    emit show_alarm_view();
    emit report_event(copy);
}

void AlarmViewWidget::OnReportEvent(CEventBean* event)
{
    if (event && event->eventType == EVT_ALARM_LIVE_VIEW) {
        const QList<CLinkLiveBean> links(event->liveLinks.begin(), event->liveLinks.end());
        arrive(event->alarm, links);
    }
    // The copy is deleted whatever its type.
    delete event;
}

void AlarmViewWidget::arrive(const CAlarmBean& alarm, const QList<CLinkLiveBean>& links)
{
    // An alarm id already held is ignored, so a repeated event neither adds a second row nor
    // replaces the first one's links.
    if (m_links.contains(alarm.alarmId))
        return;
    m_links.insert(alarm.alarmId, links);
    m_alarms.prepend(alarm);
    // Above kMaxAlarms the oldest row and its links are dropped together, so m_alarms and m_links
    // keep the same ids.
    if (m_alarms.size() > kMaxAlarms) {
        m_links.remove(m_alarms.last().alarmId);
        m_alarms.removeLast();
    }
    // While the live view is locked a new alarm is listed, but the current alarm stays.
    if (m_autoRefresh)
        m_current = alarm;
    // A relayout is asked for only when m_autoRefresh is set, so a locked view keeps its panes.
    if (bLinkVideo)
        scheduleRefresh(m_autoRefresh);
}

void AlarmViewWidget::scheduleRefresh(bool relayout)
{
    // Only one timer is pending at a time. Alarms that come within kRefreshDelayMs share one
    // refresh, and a relayout asked for by any of them is kept.
    if (!m_refreshPending) {
        QTimer::singleShot(kRefreshDelayMs, this, [this] {
            // resetView clears m_refreshPending, so a timer that was already started then does
            // nothing.
            if (m_refreshPending)
                OnRefresh();
        });
        m_refreshPending = true;
    }
    if (relayout)
        m_relayout = true;
}

void AlarmViewWidget::OnRefresh()
{
    m_refreshPending = false;
    m_alarmModel->Refresh();
    // Without a current alarm, where resetView sets -1, only the table is refreshed.
    if (m_current.alarmId <= 0)
        return;
    // The current alarm may have been trimmed from the list; the selection is then cleared.
    const int row = m_alarms.indexOf(m_current);
    if (row < 0)
        ui->srcDevTable->clearSelection();
    else
        ui->srcDevTable->selectRow(row);
    if (!m_relayout)
        return;
    // value() gives an empty list for an unknown id, and layOut ignores an empty list.
    layOut(m_links.value(m_current.alarmId));
    m_relayout = false;
}

void AlarmViewWidget::layOut(const QList<CLinkLiveBean>& links)
{
    // An alarm with no linked channels leaves the panes and the countdown as they are.
    if (links.isEmpty())
        return;
    m_playTimer->stop();
    QList<qint64> channels;
    QList<int> playTimes;
    for (const CLinkLiveBean& link : links) {
        // At most kMaxLinks channels are shown; the links after that are ignored.
        if (channels.size() == kMaxLinks)
            break;
        channels << link.chnId;
        playTimes << link.playTime;
    }
    // With the layout locked, the channels are played into the current pane layout.
    if (!m_lockLayout)
        ui->oVideoPlay->SetPaneLayoutByCount(channels.size());
    // Entry i of the play times belongs to channels[i], which plays in pane i.
    m_countdown.start(playTimes);
    m_shown = channels;
    m_linkModel->ChannelsChanged();
    ui->oVideoPlay->PlayChnList(channels);
    m_playTimer->start(kTickMs);
}

void AlarmViewWidget::OnTimeout()
{
    // While the live view is locked the count does not move.
    if (!m_autoRefresh)
        return;
    bool finished = false;
    for (int pane : m_countdown.tick(finished))
        ui->oVideoPlay->StopPane(pane);
    if (finished)
        m_playTimer->stop();
}

void AlarmViewWidget::RefreshWindow(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_alarms.size())
        return;
    m_current = m_alarms.at(index.row());
    // A click always lays out again, even while the live view is locked.
    m_relayout = true;
    OnRefresh();
}

void AlarmViewWidget::OnAutoRefreshWindow(bool locked)
{
    // Unlocking starts the tick again without resetting the count, so the count goes on from where
    // it stopped.
    m_autoRefresh = !locked;
    if (locked)
        m_playTimer->stop();
    else
        m_playTimer->start(kTickMs);
}

void AlarmViewWidget::OnLockWindow(bool locked)
{
    m_lockLayout = locked;
}

void AlarmViewWidget::on_btnLayout_clicked()
{
    m_layoutPicker->ToggleAbove(ui->btnLayout->mapToGlobal(QPoint(0, 0)));
}

void AlarmViewWidget::on_btnFullScreen_clicked()
{
    OnFullScreen();
}

void AlarmViewWidget::OnFullScreen()
{
    if (!bFullScreen) {
        // The normal geometry is saved only when the window is not maximised, since leaving full
        // screen returns a maximised window to the maximised state instead.
        if (!m_maximised) {
            m_savedPos = pos();
            m_savedGeometry = QRect(QPoint(0, 0), size());
        }
        ui->btnFullScreen->setChecked(true);
        ui->btnFullScreen->setToolTip(tr("Exit Full Screen"));
        bFullScreen = true;
        // Gives all the splitter's space to its second part.
        ui->splitter->setSizes({0, 1});
        ui->titleWidget->hide();
        showFullScreen();
        ui->oVideoPlay->SetFullScreenState(true);
        return;
    }
    ui->btnFullScreen->setChecked(false);
    ui->btnFullScreen->setToolTip(tr("Full Screen"));
    bFullScreen = false;
    if (m_maximised) {
        showMaximized();
    } else {
        showNormal();
        resize(m_savedGeometry.size());
        move(m_savedPos);
    }
    ui->splitter->setSizes({1, 1});
    ui->oVideoPlay->SetFullScreenState(false);
    ui->titleWidget->show();
}

void AlarmViewWidget::OnMaximize()
{
    if (m_maximised) {
        showNormal();
        m_maximised = false;
        resize(m_savedGeometry.size());
        move(m_savedPos);
        ui->titleWidget->GetMaxButton()->setChecked(false);
        return;
    }
    // Saved before maximising, so OnMaximize and OnFullScreen can restore it.
    m_savedGeometry = QRect(QPoint(0, 0), size());
    m_savedPos = pos();
    showMaximized();
    m_maximised = true;
    ui->titleWidget->GetMaxButton()->setChecked(true);
}

void AlarmViewWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example a restore, and keep the
    // window where the user left it.
    if (!event->spontaneous())
        WindowPlace::CentreUnlessMoved(this);
    // Shown by the first alarm, whose linkage lays out a second later: the panes are made
    // meanwhile, one an event loop turn, instead of all in that layout.
    ui->oVideoPlay->CreatePanesAhead();
}

void AlarmViewWidget::keyReleaseEvent(QKeyEvent* event)
{
    // Escape only leaves full screen; it does nothing otherwise.
    if (event->key() == Qt::Key_Escape && bFullScreen)
        OnFullScreen();
}

void AlarmViewWidget::on_btnGotoRecord_clicked()
{
    close();
    emit show_alarm_record();
}

void AlarmViewWidget::on_btnGotoMap_clicked()
{
    if (m_current.alarmId <= 0)
        return;
    // For a device alarm there is no channel to place, so only a message is shown.
    if (Svc()->IsDeviceAlarm(m_current.alarmType, m_current.sourceId)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Cannot locate device on map."), "", -1, ""));
        return;
    }
    emit locate_chn_on_map(m_current.sourceId);
}

void AlarmViewWidget::resetView()
{
    // The tick is stopped and the panes are closed before the lists they depend on are cleared.
    m_countdown.clearTimes();
    m_playTimer->stop();
    ui->oVideoPlay->OnCloseAllInThread();
    m_alarms.clear();
    m_current.alarmId = -1;
    m_shown.clear();
    m_links.clear();
    m_refreshPending = false;
    // The models are refreshed after the lists are cleared, so the tables drop their rows.
    m_alarmModel->Refresh();
    m_linkModel->ChannelsChanged();
    ui->ckLock->setChecked(false);
    // If ckRefresh was checked, unchecking it runs OnAutoRefreshWindow(false), which turns auto
    // refresh back on and starts the tick again.
    ui->ckRefresh->setChecked(false);
    const bool editMaps = Svc()->SessionQueryUserPermission(3) != 0;
    const bool viewMaps = Svc()->SessionQueryUserPermission(4) != 0;
    // The map button shows when either queried permission is granted.
    ui->btnGotoMap->setVisible(editMaps || viewMaps);
}
