/*
 * Runs the face monitoring page: a video grid fed by the channel tree, a strip of recent face
 * captures, and black and white alarm tables with a detail tile. Capture and alarm events arrive
 * on a library thread in Update. Each is copied into the pending set and queued to OnReportEvent
 * on the UI thread, which passes it to OnCapture or OnAlarm. Each alarm kind keeps a full list and
 * a shown list, and the shown list is the full one narrowed by alarmFilter to the channels in
 * subscribedChns. The models read the shown lists by pointer, so each change to a shown list goes
 * through ChangeRows.
 */
#include "face/face_live_form.h"
#include "ui_face_live_form.h"

#include "base/style_name.h"
#include "base/svc.h"
#include "base/sys_log.h"
#include "common/custom_list_widget_item.h"
#include "common/playing_registry.h"
#include "common/smart_subscriptions.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/txt_err_code.h"
#include "face/face_black_alarm_record_model.h"
#include "face/face_live_lists.h"
#include "face/face_live_snap_detail.h"
#include "face/face_picture.h"
#include "face/face_white_alarm_record_model.h"

#include "common_util.h"

#include <QButtonGroup>
#include <QListView>

namespace {

// The strip's pictures, and the role that carries a capture's time in seconds.
constexpr int kSnapIconSide = 200;
constexpr int kSnapTimeRole = 14;

} // namespace

FaceLiveForm::FaceLiveForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceLiveForm)
{
    ui->setupUi(this);
    SetUpGrid();
    ui->splitter->setSizes({100, 400});
    // The alarm area starts hidden; AlarmArea hands it out to whoever shows it.
    ui->frameRecord->hide();
    listButtons = new QButtonGroup(this);
    ui->btnWAlarmList->setCheckable(true);
    ui->btnBAlarmList->setCheckable(true);
    listButtons->addButton(ui->btnBAlarmList);
    listButtons->addButton(ui->btnWAlarmList);
    // Exclusive, so when ShowAlarmList checks one list's button the other is unchecked.
    listButtons->setExclusive(true);
    ui->btnBAlarmList->setChecked(true);
    SetUpStrip();
    SetUpAlarmArea();
    snapDetailDlg = new FaceLiveSnapDetail(this);
    connect(snapDetailDlg, &FaceLiveSnapDetail::show_pre, this, &FaceLiveForm::OnSnapPreDetailShow);
    connect(snapDetailDlg, &FaceLiveSnapDetail::show_next, this, &FaceLiveForm::OnSnapNextDetailShow);
    // Has to run after SetUpAlarmArea, because it refreshes the models built there.
    ShowAlarmList(FACE_LIB_BLACK);
    SetRunTimeNames();
    Connect();
    ui->oVideoPlay->SetSelPane(0);
    // Attached last, so the queued report_event connection and both models exist before any event
    // can arrive.
    Svc()->AttachServiceEvent(this, std::list<int>{EVT_GROUP_FACE_LIVE});
}

FaceLiveForm::~FaceLiveForm()
{
    // The panes still write the registry while the widgets below are destroyed.
    PlayingRegistry::Instance()->disconnect(this);
    // Detached before the dialog, the models and the widgets that event handling uses are deleted
    // below.
    Svc()->DetachServiceEvent(this, std::list<int>{EVT_GROUP_FACE_LIVE});
    delete snapDetailDlg;
    // The models' parents are the tables. Deleting them here, before ui, takes them out of their
    // parents first, so the tables do not delete them a second time.
    delete blackModel;
    delete whiteModel;
    delete ui;
}

void FaceLiveForm::SetUpGrid()
{
    ui->oVideoPlay->Init(9, true, 0);
    ui->oVideoPlay->SetMaxWndCount(4);
}

void FaceLiveForm::SetUpStrip()
{
    QListWidget* strip = ui->listWidget;
    strip->setViewMode(QListView::IconMode);
    strip->setIconSize(QSize(kSnapIconSide, kSnapIconSide));
    strip->setMovement(QListView::Static);
    strip->setSortingEnabled(true);
}

