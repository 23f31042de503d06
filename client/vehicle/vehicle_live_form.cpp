/*
 * Runs the live vehicle tab. Update copies each capture event on a service thread and queues it
 * through report_event. OnReportEvent then routes the record by its kind bits to the alarm lists,
 * the capture strip or both, and frees the copy. allAlarms keeps the recent alarms and shownAlarms
 * the filtered view the model reads; the filter combo and changes of playing panes rebuild it. The
 * detail dialogs are filled again from a copied record at each selection or step.
 */
#include "vehicle/vehicle_live_form.h"

#include "ui_vehicle_live_form.h"

#include "base/style_name.h"
#include "base/svc.h"
#include "common/column_fit.h"
#include "common/custom_vehicle_list_widget_item.h"
#include "common/playing_registry.h"
#include "common/smart_subscriptions.h"
#include "vehicle/vehicle_alarm_record_delegate.h"
#include "vehicle/vehicle_alarm_record_model.h"
#include "vehicle/vehicle_live_alarm_detail.h"
#include "vehicle/vehicle_live_lists.h"
#include "vehicle/vehicle_live_snap_detail.h"
#include "vehicle/vehicle_live_step.h"
#include "vehicle/vehicle_pic_frame.h"

#include "common_util.h"
#include "face_records.h"

#include <QListView>

namespace {

const char kPreviewFallback[] = ":/pic/status/load_pic_fail_2.png";
const char kSnapFallback[] = ":/pic/status/vehicle_unidentified_snap.png";
constexpr int kScreen = 11;
constexpr int kSnapWidth = 200;
constexpr int kSnapIconHeight = 150;
constexpr int kColumnWidth = 150;
constexpr int kColumnCount = 10;
// Kind bits of a record: a record may carry both, and then it goes to the table and to the strip.
constexpr uint32_t kKindCapture = 1;
constexpr uint32_t kKindAlarm = 2;

} // namespace

VehicleLiveForm::VehicleLiveForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VehicleLiveForm)
{
    ui->setupUi(this);
    // Screen 11 is the screen whose panes write this tab's playing map.
    ui->oVideoPlay->Init(kScreen, true, 0);
    ui->oVideoPlay->SetMaxWndCount(4);
    ui->splitter->setSizes({50, 900});
    SetUpStrip();
    SetUpAlarmTable();
    ui->btnHideDown->setCheckable(true);
    // The hide button is checked while the lower area shows, as on_btnHideDown_clicked keeps it.
    ui->btnHideDown->setChecked(true);
    // Item data 0 is All and 1 is Current; alarmFilter holds the same values.
    ui->cbxAlarmFilter->addItem(tr("All"), 0);
    ui->cbxAlarmFilter->addItem(tr("Current"), 1);
    ui->cbxAlarmFilter->setCurrentIndex(ui->cbxAlarmFilter->findData(0));
    // Connected after the items are added, so filling the combo does not run OnAlarmFilter.
    connect(ui->cbxAlarmFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VehicleLiveForm::OnAlarmFilter);
    snapDetail = new VehicleLiveSnapDetail(this);
    connect(snapDetail, &VehicleLiveSnapDetail::show_pre, this,
            &VehicleLiveForm::OnPassingPreDetailShow);
    connect(snapDetail, &VehicleLiveSnapDetail::show_next, this,
            &VehicleLiveForm::OnPassingNextDetailShow);
    alarmDetail = new VehicleLiveAlarmDetail(this);
    connect(alarmDetail, &VehicleLiveAlarmDetail::show_pre, this,
            &VehicleLiveForm::OnAlarmPreDetailShow);
    connect(alarmDetail, &VehicleLiveAlarmDetail::show_next, this,
            &VehicleLiveForm::OnAlarmNextDetailShow);
    ui->tableViewAlarm->show();
    alarmModel->Refresh();
    ui->widgetPic->setAlignment(Qt::AlignCenter);
    ShowFallbackPreview();
    SetRunTimeNames();
    Connect();
    ui->oVideoPlay->SetSelPane(0);
    // Attached last, once report_event is connected, so no event reaches Update before the queued
    // path to OnReportEvent exists.
    Svc()->AttachServiceEvent(this, std::list<int>{EVT_GROUP_VEHICLE_LIVE});
}

