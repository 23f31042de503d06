// The live vehicle tab: the intake of plate events into the capture strip and the alarm
// table, the camera filter, the steps through both lists, the grid's subscriptions and the
// channel tree; the alarm table's model and delegate; the tab's list rules.
#include "common/custom_vehicle_list_widget_item.h"
#include "common/playing_registry.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "vehicle/vehicle_alarm_record_delegate.h"
#include "vehicle/vehicle_alarm_record_ex.h"
#include "vehicle/vehicle_alarm_record_model.h"
#include "vehicle/vehicle_live_alarm_detail.h"
#include "vehicle/vehicle_live_chn_panel.h"
#include "vehicle/vehicle_live_snap_detail.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_live_lists.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

#include "common_util.h"
#include "face_records.h"
#include "dialog_driver.h"
#include "vehicle_fixture.h"
#include "test_main.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace vehicle_tst_vehicle_live_form {

namespace {

// The service singleton that the page under test also uses.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The demo's plate cameras: the north gate's one, and the toll station's second (a channel
// id past 32 bits).
const long long kNorthGate = MakeChannelId(41, 0);
// Its low 32 bits hold the device, 42, which the channel 42 record in filterAndPreviewRules
// shares.
const long long kToll1 = MakeChannelId(42, 1);
// 2025-06-01 00:00:00 UTC, inside the test task's period.
const int kTime = 1748736000;
// The plate of the task added in playingTollChannelSubscribesAndClosingKeepsFaces.
const char kWatched[] = "鲁K77777";
// The overlay a channel node carries while it plays on this page.
const QString kPlaying = QStringLiteral(":/pic/status/playing_sign.png");

// Record n has id n, time kTime + n and plate "京A" followed by 10000 + n, so n = 3 gives 京A10003,
// the name the dialog tests expect.
CVehicleRecordLogInfo record(uint32_t kind, long long channel, int n)
{
    CVehicleRecordLogInfo r;
    r.kind = kind;
    r.channelId = channel;
    r.recordId = uint32_t(n);
    r.snapTime = kTime + n;
    r.plateNo = "京A" + std::to_string(10000 + n);
    r.platePic = VehicleFixture::Png(QSize(120, 40));
    return r;
}

// Queued in the live vehicle group as a capture unless another type is given; nothing arrives
// until deliver.
void inject(const CVehicleRecordLogInfo& r, int type = EVT_VEHICLE_CAPTURE)
{
    CEventBean event;
    event.eventType = type;
    event.vehicleRecord = r;
    SvcTest::InjectEvent(EVT_GROUP_VEHICLE_LIVE, event);
}

void deliver()
{
    // Flushing hands the events to the page, which holds them until the event loop runs;
    // eventCopiesStillQueuedAreFreedWithThePage counts them in between.
    SvcTest::FlushEvents();
    QCoreApplication::processEvents();
}

std::list<long long> subscriptions(int kind = SMART_SUBSCRIBE_VEHICLE)
{
    std::list<long long> channels;
    // Vehicle subscriptions unless another kind is asked for.
    svc()->SmartSubscribeGetList(kind, channels);
    return channels;
}

CVehicleRecordLogInfo* stripRecord(VehicleLiveForm& page, int row)
{
    // Null for an item that is not a vehicle item, such as a plain QListWidgetItem.
    auto* item = dynamic_cast<CustomVehicleListWidgetItem*>(page.SnapList()->item(row));
    return item ? &item->record() : nullptr;
}

QList<uint32_t> stripIds(VehicleLiveForm& page)
{
    QList<uint32_t> ids;
    for (int row = 0; row < page.SnapList()->count(); ++row)
        ids << stripRecord(page, row)->recordId;
    return ids;
}

QList<TreeItem*> channelNodes(VehicleLiveForm& page)
{
    QList<TreeItem*> all;
    // Every node of the panel's tree, filtered down to the video channels.
    page.ChannelPanel()->GetModel()->GetAllItems(nullptr, all);
    QList<TreeItem*> channels;
    for (TreeItem* item : all) {
        if (item->bean.nodeType == TREE_NODE_VIDEO)
            channels << item;
    }
    return channels;
}

// Null until the tree has the channel, so QTRY_VERIFY can wait on it.
TreeItem* channelNode(VehicleLiveForm& page, long long id)
{
    for (TreeItem* item : channelNodes(page)) {
        if (item->bean.IdValue() == id)
            return item;
    }
    return nullptr;
}

// The colour of the top-left pixel of the icon the strip shows.
QColor cornerOf(const QIcon& icon)
{
    // Drawn at 200 by 150 so the frame's corner is sampled.
    return icon.pixmap(QSize(200, 150)).toImage().pixelColor(0, 0);
}

QString plateShown(QWidget* dialog)
{
    return dialog->findChild<QLabel*>(QStringLiteral("labelPlateNum"))->text();
}

} // namespace

class TstVehicleLiveForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test starts from a fresh demo site, logged in.
        TestSupport::FreshSite(SvcTest::Site::Demo);
        QCOMPARE(TestSupport::LogIn(), 0);
        // Turned back off in cleanup.
        SvcTest::SetVideoClock(true);
    }
    void cleanup() { SvcTest::SetVideoClock(false); }

    // ---- intake ----

    void kindsGoToTheirListsAndOtherTypesAreDropped()
    {
        VehicleLiveForm page;
        // Kind 1 goes to the strip only, kind 2 to the alarms only, and kind 3 to both.
        inject(record(1, kNorthGate, 1));
        inject(record(2, kNorthGate, 2));
        inject(record(3, kNorthGate, 3));
        // A task change is not a capture and reaches neither list.
        inject(record(3, kNorthGate, 4), EVT_VEHICLE_TASK_CHANGED);
        deliver();
        // Newest first: record 3, then record 1.
        QCOMPARE(stripIds(page), (QList<uint32_t>{3, 1}));
        QCOMPARE(page.AllAlarms().size(), 2);
        QCOMPARE(page.ShownAlarms().first().recordId, 3u);
        QCOMPARE(page.AlarmTable()->model()->rowCount(), 2);

        // The strip's icon: 200 wide, framed black; bytes that do not decode draw the
        // unidentified capture, still 200 wide.
        const QIcon icon = page.SnapList()->item(0)->icon();
        // 200 wide with a black frame at its corner.
        QCOMPARE(icon.availableSizes().value(0).width(), 200);
        QCOMPARE(cornerOf(icon), QColor(Qt::black));
        CVehicleRecordLogInfo spoilt = record(1, kNorthGate, 5);
        // Bytes that do not decode as a picture.
        spoilt.platePic = QByteArray("\x89PNG broken", 11);
        inject(spoilt);
        deliver();
        QCOMPARE(stripRecord(page, 0)->recordId, 5u);
        QCOMPARE(page.SnapList()->item(0)->icon().availableSizes().value(0).width(), 200);
        // The item's text is the capture's local time.
        QCOMPARE(page.SnapList()->item(0)->text(),
                 QString::fromStdString(CCommonUtil::GetLocalTimeString(kTime + 5)));

        // Resetting empties the strip, the full alarm list and the table.
        page.ResetPage();
        QCOMPARE(page.SnapList()->count(), 0);
        QVERIFY(page.AllAlarms().isEmpty());
        QCOMPARE(page.AlarmTable()->model()->rowCount(), 0);
    }

    void theStripKeepsTheTwentyNewest()
    {
        VehicleLiveForm page;
        // 21 captures, one over the limit of 20.
        for (int n = 1; n <= 21; ++n)
            inject(record(1, kNorthGate, n));
        deliver();
        QCOMPARE(page.SnapList()->count(), 20);
        QCOMPARE(stripRecord(page, 0)->recordId, 21u);
        // The oldest, record 1, was dropped.
        QCOMPARE(stripRecord(page, 19)->recordId, 2u);

        // Captures of one second: the newest arrival still comes first and stays.
        for (int n = 30; n < 52; ++n) {
            CVehicleRecordLogInfo same = record(1, kNorthGate, n);
            same.snapTime = kTime + 100;
            inject(same);
        }
        deliver();
        QCOMPARE(page.SnapList()->count(), 20);
        QCOMPARE(stripRecord(page, 0)->recordId, 51u);
        QCOMPARE(stripRecord(page, 19)->recordId, 32u);
    }

    void alarmListsKeepAHundred()
    {
        VehicleLiveForm page;
        // 101 alarms; record 1 falls off the full list and the shown list alike.
        for (int n = 1; n <= 101; ++n)
            inject(record(2, kNorthGate, n));
        deliver();
        QCOMPARE(page.AllAlarms().size(), 100);
        QCOMPARE(page.ShownAlarms().size(), 100);
        QCOMPARE(page.AllAlarms().first().recordId, 101u);
        QCOMPARE(page.AllAlarms().last().recordId, 2u);
        QCOMPARE(page.ShownAlarms().last().recordId, 2u);
        QCOMPARE(page.AlarmTable()->model()->rowCount(), 100);
    }

    void theShownListChangesOnlyInsideAResetAlsoWhileHidden()
    {
        VehicleLiveForm page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The lower area is hidden first, yet the table must still follow.
        page.on_btnHideDown_clicked();
        QVERIFY(page.LowerArea()->isHidden());
        QAbstractItemModel* model = page.AlarmTable()->model();
        int sizeAtReset = -1;
        // Records the shown list's size at the first reset only, to prove the list was still
        // unchanged when the reset began.
        connect(model, &QAbstractItemModel::modelAboutToBeReset, &page,
                [&] {
                    if (sizeAtReset < 0)
                        sizeAtReset = page.ShownAlarms().size();
                });
        inject(record(2, kNorthGate, 1));
        deliver();
        // The list was still empty as the reset began, so it changed inside the reset.
        QCOMPARE(sizeAtReset, 0);
        QCOMPARE(model->rowCount(), 1);
        page.on_btnHideDown_clicked();
        QVERIFY(page.LowerArea()->isVisible());
    }

    void eventCopiesStillQueuedAreFreedWithThePage()
    {
        // The sanitizer's leak check fails this test if the copies are lost.
        auto* page = new VehicleLiveForm;
        for (int n = 1; n <= 3; ++n)
            inject(record(3, kNorthGate, n));
        SvcTest::FlushEvents();
        // Three copies are flushed to the page and still wait for the event loop.
        QCOMPARE(page->PendingEventCount(), 3);
        delete page;
        // The loop runs after the delete so no queued event reaches the freed page.
        QCoreApplication::processEvents();
    }

    // ---- the camera filter ----

    void currentShowsOnlySubscribedChannels()
    {
        VehicleLiveForm page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QString fallback = QStringLiteral(":/pic/status/load_pic_fail_2.png");
        // The preview falls back to this picture when no row is previewed.
        const QSize fallbackSize = QPixmap(fallback).size();

        // Nothing subscribed: the table stays empty while the alarms collect.
        page.AlarmFilter()->setCurrentIndex(page.AlarmFilter()->findData(1));
        inject(record(2, kNorthGate, 1));
        inject(record(2, kToll1, 2));
        deliver();
        QCOMPARE(page.AllAlarms().size(), 2);
        QCOMPARE(page.AlarmTable()->model()->rowCount(), 0);
        page.AlarmFilter()->setCurrentIndex(page.AlarmFilter()->findData(0));
        QCOMPARE(page.AlarmTable()->model()->rowCount(), 2);

        // Under "All" a subscription change leaves the table and the preview.
        CVehicleRecordLogInfo stored;
        std::list<CVehicleRecordLogInfo> found;
        CAlarmQueryCond cond;
        int total = 0;
        // A stored alarm is fetched so the preview has a real snapshot to load.
        QCOMPARE(svc()->VehicleRecordQueryElement(cond, VEHICLE_RECORD_ALARM, total), 0);
        QCOMPARE(svc()->VehicleRecordGetElement(0, 1, VEHICLE_RECORD_ALARM, found), 0);
        stored = found.front();
        stored.kind = 2;
        stored.channelId = kToll1;
        inject(stored);
        deliver();
        page.AlarmTable()->selectRow(0);
        // 196 is the preview height PreviewSize gives.
        QVERIFY(page.Preview()->pixmap().height() == 196);
        // Window 0x5101 reports kToll1 with play type 2, which makes it the subscribed channel.
        page.OnPanelPlayChange(VIDEO_PLAY_TYPE_E(2), kToll1, 0x5101);
        QCOMPARE(page.SubscribedChannels(), QList<qint64>{kToll1});
        QCOMPARE(page.AlarmTable()->model()->rowCount(), 3);
        // The preview is not reset under "All".
        QCOMPARE(page.Preview()->pixmap().height(), 196);

        // Under "Current" it refilters by the whole 64-bit id and resets the preview.
        page.AlarmFilter()->setCurrentIndex(page.AlarmFilter()->findData(1));
        // The two toll alarms pass: record 2 and the stored one.
        QCOMPARE(page.ShownAlarms().size(), 2);
        for (const CVehicleRecordLogInfo& r : page.ShownAlarms())
            QCOMPARE(r.channelId, CHN_ID(kToll1));
        page.AlarmTable()->selectRow(0);
        QCOMPARE(page.Preview()->pixmap().height(), 196);
        // A second window adds the north gate, so its alarm joins and the preview resets to the
        // fallback.
        page.OnPanelPlayChange(VIDEO_PLAY_TYPE_E(2), kNorthGate, 0x5102);
        QCOMPARE(page.ShownAlarms().size(), 3);
        QCOMPARE(page.Preview()->pixmap().size(), fallbackSize);
        // Type 0 on window 0x5101 drops kToll1, leaving the north gate and its one alarm.
        page.OnPanelPlayChange(VIDEO_PLAY_TYPE_E(0), 0, 0x5101);
        QCOMPARE(page.SubscribedChannels(), QList<qint64>{kNorthGate});
        QCOMPARE(page.ShownAlarms().size(), 1);
    }

    void aRowStillShownOpensItsOwnAlarm()
    {
        // "Current" keeps the toll camera's alarm after a hundred newer ones of another
        // camera pushed it out of the full list: its row still previews its snapshot.
        VehicleLiveForm page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        std::list<CVehicleRecordLogInfo> found;
        CAlarmQueryCond cond;
        int total = 0;
        QCOMPARE(svc()->VehicleRecordQueryElement(cond, VEHICLE_RECORD_ALARM, total), 0);
        QCOMPARE(svc()->VehicleRecordGetElement(0, 1, VEHICLE_RECORD_ALARM, found), 0);
        CVehicleRecordLogInfo kept = found.front();
        kept.kind = 2;
        kept.channelId = kToll1;
        // The toll camera is subscribed and "Current" chosen before the alarms arrive.
        page.OnPanelPlayChange(VIDEO_PLAY_TYPE_E(2), kToll1, 0x5101);
        page.AlarmFilter()->setCurrentIndex(page.AlarmFilter()->findData(1));
        inject(kept);
        for (int n = 1; n <= 100; ++n)
            inject(record(2, kNorthGate, n));
        deliver();
        // The 100 north gate alarms push the toll alarm out of the full list.
        QCOMPARE(page.AllAlarms().size(), 100);
        QCOMPARE(page.ShownAlarms().size(), 1);
        SvcTest::ClearCalls();
        page.AlarmTable()->selectRow(0);
        // Selecting the row fetches its snapshot once, so the row maps to the shown list and not
        // to the full one.
        QCOMPARE(SvcTest::CountCalls("VehicleGetRecordPicSingle"), 1);
        QCOMPARE(page.Preview()->pixmap().height(), 196);
    }

    // ---- previous and next ----

    void stepsWrapOverStripAndTable()
    {
        VehicleLiveForm page;
        // Kind 3 puts all three records in both the strip and the table.
        for (int n = 1; n <= 3; ++n)
            inject(record(3, kNorthGate, n));
        deliver();
        // No current row: nothing moves.
        page.OnPassingPreDetailShow();
        page.OnAlarmNextDetailShow();
        QCOMPARE(page.SnapList()->currentRow(), -1);
        QCOMPARE(page.AlarmTable()->currentIndex().row(), -1);

        // Newest first: "previous" goes older and wraps from the oldest to the newest.
        page.SnapList()->setCurrentRow(2);
        // Previous from the oldest wraps to row 0; next from row 0 wraps to row 2, and next again
        // goes to row 1.
        page.OnPassingPreDetailShow();
        QCOMPARE(page.SnapList()->currentRow(), 0);
        page.OnPassingNextDetailShow();
        QCOMPARE(page.SnapList()->currentRow(), 2);
        page.OnPassingNextDetailShow();
        QCOMPARE(page.SnapList()->currentRow(), 1);

        QSignalSpy rows(page.AlarmTable(), &VehicleAlarmRecordEX::rowSelectChanged);
        page.AlarmTable()->selectRow(0);
        // Next from row 0 wraps to row 2, and previous from row 2 wraps back to 0.
        page.OnAlarmNextDetailShow();
        QCOMPARE(page.AlarmTable()->currentIndex().row(), 2);
        page.OnAlarmPreDetailShow();
        QCOMPARE(page.AlarmTable()->currentIndex().row(), 0);
        // Three signals, one for each row change, the last naming row 0.
        QCOMPARE(rows.count(), 3);
        QCOMPARE(rows.last().at(0).toInt(), 0);
        page.AlarmTable()->setCurrentIndex(QModelIndex());
        // Clearing the current index emits no signal.
        QCOMPARE(rows.count(), 3);
    }

    void theDialogsFollowTheStripAndTheTable()
    {
        VehicleLiveForm page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (int n = 1; n <= 3; ++n)
            inject(record(3, kNorthGate, n));
        deliver();

        // A click on a capture opens it; "Previous" and "Next" refill the open dialog.
        VehicleLiveSnapDetail* snap = page.SnapDetail();
        QStringList shown;
        // These steps run once the click below opens the dialog: from row 2 (10001), previous
        // wraps to row 0 (10003), and next twice moves to row 2 (10001) and then row 1 (10002).
        DialogDriver::WhileOpen(snap, [&] {
            shown << plateShown(snap);
            emit snap->show_pre();
            shown << plateShown(snap);
            emit snap->show_next();
            emit snap->show_next();
            shown << plateShown(snap);
        });
        page.SnapList()->setCurrentRow(2);
        page.OnPassingPicClicked(page.SnapList()->item(2));
        QCOMPARE(shown, (QStringList{"京A10001", "京A10003", "京A10002"}));
        // The strip keeps its captures without the snapshots the dialog fetched.
        QVERIFY(stripRecord(page, 0)->bigPic.isEmpty());
        QListWidgetItem plain;
        // An item that is not a vehicle item opens nothing.
        page.OnPassingPicClicked(&plain);
        QVERIFY(snap->isHidden());

        // The alarm dialog follows the current row, shown or not.
        VehicleLiveAlarmDetail* alarm = page.AlarmDetail();
        page.AlarmTable()->selectRow(1);
        // Selecting a row refills the alarm dialog even while it is hidden.
        QCOMPARE(plateShown(alarm), QStringLiteral("京A10002"));
        QVERIFY(alarm->isHidden());
        shown.clear();
        // From row 1 (10002), next goes to row 0 (10003) and wraps to row 2 (10001).
        DialogDriver::WhileOpen(alarm, [&] {
            shown << plateShown(alarm);
            emit alarm->show_next();
            shown << plateShown(alarm);
            emit alarm->show_next();
            shown << plateShown(alarm);
        });
        page.on_btnviewdetails_clicked();
        QCOMPARE(shown, (QStringList{"京A10002", "京A10003", "京A10001"}));
        // The table's current row follows the dialog's steps.
        QCOMPARE(page.AlarmTable()->currentIndex().row(), 2);
        // A double click shows it as it was filled last.
        DialogDriver::WhileOpen(alarm, [&] { QCOMPARE(plateShown(alarm), QStringLiteral("京A10001")); });
        page.OnDetailsShow();

        // A table of one: "Previous" refills the same alarm.
        page.ResetPage();
        inject(record(2, kNorthGate, 9));
        deliver();
        page.AlarmTable()->selectRow(0);
        // The label is cleared so that only the refill can bring the plate back.
        alarm->findChild<QLabel*>(QStringLiteral("labelPlateNum"))->clear();
        // With one row, previous steps to itself.
        emit alarm->show_pre();
        QCOMPARE(plateShown(alarm), QStringLiteral("京A10009"));
    }

    // ---- the grid and the tree ----

    void playingTollChannelSubscribesAndClosingKeepsFaces()
    {
        VehicleLiveForm page;
        page.ResetPage(); // as the vehicle page does after the login
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_VERIFY(channelNode(page, kToll1));
        for (TreeItem* node : channelNodes(page)) {
            // The low 32 bits hold the device; only the demo's devices 41, 42 and 43 may appear in
            // the tree.
            const long long device = node->bean.IdValue() & 0xffffffffLL;
            QVERIFY2(device == 41 || device == 42 || device == 43, qPrintable(node->bean.name));
        }
        // A face subscription held by another window must survive the close below.
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kNorthGate, 0x99), 1);

        // Played live: subscribed with kind 1, its alarms pass "Current", its node marked.
        page.AlarmFilter()->setCurrentIndex(page.AlarmFilter()->findData(1));
        // Playing the toll channel in pane 1 subscribes it, passes its alarms under "Current" and
        // marks its node.
        page.Grid()->Pane(1)->PlayLive(kToll1, 255);
        QTRY_COMPARE(subscriptions(), std::list<long long>{kToll1});
        QTRY_COMPARE(page.SubscribedChannels(), QList<qint64>{kToll1});
        QTRY_VERIFY(channelNode(page, kToll1)->overlays.contains(kPlaying));
        QVERIFY(!channelNode(page, kNorthGate)->overlays.contains(kPlaying));
        CVehicleTaskInfo task;
        task.name = "Toll watch";
        task.plateNo = kWatched;
        task.startTime = kTime - 86400;
        task.endTime = kTime + 86400;
        // A task for the watched plate that covers a day on either side of kTime.
        QVERIFY(SvcTest::AddVehicleTask(task) > 0);
        QVERIFY(SvcTest::RaisePlateCapture(kToll1, kTime, kWatched) > 0);
        QTRY_COMPARE(page.ShownAlarms().size(), 1);
        // The capture of the watched plate arrives as kind 3, so it shows in the table and in the
        // strip.
        QCOMPARE(page.ShownAlarms().first().kind, 3u);
        QCOMPARE(page.SnapList()->count(), 1);

        // Stopped: unsubscribed.
        page.Grid()->StopPane(1);
        // Stopping the pane removes the subscription, and "Current" then shows nothing.
        QTRY_VERIFY(subscriptions().empty());
        QTRY_VERIFY(page.ShownAlarms().isEmpty());

        page.Grid()->Pane(0)->PlayLive(kNorthGate, 255);
        QTRY_COMPARE(subscriptions(), std::list<long long>{kNorthGate});
        page.on_btnLayout01_clicked();
        QCOMPARE(page.Grid()->CurrentLayout(), 0);
        page.ClosePage();
        // Closing brings back layout 3, clears the vehicle subscriptions, keeps the face one and
        // leaves the registry.
        QCOMPARE(page.Grid()->CurrentLayout(), 3);
        QVERIFY(subscriptions().empty());
        QCOMPARE(subscriptions(SMART_SUBSCRIBE_FACE), std::list<long long>{kNorthGate});
        QTRY_VERIFY(!PlayingRegistry::Instance()->IsPlaying(PlayingPage::Vehicle, kNorthGate));
    }

    void aBurstOfPlayingChangesRebuildsTheTreeOnce()
    {
        VehicleLiveForm page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_VERIFY(channelNode(page, kToll1));
        int changes = 0;
        QObject context;
        connect(PlayingRegistry::Instance(), &PlayingRegistry::changed, &context,
                [&](PlayingPage) { ++changes; });
        SvcTest::ClearCalls();
        // Adding the same window twice counts as one change, and removing a window no channel
        // holds counts as none, so two changes in all.
        VehicleLiveForm::addPlayingWnd(kNorthGate, 0x4242);
        VehicleLiveForm::addPlayingWnd(kNorthGate, 0x4242); // no change
        VehicleLiveForm::addPlayingWnd(kToll1, 0x4243);
        VehicleLiveForm::removePlayingWnd(0x7777); // held by no channel
        QCOMPARE(changes, 2);
        // Playing on the vehicle page does not mark the channel as playing on the face page.
        QVERIFY(!PlayingRegistry::Instance()->IsPlaying(PlayingPage::Face, kNorthGate));
        QTRY_VERIFY(channelNode(page, kNorthGate)->overlays.contains(kPlaying));
        QVERIFY(channelNode(page, kToll1)->overlays.contains(kPlaying));
        // Both changes rebuild the tree once, which fetches the root organisations once.
        QCOMPARE(SvcTest::CountCalls("OrgGetRootOrgList"), 1);
        VehicleLiveForm::removePlayingWnd(0x4242);
        VehicleLiveForm::removePlayingWnd(0x4243);
        QTRY_VERIFY(!channelNode(page, kNorthGate)->overlays.contains(kPlaying));
    }

    // A page deleted (a logout) leaves the registry: its changes reach the tree of the page
    // still there, and nothing of the one gone (the sanitizer would see a freed tree).
    void aRegistryChangeAfterThePageIsGoneReachesNoTree()
    {
        VehicleLiveForm witness;
        witness.show();
        QVERIFY(QTest::qWaitForWindowExposed(&witness));
        QTRY_VERIFY(channelNode(witness, kNorthGate));
        {
            // A page built and destroyed at once must leave the registry, so the changes below
            // reach no freed tree.
            VehicleLiveForm gone;
        }
        VehicleLiveForm::addPlayingWnd(kNorthGate, 0x4242);
        QVERIFY(PlayingRegistry::Instance()->IsPlaying(PlayingPage::Vehicle, kNorthGate));
        QTRY_VERIFY(channelNode(witness, kNorthGate)->overlays.contains(kPlaying));
        VehicleLiveForm::removePlayingWnd(0x4242);
        QVERIFY(!PlayingRegistry::Instance()->IsPlaying(PlayingPage::Vehicle, kNorthGate));
        QTRY_VERIFY(!channelNode(witness, kNorthGate)->overlays.contains(kPlaying));
    }

    // ---- the alarm table ----

    void modelRoles()
    {
        VehicleAlarmRecordEX view;
        QList<CVehicleRecordLogInfo> list{record(2, kNorthGate, 7)};
        list[0].speed = 60;
        list[0].cause = 9;
        list[0].cameraName = "收费站";
        // The model reads the list through its pointer, so the edits made to list below show
        // without a reset.
        VehicleAlarmRecordModel model(&view, &list);
        QCOMPARE(model.columnCount(), 10);
        QCOMPARE(model.headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Speed"));
        const QModelIndex first = model.index(0, 0);
        // Column 0 gives the raw plate bytes, which the delegate draws.
        QCOMPARE(model.data(first, Qt::DisplayRole).toByteArray(), list[0].platePic);
        // 132 is Qt::AlignCenter, horizontal and vertical centring together.
        QCOMPARE(model.data(model.index(0, 3), Qt::TextAlignmentRole).toInt(), 132);
        // UserRole carries the record id as an unsigned value.
        QCOMPARE(model.data(first, Qt::UserRole).userType(), int(QMetaType::UInt));
        QCOMPARE(model.data(first, Qt::UserRole).toUInt(), 7u);
        QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(),
                 QStringLiteral("京A10007"));
        QCOMPARE(model.data(model.index(0, 6), Qt::DisplayRole).toString(),
                 QStringLiteral("收费站"));
        // Cause 9 has no text, as in the detail dialogs.
        QCOMPARE(model.data(model.index(0, 8), Qt::DisplayRole).toString(), QString());
        const struct
        {
            int unit;
            const char* text;
        } speeds[] = {{0, "60km/h"}, {1, "60mph"}, {2, "60"}};
        for (const auto& s : speeds) {
            list[0].speedUnit = s.unit;
            QCOMPARE(model.data(model.index(0, 9), Qt::DisplayRole).toString(),
                     QString::fromLatin1(s.text));
        }
        // A row past the list (a view not yet refreshed) is empty in every role.
        const QModelIndex past = model.index(0, 0);
        list.clear();
        QVERIFY(!model.data(past, Qt::DisplayRole).isValid());
        QVERIFY(!model.data(past, Qt::TextAlignmentRole).isValid());
        QVERIFY(!model.data(past, Qt::BackgroundRole).isValid());
    }

    void delegateDrawsThePlateOrItsFallback_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fallback");
        // A 200 by 60 plate scales to 100 by 30, and a 400 by 40 one to 100 by 10.
        QTest::newRow("plate") << VehicleFixture::Png(QSize(200, 60)) << false;
        QTest::newRow("flat plate") << VehicleFixture::Png(QSize(400, 40)) << false;
        QTest::newRow("null") << QByteArray() << true;
        QTest::newRow("undecodable") << QByteArray("\x89PNG?", 5) << true;
    }
    void delegateDrawsThePlateOrItsFallback()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fallback);
        VehicleAlarmRecordEX view;
        QList<CVehicleRecordLogInfo> list{record(2, kNorthGate, 1)};
        list[0].platePic = bytes;
        VehicleAlarmRecordModel model(&view, &list);
        VehicleAlarmRecordDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 150, 60);
        const auto paint = [&](const QStyledItemDelegate& d, const QModelIndex& index) {
            QImage cell(150, 60, QImage::Format_RGB32);
            cell.fill(Qt::white);
            QPainter painter(&cell);
            d.paint(&painter, option, index);
            return cell;
        };
        // The picture is drawn on the first column only.
        const QImage drawn = paint(delegate, model.index(0, 0));
        // What is expected: the plain cell without text (the same record with no bytes), and
        // the picture 100 wide centred on it.
        QList<CVehicleRecordLogInfo> noText = list;
        noText[0].platePic = QByteArray();
        VehicleAlarmRecordModel plain(&view, &noText);
        QImage expected = paint(NoFocusDelegate(), plain.index(0, 0));
        const QPixmap picture(fallback ? QPixmap(QStringLiteral(
                                             ":/pic/status/vehicle_unidentified_list.png"))
                                       : QPixmap::fromImage(QImage::fromData(bytes)));
        // The height keeps the aspect ratio at 100 wide: a 200 by 60 plate gives 30, drawn at x 25
        // = (150 - 100) / 2 and y 15 = (60 - 30) / 2.
        const int height = picture.height() * 100 / picture.width();
        {
            QPainter painter(&expected);
            painter.drawPixmap(25, (60 - height) / 2,
                               picture.scaled(100, height, Qt::IgnoreAspectRatio,
                                              Qt::FastTransformation));
        }
        QCOMPARE(drawn, expected);
        // The middle of the cell is the plate picture itself.
        if (!fallback)
            QCOMPARE(drawn.pixelColor(75, 30), QColor(Qt::darkGreen));
        // Other columns draw no picture.
        QCOMPARE(paint(delegate, model.index(0, 1)), paint(NoFocusDelegate(), model.index(0, 1)));
    }

    void filterAndPreviewRules()
    {
        QList<CVehicleRecordLogInfo> all{record(2, kToll1, 1), record(2, 42, 2),
                                         record(2, kNorthGate, 3)};
        // The toll camera's first channel shares kToll1's low 32 bits, and must not pass.
        const QList<CVehicleRecordLogInfo> shown =
            VehicleLiveLists::Filtered(all, 1, QList<qint64>{kToll1});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().recordId, 1u);
        // With filter mode 0, every alarm passes, even with nothing subscribed.
        QCOMPARE(VehicleLiveLists::Filtered(all, 0, {}).size(), 3);
        // The height is fixed at 196 and the width follows the ratio: 196 × 1920 / 1080 = 348.4,
        // cut down to 348.
        QCOMPARE(VehicleLiveLists::PreviewSize(QSize(1920, 1080)), QSize(348, 196));
        // A picture of zero height gives an empty size.
        QCOMPARE(VehicleLiveLists::PreviewSize(QSize(100, 0)), QSize());
    }
};

} // namespace vehicle_tst_vehicle_live_form

OMNILO_TEST_MAIN(vehicle_tst_vehicle_live_form::TstVehicleLiveForm)
#include "tst_vehicle_live_form.moc"