void FaceLiveForm::SetUpAlarmArea()
{
    blackModel = new FaceBlackAlarmRecordModel(ui->tableViewBlack, &shownBlackAlarms);
    ui->tableViewBlack->setModel(blackModel);
    // Widths for the black table's five columns, applied by index; the white table sets only two.
    const int blackWidths[] = {200, 150, 200, 100, 200};
    for (int column = 0; column < 5; ++column)
        ui->tableViewBlack->setColumnWidth(column, blackWidths[column]);
    whiteModel = new FaceWhiteAlarmRecordModel(ui->tableViewWhite, &shownWhiteAlarms);
    ui->tableViewWhite->setModel(whiteModel);
    ui->tableViewWhite->setColumnWidth(0, 400);
    ui->tableViewWhite->setColumnWidth(1, 400);
    ui->cbxAlarmFilter->setView(new QListView(ui->cbxAlarmFilter));
    ui->cbxAlarmFilter->addItem(tr("All Cameras"), 0);
    ui->cbxAlarmFilter->addItem(tr("Current Camera(s)"), 1);
    // Set before the connection below is made, so this first choice does not call OnAlarmFilter.
    ui->cbxAlarmFilter->setCurrentIndex(ui->cbxAlarmFilter->findData(0));
    connect(ui->cbxAlarmFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FaceLiveForm::OnAlarmFilter);
}

void FaceLiveForm::SetRunTimeNames()
{
    const auto name = [](QWidget* w, const char* objectName) {
        SetStyleName(w, QLatin1String(objectName));
    };
    name(ui->btnGroup, "PanelCtrl");
    name(ui->frameleft, "PanelBackgroud2_2");
    name(ui->framedown, "PanelBackgroud2_2");
    name(ui->frameRecordListTitle, "PanelBackground8_1");
    name(ui->btnLayout01, "Screen1");
    name(ui->btnLayout04, "Screen4_1");
    name(ui->btnCloseAll, "CloseAll");
    name(ui->frameLayout, "PanelBackgroud1");
    name(ui->btnBAlarmList, "CustomTabBtn2");
    name(ui->btnWAlarmList, "CustomTabBtn2");
    name(ui->label, "Record");
    name(ui->listWidget, "ListWidget");
}

void FaceLiveForm::Connect()
{
    // Queued, so each copy emitted from a library thread is handled on the page's own thread.
    connect(this, &FaceLiveForm::report_event, this, &FaceLiveForm::OnReportEvent,
            Qt::QueuedConnection);
    connect(ui->listWidget, &QListWidget::itemClicked, this, &FaceLiveForm::onSnapPicClicked);
    // Play changes keep the alarm filter's channel set in step with the panes, through
    // OnPanelPlayChange.
    connect(ui->oVideoPlay, &VideoManager::playstatus_changed, this,
            &FaceLiveForm::OnPanelPlayChange);
    connect(ui->btnBAlarmList, &QPushButton::clicked, this,
            &FaceLiveForm::OnBalckAlarmRecordClicked);
    connect(ui->btnWAlarmList, &QPushButton::clicked, this,
            &FaceLiveForm::OnWhiteAlarmRecordClicked);
    connect(ui->tableViewBlack, &FaceAlarmRecordEx::rowSelectChanged, this,
            &FaceLiveForm::OnBSelRowChanged);
    connect(ui->tableViewWhite, &FaceAlarmRecordEx::rowSelectChanged, this,
            &FaceLiveForm::OnWSelRowChanged);
    connect(ui->tableViewBlack, &QTableView::entered, this, &FaceLiveForm::mouseEnterEncViewB);
    connect(ui->tableViewWhite, &QTableView::entered, this, &FaceLiveForm::mouseEnterEncViewW);
    connect(ui->widgetPic, &FacePicShow::show_pre, this, &FaceLiveForm::OnAlarmPreDetailShow);
    connect(ui->widgetPic, &FacePicShow::show_next, this, &FaceLiveForm::OnAlarmNextDetailShow);
    connect(ui->oGroup, &LiveVideoChnPanel::play_stream, ui->oVideoPlay,
            &LiveVideoManager::OnPlayStream);
    connect(ui->oGroup, &LiveVideoChnPanel::play_group, ui->oVideoPlay,
            &LiveVideoManager::OnPlayGroup);
    // Owned by the page, so no refresh reaches a tree that is gone; the tree coalesces a
    // burst of changes into one rebuild.
    connect(PlayingRegistry::Instance(), &PlayingRegistry::changed, this, [this](PlayingPage page) {
        if (page == PlayingPage::Face)
            ui->oGroup->DelayRefreshTree();
    });
}