VehicleLiveForm::~VehicleLiveForm()
{
    // Detaching first stops further Update calls before the lists, the model and the pending
    // copies go away.
    Svc()->DetachServiceEvent(this, std::list<int>{EVT_GROUP_VEHICLE_LIVE});
    // The panes still write the registry while the widgets below are destroyed.
    PlayingRegistry::Instance()->disconnect(this);
    delete snapDetail;
    delete alarmDetail;
    delete alarmModel;
    delete ui;
    // Copies still queued are freed with `pending`.
}

void VehicleLiveForm::SetUpStrip()
{
    QListWidget* strip = ui->listWidget;
    strip->setViewMode(QListView::IconMode);
    strip->setIconSize(QSize(kSnapWidth, kSnapIconHeight));
    strip->setMovement(QListView::Static);
    strip->setSortingEnabled(true);
    // Newest first: each capture then goes into its place as its time text is set.
    strip->sortItems(Qt::DescendingOrder);
}

void VehicleLiveForm::SetUpAlarmTable()
{
    // The model reads shownAlarms through a pointer, so each change to that list goes through
    // ChangeRows for the table to follow.
    alarmModel = new VehicleAlarmRecordModel(ui->tableViewAlarm, &shownAlarms);
    ui->tableViewAlarm->setModel(alarmModel);
    ui->tableViewAlarm->setItemDelegate(new VehicleAlarmRecordDelegate(this));
    // Every column starts 150 wide; ColumnFit then manages columns 1 to 9.
    for (int column = 0; column < kColumnCount; ++column)
        ui->tableViewAlarm->setColumnWidth(column, kColumnWidth);
    // The plate picture's column holds bytes, no text to fit.
    QList<int> fitted;
    for (int column = 1; column < kColumnCount; ++column)
        fitted << column;
    ColumnFit::Install(ui->tableViewAlarm, fitted);
}

void VehicleLiveForm::SetRunTimeNames()
{
    const auto name = [](QWidget* w, const char* objectName) {
        SetStyleName(w, QLatin1String(objectName));
    };
    name(ui->btnGroup, "PanelCtrl");
    name(ui->frameleft, "PanelBackgroud2_2");
    name(ui->framedown, "PanelBackgroud2_2");
    name(ui->frame, "PanelBackgroud2_2");
    name(ui->frameRecordListTitle, "PanelBackground8_2");
    name(ui->frame_2, "PanelBackground8_2");
    name(ui->btnLayout01, "Screen1");
    name(ui->btnLayout04, "Screen4_1");
    name(ui->btnCloseAll, "CloseAll");
    name(ui->btnSnapAll, "SnapAll");
    name(ui->frameLayout, "PlayCtrlPanel");
    name(ui->btnviewdetails, "QuickSearchBtn");
    name(ui->label, "Record");
    name(ui->listWidget, "ListWidget");
    name(ui->btnHideDown, "btnHideHorizontal");
    ui->cbxAlarmFilter->setView(new QListView(ui->cbxAlarmFilter));
}