LiveVideoManager* FaceLiveForm::Grid() const
{
    return ui->oVideoPlay;
}

FaceLiveChnPanel* FaceLiveForm::ChannelPanel() const
{
    return ui->oGroup;
}

QListWidget* FaceLiveForm::SnapList() const
{
    return ui->listWidget;
}

FaceBlackAlarmRecordEx* FaceLiveForm::BlackTable() const
{
    return ui->tableViewBlack;
}

FaceWhiteAlarmRecordEx* FaceLiveForm::WhiteTable() const
{
    return ui->tableViewWhite;
}

FacePicShow* FaceLiveForm::Tile() const
{
    return ui->widgetPic;
}

QComboBox* FaceLiveForm::AlarmFilter() const
{
    return ui->cbxAlarmFilter;
}

QWidget* FaceLiveForm::AlarmArea() const
{
    return ui->frameRecord;
}

// ---- page life ----

void FaceLiveForm::ClearPage()
{
    // The full lists are plain members and are cleared directly. The shown lists back the models,
    // so they are cleared inside ChangeRows.
    blackAlarms.clear();
    whiteAlarms.clear();
    blackModel->ChangeRows([this] { shownBlackAlarms.clear(); });
    whiteModel->ChangeRows([this] { shownWhiteAlarms.clear(); });
    ui->widgetPic->hide();
    ui->listWidget->clear();
    ui->oGroup->ResetTree();
}

void FaceLiveForm::ClosePage()
{
    // The vehicle page's subscriptions are its own.
    Svc()->SmartSubscribeClear(SMART_SUBSCRIBE_FACE);
    ui->oVideoPlay->CloseAll();
    ui->oGroup->ResetTree();
}

void FaceLiveForm::on_btnLayout01_clicked()
{
    ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(0));
}

void FaceLiveForm::on_btnLayout04_clicked()
{
    ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(3));
}

void FaceLiveForm::on_btnCloseAll_clicked()
{
    ui->oVideoPlay->OnCloseAllInThread();
}

// ---- the registry of playing panes ----

void FaceLiveForm::addPlayingWnd(CHN_ID channel, N_HWND wnd)
{
    PlayingRegistry::Instance()->Add(PlayingPage::Face, channel, wnd);
}

void FaceLiveForm::removePlayingWnd(N_HWND wnd)
{
    PlayingRegistry::Instance()->Remove(PlayingPage::Face, wnd);
}

bool FaceLiveForm::isChnPlaying(CHN_ID channel)
{
    return PlayingRegistry::Instance()->IsPlaying(PlayingPage::Face, channel);
}

void FaceLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID channel, N_HWND wnd)
{
    // subscribedChns is passed to FollowPane. When it returns true, OnAlarmFilter rebuilds the
    // shown lists against that set, and does nothing while the filter stays at all cameras.
    if (SmartSubscriptions::FollowPane(SMART_SUBSCRIBE_FACE, type, channel, wnd, subscribedChns))
        OnAlarmFilter();
}

// ---- events ----

void FaceLiveForm::Update(CEventBean* event)
{
    // Only captures and alarms are copied; null and other events are dropped on the library
    // thread.
    if (!event || (event->eventType != EVT_FACE_CAPTURE && event->eventType != EVT_FACE_ALARM))
        return;
    // The payloads are records by value: the copy takes them whole. Copies still queued when
    // the page is deleted are freed with it.
    auto* copy = new CEventBean(*event);
    // Recorded before the emit so that the queued slot's Take finds it.
    pending.Add(copy);
    emit report_event(copy);
}

void FaceLiveForm::OnReportEvent(CEventBean* event)
{
    // Take removes the copy from the pending set. A copy that Take does not find is neither
    // handled nor deleted here, since the pending set no longer holds it.
    if (!event || !pending.Take(event))
        return;
    if (event->eventType == EVT_FACE_CAPTURE)
        OnCapture(event->faceSnap);
    else if (event->eventType == EVT_FACE_ALARM)
        OnAlarm(event->faceAlarm);
    delete event;
}