void VehicleLiveForm::Connect()
{
    // Queued, so OnReportEvent runs on the form's thread, even though Update emits on a service
    // thread.
    connect(this, &VehicleLiveForm::report_event, this, &VehicleLiveForm::OnReportEvent,
            Qt::QueuedConnection);
    connect(ui->oVideoPlay, &VideoManager::playstatus_changed, this,
            &VehicleLiveForm::OnPanelPlayChange);
    connect(ui->listWidget, &QListWidget::itemClicked, this, &VehicleLiveForm::OnPassingPicClicked);
    connect(ui->tableViewAlarm, &VehicleAlarmRecordEX::rowSelectChanged, this,
            &VehicleLiveForm::OnSelRowChanged);
    connect(ui->tableViewAlarm, &QTableView::entered, this, &VehicleLiveForm::mouseEnterEncView);
    connect(ui->tableViewAlarm, &QTableView::doubleClicked, this, &VehicleLiveForm::OnDetailsShow);
    connect(ui->oGroup, &LiveVideoChnPanel::play_stream, ui->oVideoPlay,
            &LiveVideoManager::OnPlayStream);
    connect(ui->oGroup, &LiveVideoChnPanel::play_group, ui->oVideoPlay,
            &LiveVideoManager::OnPlayGroup);
    // Owned by the page, so no refresh reaches a tree that is gone; the tree coalesces a
    // burst of changes into one rebuild.
    connect(PlayingRegistry::Instance(), &PlayingRegistry::changed, this, [this](PlayingPage page) {
        // Changes for other pages' panes are ignored.
        if (page == PlayingPage::Vehicle)
            ui->oGroup->DelayRefreshTree();
    });
}

LiveVideoManager* VehicleLiveForm::Grid() const
{
    return ui->oVideoPlay;
}

VehicleLiveChnPanel* VehicleLiveForm::ChannelPanel() const
{
    return ui->oGroup;
}

QListWidget* VehicleLiveForm::SnapList() const
{
    return ui->listWidget;
}

VehicleAlarmRecordEX* VehicleLiveForm::AlarmTable() const
{
    return ui->tableViewAlarm;
}

QComboBox* VehicleLiveForm::AlarmFilter() const
{
    return ui->cbxAlarmFilter;
}

QLabel* VehicleLiveForm::Preview() const
{
    return ui->widgetPic;
}

QWidget* VehicleLiveForm::LowerArea() const
{
    return ui->frame_3;
}

// ---- page life ----

void VehicleLiveForm::ResetPage()
{
    allAlarms.clear();
    // Clearing inside ChangeRows lets the model tell the table its rows are gone.
    alarmModel->ChangeRows([this] { shownAlarms.clear(); });
    ui->listWidget->clear();
    ui->oGroup->ResetTree();
    ShowFallbackPreview();
}

void VehicleLiveForm::ClosePage()
{
    // The face page's subscriptions are its own.
    Svc()->SmartSubscribeClear(SMART_SUBSCRIBE_VEHICLE);
    ui->oVideoPlay->CloseAll();
    ui->oGroup->ResetTree();
}

// ---- the grid ----

void VehicleLiveForm::on_btnLayout01_clicked()
{
    ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(0));
}

void VehicleLiveForm::on_btnLayout04_clicked()
{
    ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(3));
}

void VehicleLiveForm::on_btnCloseAll_clicked()
{
    ui->oVideoPlay->OnCloseAllInThread();
}

void VehicleLiveForm::on_btnSnapAll_clicked()
{
    ui->oVideoPlay->OnClickSnapAll();
}

void VehicleLiveForm::on_btnHideDown_clicked()
{
    // Toggles the lower area, and the button is checked exactly while it shows.
    const bool show = ui->frame_3->isHidden();
    ui->btnHideDown->setChecked(show);
    ui->frame_3->setVisible(show);
}

void VehicleLiveForm::addPlayingWnd(CHN_ID channel, N_HWND wnd)
{
    PlayingRegistry::Instance()->Add(PlayingPage::Vehicle, channel, wnd);
}

void VehicleLiveForm::removePlayingWnd(N_HWND wnd)
{
    PlayingRegistry::Instance()->Remove(PlayingPage::Vehicle, wnd);
}

void VehicleLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID channel, N_HWND wnd)
{
    // FollowPane keeps subscribedChannels in step with the panes' play changes; when it returns
    // true, the table is filtered again, because Current depends on those channels.
    if (SmartSubscriptions::FollowPane(SMART_SUBSCRIBE_VEHICLE, type, channel, wnd, subscribedChannels))
        OnAlarmFilter();
}