void FaceLiveForm::OnCapture(const CFaceSnapLogInfo& capture)
{
    // The parent argument adds the item to the strip at once.
    auto* item = new CustomListWidgetItem(ui->listWidget, capture);
    QPixmap picture = FacePicture::FaceOf(capture, FacePicture::Decode(capture.bySnapPic));
    item->setIcon(QIcon(FacePicture::Fit(picture, kSnapIconSide, kSnapIconSide)));
    item->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(capture.nTime)));
    item->setTextAlignment(Qt::AlignLeft);
    item->setData(kSnapTimeRole, capture.nTime);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // After the descending sort, rows are taken off the end until kSnapCap remain. If the cap were
    // 50, the 51st capture would drop whichever row sorts last.
    ui->listWidget->sortItems(Qt::DescendingOrder);
    while (ui->listWidget->count() > FaceLiveLists::kSnapCap)
        delete ui->listWidget->takeItem(ui->listWidget->count() - 1);
}

void FaceLiveForm::OnAlarm(const CFaceAlarmLogInfo& alarm)
{
    // An alarm passes when the filter is 0 (all cameras) or when its channel is in subscribedChns.
    const bool passes = alarmFilter == 0 || subscribedChns.contains(alarm.nChnId);
    // Alarms of any other library type are neither stored nor shown.
    if (alarm.nLibType == FACE_LIB_BLACK) {
        const CFaceBalckAlarmInfo entry = FaceLiveLists::BlackEntry(alarm);
        // Stored in the full list even when it is filtered out, so a later filter change can show
        // it.
        FaceLiveLists::PushNewest(blackAlarms, entry);
        if (!passes)
            return;
        blackModel->ChangeRows([&] { FaceLiveLists::PushNewest(shownBlackAlarms, entry); });
        // The newest row is selected and the tile shown only while this table is on screen.
        if (ui->tableViewBlack->isVisible()) {
            ui->tableViewBlack->selectRow(0);
            ui->widgetPic->show();
        }
    } else if (alarm.nLibType == FACE_LIB_WHITE) {
        const CFaceWhiteAlarmInfo entry = FaceLiveLists::WhiteEntry(alarm);
        FaceLiveLists::PushNewest(whiteAlarms, entry);
        if (!passes)
            return;
        whiteModel->ChangeRows([&] { FaceLiveLists::PushNewest(shownWhiteAlarms, entry); });
        if (ui->tableViewWhite->isVisible()) {
            ui->tableViewWhite->selectRow(0);
            ui->widgetPic->show();
        }
    }
}

// ---- the alarm lists ----

void FaceLiveForm::SelectFirstOrHideTile(bool empty, QTableView* table)
{
    if (empty) {
        ui->widgetPic->hide();
        return;
    }
    table->selectRow(0);
    ui->widgetPic->show();
}

void FaceLiveForm::ShowAlarmList(int kind)
{
    // Kept for StepAlarm and for the detail query, which passes it as the library kind.
    currentAlarmList = kind;
    if (kind == FACE_LIB_BLACK) {
        ui->tableViewBlack->show();
        ui->tableViewWhite->hide();
        ui->btnBAlarmList->setChecked(true);
        blackModel->Refresh();
        SelectFirstOrHideTile(shownBlackAlarms.isEmpty(), ui->tableViewBlack);
    } else if (kind == FACE_LIB_WHITE) {
        ui->tableViewWhite->show();
        ui->tableViewBlack->hide();
        ui->btnWAlarmList->setChecked(true);
        whiteModel->Refresh();
        SelectFirstOrHideTile(shownWhiteAlarms.isEmpty(), ui->tableViewWhite);
    }
}

void FaceLiveForm::OnBalckAlarmRecordClicked()
{
    ShowAlarmList(FACE_LIB_BLACK);
}

void FaceLiveForm::OnWhiteAlarmRecordClicked()
{
    ShowAlarmList(FACE_LIB_WHITE);
}

void FaceLiveForm::OnAlarmFilter()
{
    const int choice = ui->cbxAlarmFilter->currentData(Qt::UserRole).toInt();
    // Staying at all cameras needs no work, since under filter 0 OnAlarm already lets every alarm
    // through. Any other case, including choosing the current cameras again after the panes
    // changed, rebuilds both shown lists.
    if (alarmFilter == 0 && choice == 0)
        return;
    alarmFilter = choice;
    blackModel->ChangeRows([this] {
        shownBlackAlarms = FaceLiveLists::Filtered(blackAlarms, alarmFilter, subscribedChns);
    });
    whiteModel->ChangeRows([this] {
        shownWhiteAlarms = FaceLiveLists::Filtered(whiteAlarms, alarmFilter, subscribedChns);
    });
    // Only the table on screen gets its first row selected, or the tile hidden when it is empty.
    if (ui->tableViewBlack->isVisible())
        SelectFirstOrHideTile(shownBlackAlarms.isEmpty(), ui->tableViewBlack);
    else
        SelectFirstOrHideTile(shownWhiteAlarms.isEmpty(), ui->tableViewWhite);
}