// ---- events ----

void VehicleLiveForm::Update(CEventBean* event)
{
    // Only capture events are copied; a null event or any other type is dropped here.
    if (!event || event->eventType != EVT_VEHICLE_CAPTURE)
        return;
    // The record travels by value inside the event: the copy takes it whole.
    auto* copy = new CEventBean(*event);
    pending.Add(copy);
    emit report_event(copy);
}

void VehicleLiveForm::OnReportEvent(CEventBean* event)
{
    // A copy that pending no longer holds is left alone, so each copy is freed once, either here
    // or with pending.
    if (!event || !pending.Take(event))
        return;
    if (event->eventType == EVT_VEHICLE_CAPTURE) {
        const CVehicleRecordLogInfo& record = event->vehicleRecord;
        // kind is a bit mask: a record with both bits goes first to the alarm lists, then to the
        // strip.
        if (record.kind & kKindAlarm)
            AddAlarm(record);
        if (record.kind & kKindCapture)
            AddSnapshot(record);
    }
    delete event;
}

void VehicleLiveForm::AddAlarm(const CVehicleRecordLogInfo& record)
{
    // Every alarm enters allAlarms, so a later change of filter can bring it back; the filter only
    // decides whether the table shows it now.
    VehicleLiveLists::PushNewest(allAlarms, record);
    if (!VehicleLiveLists::Passes(record, alarmFilter, subscribedChannels))
        return;
    // Added inside ChangeRows so the table learns of the new row.
    alarmModel->ChangeRows([&] { VehicleLiveLists::PushNewest(shownAlarms, record); });
}

void VehicleLiveForm::AddSnapshot(const CVehicleRecordLogInfo& record)
{
    auto* item = new CustomVehicleListWidgetItem(ui->listWidget, record);
    QPixmap picture;
    // A missing or undecodable plate picture gives the unidentified-vehicle icon instead; either
    // one is framed at the strip's width on black.
    picture.loadFromData(record.platePic);
    if (picture.isNull())
        picture.load(QString::fromLatin1(kSnapFallback));
    item->setIcon(QIcon(VehiclePicFrame::Framed(picture, kSnapWidth, Qt::black)));
    // With sorting on, the text puts the item in place: newest first, and a capture of the
    // same second before the older ones.
    item->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.snapTime)));
    item->setTextAlignment(Qt::AlignLeft);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // With the strip sorted newest first, the last rows are the oldest; they are dropped until
    // kSnapCap remain.
    while (ui->listWidget->count() > VehicleLiveLists::kSnapCap)
        delete ui->listWidget->takeItem(ui->listWidget->count() - 1);
}

// ---- the alarm table ----

void VehicleLiveForm::OnAlarmFilter()
{
    const int choice = ui->cbxAlarmFilter->currentData().toInt();
    // When All is kept, nothing is rebuilt and shownAlarms stays as AddAlarm built it; any switch,
    // or a pane change under Current, rebuilds it from allAlarms.
    if (alarmFilter == 0 && choice == 0)
        return;
    alarmFilter = choice;
    alarmModel->ChangeRows([this] {
        // Rebuilt from allAlarms, so alarms hidden before can come back.
        shownAlarms = VehicleLiveLists::Filtered(allAlarms, alarmFilter, subscribedChannels);
    });
    // The selected alarm may have left the list, so the preview goes back to the fallback.
    ShowFallbackPreview();
}

void VehicleLiveForm::OnSelRowChanged(int row)
{
    // Negative or past-the-end rows are ignored.
    if (row < 0 || row >= shownAlarms.size())
        return;
    OnGetAlarmDetials(row);
}

void VehicleLiveForm::OnGetAlarmDetials(int row)
{
    // A copy, so pictures fetched into it stay out of shownAlarms; the preview comes first because
    // it fetches the snapshot that SetAlarmInfo expects in the record.
    CVehicleRecordLogInfo record = shownAlarms.value(row);
    ShowAlarmPreview(record);
    alarmDetail->SetAlarmInfo(record);
}

void VehicleLiveForm::ShowAlarmPreview(CVehicleRecordLogInfo& record)
{
    Svc()->VehicleGetRecordPicSingle(record);
    QPixmap picture;
    picture.loadFromData(record.bigPic);
    // PreviewSize gives the size for the preview label; an empty size, like a picture that does
    // not decode, shows the fallback instead.
    const QSize size = VehicleLiveLists::PreviewSize(picture.size());
    if (picture.isNull() || size.isEmpty()) {
        ShowFallbackPreview();
        return;
    }
    ui->widgetPic->setPixmap(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void VehicleLiveForm::ShowFallbackPreview()
{
    ui->widgetPic->setPixmap(QPixmap(QString::fromLatin1(kPreviewFallback)));
}

void VehicleLiveForm::on_btnviewdetails_clicked()
{
    // Uses the table's current row, so the button does nothing when no row is current.
    const int row = ui->tableViewAlarm->currentIndex().row();
    if (row < 0 || row >= shownAlarms.size())
        return;
    OnGetAlarmDetials(row);
    alarmDetail->exec();
}

void VehicleLiveForm::OnDetailsShow()
{
    // Opens the dialog with what the last row selection filled into it; nothing is fetched here.
    alarmDetail->exec();
}

void VehicleLiveForm::mouseEnterEncView(const QModelIndex& index)
{
    // Hover is tracked in the model, which is told each row the pointer enters.
    alarmModel->SetHoverRow(index.row());
}

void VehicleLiveForm::StepAlarm(bool older)
{
    const int n = shownAlarms.size();
    const int current = ui->tableViewAlarm->currentIndex().row();
    // PreRow and NextRow pick the row for an older or newer step in a list of n; a negative result
    // means there is none, and nothing moves.
    const int row = older ? VehicleLiveStep::PreRow(current, n) : VehicleLiveStep::NextRow(current, n);
    if (row < 0)
        return;
    // A new current row fills the details through rowSelectChanged; the same row (a table
    // of one) is filled again here.
    ui->tableViewAlarm->selectRow(row);
    if (row == current)
        OnGetAlarmDetials(row);
}

void VehicleLiveForm::OnAlarmPreDetailShow()
{
    StepAlarm(true);
}

void VehicleLiveForm::OnAlarmNextDetailShow()
{
    StepAlarm(false);
}

// ---- the capture strip ----

void VehicleLiveForm::OnPassingPicClicked(QListWidgetItem* item)
{
    // Only a strip item that holds a capture opens the dialog.
    if (FillSnapDetail(item))
        snapDetail->exec();
}

bool VehicleLiveForm::FillSnapDetail(QListWidgetItem* item)
{
    auto* capture = dynamic_cast<CustomVehicleListWidgetItem*>(item);
    if (!capture)
        return false;
    CVehicleRecordLogInfo record = capture->record();
    snapDetail->SetSnapInfo(record);
    return true;
}

void VehicleLiveForm::StepSnap(bool older)
{
    const int n = ui->listWidget->count();
    const int current = ui->listWidget->currentRow();
    const int row = older ? VehicleLiveStep::PreRow(current, n) : VehicleLiveStep::NextRow(current, n);
    if (row < 0)
        return;
    // Moving the strip's current row sends nothing the form listens to, so the dialog is filled
    // directly after the move.
    ui->listWidget->setCurrentRow(row);
    FillSnapDetail(ui->listWidget->item(row));
}

void VehicleLiveForm::OnPassingPreDetailShow()
{
    StepSnap(true);
}

void VehicleLiveForm::OnPassingNextDetailShow()
{
    StepSnap(false);
}