void FaceLiveForm::OnBSelRowChanged(int row)
{
    // A row outside the shown list, such as a negative one, is ignored.
    if (row < 0 || row >= shownBlackAlarms.size())
        return;
    OnGetAlarmDetial(shownBlackAlarms.at(row).nId);
}

void FaceLiveForm::OnWSelRowChanged(int row)
{
    if (row < 0 || row >= shownWhiteAlarms.size())
        return;
    OnGetAlarmDetial(shownWhiteAlarms.at(row).nId);
}

void FaceLiveForm::OnGetAlarmDetial(qint64 id)
{
    CFaceAlarmLogInfo record;
    // The detail is fetched from the service on each selection. On failure the error is shown and
    // the tile keeps the alarm it already had.
    const int rc = Svc()->FaceGetAlarmDetial(id, currentAlarmList, record);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc), "", -1, ""));
        return;
    }
    ui->widgetPic->setAlarmInfo(record);
}

void FaceLiveForm::mouseEnterEncViewB(const QModelIndex& index)
{
    blackModel->SetHoverRow(index.row());
}

void FaceLiveForm::mouseEnterEncViewW(const QModelIndex& index)
{
    whiteModel->SetHoverRow(index.row());
}

void FaceLiveForm::StepAlarm(bool older)
{
    QTableView* table = nullptr;
    int n = 0;
    if (currentAlarmList == FACE_LIB_BLACK) {
        table = ui->tableViewBlack;
        n = shownBlackAlarms.size();
    } else if (currentAlarmList == FACE_LIB_WHITE) {
        table = ui->tableViewWhite;
        n = shownWhiteAlarms.size();
    }
    if (!table || n == 0)
        return;
    // With no current row this is -1; OlderRow and NewerRow receive it together with n, the count
    // of shown alarms.
    const int row = table->currentIndex().row();
    table->selectRow(older ? FaceLiveLists::OlderRow(row, n) : FaceLiveLists::NewerRow(row, n));
}

void FaceLiveForm::OnAlarmPreDetailShow()
{
    StepAlarm(true);
}

void FaceLiveForm::OnAlarmNextDetailShow()
{
    StepAlarm(false);
}

// ---- the capture strip ----

void FaceLiveForm::onSnapPicClicked(QListWidgetItem* item)
{
    // Items not made by OnCapture are logged and ignored.
    auto* capture = dynamic_cast<CustomListWidgetItem*>(item);
    if (!capture) {
        OMNILO_LOG(4, QStringLiteral("pItem is null"));
        return;
    }
    // Connected only while the modal dialog runs. The dialog's previous and next buttons call
    // StepSnap, which moves the strip's current row, and this connection passes that item back to
    // the dialog. Disconnecting after exec keeps later strip changes from reaching the closed
    // dialog.
    const QMetaObject::Connection follow = connect(
        ui->listWidget, &QListWidget::currentItemChanged, this, &FaceLiveForm::OnSnapItemChanged);
    snapDetailDlg->setSnapInfo(capture->record());
    snapDetailDlg->exec();
    disconnect(follow);
}

void FaceLiveForm::OnSnapItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    if (auto* capture = dynamic_cast<CustomListWidgetItem*>(current))
        snapDetailDlg->setSnapInfo(capture->record());
}

void FaceLiveForm::StepSnap(bool older)
{
    const int n = ui->listWidget->count();
    if (n == 0)
        return;
    // With no current row this is -1, and it is passed on with the strip's item count.
    const int row = ui->listWidget->currentRow();
    ui->listWidget->setCurrentRow(older ? FaceLiveLists::OlderRow(row, n)
                                        : FaceLiveLists::NewerRow(row, n));
}

void FaceLiveForm::OnSnapPreDetailShow()
{
    StepSnap(true);
}

void FaceLiveForm::OnSnapNextDetailShow()
{
    StepSnap(false);
}
